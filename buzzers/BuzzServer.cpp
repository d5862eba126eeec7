/*
 * Serves the buzz page through a gate and keeps one map entry for each open channel, keyed by link
 * number. The gate hands a channel's TCP socket to the web socket server, TakeChannels puts it in
 * the map, and Receive then parses each text, greets the phone on its first message and turns
 * joins and presses into signals. A timer measures round trips while there are phones. While the
 * server runs, entries leave through Drop, so a Phone reference to the dropped link is stale
 * afterwards. Listen has to run before any channel can arrive.
 */
#include "BuzzServer.h"

#include "BuzzGate.h"
#include "BuzzMessage.h"
#include "GameState.h"
#include "WallClock.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <vector>

BuzzServer::BuzzServer(const QString& token, QObject* parent)
    : QObject(parent), m_token(token), m_book([] {
          // Secrets come from the system's random source; the upper bound itself is not drawn.
          return static_cast<std::int64_t>(QRandomGenerator::system()->bounded(
              qint64{CBuzzPhoneBook::LOWEST_SECRET}, qint64{CBuzzPhoneBook::SECRETS_BELOW}));
      }) {}

BuzzServer::~BuzzServer() {
    // The channels go before the server whose thread they live on, and
    // without telling it.
    for (auto& [link, phone] : m_phones)
        phone.socket->disconnect(this);
    m_phones.clear();
}

QByteArray BuzzServer::Page() {
    QFile page(":/buzzers/buzz.html");
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return page.readAll();
}

bool BuzzServer::Listen(const QHostAddress& address, quint16 port) {
    m_gate = new BuzzGate(m_token, Page(), this);
    // A failed listen returns before the channels and the timer exist, and the port stays 0.
    if (!m_gate->listen(address, port))
        return false;
    // Asked for port 0, the system picks one, so the real number is read back.
    m_nPort = m_gate->serverPort();
    // The door reads every request and answers the page itself; what it lets
    // through to the channel is the handshake, which the web socket server
    // answers.
    m_channels = new QWebSocketServer("Quizmora", QWebSocketServer::NonSecureMode, this);
    m_channels->setMaxPendingConnections(BuzzGate::MAX_CONNECTIONS);
    connect(m_gate, &BuzzGate::ChannelRequested, m_channels,
            [this](QTcpSocket* serverEnd) { m_channels->handleConnection(serverEnd); });
    connect(m_channels, &QWebSocketServer::newConnection, this, &BuzzServer::TakeChannels);
    // The timer stays idle until TakeChannels has a phone to probe.
    m_probeTimer = new QTimer(this);
    m_probeTimer->setTimerType(Qt::PreciseTimer);
    connect(m_probeTimer, &QTimer::timeout, this, &BuzzServer::SendProbes);
    return true;
}

int BuzzServer::OpenConnections() const {
    return m_gate ? m_gate->OpenConnections() : 0;
}

void BuzzServer::ShowTeamStates(const QStringList& states) {
    // SendState indexes this list by team, so a list of another length is refused whole and the
    // earlier states stay.
    if (states.size() != TEAM_COUNT)
        return;
    m_teamStates = states;
    for (auto& [link, phone] : m_phones)
        SendState(phone);
}

void BuzzServer::ShowTeamNames(const QStringList& names) {
    if (names.size() != TEAM_COUNT)
        return;
    m_teamNames = names;
    for (auto& [link, phone] : m_phones)
        SendNames(phone);
}

// Teams count from 1 on the wire: index 2 goes out as 3. Until ShowTeamNames has run the list is
// empty and nothing is sent. The name is filled in last, so a percent mark within it is not taken
// for a placeholder.
void BuzzServer::SendNames(Phone& phone) {
    for (int team = 0; team < m_teamNames.size(); ++team)
        phone.socket->sendTextMessage(QString("name %1 %2").arg(team + 1).arg(m_teamNames[team]));
}

