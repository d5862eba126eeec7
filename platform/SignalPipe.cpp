#include "SignalPipe.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Read and write ends: one pipe wakes the loop, the other the thread that
// ends a program that did not end in time.
int g_pipe[2] = {-1, -1};
int g_guardPipe[2] = {-1, -1};
// The handler reads it; set once the guard's thread waits.
std::atomic<int> g_guardWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void WriteSignal(int fd, unsigned char byte) {
    // Async-signal-safe; a full pipe already holds signals enough to act on.
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

void OnSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    WriteSignal(g_pipe[1], byte);
    if (const int guard = g_guardWriteEnd.load(); guard >= 0)
        WriteSignal(guard, byte);
    errno = savedErrno;
}

void EndOnceTheGraceIsOver(std::chrono::milliseconds grace) {
    unsigned char byte = 0;
    while (::read(g_guardPipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    std::this_thread::sleep_for(grace);
    // Exit handlers could wait on what held the program up; none run.
    ::_exit(0);
}

} // namespace

bool CSignalPipe::Install(std::initializer_list<int> signalNumbers) {
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : signalNumbers)
        ::sigaction(signalNumber, &action, nullptr);
    return true;
}

bool CSignalPipe::Catches(int signalNumber) {
    struct sigaction action {};
    return ::sigaction(signalNumber, nullptr, &action) == 0 && action.sa_handler == &OnSignal;
}

int CSignalPipe::ReadEnd() {
    return g_pipe[0];
}

std::vector<int> CSignalPipe::Take() {
    std::vector<int> caught;
    if (g_pipe[0] < 0)
        return caught;
    unsigned char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(g_pipe[0], bytes, sizeof bytes)) > 0 || (count < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < count; ++i)
            caught.push_back(bytes[i]);
    }
    return caught;
}

bool CSignalPipe::EndAfterGrace(std::chrono::milliseconds grace) {
    if (g_guardPipe[0] >= 0)
        return true;
    if (::pipe2(g_guardPipe, O_CLOEXEC) != 0)
        return false;
    // The handler must never block on a full pipe; the guard's thread does.
    ::fcntl(g_guardPipe[1], F_SETFL, O_NONBLOCK);
    std::thread(&EndOnceTheGraceIsOver, grace).detach();
    g_guardWriteEnd.store(g_guardPipe[1]);
    return true;
}
