/*
 * Starts Xephyr inside the display of m_host and drives its two X screens through command-line
 * tools. The constructor brings up the outer display first, since Xephyr needs it to connect to,
 * and m_strDisplay is set only after Xephyr has reported its number. From then on each query or
 * input runs a short-lived xdotool, xprop or import with Environment(), so no X connection is held
 * here and a tool's failure shows as false, an empty result or a null image.
 */
#include "TwoXScreens.h"
#include "ScreenPolling.h"

#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>

QString CTwoXScreens::Unavailable() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xephyr")).isEmpty())
        return QStringLiteral("Xephyr is not installed");
    return CX11Session::Unavailable(QStringLiteral("none"));
}

// The outer display must hold both screens side by side: 1024x768 and 1280x720 would need
// 2304x768.
CTwoXScreens::CTwoXScreens(QSize first, QSize second)
    : m_sizes{first, second},
      m_host(first.width() + second.width(), std::max(first.height(), second.height()),
             QStringLiteral("none")) {
    m_strProblem = Unavailable();
    if (!m_strProblem.isEmpty())
        return;
    if (!m_host.IsUp()) {
        m_strProblem = m_host.Problem();
        return;
    }
    StartNested();
}

CTwoXScreens::~CTwoXScreens() {
    if (m_nested.state() == QProcess::NotRunning)
        return;
    // This body runs before the members are destroyed, so Xephyr ends while the outer display it
    // draws on is still there.
    m_nested.terminate();
    if (!m_nested.waitForFinished(3000))
        m_nested.kill();
    m_nested.waitForFinished(3000);
}

bool CTwoXScreens::StartNested() {
    QStringList arguments{"-displayfd", "1", "-nolisten", "tcp"};
    for (const QSize& size : m_sizes)
        arguments << "-screen" << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    m_nested.setProcessEnvironment(m_host.Environment());
    m_nested.start(QStringLiteral("Xephyr"), arguments);
    if (!m_nested.waitForStarted(5000)) {
        m_strProblem = QStringLiteral("Xephyr did not start");
        return false;
    }
    // Like Xvfb, Xephyr picks a free display itself and writes its number.
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    // Reads up to the newline because the number may arrive in pieces: "1" could be the start of
    // "12", which gives the display ":12". The loop also ends when Xephyr exits.
    while (!output.contains('\n') && timer.elapsed() < 10000 &&
           m_nested.state() == QProcess::Running) {
        m_nested.waitForReadyRead(200);
        output += m_nested.readAllStandardOutput();
    }
    if (output.trimmed().isEmpty()) {
        m_strProblem = QStringLiteral("Xephyr gave no display: ") +
                       QString::fromLocal8Bit(m_nested.readAllStandardError());
        return false;
    }
    m_strDisplay = QStringLiteral(":") + QString::fromLatin1(output.trimmed());
    return true;
}

QProcessEnvironment CTwoXScreens::Environment() const {
    QProcessEnvironment environment = m_host.Environment();
    // Replaces the outer display's name with the nested one. It names no screen, so X clients
    // start on screen 0 unless told otherwise.
    environment.insert(QStringLiteral("DISPLAY"), m_strDisplay);
    return environment;
}

bool CTwoXScreens::Xdo(const QStringList& arguments, QStringList* output) const {
    QProcess xdotool;
    xdotool.setProcessEnvironment(Environment());
    xdotool.start(QStringLiteral("xdotool"), arguments);
    const bool bDone = xdotool.waitForFinished(10000) &&
                       xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    // Filled on failure too, with whatever was printed; WindowsOn relies on this to return an
    // empty list when nothing matches.
    if (output != nullptr) {
        *output = QString::fromLocal8Bit(xdotool.readAllStandardOutput())
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return bDone;
}

bool CTwoXScreens::Click(int screen, int x, int y) const {
    // No --sync: it waits for a motion that never comes when the pointer is
    // already there.
    return Xdo({"mousemove", "--screen", QString::number(screen), QString::number(x),
                QString::number(y), "sleep", "0.1", "click", "1"});
}

QStringList CTwoXScreens::WindowsOn(int screen, const QString& windowClass) const {
    QStringList windows;
    // xdotool fails when it finds nothing.
    Xdo({"search", "--screen", QString::number(screen), "--onlyvisible", "--class", windowClass},
        &windows);
    return windows;
}

QString CTwoXScreens::FocusedWindow() const {
    QStringList output;
    return Xdo({"getwindowfocus"}, &output) ? output.value(0) : QString();
}

// windowfocus sets the input focus directly and so works without a window manager. --sync waits
// until the focus has moved, within the time limit of Xdo.
bool CTwoXScreens::Focus(const QString& window) const {
    return Xdo({"windowfocus", "--sync", window});
}

// Returns xprop's whole line, not a bare list of atoms. A window without the property still gives
// a text saying so, so look for an atom's name in it rather than test for emptiness.
QString CTwoXScreens::WindowState(const QString& window) const {
    QProcess xprop;
    xprop.setProcessEnvironment(Environment());
    xprop.start(QStringLiteral("xprop"), {"-id", window, "_NET_WM_STATE"});
    if (!xprop.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
}

QImage CTwoXScreens::Screenshot(int screen) const {
    QProcess import;
    import.setProcessEnvironment(Environment());
    import.start(
        QStringLiteral("import"),
        {"-display", m_strDisplay + '.' + QString::number(screen), "-window", "root", "png:-"});
    if (!import.waitForFinished(15000))
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

bool CTwoXScreens::WaitForScreen(int screen, const std::function<bool(const QImage&)>& test,
                                 int timeoutMs, QImage* last) const {
    // A failed screenshot is a null image, which PollScreen counts as not passing and never hands
    // to the test.
    return PollScreen([&] { return Screenshot(screen); }, test, timeoutMs, last);
}
