/*
 * Runs the buzzers' server on its own thread and passes its signals on to the thread this object
 * lives on. Start makes the server, moves it over and waits there for the result of listening;
 * Stop deletes it on that same thread and then ends the thread. Calls that need an answer block
 * until the server's thread has given it, while team names and states are queued without waiting.
 */
#include "BuzzService.h"

#include "BuzzServer.h"
#include "BuzzToken.h"

#include <QMetaObject>
#include <QNetworkInterface>

namespace {

// The ranges a home or venue router hands out.
bool IsPrivateUse(const QHostAddress& address) {
    // The /12 range spans second numbers 16 to 31, so 172.31 is inside and 172.32 is not.
    for (const char* range : {"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16"}) {
        if (address.isInSubnet(QHostAddress::parseSubnet(range)))
            return true;
    }
    return false;
}

} // namespace

BuzzService::BuzzService(QObject* parent) : QObject(parent) {
    m_thread.setObjectName("buzzers");
}

BuzzService::~BuzzService() {
    Stop();
}

bool BuzzService::Start(quint16 port, QString* problem) {
    // A second Start replaces the running server, so only one exists at a time.
    Stop();
    const bool bKept = BuzzToken::HasCodeForm(m_keptCode.toStdString());
    m_token = bKept ? m_keptCode : BuzzToken::Make();
    m_address = LocalNetworkAddress();
    // Made without a parent, since Qt does not move an object that has one to another thread; Stop
    // deletes it.
    m_server = new BuzzServer(m_token);
    m_server->moveToThread(&m_thread);
    connect(m_server, &BuzzServer::Pressed, this, &BuzzService::Pressed, Qt::QueuedConnection);
    connect(m_server, &BuzzServer::PhoneJoined, this, &BuzzService::PhoneJoined,
            Qt::QueuedConnection);
    connect(m_server, &BuzzServer::RoundTripMeasured, this, &BuzzService::RoundTripMeasured,
            Qt::QueuedConnection);
    connect(m_server, &BuzzServer::PhoneLeft, this, &BuzzService::PhoneLeft, Qt::QueuedConnection);
    m_thread.start();
    bool bListening = false;
    // Blocking keeps bListening alive and filled in before it is read. Called from the server's
    // own thread, this would wait for itself forever.
    QMetaObject::invokeMethod(
        m_server,
        [this, port, &bListening] { bListening = m_server->Listen(QHostAddress::Any, port); },
        Qt::BlockingQueuedConnection);
    if (!bListening) {
        if (problem)
            *problem = QString("Buzzers: port %1 is in use").arg(port);
        Stop();
        return false;
    }
    QMetaObject::invokeMethod(
        m_server, [this] { m_nPort = m_server->Port(); }, Qt::BlockingQueuedConnection);
    return true;
}

void BuzzService::Stop() {
    if (!m_server)
        return;
    // The server and its sockets are deleted on their own thread.
    QMetaObject::invokeMethod(
        m_server, [server = m_server] { delete server; }, Qt::BlockingQueuedConnection);
    m_server = nullptr;
    m_thread.quit();
    m_thread.wait();
    m_nPort = 0;
}

QString BuzzService::Url() const {
    return QString("http://%1:%2/%3").arg(m_address.toString()).arg(m_nPort).arg(m_token);
}

int BuzzService::OpenConnections() const {
    if (!m_server)
        return 0;
    int count = 0;
    QMetaObject::invokeMethod(
        m_server, [this, &count] { count = m_server->OpenConnections(); },
        Qt::BlockingQueuedConnection);
    return count;
}

void BuzzService::ShowTeamStates(const QStringList& states) {
    // Without a server the call is lost, not kept for the next Start, so the names have to be sent
    // after starting.
    if (m_server)
        QMetaObject::invokeMethod(m_server, "ShowTeamStates", Qt::QueuedConnection,
                                  Q_ARG(QStringList, states));
}

void BuzzService::ShowTeamNames(const QStringList& names) {
    if (m_server)
        QMetaObject::invokeMethod(m_server, "ShowTeamNames", Qt::QueuedConnection,
                                  Q_ARG(QStringList, names));
}

// A private address wins at once, wherever it stands in the list. Otherwise the first usable one
// is kept: with a public address on the first interface and a private one on the second, the
// second is returned.
QHostAddress BuzzService::LocalNetworkAddress() {
    QHostAddress chosen(QHostAddress::LocalHost);
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback() ||
                address.isLinkLocal())
                continue;
            if (IsPrivateUse(address))
                return address;
            // True only while nothing has been chosen yet, so later public addresses do not
            // replace the first.
            if (chosen.isLoopback())
                chosen = address;
        }
    }
    return chosen;
}