void BuzzServer::TakeChannels() {
    while (m_channels->hasPendingConnections()) {
        // Qt makes the socket a child of the web socket server; from here the unique_ptr owns it,
        // and a socket that is not kept is deleted at the end of its turn.
        std::unique_ptr<QWebSocket> socket(m_channels->nextPendingConnection());
        if (!socket)
            continue;
        // The door let only the channel's path through.
        if (socket->requestUrl().path() != m_gate->ChannelPath()) {
            socket->abort();
            continue;
        }
        socket->setMaxAllowedIncomingFrameSize(BuzzMessage::MAX_BYTES);
        socket->setMaxAllowedIncomingMessageSize(BuzzMessage::MAX_BYTES);
        // The handlers hold the link number, not the phone, so a signal that comes after a Drop
        // looks the number up and finds nothing.
        const quint32 link = m_nNextLink++;
        QWebSocket* raw = socket.get();
        connect(raw, &QWebSocket::textMessageReceived, this,
                [this, link](const QString& text) { Receive(link, text); });
        // The channel speaks text only; a binary message ends it.
        connect(raw, &QWebSocket::binaryMessageReceived, this, [this, link] { Drop(link); });
        connect(raw, &QWebSocket::disconnected, this, [this, link] { Drop(link); });
        m_phones[link].socket = std::move(socket);
        SendNames(m_phones[link]);
        SendState(m_phones[link]);
    }
    if (!m_phones.empty() && !m_probeTimer->isActive())
        m_probeTimer->start(PROBE_TICK_MS);
}

void BuzzServer::Receive(quint32 link, const QString& text) {
    // Taken before any parsing, so the server's own work does not count towards a press or a round
    // trip.
    const qint64 arrivalUs = WallClock::MicrosecondsSinceStart();
    auto found = m_phones.find(link);
    if (found == m_phones.end())
        return;
    Phone& phone = found->second;
    const std::optional<BuzzMessage> message = ParseBuzzMessage(text.toStdString());
    // One unreadable message is enough to lose the channel. Drop destroys the phone, so nothing
    // may touch it before the return.
    if (IsFlooding(phone, arrivalUs) || !message) {
        Drop(link);
        return;
    }
    // A phone that says something else first is a new one.
    if (phone.device == 0)
        Greet(link, phone, message->kind == BuzzMessage::Kind::Hello ? message->value : 0);
    switch (message->kind) {
    case BuzzMessage::Kind::Hello:
        // Only the first counts: a phone keeps the number it has.
        break;
    case BuzzMessage::Kind::Join:
        // Team 3 in the message is index 2 here.
        Join(phone, static_cast<int>(message->value) - 1);
        break;
    case BuzzMessage::Kind::Ping:
        phone.socket->sendTextMessage(QString::fromStdString(
            FormatPong(message->value, WallClock::MicrosecondsSinceStart())));
        break;
    case BuzzMessage::Kind::Pong:
        HearAnswer(phone, message->value, arrivalUs);
        break;
    case BuzzMessage::Kind::RoundTrip:
        // A phone's word on its own delay buys it nothing: the game measures.
        break;
    case BuzzMessage::Kind::Buzz:
        // A press before any join is ignored, but the channel stays open.
        if (phone.team >= 0)
            emit Pressed(phone.device, message->value, arrivalUs);
        break;
    }
}

// Keeps the arrivals of the last second, this one included. At 5,000,000 an arrival of 4,000,000
// is forgotten and one of 4,000,001 still counts. Exactly the maximum is allowed; one more is
// flooding.
bool BuzzServer::IsFlooding(Phone& phone, qint64 nowUs) const {
    phone.recentUs.push_back(nowUs);
    while (!phone.recentUs.empty() && phone.recentUs.front() <= nowUs - 1'000'000)
        phone.recentUs.pop_front();
    return phone.recentUs.size() > static_cast<std::size_t>(MAX_MESSAGES_PER_SECOND);
}

