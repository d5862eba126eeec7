// The game's own handlers for the signals that end it stay in place whether
// the sound library starts before them or after them.
#include "TerminationSignals.h"
#include "SdlWavePlayer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

void RestoreDefaultHandlers() {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signalNumber, SIG_DFL);
}

class TerminationSignals : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        RestoreDefaultHandlers();
    }
    void TearDown() override { RestoreDefaultHandlers(); }
};

TEST_F(TerminationSignals, InstalledBeforeTheSoundLibraryTheyStay) {
    CTerminationSignals::Install();
    ASSERT_TRUE(CTerminationSignals::Installed());
    {
        // Unless told not to, the sound library takes SIGINT and SIGTERM over
        // when its audio subsystem starts.
        CSdlWavePlayer player;
        ASSERT_TRUE(player.HasDevice());
        EXPECT_TRUE(CTerminationSignals::Installed()) << "taken over while the device is open";
    }
    EXPECT_TRUE(CTerminationSignals::Installed()) << "lost when the device closed";
}

TEST_F(TerminationSignals, InstalledAfterTheSoundLibraryTheyTakeOver) {
    {
        CSdlWavePlayer player;
        ASSERT_TRUE(player.HasDevice());
        CTerminationSignals::Install();
        EXPECT_TRUE(CTerminationSignals::Installed());
    }
    EXPECT_TRUE(CTerminationSignals::Installed()) << "lost when the device closed";
}

TEST_F(TerminationSignals, AnyOtherHandlerIsSeen) {
    CTerminationSignals::Install();
    std::signal(SIGHUP, SIG_IGN);
    EXPECT_FALSE(CTerminationSignals::Installed());
    CTerminationSignals::Install();
    EXPECT_TRUE(CTerminationSignals::Installed());
}

} // namespace
