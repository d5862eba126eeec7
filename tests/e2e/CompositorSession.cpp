/*
 * Runs a desktop session as child processes inside one temporary folder, which holds the runtime
 * folder, the home and the logs. The constructor makes the folder and starts a D-Bus daemon; a
 * derived class then starts its compositor with StartService, waits for its socket with
 * WaitForDisplay, and calls JoinBus before WaitForBusNames. Failed steps go through Fail, which
 * keeps the first problem and marks the session as down. The destructor stops the processes in
 * reverse order of their start and then removes the folder.
 */
#include "CompositorSession.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <cstdlib>
#include <sys/stat.h>

namespace {

// Each wait has this limit to itself: the bus address, the Wayland socket and the bus names.
constexpr int START_TIMEOUT_MS = 20000;
constexpr int POLL_MS = 50;

// Asks first and kills after five seconds, so one stubborn process holds up the end of a session
// for at most about eight seconds.
void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(3000);
}

} // namespace

// Success here leaves m_bUp false: a folder and a bus are not yet a compositor.
CCompositorSession::CCompositorSession(const QString& kind) {
    if (MakeBase(kind))
        StartBus();
}

CCompositorSession::~CCompositorSession() {
    // The connection is registered with Qt under the folder's name, as JoinBus gave it, and is
    // closed while the daemon still runs.
    if (m_bus.isConnected())
        QDBusConnection::disconnectFromBus(m_strBase);
    // The compositor goes before the services it uses, the bus last.
    for (auto it = m_services.rbegin(); it != m_services.rend(); ++it)
        Stop(**it);
    m_services.clear();
    // Empty when mkdtemp failed, and then there is nothing to remove. With the error code, a file
    // that cannot be removed does not throw out of the destructor.
    if (!m_strBase.isEmpty()) {
        std::error_code error;
        std::filesystem::remove_all(m_strBase.toStdString(), error);
    }
}

bool CCompositorSession::MakeBase(const QString& kind) {
    QByteArray pattern =
        QDir::tempPath().toLocal8Bit() + "/quizmora-" + kind.toLocal8Bit() + ".XXXXXX";
    // mkdtemp writes the name it chose over the X's in pattern, so the base is read from pattern
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        return Fail(QStringLiteral("no temporary folder"));
    m_strBase = QString::fromLocal8Bit(pattern);
    // Sockets live here. The folder is closed to other users below, as a runtime folder has to be.
    m_strRuntime = m_strBase + QStringLiteral("/run");
    QDir().mkpath(m_strRuntime);
    QDir().mkpath(m_strBase + QStringLiteral("/home"));
    ::chmod(m_strRuntime.toLocal8Bit().constData(), 0700);
    // The same name in each session does not clash, because the socket lies in the session's own
    // runtime folder. The compositor has to open its socket under this name, since WaitForDisplay
    // looks for it there.
    m_strDisplay = QStringLiteral("wayland-quizmora");
    return true;
}

bool CCompositorSession::StartBus() {
    auto daemon = std::make_unique<QProcess>();
    daemon->setProcessEnvironment(ServiceEnvironment());
    daemon->setStandardErrorFile(m_strBase + QStringLiteral("/dbus.log"));
    // Without a fork the daemon stays this object's child and can be stopped; its address comes as
    // a line on standard output.
    daemon->start(QStringLiteral("dbus-daemon"),
                  {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!daemon->waitForStarted(5000))
        return Fail(QStringLiteral("dbus-daemon did not start"));
    QElapsedTimer timer;
    timer.start();
    // Ends with a line, at the timeout or when the daemon dies. In the last two cases the address
    // may be left empty, which the return below reports.
    while (!daemon->canReadLine() && timer.elapsed() < START_TIMEOUT_MS &&
           daemon->state() == QProcess::Running)
        daemon->waitForReadyRead(100);
    m_strBusAddress = QString::fromLatin1(daemon->readLine().trimmed());
    // Kept even without an address, so the destructor stops it. As the first entry it is the last
    // to be stopped.
    m_services.push_back(std::move(daemon));
    return !m_strBusAddress.isEmpty() || Fail(QStringLiteral("dbus-daemon gave no address"));
}

// Built from nothing instead of from the test's own environment, so the display and bus of the
// desktop the test runs on do not reach the services. The bus address is still empty while the
// daemon itself is being started.
QProcessEnvironment CCompositorSession::ServiceEnvironment() const {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), m_strBase + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_strRuntime);
    if (!m_strBusAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_strBusAddress);
    return environment;
}

