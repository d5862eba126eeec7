#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A private headless desktop compositor with one output, its own D-Bus
// session bus and its own runtime folder, started and stopped with the
// object. Each kind of compositor says in its own way what it made of a
// window, takes keys and gives back the output's pixels.
class CCompositorSession {
public:
    // The window with the keyboard, as the compositor has placed it.
    struct Window {
        QString name;
        bool bFullScreen = false;
        // A frame of the compositor's around the client's surface.
        bool bDecorated = false;
        QRect rect;
        // The output the compositor fits the window to.
        QRect output;
    };

    virtual ~CCompositorSession();
    CCompositorSession(const CCompositorSession&) = delete;
    CCompositorSession& operator=(const CCompositorSession&) = delete;

    bool IsUp() const { return m_bUp; }
    const QString& Problem() const { return m_strProblem; }

    // For a Wayland client of this session: the display, the runtime folder,
    // the session bus, Qt on Wayland, a home of its own.
    QProcessEnvironment Environment() const;
    // Presses and releases the key of this evdev code.
    virtual bool Key(unsigned evdevCode) = 0;
    virtual std::optional<Window> FocusedWindow() = 0;
    // The whole output; a null image when it cannot be read.
    virtual QImage Screenshot() = 0;

    // Polls until the test holds; the last answer is kept in last.
    bool WaitForWindow(const std::function<bool(const Window&)>& test, int timeoutMs,
                       std::optional<Window>* last = nullptr);
    bool WaitForScreen(const std::function<bool(const QImage&)>& test, int timeoutMs,
                       QImage* last = nullptr);

protected:
    explicit CCompositorSession(const QString& kind);

    // Runs a program of the session until the session ends; its output goes
    // to the log of that name.
    QProcess* StartService(const QString& logName, const QString& program,
                           const QStringList& arguments,
                           const QProcessEnvironment& extra = QProcessEnvironment());
    // Waits for the compositor to open its Wayland socket.
    bool WaitForDisplay(const QProcess& compositor, const QString& logName);
    QString Log(const QString& logName) const;
    bool Fail(const QString& problem);
    // Joins the session's own bus as m_bus.
    bool JoinBus();
    // Waits until the compositor (who, for the message) has taken each of
    // these names on the bus.
    bool WaitForBusNames(const QString& who, const QStringList& names, const QString& logName);

    QString m_strBase;
    QString m_strRuntime;
    QString m_strBusAddress;
    QString m_strDisplay;
    QDBusConnection m_bus{QString()};
    bool m_bUp = false;

private:
    bool MakeBase(const QString& kind);
    bool StartBus();
    QProcessEnvironment ServiceEnvironment() const;

    std::vector<std::unique_ptr<QProcess>> m_services;
    QString m_strProblem;
};
