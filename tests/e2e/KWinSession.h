#pragma once

#include "CompositorSession.h"

#include <QDBusPendingCall>

// KDE's compositor on its virtual backend. A script run by KWin itself says
// how it has placed the active window, its ScreenShot2 service gives the
// pixels, and its fake input protocol takes keys (through keyProgram). With
// the Breeze decoration installed, a window that wants a title bar gets one.
class CKWinSession final : public CCompositorSession {
public:
    CKWinSession(QSize outputSize, const QString& keyProgram);

    // Why KWin cannot run here, or empty when it can; keyProgram is empty
    // where the build had no fake input protocol.
    static QString Unavailable(const QString& keyProgram);

    bool Key(unsigned evdevCode) override;
    std::optional<Window> FocusedWindow() override;
    QImage Screenshot() override;

private:
    bool StartKWin(QSize outputSize);
    QDBusPendingCall CaptureWorkspace(int pipe);
    QString WriteQueryScript(int query) const;
    // Runs the script in KWin; what it prints comes back from KWin's log.
    QString RunScript(const QString& path, const QString& marker);

    QString m_strKeyProgram;
    int m_nQueries = 0;
};
