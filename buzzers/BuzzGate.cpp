/*
 * Admits or drops each incoming connection, then leaves its traffic to a passage and keeps the
 * bookkeeping: a list of live passages, whose stages are counted whenever a limit is checked, and
 * the record of wrong codes. The constructor builds paths and answers once and hands them to each
 * passage, with callbacks into this gate. A passage reports back through its stage signal and
 * leaves the list when it closes.
 */
#include "BuzzGate.h"

#include "BuzzToken.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

QByteArray PageAnswer(const QByteArray& page, bool bClose) {
    return "HTTP/1.1 200 OK\r\n"
           "Content-Type: text/html; charset=utf-8\r\n"
           "Cache-Control: no-store\r\n"
           "Content-Length: " +
           QByteArray::number(page.size()) + "\r\n" + (bClose ? "Connection: close\r\n" : "") +
           "\r\n" + page;
}

// What a phone gets for a code that is not this game's: most often the
// address of a game that has ended or restarted. It names nothing of this
// game, and fetches nothing.
const QByteArray STALE_PAGE =
    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
    "<title>Quizmora buzzers</title><style>"
    "body{margin:0;padding:2em 1em;font-family:sans-serif;text-align:center;"
    "background:#10163a;color:#fff}h1{font-size:1.6em}p{font-size:1.2em}"
    "</style></head><body><h1>This game has ended or restarted</h1>"
    "<p>Scan the new code on the game's screen to join again.</p></body></html>\n";

QByteArray StaleAnswer() {
    return "HTTP/1.1 404 Not Found\r\n"
           "Content-Type: text/html; charset=utf-8\r\n"
           "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'\r\n"
           "Cache-Control: no-store\r\n"
           "Content-Length: " +
           QByteArray::number(STALE_PAGE.size()) + "\r\nConnection: close\r\n\r\n" + STALE_PAGE;
}

// Steady time does not jump with the wall clock, so a lockout neither stretches nor shrinks; only
// the difference between two readings means anything.
qint64 NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

BuzzGate::BuzzGate(const QString& token, const QByteArray& page, QObject* parent)
    : QTcpServer(parent) {
    // A token of abc gives /abc for the page and /abc/channel for the channel.
    m_door.pagePath = "/" + token.toLatin1();
    m_door.channelPath = m_door.pagePath + "/channel";
    m_door.pageAnswer = PageAnswer(page, false);
    m_door.lastPageAnswer = PageAnswer(page, true);
    m_door.staleAnswer = StaleAnswer();
    // These callbacks use the gate itself, so it must outlive the use of them; the passages that
    // hold copies are its children.
    m_door.hasRoom = [this] { return HasRoomForKnown(); };
    m_door.countWrongCode = [this](const QHostAddress& peer, std::string_view code) {
        // Only what could be a code is a guess; anything else cannot open the door.
        if (BuzzToken::HasCodeForm(code))
            m_guesses.CountWrongCode(peer, code, NowMs());
    };
    m_door.isLockedOut = [this](const QHostAddress& peer) {
        return m_guesses.IsLockedOut(peer, NowMs());
    };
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
    // The newcomer is not in the list yet, hence the strict comparisons: 31 strangers leave room
    // for a 32nd, if fewer than 8 share its address.
    return strangers < MAX_STRANGERS && fromPeer < MAX_STRANGERS_PER_ADDRESS;
}

bool BuzzGate::HasRoomForKnown() const {
    const auto known = std::count_if(m_passages.begin(), m_passages.end(), [](const auto* p) {
        return p->CurrentStage() == BuzzPassage::Stage::Known ||
               p->CurrentStage() == BuzzPassage::Stage::Channel;
    });
    // The passage that asks is still a stranger and not counted here: with 63 known or channel
    // connections it becomes the 64th.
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
        // The signal comes from inside the passage's own methods, so deleting it right here would
        // destroy it while they still run.
        changed->deleteLater();
    });
    // Both timers run from arrival: a token shown after 1800 ms leaves 3200 ms to open the
    // channel. With the passage as their context, neither fires once it is deleted.
    QTimer::singleShot(STRANGER_MS, passage, [passage] {
        if (passage->CurrentStage() == BuzzPassage::Stage::Stranger)
            passage->Cut();
    });
    QTimer::singleShot(HANDSHAKE_MS, passage, [passage] {
        if (passage->CurrentStage() == BuzzPassage::Stage::Known)
            passage->Cut();
    });
}
