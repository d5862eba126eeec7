// The wave player on SDL's dummy driver, which takes samples in real time
// without a sound card.
#include "SdlWavePlayer.h"
#include "TempDir.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using WaveBytes::Encoding;

const bool g_bDummyDriver = [] { return ::setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }();

Clock::duration TimeOf(auto&& action) {
    const auto start = Clock::now();
    action();
    return Clock::now() - start;
}

class SdlWavePlayerTest : public testing::Test {
protected:
    std::string Wave(const std::string& name, double seconds) {
        return m_dir.WriteFile(name, WaveBytes::Make(Encoding::Pcm16, 22050, 1, seconds)).string();
    }

    CTempDir m_dir;
    CSdlWavePlayer m_player;
};

TEST_F(SdlWavePlayerTest, DummyDeviceOpens) {
    ASSERT_TRUE(g_bDummyDriver);
    EXPECT_TRUE(m_player.HasDevice());
}

TEST_F(SdlWavePlayerTest, WaitingPlayLastsAtLeastTheSound) {
    const std::string path = Wave("half.wav", 0.5);
    const auto took = TimeOf([&] { m_player.PlayWave(path, true); });
    EXPECT_GE(took, 500ms);
    EXPECT_LT(took, 2500ms);
    EXPECT_FALSE(m_player.IsPlaying());
}

TEST_F(SdlWavePlayerTest, NonWaitingPlayReturnsAtOnceAndPlaysOn) {
    const std::string path = Wave("long.wav", 2.0);
    const auto took = TimeOf([&] { m_player.PlayWave(path, false); });
    EXPECT_LT(took, 300ms);
    EXPECT_TRUE(m_player.IsPlaying());
}

TEST_F(SdlWavePlayerTest, NewSoundCutsTheOldOne) {
    m_player.PlayWave(Wave("long.wav", 5.0), false);
    const auto took = TimeOf([&] { m_player.PlayWave(Wave("short.wav", 0.3), true); });
    EXPECT_LT(took, 2s) << "the waiting play must not wait for the cut sound";
    EXPECT_FALSE(m_player.IsPlaying());
}

TEST_F(SdlWavePlayerTest, UnplayableFilesReturnWithoutEffect) {
    const std::string valid = WaveBytes::Make(Encoding::Pcm16, 22050, 1, 0.2);
    const std::string paths[] = {
        (m_dir.Path() / "missing.wav").string(),
        m_dir.Path().string(),
        m_dir.WriteFile("empty.wav", "").string(),
        m_dir.WriteFile("text.wav", "this is no wave file").string(),
        m_dir.WriteFile("cut.wav", valid.substr(0, 30)).string(),
        m_dir.WriteFile("header.wav", valid.substr(0, 44)).string(),
    };
    for (const auto& path : paths) {
        const auto took = TimeOf([&] { m_player.PlayWave(path, true); });
        EXPECT_LT(took, 300ms) << path;
        EXPECT_FALSE(m_player.IsPlaying()) << path;
    }
}

struct FormatCase {
    Encoding encoding;
    int rate;
    int channels;
};

TEST(SdlWaveDecode, EveryEncodingComesOutAtTheDeviceRate) {
    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    const FormatCase cases[] = {
        {Encoding::Pcm8, 11025, 1},    {Encoding::Pcm16, 22050, 1}, {Encoding::Pcm16, 48000, 2},
        {Encoding::Float32, 44100, 2}, {Encoding::MuLaw, 8000, 1},
    };
    for (const auto& testCase : cases) {
        const std::string bytes =
            WaveBytes::Make(testCase.encoding, testCase.rate, testCase.channels, 1.0);
        const auto samples = CSdlWavePlayer::DecodeWave(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), device);
        ASSERT_TRUE(samples.has_value()) << testCase.rate;
        // One second at 44100 frames of 4 bytes: the pitch is kept when the
        // length in device frames matches the length in time.
        const double seconds = static_cast<double>(samples->size()) / (44100 * 4);
        EXPECT_NEAR(seconds, 1.0, 0.01) << testCase.rate;
    }
}

} // namespace
