#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// The buzzers' listening socket, and the door every connection passes: at
// most MAX_CONNECTIONS at once, and a request that does not ask for the page
// or the channel at the token's path (the channel from the page's own origin)
// gets 404 with no body. What passes goes on to the HTTP server as its own
// listener would give it. A connection that has not become a buzz channel
// within HANDSHAKE_MS is dropped, so a half-open one holds nothing for long.
class BuzzGate final : public QTcpServer {
    Q_OBJECT

public:
    static constexpr int MAX_CONNECTIONS = 64;
    static constexpr int HANDSHAKE_MS = 5000;
    static constexpr qsizetype MAX_HEADER_BYTES = 4096;

    explicit BuzzGate(const QString& token, QObject* parent = nullptr);

    QString PagePath() const { return m_pagePath; }
    QString ChannelPath() const { return m_channelPath; }
    // True for a request, head and all, that may pass.
    bool IsAdmitted(const QByteArray& head) const;

    int OpenConnections() const;
    // The channel's handshake finished on the connection from this peer: it
    // stays.
    void KeepOpen(const QHostAddress& peer, quint16 peerPort);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void Inspect(QTcpSocket* socket);
    void Admit(QTcpSocket* socket);
    void Refuse(QTcpSocket* socket);
    void DropIfWaiting(QTcpSocket* socket);
    void ForgetClosed() const;

    QString m_pagePath;
    QString m_channelPath;
    // Guarded: the HTTP server cuts every connection of a socket it upgrades.
    mutable QList<QPointer<QTcpSocket>> m_open;
};
