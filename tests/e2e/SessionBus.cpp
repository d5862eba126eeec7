/*
 * Runs dbus-daemon as a child process, then a recorder program pointed at that daemon's address.
 * The constructor starts them in this order and waits for each to report on its standard output,
 * so once it returns there is either an address or a problem text. What the recorder writes to the
 * log file comes back through LogLines.
 */
#include "SessionBus.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

// Waits in slices of at most 100 ms, so a process that exits ends the wait early. The result is
// then whatever is buffered, possibly nothing.
QByteArray ReadLine(QProcess& process, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!process.canReadLine() && timer.elapsed() < timeoutMs &&
           process.state() == QProcess::Running)
        process.waitForReadyRead(100);
    return process.readLine().trimmed();
}

void Stop(QProcess* process) {
    if (process == nullptr || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000))
        process->kill();
    process->waitForFinished(3000);
}

} // namespace

CSessionBus::CSessionBus(const QString& recorderProgram, const QString& service,
                         const QString& logPath)
    : m_strLogPath(logPath) {
    // A bus without its recorder must not count as up: clearing the address turns IsUp() false,
    // while the problem text stays.
    if (StartDaemon() && !StartRecorder(recorderProgram, service))
        m_strAddress.clear();
}

CSessionBus::~CSessionBus() {
    // The recorder goes first, while its bus still runs.
    Stop(m_recorder.get());
    Stop(m_daemon.get());
}

bool CSessionBus::StartDaemon() {
    m_daemon = std::make_unique<QProcess>();
    // With --nofork the daemon stays this very child, so Stop can end it.
    m_daemon->start(QStringLiteral("dbus-daemon"),
                    {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!m_daemon->waitForStarted(5000)) {
        m_strProblem = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    m_strAddress = QString::fromLatin1(ReadLine(*m_daemon, 10000));
    if (m_strAddress.isEmpty())
        m_strProblem = QStringLiteral("dbus-daemon gave no address: ") +
                       QString::fromLocal8Bit(m_daemon->readAllStandardError());
    return !m_strAddress.isEmpty();
}

bool CSessionBus::StartRecorder(const QString& program, const QString& service) {
    m_recorder = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_strAddress);
    m_recorder->setProcessEnvironment(environment);
    // Only stderr is passed on; stdout stays readable for the "ready" line.
    m_recorder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_recorder->start(program, {service, m_strLogPath});
    // Its name is taken once it says so.
    if (!m_recorder->waitForStarted(5000) || ReadLine(*m_recorder, 10000) != "ready") {
        m_strProblem = QStringLiteral("the recording service did not come up");
        return false;
    }
    return true;
}

QStringList CSessionBus::LogLines() const {
    QFile log(m_strLogPath);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
