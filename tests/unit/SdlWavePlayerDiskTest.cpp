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

TEST(SdlWavePlayerDisk, AMonoSoundIsHeardWholeOnBothChannels) {
    CTempDir dir;
    const std::string played = (dir.Path() / "played.raw").string();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    const std::string wave =
        dir.WriteFile("tone.wav", WaveBytes::Make(WaveBytes::Encoding::Pcm16, 44100, 1, 0.5))
            .string();
    {
        CSdlWavePlayer player;
        player.Prepare({wave});
        ASSERT_TRUE(player.HasDevice());
        player.PlayWave(wave, true);
    }
    std::ifstream file(played, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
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

} // namespace
