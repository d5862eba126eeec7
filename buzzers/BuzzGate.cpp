#include "BuzzGate.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

QByteArray PageAnswer(const QByteArray& page, bool bClose) {
    return "HTTP/1.1 200 OK\r\n"
           "Content-Type: text/html; charset=utf-8\r\n"
           "Cache-Control: no-store\r\n"
           "Content-Length: " +
           QByteArray::number(page.size()) + "\r\n" + (bClose ? "Connection: close\r\n" : "") +
           "\r\n" + page;
}

} // namespace

BuzzGate::BuzzGate(const QString& token, const QByteArray& page, QObject* parent)
    : QTcpServer(parent) {
    m_door.pagePath = "/" + token.toLatin1();
    m_door.channelPath = m_door.pagePath + "/channel";
    m_door.pageAnswer = PageAnswer(page, false);
    m_door.lastPageAnswer = PageAnswer(page, true);
    m_door.hasRoom = [this] { return HasRoomForKnown(); };
}

bool BuzzGate::HasRoomForStranger(const QHostAddress& peer) const {
    int strangers = 0;
    int fromPeer = 0;
    for (const BuzzPassage* passage : m_passages) {
        if (passage->CurrentStage() != BuzzPassage::Stage::Stranger)
            continue;
        ++strangers;
        if (passage->Peer().isEqual(peer))
            ++fromPeer;
    }
    return strangers < MAX_STRANGERS && fromPeer < MAX_STRANGERS_PER_ADDRESS;
}

bool BuzzGate::HasRoomForKnown() const {
    const auto known = std::count_if(m_passages.begin(), m_passages.end(), [](const auto* p) {
        return p->CurrentStage() == BuzzPassage::Stage::Known ||
               p->CurrentStage() == BuzzPassage::Stage::Channel;
    });
    return known < MAX_CONNECTIONS;
}

void BuzzGate::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (!HasRoomForStranger(socket->peerAddress())) {
        socket->abort();
        delete socket;
        return;
    }
    Follow(new BuzzPassage(socket, m_door, this));
}

void BuzzGate::Follow(BuzzPassage* passage) {
    m_passages.append(passage);
    connect(passage, &BuzzPassage::ChannelRequested, this, &BuzzGate::ChannelRequested);
    connect(passage, &BuzzPassage::StageChanged, this, [this](BuzzPassage* changed) {
        if (changed->CurrentStage() != BuzzPassage::Stage::Closed)
            return;
        // What a closed connection held goes with it, now.
        m_passages.removeOne(changed);
        changed->deleteLater();
    });
    QTimer::singleShot(STRANGER_MS, passage, [passage] {
        if (passage->CurrentStage() == BuzzPassage::Stage::Stranger)
            passage->Cut();
    });
    QTimer::singleShot(HANDSHAKE_MS, passage, [passage] {
        if (passage->CurrentStage() == BuzzPassage::Stage::Known)
            passage->Cut();
    });
}
