#pragma once

#include "BuzzGuessLimit.h"
#include "BuzzPassage.h"
#include "BuzzRequest.h"

#include <QList>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// The buzzers' listening socket, and the door every connection passes (one
// BuzzPassage each). A connection that has not shown the token yet is a
// stranger: strangers have a small pool of their own, a few from each
// address, and STRANGER_MS to send a request, so that one address
// reconnecting as fast as it can never keeps the phones out. Those that showed
// the token, MAX_CONNECTIONS at most, have until HANDSHAKE_MS after they came
// to become a buzz channel, so a half-open one holds nothing for long. Each
// address may try a few wrong codes a minute (CBuzzGuessLimit), and gets the
// stale page for each.
class BuzzGate final : public QTcpServer {
    Q_OBJECT

public:
    static constexpr int MAX_CONNECTIONS = 64;
    static constexpr int MAX_STRANGERS = 32;
    static constexpr int MAX_STRANGERS_PER_ADDRESS = 8;
    static constexpr int STRANGER_MS = 2000;
    static constexpr int HANDSHAKE_MS = 5000;
    // A request as a whole, its line and headers; it may carry no body.
    static constexpr qsizetype MAX_REQUEST_BYTES = static_cast<qsizetype>(BuzzRequest::MAX_BYTES);

    // The page is what a phone gets at the token's path.
    BuzzGate(const QString& token, const QByteArray& page, QObject* parent = nullptr);

    QString PagePath() const { return QString::fromLatin1(m_door.pagePath); }
    QString ChannelPath() const { return QString::fromLatin1(m_door.channelPath); }
    // Connections open now, strangers included.
    int OpenConnections() const { return static_cast<int>(m_passages.size()); }

signals:
    // The web socket server's end of a new channel, which it now owns.
    void ChannelRequested(QTcpSocket* serverEnd);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    bool HasRoomForStranger(const QHostAddress& peer) const;
    bool HasRoomForKnown() const;
    void Follow(BuzzPassage* passage);

    BuzzPassage::Door m_door;
    CBuzzGuessLimit m_guesses;
    QList<BuzzPassage*> m_passages;
};
