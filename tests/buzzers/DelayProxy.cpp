/*
 * Opens a connection to the target port for each client and relays bytes both ways, holding each
 * piece on a timer. With a hold of 50 ms, a request and its answer take at least 100 ms longer.
 * The sockets are children of the server, which is how CutAll finds them.
 */
#include "DelayProxy.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// What arrives on one side leaves on the other after the hold; equal holds
// keep the order.
void Relay(QTcpSocket* from, QTcpSocket* to, int holdMs) {
    QObject::connect(from, &QTcpSocket::readyRead, from, [from, to = QPointer(to), holdMs] {
        const QByteArray data = from->readAll();
        QTimer::singleShot(holdMs, Qt::PreciseTimer, from, [to, data] {
            if (to)
                to->write(data);
        });
    });
    // The close is held as long as the data, so bytes read before it are passed on first. Either
    // socket may be gone by then, hence the QPointer.
    QObject::connect(from, &QTcpSocket::disconnected, from, [from, to = QPointer(to), holdMs] {
        QTimer::singleShot(holdMs, Qt::PreciseTimer, from, [from, to] {
            if (to)
                to->disconnectFromHost();
            from->deleteLater();
        });
    });
}

} // namespace

DelayProxy::DelayProxy(quint16 target, int holdMs, QObject* parent)
    : QTcpServer(parent), m_nTarget(target), m_nHoldMs(holdMs) {}

void DelayProxy::CutAll() {
    for (QTcpSocket* socket : findChildren<QTcpSocket*>())
        socket->abort();
}

void DelayProxy::incomingConnection(qintptr descriptor) {
    auto* client = new QTcpSocket(this);
    client->setSocketDescriptor(descriptor);
    auto* upstream = new QTcpSocket(this);
    upstream->connectToHost(QHostAddress::LocalHost, m_nTarget);
    Relay(client, upstream, m_nHoldMs);
    Relay(upstream, client, m_nHoldMs);
}
