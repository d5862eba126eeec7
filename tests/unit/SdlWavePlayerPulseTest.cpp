// The wave player through a real PulseAudio server that goes away during a
// game and comes back: the game goes on silently, then is heard again.
#include "Eventually.h"
#include "PulseServer.h"
#include "SdlWavePlayer.h"
#include "TempDir.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Whether the device took the first samples of a sound started after since.
testing::AssertionResult HeardSince(CSdlWavePlayer& player, Clock::time_point since,
                                    std::chrono::milliseconds limit = 5s) {
    return Eventually(
        [&] {
            const auto first = player.FirstSampleTime();
            return first && *first >= since;
        },
        limit, 5ms);
}

class SdlWavePlayerPulse : public testing::Test {
protected:
    void SetUp() override {
        if (!CPulseServer::Installed())
            GTEST_SKIP() << "pulseaudio is not installed";
        m_server.UseFromThisProcess();
    }

    std::string Tone(const std::string& name, double seconds) {
        return m_dir.WriteFile(name, WaveBytes::Make(WaveBytes::Encoding::Pcm16, 44100, 2, seconds))
            .string();
    }

    CTempDir m_dir;
    CPulseServer m_server{m_dir.Path() / "runtime"};
};

// A child process plays as the game does, a waiting cue and then one that
// plays on, and ends as the game does, leaving main with the player on its
// stack. It writes a byte once its sounds have been asked for and ends once
// it reads one.
pid_t StartPlayingChild(const std::string& shortWave, const std::string& longWave, int toParent,
                        int fromParent) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    {
        CSdlWavePlayer player;
        player.Prepare({shortWave, longWave});
        player.PlayWave(shortWave, true);
        player.PlayWave(longWave, false);
        char byte = 0;
        if (::write(toParent, &byte, 1) != 1 || ::read(fromParent, &byte, 1) != 1)
            std::_Exit(3);
    }
    std::exit(0);
}

// How the child ended; nothing if it still runs at the limit, when it is killed.
std::optional<int> WaitForExit(pid_t child, std::chrono::milliseconds limit) {
    int status = 0;
    if (Eventually([&] { return ::waitpid(child, &status, WNOHANG) == child; }, limit))
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return std::nullopt;
}

// SDL's close of a device joins its audio thread, which never returns while
// the server is stopped. The process must end all the same.
TEST_F(SdlWavePlayerPulse, TheGameEndsThoughTheServerIsFrozen) {
    struct FreezeCase {
        const char* when;
        bool bBeforeOpening;
    };
    for (const FreezeCase& freeze :
         {FreezeCase{"while a sound plays", false}, FreezeCase{"before the device opens", true}}) {
        SCOPED_TRACE(freeze.when);
        ASSERT_TRUE(m_server.Start());
        const std::string shortWave = Tone("short.wav", 0.2);
        const std::string longWave = Tone("long.wav", 3.0);
        if (freeze.bBeforeOpening)
            m_server.Freeze();
        int toParent[2];
        int fromParent[2];
        ASSERT_EQ(::pipe(toParent), 0);
        ASSERT_EQ(::pipe(fromParent), 0);
        const pid_t child = StartPlayingChild(shortWave, longWave, toParent[1], fromParent[0]);
        ASSERT_GT(child, 0);
        char byte = 0;
        EXPECT_EQ(::read(toParent[0], &byte, 1), 1);
        if (!freeze.bBeforeOpening) {
            // Long enough for the long sound to have reached the server.
            std::this_thread::sleep_for(300ms);
            m_server.Freeze();
        }
        EXPECT_EQ(::write(fromParent[1], &byte, 1), 1);
        // Far more than closing may take, far less than a stuck close lasts.
        EXPECT_EQ(WaitForExit(child, 15s), std::optional<int>(0)) << "the game did not end";
        for (const int fd : {toParent[0], toParent[1], fromParent[0], fromParent[1]})
            ::close(fd);
        m_server.Stop();
    }
}

// Without a server at start the player looks for one less and less often;
// the socket of a server that starts is seen at once.
TEST_F(SdlWavePlayerPulse, AServerThatStartsAfterTheGameIsFoundAtOnce) {
    CSdlWavePlayer player;
    EXPECT_FALSE(player.HasDevice());
    // Long enough for the looking to have slowed down to more than 4 s.
    std::this_thread::sleep_for(7s);
    ASSERT_TRUE(m_server.Start());
    EXPECT_TRUE(Eventually([&] { return player.DeviceReady(); }, 4s))
        << "the server was not found within 4 s of its start";
}

TEST_F(SdlWavePlayerPulse, GoesOnSilentlyWithoutTheServerAndIsHeardWhenItIsBack) {
    CPulseServer& server = m_server;
    ASSERT_TRUE(server.Start());
    const std::string wave = Tone("tone.wav", 0.4);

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
