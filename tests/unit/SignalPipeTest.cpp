// Signals caught into the pipe: each one arrives, in order, and the read end
// wakes whoever watches it.
#include "SignalPipe.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include <poll.h>

namespace {

bool Readable(int fd) {
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

TEST(SignalPipe, EachSignalCaughtIsTakenOnceInOrder) {
    ASSERT_TRUE(CSignalPipe::Install({SIGUSR1, SIGUSR2}));
    ASSERT_GE(CSignalPipe::ReadEnd(), 0);
    EXPECT_TRUE(CSignalPipe::Take().empty());
    EXPECT_FALSE(Readable(CSignalPipe::ReadEnd()));

    ASSERT_EQ(std::raise(SIGUSR2), 0);
    ASSERT_EQ(std::raise(SIGUSR1), 0);
    ASSERT_EQ(std::raise(SIGUSR1), 0);
    EXPECT_TRUE(Readable(CSignalPipe::ReadEnd()));
    EXPECT_EQ(CSignalPipe::Take(), (std::vector<int>{SIGUSR2, SIGUSR1, SIGUSR1}));
    EXPECT_TRUE(CSignalPipe::Take().empty());
    EXPECT_FALSE(Readable(CSignalPipe::ReadEnd()));
}

} // namespace
