// The buzzers' server against well-behaved and hostile clients on loopback:
// the page at the token's path and 404 with no body for everything else, the
// clock exchange, joins and presses, and every bound (connections, message
// size and form, rate, handshake time, origin).
#include "BuzzServer.h"
#include "BuzzGate.h"
#include "BuzzService.h"
#include "BuzzToken.h"
#include "Eventually.h"
#include "WallClock.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Each test runs its own service on loopback and talks to it in one of two ways: Exchange and Get
// write raw bytes over TCP, for requests a browser would not send, while OpenPhone and OpenedPhone
// use a websocket. The client sockets live in the test's own thread, so their state and messages
// change only while events are processed. Waiting therefore goes through Eventually, and a bare
// check right after a send would prove nothing.
class BuzzServerTest : public testing::Test {
protected:
    void SetUp() override {
        QString problem;
        // Port 0 lets the system pick a free port, so tests do not collide with each other or with
        // a running game. The port in use has to be read back from Port() after the start.
        ASSERT_TRUE(m_service.Start(0, &problem)) << problem.toStdString();
        ASSERT_NE(m_service.Port(), 0);
    }

    // The channel accepts the origin of the page it serves, so this has to name the same host and
    // port as ChannelUrl.
    QString Origin() const { return QString("http://127.0.0.1:%1").arg(m_service.Port()); }

    QUrl ChannelUrl(const QString& token) const {
        return QUrl(QString("ws://127.0.0.1:%1/%2/channel").arg(m_service.Port()).arg(token));
    }

    // Opens a bare TCP connection and sends nothing. A failed connect is reported by EXPECT, which
    // does not stop the test, so the socket comes back either way.
    std::unique_ptr<QTcpSocket> Connect() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, m_service.Port());
        EXPECT_TRUE(socket->waitForConnected(5000));
        return socket;
    }

    // Everything the server sent until it closed the connection.
    QByteArray Exchange(const QByteArray& request) {
        // The wait ends when the server closes, so a request after which it kept the connection
        // open would fail here. The lambda collects bytes as they come, and the read in the return
        // picks up whatever is still buffered.
        auto socket = Connect();
        socket->write(request);
        QByteArray answer;
        EXPECT_TRUE(Eventually([&] {
            answer += socket->readAll();
            return socket->state() == QAbstractSocket::UnconnectedState;
        })) << request.left(80).toStdString();
        return answer + socket->readAll();
    }

    // Extra holds whole header lines, each with its own line end, because the blank line that ends
    // the head is added right after it. Connection: close makes the server hang up after
    // answering, which Exchange waits for.
    QByteArray Get(const QByteArray& path, const QByteArray& extra = {}) {
        return Exchange("GET " + path +
                        " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_service.Port()) +
                        "\r\nConnection: close\r\n" + extra + "\r\n");
    }

    // A phone's channel, open, with every message it received.
    struct Phone {
        std::unique_ptr<QWebSocket> socket;
        QStringList heard;
    };

    // Returns without waiting for the handshake, so tests that expect a refusal can use it too.
    // The phone lives on the heap because the message handler keeps a raw pointer to it, which
    // must stay good when ownership passes to the caller.
    std::unique_ptr<Phone> OpenPhone(const QString& origin) {
        auto phone = std::make_unique<Phone>();
        // The constructor's argument is sent as the Origin header of the handshake, which is how a
        // test poses as a page from elsewhere.
        phone->socket = std::make_unique<QWebSocket>(origin);
        QObject::connect(phone->socket.get(), &QWebSocket::textMessageReceived,
                         [raw = phone.get()](const QString& text) { raw->heard << text; });
        // The handler is connected before the channel opens, so that messages sent at once after
        // the handshake are heard.
        phone->socket->open(ChannelUrl(m_service.Token()));
        return phone;
    }

    std::unique_ptr<Phone> OpenedPhone() {
        auto phone = OpenPhone(Origin());
        EXPECT_TRUE(
            Eventually([&] { return phone->socket->state() == QAbstractSocket::ConnectedState; }));
        return phone;
    }

    // A refused handshake and a channel closed later both end in this state. A test that must tell
    // them apart starts from OpenedPhone, which has checked that the channel was open.
    static bool IsClosed(const Phone& phone) {
        return phone.socket->state() == QAbstractSocket::UnconnectedState;
    }

    BuzzService m_service;
};

