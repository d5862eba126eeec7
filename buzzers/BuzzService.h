#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

class BuzzServer;

// The buzzers' server as the game holds it: started on a thread of its own
// with a new token, and stopped with the game. Its signals arrive on the
// thread that made it (queued), so a slow screen never holds the network up.
class BuzzService final : public QObject {
    Q_OBJECT

public:
    // The port a host can open once in a firewall.
    static constexpr quint16 DEFAULT_PORT = 2899;

    explicit BuzzService(QObject* parent = nullptr);
    ~BuzzService() override;

    // Port 0 takes any free port. False, with the reason, if it cannot listen.
    bool Start(quint16 port, QString* problem);
    // Starts from now on serve this code, one that phones already know, in
    // place of a new one; an empty code, or one not of the form a start
    // makes, leaves each start to make its own.
    void KeepCode(const QString& code) { m_keptCode = code; }
    void Stop();

    QString Token() const { return m_token; }
    quint16 Port() const { return m_nPort; }
    // "http://ADDRESS:PORT/TOKEN", on the machine's local network address
    // where it has one, else on loopback.
    QString Url() const;
    bool IsOnLocalNetwork() const { return m_address != QHostAddress(QHostAddress::LocalHost); }
    // Connections open now, counted on the server's thread.
    int OpenConnections() const;

    void ShowTeamStates(const QStringList& states);
    // The name of each team, as the room sees it, for the phones.
    void ShowTeamNames(const QStringList& names);

    // The first up, non-loopback IPv4 address, private ranges first; else
    // loopback.
    static QHostAddress LocalNetworkAddress();

signals:
    void Pressed(quint32 device, qint64 stampUs, qint64 arrivalUs);
    void PhoneJoined(quint32 device, int team);
    void RoundTripMeasured(quint32 device, qint64 roundTripUs);
    void PhoneLeft(quint32 device);

private:
    QThread m_thread;
    BuzzServer* m_server = nullptr;
    QString m_token;
    QString m_keptCode;
    QHostAddress m_address;
    quint16 m_nPort = 0;
};
