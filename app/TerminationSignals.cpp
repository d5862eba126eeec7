#include "TerminationSignals.h"

#include <QSocketNotifier>

#if defined(Q_OS_UNIX)

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

// Read and write ends: one pipe wakes the user-interface thread, the other
// the thread that ends a game that did not end in time.
int g_uiPipe[2] = {-1, -1};
int g_guardPipe[2] = {-1, -1};

void WriteSignal(int fd, char byte) {
    // Async-signal-safe; a full pipe already holds a signal, so nothing is lost.
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

void OnSignal(int signalNumber) {
    const int savedErrno = errno;
    WriteSignal(g_uiPipe[1], static_cast<char>(signalNumber));
    WriteSignal(g_guardPipe[1], static_cast<char>(signalNumber));
    errno = savedErrno;
}

void EndOnceTheGraceIsOver() {
    char byte = 0;
    while (::read(g_guardPipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(CTerminationSignals::GRACE_MS));
    // Exit handlers could wait on what held the game up; none run.
    ::_exit(0);
}

bool MakePipes() {
    if (g_uiPipe[0] >= 0)
        return true;
    if (::pipe2(g_uiPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    if (::pipe2(g_guardPipe, O_CLOEXEC) != 0)
        return false;
    // The handler must never block on a full pipe.
    ::fcntl(g_guardPipe[1], F_SETFL, O_NONBLOCK);
    std::thread(&EndOnceTheGraceIsOver).detach();
    return true;
}

} // namespace

void CTerminationSignals::Install() {
    if (!MakePipes())
        return;
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : SIGNALS)
        ::sigaction(signalNumber, &action, nullptr);
}

bool CTerminationSignals::Installed() {
    for (const int signalNumber : SIGNALS) {
        struct sigaction action {};
        if (::sigaction(signalNumber, nullptr, &action) != 0 || action.sa_handler != &OnSignal)
            return false;
    }
    return true;
}

CTerminationSignals::CTerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal)) {
    if (g_uiPipe[0] < 0)
        return;
    m_pNotifier = new QSocketNotifier(g_uiPipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationSignals::ReadSignal);
}

void CTerminationSignals::ReadSignal() {
    char bytes[16];
    while (::read(g_uiPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (m_bSignalled)
        return;
    m_bSignalled = true;
    m_onSignal();
}

#else

// Elsewhere the system ends the process on these signals itself.
void CTerminationSignals::Install() {}

bool CTerminationSignals::Installed() {
    return true;
}

CTerminationSignals::CTerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal)) {}

void CTerminationSignals::ReadSignal() {}

#endif
