#pragma once

#include "BuzzPassage.h"
#include "BuzzPhoneBook.h"
#include "BuzzRoundTrip.h"
#include "GameState.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

class BuzzGate;
class QWebSocket;
class QWebSocketServer;

// The phones' side of the buzzers, on a thread of its own: the page at the
// token's path, and the buzz channel where each phone chooses its team, keeps
// its clock in step with the game's and reports its presses, stamped in the
// game's time. It measures each phone's round trip by probes of its own, and
// believes no phone's word on it. It tells the game what it hears through its
// signals, and the phones what their buttons do now; it never touches a
// screen. Each phone gets a number with a secret that keeps it: a page
// loaded again says hello with its secret and is the same phone again.
class BuzzServer final : public QObject {
    Q_OBJECT

public:
    // The door counts every frame a phone sends against the same bound.
    static constexpr int MAX_MESSAGES_PER_SECOND = BuzzPassage::MAX_FRAMES_PER_SECOND;
    // How often the server looks for a phone whose probe is due.
    static constexpr int PROBE_TICK_MS = 50;
    // Probe numbers are drawn below this: far within a message's digits.
    static constexpr quint64 PROBE_IDS = 1'000'000'000'000ULL;
    // Phones are 1, 2, 3...; controllers count from here.
    static constexpr std::uint32_t FIRST_CONTROLLER = 0x80000000u;
    // How long a page let go for another of the same phone has to close.
    static constexpr int LET_GO_MS = 2000;

    explicit BuzzServer(const QString& token, QObject* parent = nullptr);
    ~BuzzServer() override;

    // On the server's thread: starts listening; false if the port is taken.
    bool Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const { return m_nPort; }
    int OpenConnections() const;

    // The page, as the phones get it.
    static QByteArray Page();

public slots:
    // What each team's button does now, one word a team: "closed", "open",
    // "won", "locked" or "out".
    void ShowTeamStates(const QStringList& states);
    // Each team's name, sent "name 3 Bears": the phones show names, not
    // numbers.
    void ShowTeamNames(const QStringList& names);

signals:
    // All times in microseconds of the game's clock. The stamp is the
    // phone's word, for the game to believe as far as it measured.
    void Pressed(quint32 device, qint64 stampUs, qint64 arrivalUs);
    void PhoneJoined(quint32 device, int team);
    // The lowest of the round trips lately measured to a phone changed.
    void RoundTripMeasured(quint32 device, qint64 roundTripUs);
    void PhoneLeft(quint32 device);

private:
    struct Phone {
        std::unique_ptr<QWebSocket> socket;
        // Its number, from its hello or its first message; 0 before.
        quint32 device = 0;
        int team = -1;
        CBuzzRoundTrip roundTrip;
        std::deque<qint64> recentUs;
    };

    // Each channel is a link; the phone on it has the number its hello
    // gave it.
    void TakeChannels();
    void Receive(quint32 link, const QString& text);
    bool IsFlooding(Phone& phone, qint64 nowUs) const;
    // Gives the phone its number: the one its secret keeps, else a new one.
    // A page of the same phone still open elsewhere is told and let go.
    void Greet(quint32 link, Phone& phone, qint64 keptSecret);
    void Join(Phone& phone, int team);
    void SendState(Phone& phone);
    void SendNames(Phone& phone);
    // With bMoved the page is told that the same phone opened another.
    void Drop(quint32 link, bool bMoved = false);
    void LetGo(QWebSocket* socket);
    void SendProbes();
    void HearAnswer(Phone& phone, qint64 id, qint64 arrivalUs);

    QString m_token;
    BuzzGate* m_gate = nullptr;
    QWebSocketServer* m_channels = nullptr;
    quint16 m_nPort = 0;
    std::map<quint32, Phone> m_phones;
    quint32 m_nNextLink = 1;
    CBuzzPhoneBook m_book;
    QTimer* m_probeTimer = nullptr;
    QStringList m_teamStates = QStringList(TEAM_COUNT, QStringLiteral("closed"));
    QStringList m_teamNames;
};