void BuzzServer::Greet(quint32 link, Phone& phone, qint64 keptSecret) {
    const CBuzzPhoneBook::Entry entry = m_book.Greet(keptSecret);
    // Drop erases from the map, so the links are gathered first and dropped after the walk. The
    // caller's phone keeps its place, since erasing other entries of a std::map leaves its
    // reference valid.
    std::vector<quint32> elsewhere;
    for (const auto& [other, otherPhone] : m_phones) {
        if (other != link && otherPhone.device == entry.number)
            elsewhere.push_back(other);
    }
    // If the older page had joined, PhoneLeft goes out here, before the new page can join under
    // the same number.
    for (const quint32 other : elsewhere)
        Drop(other, true);
    phone.device = entry.number;
    phone.socket->sendTextMessage(QString::fromStdString(FormatPhone(entry.number, entry.secret)));
}

void BuzzServer::Join(Phone& phone, int team) {
    phone.team = team;
    emit PhoneJoined(phone.device, team);
    // HearAnswer reports nothing for a phone without a team, so a round trip measured before the
    // join is told now. It follows PhoneJoined, so the listener hears of the phone first.
    if (phone.roundTrip.BestUs() >= 0)
        emit RoundTripMeasured(phone.device, phone.roundTrip.BestUs());
    phone.socket->sendTextMessage("team " + QString::number(team + 1));
    SendState(phone);
}

void BuzzServer::SendState(Phone& phone) {
    const QString state = phone.team >= 0 ? m_teamStates[phone.team] : QString("closed");
    phone.socket->sendTextMessage("state " + state);
}

void BuzzServer::Drop(quint32 link, bool bMoved) {
    auto found = m_phones.find(link);
    if (found == m_phones.end())
        return;
    // Everything needed later is taken out before the entry goes. With the entry erased and the
    // signals cut, closing the socket cannot lead back into Drop for this link.
    QWebSocket* socket = found->second.socket.release();
    const bool bJoined = found->second.team >= 0;
    const quint32 device = found->second.device;
    m_phones.erase(found);
    socket->disconnect(this);
    if (bMoved) {
        LetGo(socket);
    } else {
        socket->abort();
        // Drop can run inside one of this socket's own signals, so deletion waits for the event
        // loop.
        socket->deleteLater();
    }
    if (bJoined)
        emit PhoneLeft(device);
}

void BuzzServer::LetGo(QWebSocket* socket) {
    // The page hears why, so that it does not come back to take the place
    // of the page that took its own; a page that never answers the close is
    // cut off soon after.
    socket->setParent(this);
    socket->sendTextMessage(QString::fromStdString(FormatMoved()));
    // Whichever comes first deletes the socket, the finished close or the timer. The timer has the
    // socket as its context, so it does not fire once the socket is gone.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(LET_GO_MS, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->close();
}

void BuzzServer::SendProbes() {
    if (m_phones.empty()) {
        // TakeChannels starts the timer again with the next phone.
        m_probeTimer->stop();
        return;
    }
    // Sending can find a channel broken and drop its phone: the phones are
    // looked up one by one, not walked while they may go.
    std::vector<quint32> due;
    const qint64 nowUs = WallClock::MicrosecondsSinceStart();
    for (const auto& [link, phone] : m_phones) {
        if (phone.roundTrip.IsProbeDue(nowUs))
            due.push_back(link);
    }
    for (const quint32 link : due) {
        const auto found = m_phones.find(link);
        if (found == m_phones.end())
            continue;
        // A number the phone cannot guess, so it cannot answer early.
        const auto id = static_cast<qint64>(QRandomGenerator::global()->bounded(PROBE_IDS));
        // Noted before sending, so an answer always finds its probe on record.
        found->second.roundTrip.NoteSent(id, WallClock::MicrosecondsSinceStart());
        found->second.socket->sendTextMessage(QString::fromStdString(FormatProbe(id)));
    }
}

void BuzzServer::HearAnswer(Phone& phone, qint64 id, qint64 arrivalUs) {
    const qint64 bestUs = phone.roundTrip.BestUs();
    // An answer that is not accepted, or one that leaves the best time as it was, sends no signal.
    if (!phone.roundTrip.NoteAnswer(id, arrivalUs) || phone.roundTrip.BestUs() == bestUs)
        return;
    if (phone.team >= 0)
        emit RoundTripMeasured(phone.device, phone.roundTrip.BestUs());
}