QProcessEnvironment CCompositorSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Clients do inherit the test's environment, so what points to another display is taken out
    // first.
    for (const char* name : {"DISPLAY", "XAUTHORITY", "SWAYSOCK"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_strDisplay);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_strRuntime);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_strBusAddress);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("HOME"), m_strBase + QStringLiteral("/home"));
    return environment;
}

// The values in extra win over the session's own of the same name. The pointer returned belongs to
// m_services and stays valid until the session ends, even when more services are added; it is null
// when the program did not start.
QProcess* CCompositorSession::StartService(const QString& logName, const QString& program,
                                           const QStringList& arguments,
                                           const QProcessEnvironment& extra) {
    QProcessEnvironment environment = ServiceEnvironment();
    environment.insert(extra);
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(m_strBase + QLatin1Char('/') + logName);
    process->setStandardErrorFile(m_strBase + QLatin1Char('/') + logName);
    process->start(program, arguments);
    if (!process->waitForStarted(5000)) {
        Fail(QStringLiteral("%1 did not start").arg(program));
        return nullptr;
    }
    m_services.push_back(std::move(process));
    return m_services.back().get();
}

bool CCompositorSession::WaitForDisplay(const QProcess& compositor, const QString& logName) {
    QElapsedTimer timer;
    timer.start();
    const QString socket = m_strRuntime + QLatin1Char('/') + m_strDisplay;
    while (timer.elapsed() < START_TIMEOUT_MS && compositor.state() == QProcess::Running) {
        if (QFileInfo::exists(socket))
            return true;
        QThread::msleep(POLL_MS);
    }
    // The last 2000 characters of the compositor's log go into the problem, so a failed test shows
    // them after the folder is gone.
    return Fail(QStringLiteral("no Wayland display: ") + Log(logName).right(2000));
}

QString CCompositorSession::Log(const QString& logName) const {
    QFile log(m_strBase + QLatin1Char('/') + logName);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(log.readAll());
}

// The first problem is kept, as later ones tend to follow from it. Returning false lets callers
// write "return Fail(...)" or "ok || Fail(...)".
bool CCompositorSession::Fail(const QString& problem) {
    if (m_strProblem.isEmpty())
        m_strProblem = problem;
    m_bUp = false;
    return false;
}

bool CCompositorSession::WaitForWindow(const std::function<bool(const Window&)>& test,
                                       int timeoutMs, std::optional<Window>* last) {
    QElapsedTimer timer;
    timer.start();
    while (true) {
        // The window is read before the clock, so the test is tried at least once even with a
        // timeout of 0. A round with no focused window sets last to empty.
        const std::optional<Window> window = FocusedWindow();
        if (last != nullptr)
            *last = window;
        if (window && test(*window))
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(POLL_MS);
    }
}

bool CCompositorSession::WaitForScreen(const std::function<bool(const QImage&)>& test,
                                       int timeoutMs, QImage* last) {
    QElapsedTimer timer;
    timer.start();
    while (true) {
        const QImage image = Screenshot();
        if (last != nullptr)
            *last = image;
        // The test is never given a null image, but last may hold one after a timeout.
        if (!image.isNull() && test(image))
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(POLL_MS);
    }
}

// Needs the address StartBus read. The folder's unique name serves as the connection's name, so
// two sessions in one process do not share a connection.
bool CCompositorSession::JoinBus() {
    m_bus = QDBusConnection::connectToBus(m_strBusAddress, m_strBase);
    return m_bus.isConnected() || Fail(QStringLiteral("could not join the session bus"));
}

// JoinBus must have succeeded before, as the names are asked for over m_bus. They must all be
// taken in the same round; an empty list is satisfied at once.
bool CCompositorSession::WaitForBusNames(const QString& who, const QStringList& names,
                                         const QString& logName) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < START_TIMEOUT_MS) {
        if (std::all_of(names.begin(), names.end(), [this](const QString& name) {
                return m_bus.interface()->isServiceRegistered(name).value();
            }))
            return true;
        QThread::msleep(POLL_MS);
    }
    return Fail(who + QStringLiteral(" took no name on the bus: ") + Log(logName).right(2000));
}