bool IsBareNotFound(const QByteArray& answer) {
    // The blank line must be the last four bytes, so a body of even one byte fails. The check for
    // end > 0 rules out an answer with no blank line, where indexOf gives -1. Header names may
    // come in any case, hence toLower.
    const qsizetype end = answer.indexOf("\r\n\r\n");
    return answer.startsWith("HTTP/1.1 404") && end > 0 && end + 4 == answer.size() &&
           answer.toLower().contains("content-length: 0");
}

TEST_F(BuzzServerTest, ServesThePageAtTheTokensPathOnly) {
    const QByteArray answer = Get("/" + m_service.Token().toLatin1());
    ASSERT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
    const QByteArray page = BuzzServer::Page();
    ASSERT_FALSE(page.isEmpty());
    // The body must be the page byte for byte, so compressing it or filling in values while
    // serving would fail here.
    EXPECT_TRUE(answer.endsWith(page));
    for (const char* label : {">Team 1<", ">Team 2<", ">Team 3<", ">Team 4<", ">Buzz<"})
        EXPECT_TRUE(page.contains(label)) << label;
    // Nothing fetched from elsewhere, and no address written in.
    for (const char* outside : {"src=", "href=", "url(", "@import", "http://", "https://"})
        EXPECT_FALSE(page.contains(outside)) << outside;
}

bool IsStalePage(const QByteArray& answer) {
    // The status is the same 404 as a bare refusal; the HTML body tells the two apart. This one is
    // for a person who scanned an old code, the bare one for requests that a page visit does not
    // make.
    return answer.startsWith("HTTP/1.1 404") && answer.contains("text/html") &&
           answer.contains("This game has ended or restarted") &&
           answer.contains("Scan the new code");
}

TEST_F(BuzzServerTest, AnswersAWrongCodeWithTheStalePage) {
    const QByteArray token = m_service.Token().toLatin1();
    const QByteArray other = BuzzToken::Make().toLatin1();
    // The requests are made one after another while this list is built, so all the answers are in
    // before the first is checked. Several are near misses of the right code: cut short, one
    // letter longer, or with more path behind it.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"the root", Get("/")},
        {"another code", Get("/" + other)},
        {"an old game's long token", Get("/0123456789abcdef0123456789abcdef")},
        {"the code with a slash", Get("/" + token + "/")},
        {"a path under the code", Get("/" + token + "/page")},
        {"the code and more", Get("/" + token + "x")},
        {"half the code", Get("/" + token.left(6))},
        {"an icon", Get("/favicon.ico")},
    };
    for (const auto& [name, answer] : cases) {
        EXPECT_TRUE(IsStalePage(answer)) << name << ": " << answer.left(300).toStdString();
        // It names nothing of this game: not its code, nor its address.
        for (const QByteArray& secret :
             {token, QByteArray("127.0.0.1"), QByteArray::number(m_service.Port())})
            EXPECT_FALSE(answer.contains(secret)) << name << ": " << secret.toStdString();
        // Only the body is searched for outside addresses; the four bytes skipped are the blank
        // line that ends the head.
        const QByteArray page = answer.mid(answer.indexOf("\r\n\r\n") + 4);
        for (const char* outside : {"src=", "href=", "url(", "http://", "https://", "<script"})
            EXPECT_FALSE(page.contains(outside)) << outside;
    }
}

TEST_F(BuzzServerTest, AnswersEverythingElseWithABareNotFound) {
    const QByteArray token = m_service.Token().toLatin1();
    const QByteArray other = BuzzToken::Make().toLatin1();
    // These headers make a well-formed websocket request, so that each upgrade below is refused
    // for its own fault, be it the code, the origin or the path, and not for a broken handshake.
    const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                               "Sec-WebSocket-Version: 13\r\n";
    const QByteArray sameOrigin = "Origin: " + Origin().toLatin1() + "\r\n";
    // Some of these requests do not ask for the connection to be closed. Exchange still waits for
    // that, so the server has to hang up by itself after refusing them.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"the channel without an upgrade", Get("/" + token + "/channel")},
        {"a post to the page",
         Exchange("POST /" + token + " HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n")},
        {"a post to another code",
         Exchange("POST /" + other + " HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n")},
        {"the channel with another code", Get("/" + other + "/channel", upgrade + sameOrigin)},
        {"the channel from another origin",
         Get("/" + token + "/channel", upgrade + "Origin: http://quiz.example\r\n")},
        {"the channel with no origin", Get("/" + token + "/channel", upgrade)},
        {"the page's path upgraded", Get("/" + token, upgrade + sameOrigin)},
        {"junk with an end of head", Exchange("\x01\x02\xff junk \r\n\r\n")},
        {"a request line of one word", Exchange("GET\r\n\r\n")},
    };
    for (const auto& [name, answer] : cases)
        EXPECT_TRUE(IsBareNotFound(answer)) << name << ": " << answer.left(200).toStdString();
}

