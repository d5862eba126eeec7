/*
 * Runs a private Xvfb server, with a window manager if one is asked for, and drives it with
 * xdotool and import. The constructor checks the programs, then starts the server, then the
 * manager. The server step sets m_strDisplay, which Environment() passes to the manager and to the
 * tools. Each query or action is a new process, so nothing is remembered between calls.
 */
#include "X11Session.h"
#include "ScreenPolling.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

namespace {

bool HasWindowManager(const QString& windowManager) {
    return windowManager != QLatin1String("none") && !windowManager.isEmpty();
}

} // namespace

QString CX11Session::Unavailable(const QString& windowManager) {
    QStringList programs{"Xvfb", "xdotool", "import"};
    // xprop serves only to see whether the manager has taken over, so it is not asked for without
    // one.
    if (HasWindowManager(windowManager))
        programs << windowManager << QStringLiteral("xprop");
    for (const QString& program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return program + QStringLiteral(" is not installed");
    }
    return {};
}

CX11Session::CX11Session(int width, int height, const QString& windowManager) {
    m_strProblem = Unavailable(windowManager);
    if (!m_strProblem.isEmpty() || !StartServer(width, height))
        return;
    if (HasWindowManager(windowManager) && !StartWindowManager(windowManager)) {
        // A display name is thus left only when all that was asked for runs; the server itself is
        // stopped by the destructor.
        m_strDisplay.clear();
    }
}

CX11Session::~CX11Session() {
    // The manager is a client of the server, so it is stopped first, while its display still
    // exists. Either may be null after a failed start.
    for (auto* process : {m_windowManager.get(), m_server.get()}) {
        if (process == nullptr)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000))
            process->kill();
        process->waitForFinished(3000);
    }
}

bool CX11Session::StartServer(int width, int height) {
    m_server = std::make_unique<QProcess>();
    // Xvfb picks a free display itself and writes its number to stdout.
    m_server->start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0",
                                             QStringLiteral("%1x%2x24").arg(width).arg(height),
                                             "-nolisten", "tcp", "-noreset"});
    if (!m_server->waitForStarted(5000)) {
        m_strProblem = QStringLiteral("Xvfb did not start");
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray output;
    // The number may come in pieces, so only the newline shows that it is whole: 1 followed by 2
    // and a newline is display :12, not :1. The loop also ends when Xvfb does.
    while (!output.contains('\n') && timer.elapsed() < 10000) {
        m_server->waitForReadyRead(200);
        output += m_server->readAllStandardOutput();
        if (m_server->state() != QProcess::Running)
            break;
    }
    const QByteArray number = output.trimmed();
    if (number.isEmpty()) {
        m_strProblem = QStringLiteral("Xvfb gave no display: ") +
                       QString::fromLocal8Bit(m_server->readAllStandardError());
        return false;
    }
    m_strDisplay = QStringLiteral(":") + QString::fromLatin1(number);
    return true;
}

bool CX11Session::StartWindowManager(const QString& windowManager) {
    m_windowManager = std::make_unique<QProcess>();
    // Needs m_strDisplay, so StartServer() has to come first.
    m_windowManager->setProcessEnvironment(Environment());
    m_windowManager->start(windowManager, {});
    if (!m_windowManager->waitForStarted(5000)) {
        m_strProblem = windowManager + QStringLiteral(" did not start");
        return false;
    }
    // A manager announces itself on the root window once it is running.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QProcess xprop;
        xprop.setProcessEnvironment(Environment());
        xprop.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
        xprop.waitForFinished(5000);
        // xprop prints a window id only once the property is set; until then its output lacks
        // those words.
        if (xprop.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(100);
    }
    m_strProblem = windowManager + QStringLiteral(" did not take the screen");
    return false;
}

QProcessEnvironment CX11Session::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_strDisplay);
    // Otherwise a program that prefers Wayland could open on the desktop the test runs in.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

bool CX11Session::Xdo(const QStringList& arguments, int timeoutMs) const {
    QProcess xdotool;
    xdotool.setProcessEnvironment(Environment());
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(timeoutMs) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

bool CX11Session::Click(int x, int y) const {
    // No --sync: it waits for a motion that never comes when the pointer is
    // already there.
    return Xdo({"mousemove", QString::number(x), QString::number(y), "sleep", "0.1", "click", "1"});
}

bool CX11Session::HasVisibleWindowNamed(const QString& pattern) const {
    // The search's exit status is the answer: xdotool fails when no window matches.
    return Xdo({"search", "--onlyvisible", "--name", pattern});
}

QStringList CX11Session::VisibleWindowsOfClass(const QString& windowClass) const {
    QProcess xdotool;
    xdotool.setProcessEnvironment(Environment());
    xdotool.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", windowClass});
    // xdotool fails when it finds nothing.
    if (!xdotool.waitForFinished(10000))
        return {};
    // One window id stands on each line, and the empty part after the last newline is skipped, so
    // no match gives an empty list.
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool CX11Session::FocusWindowNamed(const QString& pattern, int timeoutMs) const {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // windowfocus acts on the window the search just found. Each try is capped at 5 seconds,
        // so the last one may run past timeoutMs.
        if (Xdo({"search", "--onlyvisible", "--name", pattern, "windowfocus", "--sync"}, 5000))
            return true;
        QThread::msleep(100);
    }
    return false;
}

QImage CX11Session::Screenshot() const {
    QProcess import;
    import.setProcessEnvironment(Environment());
    import.start(QStringLiteral("import"), {"-display", m_strDisplay, "-window", "root", "png:-"});
    if (!import.waitForFinished(15000))
        return {};
    // Gives a null image when import wrote no readable PNG.
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

bool CX11Session::WaitForScreen(const std::function<bool(const QImage&)>& test, int timeoutMs,
                                QImage* last) const {
    return PollScreen([&] { return Screenshot(); }, test, timeoutMs, last);
}
