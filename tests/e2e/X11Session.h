#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

// A private X server (Xvfb) of a given size, optionally with a window
// manager, and the tools to drive it as a person would: XTEST keys and
// clicks through xdotool, screenshots through ImageMagick.
class CX11Session final {
public:
    CX11Session(int width, int height, const QString& windowManager);
    ~CX11Session();
    CX11Session(const CX11Session&) = delete;
    CX11Session& operator=(const CX11Session&) = delete;

    // Which program the session needs and cannot find, or an empty text;
    // a test skips with it.
    static QString Unavailable(const QString& windowManager);

    bool IsUp() const { return !m_strDisplay.isEmpty(); }
    const QString& Display() const { return m_strDisplay; }
    QString Problem() const { return m_strProblem; }

    // Runs xdotool with the arguments; true when it succeeded.
    bool Xdo(const QStringList& arguments, int timeoutMs = 10000) const;
    bool Key(const QString& keys) const { return Xdo({"key", "--clearmodifiers", keys}); }
    bool KeyDown(const QString& key) const { return Xdo({"keydown", key}); }
    bool KeyUp(const QString& key) const { return Xdo({"keyup", key}); }
    bool Type(const QString& text) const { return Xdo({"type", "--delay", "15", text}); }
    bool Click(int x, int y) const;
    // Waits for a visible window whose name matches, and focuses it.
    bool FocusWindowNamed(const QString& pattern, int timeoutMs = 15000) const;
    bool HasVisibleWindowNamed(const QString& pattern) const;
    // The mapped top-level windows of that class, by id; none when none is.
    QStringList VisibleWindowsOfClass(const QString& windowClass) const;

    QImage Screenshot() const;
    // Takes screenshots until one satisfies the test or time runs out; the
    // last screenshot is left in *last.
    bool WaitForScreen(const std::function<bool(const QImage&)>& test, int timeoutMs,
                       QImage* last = nullptr) const;

    QProcessEnvironment Environment() const;

private:
    bool StartServer(int width, int height);
    bool StartWindowManager(const QString& windowManager);

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_strDisplay;
    QString m_strProblem;
};