TEST_F(BuzzServerTest, LetsAnAddressTryOnlyAFewWrongCodes) {
    const QByteArray token = m_service.Token().toLatin1();
    // The same old code asked for again and again is one try.
    const QByteArray old = BuzzToken::Make().toLatin1();
    // Two requests more than the limit: if requests were counted instead of different codes, the
    // right code on the next check would already be turned away.
    for (int i = 0; i < CBuzzGuessLimit::MAX_TRIES + 2; ++i)
        ASSERT_TRUE(IsStalePage(Get("/" + old)));
    ASSERT_TRUE(Get("/" + token).startsWith("HTTP/1.1 200"));
    // Starts at 1 because the old code above was the first try. With a limit of 5, for example,
    // four new codes would use up the rest.
    for (int i = 1; i < CBuzzGuessLimit::MAX_TRIES; ++i)
        ASSERT_TRUE(IsStalePage(Get("/" + BuzzToken::Make().toLatin1())));
    // Its tries used up, this address is not let in even with the right code...
    EXPECT_TRUE(IsStalePage(Get("/" + token)));
    // OpenPhone and not OpenedPhone, since this handshake is expected to fail. The limit has to
    // cover the channel as well as the page, or a guess could simply be made there.
    auto phone = OpenPhone(Origin());
    EXPECT_TRUE(Eventually([&] { return IsClosed(*phone); }));
    // ...while another address is.
    QTcpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress("127.0.0.2")));
    other.connectToHost(QHostAddress::LocalHost, m_service.Port());
    ASSERT_TRUE(other.waitForConnected(5000));
    other.write("GET /" + token + " HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    EXPECT_TRUE(Eventually([&] {
        answer += other.readAll();
        return other.state() == QAbstractSocket::UnconnectedState;
    }));
    answer += other.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
}

TEST_F(BuzzServerTest, RefusesAChannelFromAnotherOrigin) {
    auto phone = OpenPhone("http://quiz.example");
    ASSERT_TRUE(Eventually([&] { return IsClosed(*phone); }));
    // Hearing nothing shows that the refusal came before any message of the game was sent.
    EXPECT_TRUE(phone->heard.isEmpty());
}

