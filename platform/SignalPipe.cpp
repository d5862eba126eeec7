#include "SignalPipe.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

void OnSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds signals enough to act on.
    while (::write(g_pipe[1], &byte, 1) < 0 && errno == EINTR) {
    }
    errno = savedErrno;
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
