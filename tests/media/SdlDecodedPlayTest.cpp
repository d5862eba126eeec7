// Ogg Vorbis, FLAC and MP3 files through the wave player, on SDL's disk
// driver, which writes every sample it plays to a file: each is heard at
// its length and pitch, however far its rate is from the device's.
#include "SdlWavePlayer.h"

#include "MediaSamples.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

constexpr int DEVICE_RATE = 44100;
constexpr double SECONDS = 0.5;

std::vector<std::int16_t> SamplesIn(const std::string& played) {
    std::ifstream file(played, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// The frames between the first and the last that sound, on the left channel.
long SoundingFrames(const std::vector<std::int16_t>& samples) {
    long first = -1;
    long last = -1;
    for (std::size_t frame = 0; frame + 1 < samples.size(); frame += 2)
        if (std::abs(samples[frame]) > 200) {
            if (first < 0)
                first = static_cast<long>(frame / 2);
            last = static_cast<long>(frame / 2);
        }
    return first < 0 ? 0 : last - first + 1;
}

// Zero crossings upward a second: the tone's pitch.
double PitchOf(const std::vector<std::int16_t>& samples) {
    long crossings = 0;
    for (std::size_t frame = 2; frame + 1 < samples.size(); frame += 2)
        if (samples[frame - 2] < 0 && samples[frame] >= 0)
            ++crossings;
    return static_cast<double>(crossings) / SECONDS;
}

struct PlayCase {
    const char* name;
    const char* file;
    int sfFormat;
    int rate;
    int channels;
};

class DecodedPlay : public testing::TestWithParam<PlayCase> {};

TEST_P(DecodedPlay, IsHeardWholeAtItsPitch) {
    const PlayCase& c = GetParam();
    CTempDir dir;
    const std::string played = (dir.Path() / "played.raw").string();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    const std::string bytes =
        MediaSamples::Tone(c.sfFormat, c.rate, c.channels, static_cast<long>(SECONDS * c.rate));
    ASSERT_FALSE(bytes.empty());
    const std::string sound = dir.WriteFile(c.file, bytes).string();
    {
        CSdlWavePlayer player;
        player.Prepare({sound});
        ASSERT_TRUE(player.HasDevice());
        player.PlayWave(sound, true);
    }
    const std::vector<std::int16_t> samples = SamplesIn(played);
    const long frames = SoundingFrames(samples);
    EXPECT_NEAR(frames, SECONDS * DEVICE_RATE, 0.03 * DEVICE_RATE) << "heard " << frames;
    EXPECT_NEAR(PitchOf(samples), 440.0, 12.0);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_NEAR(*high, 16384, 2000);
    EXPECT_NEAR(*low, -16384, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, DecodedPlay,
    testing::Values(PlayCase{"OggVorbis", "anthem.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 48000, 2},
                    PlayCase{"Flac", "horn.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 1},
                    PlayCase{"Mp3", "bell.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 32000,
                             1},
                    // A wave SDL's reader does not take: 32-bit float at 96 kHz, stereo.
                    PlayCase{"WavFloat", "drum.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 96000, 2}),
    [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// A sound from a night's archive is held in memory under a name no file
// has, decoded once ahead, and heard whole.
TEST(HeldSound, PlaysWithoutAFileOnDisk) {
    CTempDir dir;
    const std::string played = (dir.Path() / "played.raw").string();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    const std::string name = (dir.Path() / "night.qzp").string() + "/anthem.ogg";
    auto bytes = std::make_shared<const std::string>(MediaSamples::Tone(
        SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, static_cast<long>(SECONDS * 44100)));
    ASSERT_FALSE(bytes->empty());
    {
        CSdlWavePlayer player;
        player.HoldSound(name, bytes);
        player.Prepare({name});
        ASSERT_TRUE(player.HasDevice());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (player.DecodeCount() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        player.PlayWave(name, true);
        EXPECT_EQ(player.DecodeCount(), 1) << "decoded again when played";
    }
    const std::vector<std::int16_t> samples = SamplesIn(played);
    EXPECT_NEAR(SoundingFrames(samples), SECONDS * DEVICE_RATE, 0.03 * DEVICE_RATE);
    EXPECT_NEAR(PitchOf(samples), 440.0, 12.0);
}

// A name held anew plays its new sound; bytes that are no sound play nothing.
TEST(HeldSound, IsReplacedByTheNextHeldUnderItsName) {
    CTempDir dir;
    const std::string played = (dir.Path() / "played.raw").string();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    {
        CSdlWavePlayer player;
        ASSERT_TRUE(player.HasDevice());
        player.HoldSound("horn", std::make_shared<const std::string>(MediaSamples::Tone(
                                     SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, 44100)));
        player.PlayWave("horn", false);
        player.HoldSound("horn", std::make_shared<const std::string>(MediaSamples::Tone(
                                     SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, 4410)));
        player.PlayWave("horn", true);
        EXPECT_FALSE(player.IsPlaying());
        player.HoldSound("junk", std::make_shared<const std::string>("no sound at all"));
        player.PlayWave("junk", true);
        EXPECT_FALSE(player.IsPlaying());
    }
    // The second of the first sound was cut off by the tenth of the second.
    const long frames = SoundingFrames(SamplesIn(played));
    EXPECT_GT(frames, 0.09 * DEVICE_RATE);
    EXPECT_LT(frames, 0.9 * DEVICE_RATE);
}

} // namespace
