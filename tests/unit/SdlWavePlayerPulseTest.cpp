// The wave player through a real PulseAudio server that goes away during a
// game and comes back: the game goes on silently, then is heard again.
#include "PulseServer.h"
#include "SdlWavePlayer.h"
#include "TempDir.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Whether the device took the first samples of a sound started after since.
bool HeardSince(CSdlWavePlayer& player, Clock::time_point since, Clock::duration limit = 5s) {
    const auto giveUp = Clock::now() + limit;
    for (;;) {
        const auto first = player.FirstSampleTime();
        if (first && *first >= since)
            return true;
        if (Clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(5ms);
    }
}

TEST(SdlWavePlayerPulse, GoesOnSilentlyWithoutTheServerAndIsHeardWhenItIsBack) {
    if (!CPulseServer::Installed())
        GTEST_SKIP() << "pulseaudio is not installed";
    CTempDir dir;
    CPulseServer server(dir.Path() / "runtime");
    server.UseFromThisProcess();
    ASSERT_TRUE(server.Start());
    const std::string wave =
        dir.WriteFile("tone.wav", WaveBytes::Make(WaveBytes::Encoding::Pcm16, 44100, 2, 0.4))
            .string();

    CSdlWavePlayer player;
    player.Prepare({wave});
    ASSERT_TRUE(player.HasDevice());
    auto start = Clock::now();
    player.PlayWave(wave, true);
    EXPECT_TRUE(HeardSince(player, start, 0s)) << "not heard through the server";

    server.Stop();
    std::this_thread::sleep_for(500ms);
    start = Clock::now();
    player.PlayWave(wave, true);
    player.PlayWave(wave, false);
    EXPECT_LT(Clock::now() - start, 4s) << "a lost server held the game";
    EXPECT_FALSE(HeardSince(player, start, 300ms));

    ASSERT_TRUE(server.Start());
    start = Clock::now();
    player.PlayWave(wave, false);
    EXPECT_TRUE(HeardSince(player, start)) << "the first cue after the server came back";
}

} // namespace
