#pragma once

#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QString>

#include <optional>

// Asks the desktop not to blank the screen or start the screen saver, through
// the freedesktop portal where one runs, else the screen saver service.
// Without a session bus or such a service nothing is held and nothing is
// said. What is held is let go on Release, on destruction, and by the
// process's exit handlers, should a library end the process with exit().
class CIdleInhibitor final {
public:
    CIdleInhibitor() = default;
    ~CIdleInhibitor();
    CIdleInhibitor(const CIdleInhibitor&) = delete;
    CIdleInhibitor& operator=(const CIdleInhibitor&) = delete;

    void Inhibit(const QString& reason);
    void Release();

private:
    enum class Service { Portal, ScreenSaver };

    static bool SessionBusExpected();
    static void ReleaseAtExit();

    Service m_service = Service::ScreenSaver;
    std::optional<QDBusPendingCall> m_pending;
};
