// The wave player on SDL's disk driver, which writes every sample it plays to
// a file: what reaches the device is the sound itself, on every channel.
#include "SdlWavePlayer.h"
#include "TempDir.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int DEVICE_RATE = 44100;

// Points the player at a disk device writing to this file.
std::string PlayToDisk(const CTempDir& dir, const std::string& name) {
    const std::string played = (dir.Path() / name).string();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    return played;
}

// The 16-bit stereo samples the device was given.
std::vector<std::int16_t> SamplesIn(const std::string& played) {
    std::ifstream file(played, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

std::string Tone(const CTempDir& dir, const std::string& name, double seconds) {
    return dir.WriteFile(name, WaveBytes::Make(WaveBytes::Encoding::Pcm16, DEVICE_RATE, 1, seconds))
        .string();
}

TEST(SdlWavePlayerDisk, AMonoSoundIsHeardWholeOnBothChannels) {
    CTempDir dir;
    const std::string played = PlayToDisk(dir, "played.raw");
    const std::string wave = Tone(dir, "tone.wav", 0.5);
    {
        CSdlWavePlayer player;
        player.Prepare({wave});
        ASSERT_TRUE(player.HasDevice());
        player.PlayWave(wave, true);
    }
    const std::vector<std::int16_t> samples = SamplesIn(played);
    // The device runs stereo at 44.1 kHz: each frame holds the mono sample twice.
    std::vector<std::int16_t> left;
    for (std::size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
        ASSERT_EQ(samples[frame], samples[frame + 1]) << "frame " << frame / 2;
        left.push_back(samples[frame]);
    }
    const auto first =
        std::find_if(left.begin(), left.end(), [](std::int16_t v) { return v != 0; });
    ASSERT_NE(first, left.end()) << "nothing was played";
    // The 440 Hz tone of the file, sample for sample.
    const auto start = static_cast<std::size_t>(first - left.begin()) - 1;
    int heard = 0;
    for (int i = 0; i < 22050 && start + static_cast<std::size_t>(i) < left.size(); ++i) {
        const auto expected =
            static_cast<std::int16_t>(0.3 * std::sin(2 * M_PI * 440.0 * i / 44100) * 32767);
        ASSERT_EQ(left[start + static_cast<std::size_t>(i)], expected) << "sample " << i;
        ++heard;
    }
    EXPECT_EQ(heard, 22050) << "the sound was cut short";
}

// A cue that does not wait, asked for while the device is still opening, is
// parked until it is open. A waiting cue that follows it is the later one: it
// is heard whole, and the parked sound never cuts in after it.
TEST(SdlWavePlayerDisk, TheLaterCueWinsOverOneParkedWhileTheDeviceOpens) {
    constexpr double SHORT_SECONDS = 0.3;
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        CTempDir dir;
        const std::string played = PlayToDisk(dir, "played.raw");
        const std::string parked = Tone(dir, "parked.wav", 3.0);
        const std::string waiting = Tone(dir, "waiting.wav", SHORT_SECONDS);
        {
            CSdlWavePlayer player;
            player.PlayWave(parked, false);
            player.PlayWave(waiting, true);
        }
        const std::vector<std::int16_t> samples = SamplesIn(played);
        long sounding = 0;
        for (std::size_t frame = 0; frame < samples.size(); frame += 2)
            sounding += samples[frame] != 0 ? 1 : 0;
        // Ahead of the waiting sound, at most a moment of the parked one.
        EXPECT_GE(sounding, static_cast<long>(0.98 * SHORT_SECONDS * DEVICE_RATE));
        EXPECT_LE(sounding, static_cast<long>((SHORT_SECONDS + 0.1) * DEVICE_RATE))
            << "the parked sound played after the later one";
    }
}

} // namespace
