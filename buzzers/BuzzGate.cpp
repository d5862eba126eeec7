#include "BuzzGate.h"

#include <QList>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The value of one header (its name in lower case), or a null array.
QByteArray HeaderValue(const QList<QByteArray>& lines, const QByteArray& name) {
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0 && lines[i].left(colon).trimmed().toLower() == name)
            return lines[i].mid(colon + 1).trimmed();
    }
    return {};
}

// Marks on a socket: still being looked at by the door; a buzz channel now.
constexpr const char* INSPECTING = "quizmora.inspecting";
constexpr const char* KEPT = "quizmora.kept";

} // namespace

BuzzGate::BuzzGate(const QString& token, QObject* parent)
    : QTcpServer(parent), m_pagePath("/" + token), m_channelPath("/" + token + "/channel") {
    // The HTTP server takes each connection as soon as it is offered.
    setMaxPendingConnections(MAX_CONNECTIONS);
}

bool BuzzGate::IsAdmitted(const QByteArray& head) const {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
    if (request.size() != 3 || request[0] != "GET" || !request[2].startsWith("HTTP/1."))
        return false;
    const QByteArray path = request[1];
    const bool bUpgrade = HeaderValue(lines, "upgrade").toLower() == "websocket";
    if (!bUpgrade)
        return path == m_pagePath.toLatin1();
    const QByteArray host = HeaderValue(lines, "host");
    // A page from anywhere else may not buzz, even with the token.
    return path == m_channelPath.toLatin1() && !host.isEmpty() &&
           HeaderValue(lines, "origin") == "http://" + host;
}

int BuzzGate::OpenConnections() const {
    ForgetClosed();
    return static_cast<int>(m_open.size());
}

void BuzzGate::ForgetClosed() const {
    m_open.removeIf([](const QPointer<QTcpSocket>& socket) { return socket.isNull(); });
}

void BuzzGate::KeepOpen(const QHostAddress& peer, quint16 peerPort) {
    ForgetClosed();
    for (const QPointer<QTcpSocket>& socket : std::as_const(m_open)) {
        if (socket->peerPort() == peerPort && socket->peerAddress().isEqual(peer))
            socket->setProperty(KEPT, true);
    }
}

void BuzzGate::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (OpenConnections() >= MAX_CONNECTIONS) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_open.append(socket);
    socket->setProperty(INSPECTING, true);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Inspect(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, [socket] {
        if (socket->property(INSPECTING).toBool())
            socket->deleteLater();
    });
    QTimer::singleShot(HANDSHAKE_MS, socket, [this, socket] { DropIfWaiting(socket); });
}

void BuzzGate::Inspect(QTcpSocket* socket) {
    const QByteArray head = socket->peek(MAX_HEADER_BYTES);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() >= MAX_HEADER_BYTES)
            Refuse(socket);
        return;
    }
    if (IsAdmitted(head.left(end)))
        Admit(socket);
    else
        Refuse(socket);
}

void BuzzGate::Admit(QTcpSocket* socket) {
    socket->setProperty(INSPECTING, false);
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    addPendingConnection(socket);
    emit newConnection();
    // The server listens for data to come; this request has already come.
    emit socket->readyRead();
}

void BuzzGate::Refuse(QTcpSocket* socket) {
    socket->setProperty(INSPECTING, false);
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void BuzzGate::DropIfWaiting(QTcpSocket* socket) {
    if (socket->property(KEPT).toBool())
        return;
    const bool bInspecting = socket->property(INSPECTING).toBool();
    socket->abort();
    if (bInspecting)
        socket->deleteLater();
}
