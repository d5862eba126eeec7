#pragma once

#include "X11Session.h"

#include <QImage>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// One X display with two X screens, which Qt takes for two screens: a Xephyr
// with a screen of each size, nested in a private Xvfb (Xvfb alone cannot
// give Qt two outputs). Both screens are named "default" to Qt, so the
// programs tell them apart by place only. Screens are numbered as X numbers
// them, from 0; Qt lists them in that order.
class CTwoXScreens final {
public:
    CTwoXScreens(QSize first, QSize second);
    ~CTwoXScreens();
    CTwoXScreens(const CTwoXScreens&) = delete;
    CTwoXScreens& operator=(const CTwoXScreens&) = delete;

    // Which program the screens need and cannot find, or an empty text.
    static QString Unavailable();

    bool IsUp() const { return !m_strDisplay.isEmpty(); }
    const QString& Problem() const { return m_strProblem; }
    const QString& Display() const { return m_strDisplay; }
    QSize Size(int screen) const { return m_sizes.value(screen); }
    QProcessEnvironment Environment() const;

    // Runs xdotool with the arguments; true when it succeeded. Its output,
    // one item a line, goes to *output.
    bool Xdo(const QStringList& arguments, QStringList* output = nullptr) const;
    bool Key(const QString& key) const { return Xdo({"key", "--clearmodifiers", key}); }
    // A click through xdotool: XTEST sent straight from the test loses the
    // click that follows a move onto another X screen.
    bool Click(int screen, int x, int y) const;
    // The visible windows of the class on the screen, by id.
    QStringList WindowsOn(int screen, const QString& windowClass) const;
    QString FocusedWindow() const;
    bool Focus(const QString& window) const;
    // The window's _NET_WM_STATE atoms, as xprop names them.
    QString WindowState(const QString& window) const;

    QImage Screenshot(int screen) const;
    // Takes screenshots of the screen until one satisfies the test or time
    // runs out; the last one is left in *last.
    bool WaitForScreen(int screen, const std::function<bool(const QImage&)>& test, int timeoutMs,
                       QImage* last = nullptr) const;

private:
    bool StartNested();

    QList<QSize> m_sizes;
    CX11Session m_host;
    QProcess m_nested;
    QString m_strDisplay;
    QString m_strProblem;
};