TEST_F(BuzzServerTest, RefusesEndlessJunkWithoutAnEndOfHead) {
    auto socket = Connect();
    QByteArray junk(BuzzGate::MAX_REQUEST_BYTES + 100, '\0');
    for (char& c : junk)
        c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    // Random bytes could hold an end of head by chance, which would make this an ordinary bad
    // request. Four dots replace four bytes, so the junk stays 100 bytes over the limit.
    junk.replace("\r\n\r\n", "....");
    socket->write(junk);
    ASSERT_TRUE(Eventually([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(BuzzServerTest, AnswersAPingWithTheGameClock) {
    auto phone = OpenedPhone();
    // Client and server run in one process and read the same clock, so the time in the answer must
    // lie between the readings taken before and after.
    const qint64 before = WallClock::MicrosecondsSinceStart();
    phone->socket->sendTextMessage("ping 42");
    ASSERT_TRUE(Eventually([&] { return !phone->heard.filter("pong").isEmpty(); }));
    const qint64 after = WallClock::MicrosecondsSinceStart();
    const QStringList pong = phone->heard.filter("pong").first().split(' ');
    ASSERT_EQ(pong.size(), 3);
    EXPECT_EQ(pong[1], "42");
    EXPECT_GE(pong[2].toLongLong(), before);
    EXPECT_LE(pong[2].toLongLong(), after);
}

TEST_F(BuzzServerTest, HandsOnJoinsPressesAndLeaves) {
    QSignalSpy joined(&m_service, &BuzzService::PhoneJoined);
    QSignalSpy pressed(&m_service, &BuzzService::Pressed);
    QSignalSpy left(&m_service, &BuzzService::PhoneLeft);
    auto phone = OpenedPhone();
    // A press before choosing a team buzzes for nobody.
    phone->socket->sendTextMessage("buzz 5");
    phone->socket->sendTextMessage("join 3");
    ASSERT_TRUE(Eventually([&] { return joined.size() == 1; }));
    // Teams count from 1 in messages and from 0 in signals: "join 3" arrives as team 2.
    EXPECT_EQ(joined[0][1].toInt(), 2);
    // The stamp is handed on as the phone gave it, with when it arrived: the
    // game decides how far to believe it.
    const qint64 before = WallClock::MicrosecondsSinceStart();
    phone->socket->sendTextMessage(QString("buzz %1").arg(before - 20000));
    // Messages on one channel keep their order, so the early "buzz 5" was dealt with before this
    // press. Had it counted, the first signal would carry the stamp 5 and the check below would
    // fail.
    ASSERT_TRUE(Eventually([&] { return pressed.size() == 1; }));
    EXPECT_EQ(pressed[0][0].toUInt(), joined[0][0].toUInt());
    EXPECT_EQ(pressed[0][1].toLongLong(), before - 20000);
    EXPECT_GE(pressed[0][2].toLongLong(), before);
    phone->socket->close();
    ASSERT_TRUE(Eventually([&] { return left.size() == 1; }));
    EXPECT_EQ(left[0][0].toUInt(), joined[0][0].toUInt());
}

// The number and the secret a phone was given: "phone 2 4817220965531042".
QStringList GivenPhone(const QStringList& heard) {
    // The last greeting is taken, so a second one that changed the number would show. Dropping the
    // word "phone" leaves the number at 0 and the secret at 1; with no greeting the list is empty,
    // which lets callers wait for a size of 2.
    const QStringList given = heard.filter(QRegularExpression("^phone [0-9]+ [0-9]{16}$"));
    return given.isEmpty() ? QStringList() : given.last().split(' ').mid(1);
}

TEST_F(BuzzServerTest, APhoneKeepsItsNumberOnlyWithItsOwnSecret) {
    QSignalSpy joined(&m_service, &BuzzService::PhoneJoined);
    QSignalSpy left(&m_service, &BuzzService::PhoneLeft);
    // Says hello before joining, so that the join happens under the number the hello settles. It
    // waits for the number only; a test that needs the join must wait for the PhoneJoined signal.
    const auto greeted = [](BuzzServerTest::Phone& phone, const QString& hello) {
        phone.socket->sendTextMessage(hello);
        phone.socket->sendTextMessage("join 2");
        return static_cast<bool>(Eventually([&] { return GivenPhone(phone.heard).size() == 2; }));
    };
    auto first = OpenedPhone();
    ASSERT_TRUE(greeted(*first, "hello 0"));
    auto second = OpenedPhone();
    ASSERT_TRUE(greeted(*second, "hello 0"));
    const QStringList one = GivenPhone(first->heard);
    const QStringList two = GivenPhone(second->heard);
    EXPECT_NE(one[0], two[0]);
    EXPECT_NE(one[1], two[1]);
    ASSERT_TRUE(Eventually([&] { return joined.size() == 2; }));

    // Loaded again after the first page has gone: the same number, joined
    // again under it.
    first->socket->close();
    // The service must have seen the first page go before the phone returns. Otherwise this would
    // be the case of two open pages, which is tested further down.
    ASSERT_TRUE(Eventually([&] { return left.size() == 1; }));
    auto again = OpenedPhone();
    ASSERT_TRUE(greeted(*again, "hello " + one[1]));
    EXPECT_EQ(GivenPhone(again->heard), one);
    ASSERT_TRUE(Eventually([&] { return joined.size() == 3; }));
    EXPECT_EQ(joined[2][0].toUInt(), one[0].toUInt());

    // A number is not taken by naming it, nor by a secret one digit off.
    for (const QString& claim :
         {"hello " + one[0], "hello " + QString::number(one[1].toLongLong() + 1)}) {
        // A claim that matches no secret is not refused: the stranger gets a fresh number,
        // different from both phones already known.
        auto stranger = OpenedPhone();
        ASSERT_TRUE(greeted(*stranger, claim));
        EXPECT_NE(GivenPhone(stranger->heard)[0], one[0]) << claim.toStdString();
        EXPECT_NE(GivenPhone(stranger->heard)[0], two[0]) << claim.toStdString();
    }
    EXPECT_FALSE(IsClosed(*again));

    // The same phone on a second page while the first is still open: the
    // older page is told and let go, and the number stays one phone's.
    auto twin = OpenedPhone();
    ASSERT_TRUE(greeted(*twin, "hello " + two[1]));
    EXPECT_EQ(GivenPhone(twin->heard), two);
    ASSERT_TRUE(Eventually([&] { return IsClosed(*second); }));
    EXPECT_TRUE(second->heard.contains("moved 0"));
    EXPECT_FALSE(IsClosed(*twin));
    // Only the first hello of a page counts.
    twin->socket->sendTextMessage("hello " + one[1]);
    // The hello above names a real secret held by another open page, so acting on it would change
    // this phone's number and close that page. The answer to this ping shows the hello has been
    // handled, which gives the checks that nothing changed their meaning.
    twin->socket->sendTextMessage("ping 7");
    ASSERT_TRUE(Eventually([&] { return !twin->heard.filter("pong 7 ").isEmpty(); }));
    EXPECT_EQ(GivenPhone(twin->heard), two);
    EXPECT_FALSE(IsClosed(*again));
}

TEST_F(BuzzServerTest, MeasuresEachPhonesRoundTripByItsOwnProbes) {
    constexpr int HOLD_MS = 30;
    QSignalSpy measured(&m_service, &BuzzService::RoundTripMeasured);
    auto phone = OpenedPhone();
    // The phone answers each probe late, and answers probes never sent; what
    // it says its round trip is counts for nothing.
    QObject::connect(phone->socket.get(), &QWebSocket::textMessageReceived,
                     [raw = phone->socket.get()](const QString& text) {
                         if (!text.startsWith("ping "))
                             return;
                         // Sent at once and with a number that was not asked about. If the service
                         // matched it to the open probe, the round trip would come out far below
                         // the hold.
                         raw->sendTextMessage("pong 1");
                         // The socket is the timer's context, so an answer still pending when the
                         // phone is destroyed is dropped.
                         QTimer::singleShot(HOLD_MS, raw, [raw, answer = "pong " + text.mid(5)] {
                             raw->sendTextMessage(answer);
                         });
                     });
    phone->socket->sendTextMessage("rtt 1");
    phone->socket->sendTextMessage("join 1");
    ASSERT_TRUE(Eventually([&] { return measured.size() >= 1; }));
    // Round trips are in microseconds, so a hold of 30 ms means at least 30000. The claimed "rtt
    // 1" would fail this if it were taken as a measurement.
    for (const QList<QVariant>& signal : measured)
        EXPECT_GE(signal[1].toLongLong(), HOLD_MS * 1000);
    // Each probe is a number of its own.
    QStringList probes = phone->heard.filter(QRegularExpression("^ping [0-9]+$"));
    ASSERT_TRUE(Eventually([&] {
        probes = phone->heard.filter(QRegularExpression("^ping [0-9]+$"));
        return probes.size() >= 3;
    }));
    // Repeats would shrink the list: probes 7, 8, 7 would leave two and fail the check for three.
    probes.removeDuplicates();
    EXPECT_GE(probes.size(), 3);
    EXPECT_FALSE(IsClosed(*phone));
}

TEST_F(BuzzServerTest, TellsEachPhoneWhatItsTeamsButtonDoes) {
    auto first = OpenedPhone();
    auto second = OpenedPhone();
    first->socket->sendTextMessage("join 1");
    second->socket->sendTextMessage("join 2");
    // Both joins must have been taken in before the states go out, because the state a phone is
    // sent depends on its team.
    ASSERT_TRUE(Eventually(
        [&] { return first->heard.contains("team 1") && second->heard.contains("team 2"); }));
    // One state per team, counted from 0: "won" goes to team 1 and the first "locked" to team 2.
    m_service.ShowTeamStates({"won", "locked", "locked", "locked"});
    ASSERT_TRUE(Eventually([&] {
        return first->heard.contains("state won") && second->heard.contains("state locked");
    }));
    EXPECT_FALSE(first->heard.contains("state locked"));
}

TEST_F(BuzzServerTest, ClosesAPhoneThatSendsMoreThanTwentyMessagesASecond) {
    struct Case {
        int messages;
        bool bClosed;
    };
    // The same burst at the bound and one message above it, each on a new phone so that the counts
    // do not add up. The loop sends far faster than a second, so all of it falls within one.
    for (const Case c : {Case{BuzzServer::MAX_MESSAGES_PER_SECOND, false},
                         Case{BuzzServer::MAX_MESSAGES_PER_SECOND + 1, true}}) {
        SCOPED_TRACE(c.messages);
        auto phone = OpenedPhone();
        for (int i = 0; i < c.messages; ++i)
            phone->socket->sendTextMessage("ping " + QString::number(i));
        if (c.bClosed) {
            EXPECT_TRUE(Eventually([&] { return IsClosed(*phone); }));
            continue;
        }
        // Every ping must be answered, which shows that at the bound messages are neither dropped
        // nor held back.
        EXPECT_TRUE(Eventually([&] { return phone->heard.filter("pong").size() == c.messages; }));
        EXPECT_FALSE(IsClosed(*phone));
    }
}

TEST_F(BuzzServerTest, ClosesAPhoneThatSendsWhatIsNotAMessage) {
    // Each case breaks one rule. "ping " and 252 digits make 257 bytes, one more than 256. The
    // binary message would be a good ping if sent as text, and "join 5" has the right form but
    // names a team past the fourth.
    const std::vector<std::pair<const char*, std::function<void(QWebSocket&)>>> cases = {
        {"ten megabytes", [](QWebSocket& s) { s.sendTextMessage(QString(10 << 20, 'x')); }},
        {"one byte too many",
         [](QWebSocket& s) { s.sendTextMessage("ping " + QString(252, '1')); }},
        {"binary", [](QWebSocket& s) { s.sendBinaryMessage("ping 1"); }},
        {"an unknown word", [](QWebSocket& s) { s.sendTextMessage("howdy 1"); }},
        {"no team five", [](QWebSocket& s) { s.sendTextMessage("join 5"); }},
    };
    for (const auto& [name, send] : cases) {
        SCOPED_TRACE(name);
        auto phone = OpenedPhone();
        send(*phone->socket);
        EXPECT_TRUE(Eventually([&] { return IsClosed(*phone); }));
    }
}

TEST_F(BuzzServerTest, DropsAConnectionThatDoesNotFinishItsHandshake) {
    auto silent = Connect();
    auto partial = Connect();
    // The head lacks its closing blank line, so this connection has sent something and is still
    // unfinished, unlike the silent one.
    partial->write("GET /" + m_service.Token().toLatin1() + "/channel HTTP/1.1\r\nHost: x");
    auto phone = OpenedPhone();
    const auto closed = [](const std::unique_ptr<QTcpSocket>& s) {
        return s->state() == QAbstractSocket::UnconnectedState;
    };
    // The wait outlasts the handshake's time by five seconds, to leave room for a slow machine.
    ASSERT_TRUE(Eventually([&] { return closed(silent) && closed(partial); },
                           BuzzGate::HANDSHAKE_MS + 5000));
    // The channel that did finish stays, and still answers.
    EXPECT_FALSE(IsClosed(*phone));
    phone->socket->sendTextMessage("ping 1");
    EXPECT_TRUE(Eventually([&] { return !phone->heard.filter("pong 1 ").isEmpty(); }));
    // The client sockets can see the closing before the server has taken them off its count, so
    // the count is waited for too.
    EXPECT_TRUE(Eventually([&] { return m_service.OpenConnections() == 1; }));
}

TEST_F(BuzzServerTest, TakesNoMoreThanSixtyFourConnections) {
    // One after another: a single address has only a few strangers' places.
    std::vector<std::unique_ptr<Phone>> phones;
    for (int i = 0; i < BuzzGate::MAX_CONNECTIONS; ++i)
        phones.push_back(OpenedPhone());
    ASSERT_TRUE(std::all_of(phones.begin(), phones.end(), [](const auto& p) {
        return p->socket->state() == QAbstractSocket::ConnectedState;
    }));
    EXPECT_EQ(m_service.OpenConnections(), BuzzGate::MAX_CONNECTIONS);
    // The system completes the TCP connection before the server decides, so connecting succeeds
    // even with no place left. The refusal shows as the server closing a connection that has sent
    // nothing.
    auto refused = Connect();
    ASSERT_TRUE(Eventually([&] { return refused->state() == QAbstractSocket::UnconnectedState; }));
    for (const auto& phone : phones)
        EXPECT_FALSE(IsClosed(*phone));
    // One leaves, and the next comes in.
    phones.front()->socket->close();
    // A place is free once the server has noticed the leaving, not when the client asks to close.
    // Without this wait the next phone could arrive while the count is still full.
    ASSERT_TRUE(
        Eventually([&] { return m_service.OpenConnections() == BuzzGate::MAX_CONNECTIONS - 1; }));
    auto next = OpenedPhone();
    EXPECT_FALSE(IsClosed(*next));
}

TEST(BuzzTokenTest, IsNewEachTimeAndLongEnough) {
    // Enough codes that guessing one stays out of reach: at least 2^64.
    const auto symbols = static_cast<unsigned __int128>(BuzzToken::ALPHABET.size());
    // The product passes 2^64 by design, so it needs 128 bits; in 64 it would wrap round. At 13
    // symbols an alphabet of 31 is just enough: 31^13 is about 2.4e19 against 1.8e19 for 2^64,
    // while 30^13 is about 1.6e19.
    unsigned __int128 codes = 1;
    for (int i = 0; i < BuzzToken::LENGTH; ++i)
        codes *= symbols;
    EXPECT_GE(codes, static_cast<unsigned __int128>(1) << 64);
    EXPECT_EQ(BuzzToken::LENGTH, 13);
    const QString first = BuzzToken::Make();
    EXPECT_EQ(first.size(), BuzzToken::LENGTH);
    EXPECT_NE(BuzzToken::Make(), first);
    // Ties the maker to the checker: a change of length or alphabet in one alone would have the
    // game's own codes rejected.
    EXPECT_TRUE(BuzzToken::HasCodeForm(first.toStdString()));
}

TEST(BuzzTokenTest, UsesNoLookAlikesAndEveryOtherSymbol) {
    for (const char lookAlike : {'0', 'O', 'o', '1', 'l', 'I', 'i'})
        EXPECT_EQ(BuzzToken::ALPHABET.find(lookAlike), std::string_view::npos) << lookAlike;
    // Many codes together use the whole alphabet and nothing else.
    std::set<QChar> seen;
    // 200 codes give 2600 symbols, so many for an alphabet this small that missing one by chance
    // is out of the question.
    for (int i = 0; i < 200; ++i)
        for (const QChar c : BuzzToken::Make())
            seen.insert(c);
    // Equal sizes, together with the loop below that finds each seen symbol in the alphabet, mean
    // the two sets are the same.
    EXPECT_EQ(seen.size(), BuzzToken::ALPHABET.size());
    for (const QChar c : seen)
        EXPECT_NE(BuzzToken::ALPHABET.find(static_cast<char>(c.unicode())), std::string_view::npos);
}

TEST(BuzzTokenTest, KnowsTheCodesForm) {
    // The two good codes have 13 symbols. The others are one short, one long, or 13 long with a
    // single symbol outside the alphabet: a zero, a capital, a slash. The last is empty.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"23456789abcde", true},  {"zzzzzzzzzzzzz", true},
        {"23456789abcd", false},  {"23456789abcdef", false},
        {"0bcdefghjkmnp", false}, {"Abcdefghjkmnp", false},
        {"abcdefghjkmn/", false}, {"", false},
    };
    for (const auto& [text, bCode] : cases)
        EXPECT_EQ(BuzzToken::HasCodeForm(text), bCode) << text;
}

TEST(BuzzServiceTest, StartsWithANewTokenEachGame) {
    BuzzService service;
    ASSERT_TRUE(service.Start(0, nullptr));
    const QString first = service.Token();
    // A second start on a running service must work and replace the code, so that one from the
    // game before stops being valid.
    ASSERT_TRUE(service.Start(0, nullptr));
    EXPECT_NE(service.Token(), first);
    EXPECT_TRUE(service.Url().startsWith("http://"));
    // The host is left out of the check because it depends on the machine's network.
    EXPECT_TRUE(service.Url().endsWith(QString(":%1/%2").arg(service.Port()).arg(service.Token())));
}

TEST(BuzzServiceTest, SaysWhenThePortIsTaken) {
    BuzzService first;
    ASSERT_TRUE(first.Start(0, nullptr));
    BuzzService second;
    QString problem;
    // The first service is still alive and holds the port, so the second must fail and give a
    // reason that can be shown to the host.
    EXPECT_FALSE(second.Start(first.Port(), &problem));
    EXPECT_FALSE(problem.isEmpty());
}

} // namespace
