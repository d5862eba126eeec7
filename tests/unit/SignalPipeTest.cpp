// Signals caught into the pipe: each one arrives, in order, and the read end
// wakes whoever watches it; a program that does not act on one in time is
// ended all the same.
#include "SignalPipe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

bool Readable(int fd) {
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

TEST(SignalPipe, EachSignalCaughtIsTakenOnceInOrder) {
    ASSERT_TRUE(CSignalPipe::Install({SIGUSR1, SIGUSR2}));
    ASSERT_GE(CSignalPipe::ReadEnd(), 0);
    EXPECT_TRUE(CSignalPipe::Catches(SIGUSR1));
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

TEST(SignalPipe, AnotherHandlerIsSeenAndInstallingAgainTakesTheSignalBack) {
    ASSERT_TRUE(CSignalPipe::Install({SIGUSR1}));
    std::signal(SIGUSR1, SIG_IGN);
    EXPECT_FALSE(CSignalPipe::Catches(SIGUSR1));
    ASSERT_TRUE(CSignalPipe::Install({SIGUSR1}));
    EXPECT_TRUE(CSignalPipe::Catches(SIGUSR1));
    std::signal(SIGUSR1, SIG_DFL);
}

// How a child ended, or -1 for anything but an exit; SIGKILLed past the limit.
int ExitStatusWithin(pid_t child, std::chrono::seconds limit) {
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (::waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A child whose loop never reads the pipe (held up as by a stuck sound):
// the signal still ends it, with status 0, once the grace is over.
TEST(SignalPipe, AProgramHeldUpPastTheGraceEndsAllTheSame) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!CSignalPipe::Install({SIGTERM}) || !CSignalPipe::EndAfterGrace(200ms))
            ::_exit(2);
        const char byte = 0;
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(2);
        std::this_thread::sleep_for(60s);
        ::_exit(3);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    EXPECT_EQ(ExitStatusWithin(child, 20s), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms) << "ended before its grace";
}

} // namespace
