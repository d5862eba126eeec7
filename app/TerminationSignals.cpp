/*
 * Turns SIGTERM, SIGINT and SIGHUP into a single call of onSignal from Qt's event loop. Install
 * has to come before the object is made, since the constructor watches the signal pipe's read end
 * as it finds it; without one, onSignal is never called.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#if defined(Q_OS_UNIX)

#include "SignalPipe.h"

#include <csignal>

namespace {

constexpr std::initializer_list<int> SIGNALS = {SIGTERM, SIGINT, SIGHUP};

} // namespace

void CTerminationSignals::Install() {
    if (CSignalPipe::Install(SIGNALS))
        CSignalPipe::EndAfterGrace(std::chrono::milliseconds(GRACE_MS));
}

bool CTerminationSignals::Installed() {
    for (const int signalNumber : SIGNALS) {
        if (!CSignalPipe::Catches(signalNumber))
            return false;
    }
    return true;
}

CTerminationSignals::CTerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal)) {
    if (CSignalPipe::ReadEnd() < 0)
        return;
    m_pNotifier = new QSocketNotifier(CSignalPipe::ReadEnd(), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationSignals::ReadSignal);
}

void CTerminationSignals::ReadSignal() {
    // Take comes before the flag, so the pipe is read after the first signal too; unread bytes
    // would keep the notifier firing.
    if (CSignalPipe::Take().empty() || m_bSignalled)
        return;
    // Set before the call, in case onSignal runs an event loop of its own.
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
