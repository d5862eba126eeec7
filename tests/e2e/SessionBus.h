#pragma once

#include <QProcess>
#include <QString>

#include <memory>

// A private D-Bus session bus with a recording idle-inhibit service on it,
// as a desktop session has; each call the service takes is a line of its log.
class CSessionBus final {
public:
    // service: "screensaver" or "portal".
    CSessionBus(const QString& recorderProgram, const QString& service, const QString& logPath);
    ~CSessionBus();
    CSessionBus(const CSessionBus&) = delete;
    CSessionBus& operator=(const CSessionBus&) = delete;

    bool IsUp() const { return !m_strAddress.isEmpty(); }
    const QString& Address() const { return m_strAddress; }
    QString Problem() const { return m_strProblem; }
    QStringList LogLines() const;

private:
    bool StartDaemon();
    bool StartRecorder(const QString& program, const QString& service);

    std::unique_ptr<QProcess> m_daemon;
    std::unique_ptr<QProcess> m_recorder;
    QString m_strAddress;
    QString m_strLogPath;
    QString m_strProblem;
};
