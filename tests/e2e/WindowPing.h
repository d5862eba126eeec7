#pragma once

#include <QString>

#include <chrono>
#include <cstdint>

// Asks a program's windows whether it still answers, as window managers do:
// a _NET_WM_PING sent to one of its visible windows comes back on the root
// window once the program's event loop has handled it.
class CWindowPing final {
public:
    using Clock = std::chrono::steady_clock;

    explicit CWindowPing(const QString& display);
    ~CWindowPing();
    CWindowPing(const CWindowPing&) = delete;
    CWindowPing& operator=(const CWindowPing&) = delete;

    bool IsConnected() const { return m_pDisplay != nullptr; }

    // Sends a ping to a visible window of the process, unless one is still
    // out; false when the process shows no window.
    bool Send(std::int64_t pid);
    // Takes in the answers that have come; true while a ping is still out.
    bool Waiting();
    // How long the ping now out has been waiting; zero when none is.
    Clock::duration WaitingFor() const;
    // Forgets a ping that will never be answered (its process is gone).
    void Forget() { m_nOutstanding = 0; }

private:
    unsigned long VisibleWindowOf(std::int64_t pid) const;
    std::int64_t PidOf(unsigned long window) const;

    struct _XDisplay* m_pDisplay = nullptr;
    unsigned long m_root = 0;
    unsigned long m_atomProtocols = 0;
    unsigned long m_atomPing = 0;
    unsigned long m_atomPid = 0;
    long m_nNextStamp = 1;
    long m_nOutstanding = 0;
    Clock::time_point m_sent{};
};
