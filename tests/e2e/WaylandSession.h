#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A private headless sway with one or more outputs side by side, and the
// tools to drive it as a person would: wtype for keys, grim for pixels,
// swaymsg for what the compositor thinks of each window.
//
// sway will not run as root, so a root test runs sway, the tools and the
// programs under test as an unprivileged user (made on first use). Whatever
// that user must read is staged into the session's own folder; whatever the
// programs may write goes into folders the session makes for that user.
// Everything lives in one fresh folder per session, so sessions run side by
// side without meeting.
class CWaylandSession final {
public:
    struct Output {
        QString name;
        QRect rect;
    };
    // A client window as sway arranges it.
    struct Window {
        QString appId;
        QString title;
        QRect rect;
        bool bFullScreen = false;
        // "none", "normal" (a title bar), "pixel" or "csd".
        QString border;
        bool bFocused = false;
        QString output;
    };

    static constexpr const char* USER = "quizmora-e2e";

    // Outputs HEADLESS-1, HEADLESS-2, ... of these sizes, left to right.
    explicit CWaylandSession(const QList<QSize>& outputSizes);
    ~CWaylandSession();
    CWaylandSession(const CWaylandSession&) = delete;
    CWaylandSession& operator=(const CWaylandSession&) = delete;

    // Why sway cannot run here, or empty when it can.
    static QString Unavailable();

    bool IsUp() const { return m_bUp; }
    const QString& Problem() const { return m_strProblem; }

    // A new empty folder the programs may read and write.
    QString MakeFolder(const QString& name) const;
    // Copies a file or a folder tree into the session where the programs can
    // read it (a build tree may sit under a folder only root can enter);
    // returns the copy's path.
    QString Stage(const QString& source, const QString& name) const;

    // For a Wayland client of this session: the display, the runtime folder,
    // Qt on Wayland, a home of its own.
    QProcessEnvironment Environment() const;
    // Starts a program as the session's user, in that environment unless
    // process has one set already.
    void Start(QProcess& process, const QString& program, const QStringList& arguments) const;
    // Runs a tool to its end; true when it exited with status 0.
    bool Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
             int timeoutMs = 10000) const;

    // Types with this program instead of wtype; it takes wtype's -k, -s, -M
    // and -m (tests/e2e/keyboard's virtual_keyboard does, with a real
    // layout's keymap). The program is staged for the session's user.
    void UseTyper(const QString& program);
    // One typing call with these arguments ("-k", "Return", ...). Each call
    // makes a new keyboard whose first key may be lost, so every call starts
    // with a Shift that no screen of the game acts on.
    bool Keys(const QStringList& wtypeArguments) const;
    // The same on a keyboard of another layout ("fr"); only for a typer that
    // takes -l, such as virtual_keyboard.
    bool KeysOnLayout(const QString& layout, const QStringList& wtypeArguments) const;
    bool Key(const QString& keysym) const { return Keys({QStringLiteral("-k"), keysym}); }
    // The same call, started and left running.
    void StartKeys(QProcess& process, const QStringList& wtypeArguments) const;

    QList<Output> Outputs() const;
    std::optional<Output> OutputNamed(const QString& name) const;
    QList<Window> Windows() const;
    std::optional<Window> FocusedWindow() const;
    // Polls sway until a window with this app id satisfies the test.
    bool WaitForWindow(const QString& appId, const std::function<bool(const Window&)>& test,
                       int timeoutMs, std::optional<Window>* last = nullptr) const;

    QImage Screenshot(const QString& output) const;
    bool WaitForScreen(const QString& output, const std::function<bool(const QImage&)>& test,
                       int timeoutMs, QImage* last = nullptr) const;

private:
    static bool RunsAsOtherUser();
    bool EnsureUser();
    bool MakeBase();
    bool WriteConfig(const QList<QSize>& outputSizes);
    bool StartSway(int outputCount);
    bool WaitForSockets();
    void GiveToUser(const QString& path) const;
    QStringList AsUser(const QString& program, const QStringList& arguments) const;

    std::unique_ptr<QProcess> m_sway;
    QString m_strBase;
    QString m_strRuntime;
    QString m_strDisplay;
    QString m_strSwaySocket;
    QString m_strProblem;
    QString m_strTyper = QStringLiteral("wtype");
    bool m_bUp = false;
};
