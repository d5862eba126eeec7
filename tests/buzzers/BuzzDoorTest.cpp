// The buzzers' door against clients that do what no browser does: requests
// on a kept-alive connection, requests with bodies, unmasked frames, floods of
// control frames, and one address that holds the door with connections it
// opens again as soon as they are dropped. None of them may make the game
// write a word to stderr.
#include "BuzzFrameWatch.h"
#include "BuzzGate.h"
#include "BuzzPassage.h"
#include "BuzzRequest.h"
#include "BuzzService.h"
#include "Eventually.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every message Qt would print, from any thread.
QMutex s_messagesLock;
// Shared under s_messagesLock, since Qt calls the handler on whichever thread logs. SetUp empties
// it and TearDown expects it still empty, so one stray warning fails the test that caused it.
QStringList s_messages;

// While installed, this takes the place of Qt's own handler: messages are collected for TearDown
// instead of being printed.
void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    const QMutexLocker lock(&s_messagesLock);
    s_messages << message;
}

// WebSocket opcodes, the low four bits of a frame's first byte. A ping is a control frame, which
// the peer answers with a pong carrying the same payload.
constexpr quint8 TEXT = 0x1;
constexpr quint8 PING = 0x9;

// One frame as a client writes it: masked unless told otherwise.
QByteArray Frame(quint8 opcode, const QByteArray& payload, bool bMasked = true) {
    QByteArray frame;
    // The top bit marks the last fragment, so each frame is a whole message: a ping starts with
    // 0x80 | 0x9 = 0x89.
    frame += static_cast<char>(0x80 | opcode);
    // The length shares its byte with the mask bit, so a payload must stay under 126 bytes; 126
    // and 127 would announce a longer length field. A masked "ping 7" gives 0x80 | 6 = 0x86.
    frame += static_cast<char>((bMasked ? 0x80 : 0) | payload.size());
    if (!bMasked)
        return frame + payload;
    const QByteArray mask = "\x12\x34\x56\x78";
    frame += mask;
    // Byte i is XORed with mask byte i % 4, and the receiver undoes it with the same four bytes
    // from the header. The "p" of "ping" goes out as 0x70 ^ 0x12 = 0x62.
    for (qsizetype i = 0; i < payload.size(); ++i)
        frame += static_cast<char>(payload[i] ^ mask[i % 4]);
    return frame;
}

// Runs the real service and talks to it over loopback sockets. Besides its own checks, each test
// of this fixture passes only if Qt logged nothing from before the service started until after it
// stopped.
class BuzzDoorTest : public testing::Test {
protected:
    void SetUp() override {
        s_messages.clear();
        // Installed before the service starts, so that a warning during the start counts too.
        m_previousHandler = qInstallMessageHandler(KeepMessage);
        ASSERT_TRUE(m_service.Start(0, nullptr));
    }

    void TearDown() override {
        // The service stops while KeepMessage is still installed, so that what it logs on the way
        // down is caught. A test's own sockets are gone by now, as its locals end before TearDown.
        m_service.Stop();
        qInstallMessageHandler(m_previousHandler);
        const QMutexLocker lock(&s_messagesLock);
        EXPECT_TRUE(s_messages.isEmpty()) << s_messages.join('\n').toStdString();
    }

    // Serves as the Host header and, behind a scheme, as the origin and the channel's address. The
    // channel is granted when Host and Origin agree, port included, so they are built from this
    // one value.
    QByteArray Host() const { return "127.0.0.1:" + QByteArray::number(m_service.Port()); }
    QByteArray PagePath() const { return "/" + m_service.Token().toLatin1(); }

    // The extra text must be whole header lines, each ending in \r\n, because the blank line that
    // ends the head follows it directly. A body is appended by the caller.
    QByteArray PageRequest(const QByteArray& extra = {}) const {
        return "GET " + PagePath() + " HTTP/1.1\r\nHost: " + Host() + "\r\n" + extra + "\r\n";
    }

    // A complete WebSocket handshake in which the origin is the one thing a caller varies. The key
    // can be fixed, as the tests look at the status line and not at the accept value computed from
    // it.
    QByteArray ChannelRequest(const QByteArray& origin) const {
        return "GET " + PagePath() + "/channel HTTP/1.1\r\nHost: " + Host() +
               "\r\nOrigin: " + origin +
               "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    }

    // A null address leaves the choice of source to the system. The blocking wait runs no event
    // loop; it can still succeed because the system completes a connection from the listen queue
    // before the door accepts it.
    std::unique_ptr<QTcpSocket> Connect(const QHostAddress& from = {}) {
        auto socket = std::make_unique<QTcpSocket>();
        if (!from.isNull())
            socket->bind(from);
        socket->connectToHost(QHostAddress::LocalHost, m_service.Port());
        EXPECT_TRUE(socket->waitForConnected(5000));
        return socket;
    }

    // A close by the door shows here once Qt has processed it, so a test that expects one polls
    // this through Eventually.
    static bool IsClosed(const QTcpSocket& socket) {
        return socket.state() == QAbstractSocket::UnconnectedState;
    }

    // Everything the door sent until it closed the connection.
    static QByteArray AllUntilClosed(QTcpSocket& socket, QByteArray answer = {}) {
        // The answer passed in is what the caller has already read, so the result is the whole
        // conversation. A connection that stays open fails here, so requests must lead to a close.
        EXPECT_TRUE(Eventually([&] {
            answer += socket.readAll();
            return IsClosed(socket);
        }));
        // One more read picks up bytes still buffered when the state changed.
        return answer + socket.readAll();
    }

    // A channel opened by hand, its handshake answered.
    std::unique_ptr<QTcpSocket> OpenRawChannel() {
        auto socket = Connect();
        socket->write(ChannelRequest("http://" + Host()));
        QByteArray answer;
        // The blank line ends the handshake's answer. The answer may arrive in pieces, so it is
        // gathered until that line is there and judged afterwards.
        EXPECT_TRUE(Eventually([&] {
            answer += socket->readAll();
            return answer.contains("\r\n\r\n");
        }));
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 101")) << answer.toStdString();
        return socket;
    }

    QUrl ChannelUrl() const { return QUrl("ws://" + Host() + PagePath() + "/channel"); }

    BuzzService m_service;
    QtMessageHandler m_previousHandler = nullptr;
};

// Each case sends a good page request first and a second request on the same connection. The good
// first one must earn the second nothing: it gets the verdict it would get alone.
TEST_F(BuzzDoorTest, ChecksEveryRequestOfAKeptAliveConnection) {
    struct Case {
        const char* name;
        // Whether the second request waits for the page, or follows at once.
        bool bAfterThePage;
        QByteArray second;
        const char* answer;
    };
    const QByteArray token = PagePath();
    // The last case asks for the close itself. A granted page leaves the connection open, and
    // AllUntilClosed would then wait in vain; the refused ones are closed by the door.
    const std::vector<Case> cases = {
        {"the channel from another origin", true, ChannelRequest("http://evil.example"),
         "HTTP/1.1 404"},
        {"the channel from another origin, pipelined", false, ChannelRequest("http://evil.example"),
         "HTTP/1.1 404"},
        {"a post", false,
         "POST " + token + " HTTP/1.1\r\nHost: " + Host() + "\r\nContent-Length: 0\r\n\r\n",
         "HTTP/1.1 404"},
        {"a page with a body", false, PageRequest("Content-Length: 5\r\n") + "hello",
         "HTTP/1.1 404"},
        {"the page again", false, PageRequest("Connection: close\r\n"), "HTTP/1.1 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto socket = Connect();
        socket->write(PageRequest());
        QByteArray answer;
        if (c.bAfterThePage) {
            // The page's last line shows that the first answer is complete, so the second request
            // arrives on an idle connection and not behind an unanswered one.
            ASSERT_TRUE(Eventually([&] {
                answer += socket->readAll();
                return answer.endsWith("</html>\n");
            }));
        }
        socket->write(c.second);
        answer = AllUntilClosed(*socket, answer);
        ASSERT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(100).toStdString();
        // Searching from 1 skips the first status line at 0. With no second answer the result is
        // -1, which the assertion below catches.
        const qsizetype second = answer.indexOf("HTTP/1.1 ", 1);
        ASSERT_GT(second, 0);
        // Twelve characters cover the version and the status code, as in "HTTP/1.1 404".
        EXPECT_EQ(answer.mid(second, 12), c.answer);
        // One answer a request, and the connection ends after a refusal.
        EXPECT_EQ(answer.indexOf("HTTP/1.1 ", second + 1), -1);
    }
}

TEST_F(BuzzDoorTest, AnswersARequestWithABodyWithABareNotFound) {
    // Announcing a body is enough for a refusal, even one of length 0. In the last case "Upgrade:"
    // with its colon matches just the header of that name, not the value in "Connection: Upgrade",
    // so one length header is put in.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"chunked", PageRequest("Transfer-Encoding: chunked\r\n") + "5\r\nhello\r\n0\r\n\r\n"},
        {"with a length", PageRequest("Content-Length: 5\r\n") + "hello"},
        {"with a length of none", PageRequest("Content-Length: 0\r\n")},
        {"the channel with a length",
         ChannelRequest("http://" + Host()).replace("Upgrade:", "Content-Length: 2\r\nUpgrade:") +
             "hi"},
    };
    for (const auto& [name, request] : cases) {
        SCOPED_TRACE(name);
        auto socket = Connect();
        socket->write(request);
        const QByteArray answer = AllUntilClosed(*socket);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 404")) << answer.left(100).toStdString();
        // Ending right after the head's blank line shows that the refusal has no text of its own.
        EXPECT_TRUE(answer.endsWith("Content-Length: 0\r\nConnection: close\r\n\r\n"));
    }
}

TEST_F(BuzzDoorTest, BoundsARequestAsAWholeHeadersIncluded) {
    // Every line short, and all of them together too long.
    QByteArray headers;
    // Each line is 10 + 60 + 2 = 72 bytes. The loop stops once the lines alone pass the bound, so
    // the request around them is over it as well.
    while (headers.size() <= BuzzGate::MAX_REQUEST_BYTES)
        headers += "X-Filler: " + QByteArray(60, 'f') + "\r\n";
    struct Case {
        const char* name;
        QByteArray request;
        const char* answer;
    };
    // An empty request stands for the fitting one, which is built below and put in by the loop.
    const std::vector<Case> cases = {
        {"one byte short of the bound", {}, "HTTP/1.1 200"},
        {"over the bound", PageRequest(headers), "HTTP/1.1 404"},
    };
    // The filler goes in four bytes before the end, ahead of \r\n\r\n and so inside the X-Filler
    // value. A template of 100 bytes gets MAX_REQUEST_BYTES - 101 of filler, which makes
    // MAX_REQUEST_BYTES - 1 in all. It asks for a close so that AllUntilClosed can finish.
    QByteArray fitting = PageRequest("Connection: close\r\nX-Filler: \r\n");
    fitting.insert(fitting.size() - 4,
                   QByteArray(BuzzGate::MAX_REQUEST_BYTES - fitting.size() - 1, 'f'));
    // A copy, because the loop fills in the empty request and the list is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        if (c.request.isEmpty())
            c.request = fitting;
        auto socket = Connect();
        socket->write(c.request);
        EXPECT_TRUE(AllUntilClosed(*socket).startsWith(c.answer));
    }
}

// The WebSocket protocol requires a client to mask its frames. The masked round is the control: it
// shows that the same message is answered when the mask is there.
TEST_F(BuzzDoorTest, FailsAChannelOnAnUnmaskedFrame) {
    for (const bool bMasked : {true, false}) {
        SCOPED_TRACE(bMasked ? "masked" : "unmasked");
        auto socket = OpenRawChannel();
        socket->readAll();
        socket->write(Frame(TEXT, "ping 7", bMasked));
        QByteArray heard;
        // The unmasked frame should get no answer, so that round waits until the limit; hence a
        // short one. The server's own frames are unmasked, which lets the reply be found in the
        // raw bytes.
        const bool bAnswered = static_cast<bool>(Eventually(
            [&] {
                heard += socket->readAll();
                return heard.contains("pong 7 ");
            },
            2000));
        EXPECT_EQ(bAnswered, bMasked) << heard.toStdString();
        if (!bMasked)
            EXPECT_TRUE(Eventually([&] { return IsClosed(*socket); }));
        else
            EXPECT_FALSE(IsClosed(*socket));
    }
}

// Pings are answered below the level of messages, yet they must use up the same allowance as the
// messages do.
TEST_F(BuzzDoorTest, CountsControlFramesInThePhonesLimit) {
    const int limit = BuzzPassage::MAX_FRAMES_PER_SECOND;
    struct Case {
        const char* name;
        int pings;
        int messages;
        bool bClosed;
    };
    // The third case mixes both kinds, each about half the limit and so allowed alone. With an
    // even limit their sum is one too many: for 20, 10 pings and 11 messages make 21.
    for (const Case& c : {Case{"pings up to the limit", limit, 0, false},
                          Case{"one ping too many", limit + 1, 0, true},
                          Case{"pings and messages", limit / 2, limit / 2 + 1, true},
                          Case{"a flood of pings", 10000, 0, true}}) {
        SCOPED_TRACE(c.name);
        auto socket = OpenRawChannel();
        QByteArray frames;
        for (int i = 0; i < c.pings; ++i)
            frames += Frame(PING, "x");
        for (int i = 0; i < c.messages; ++i)
            frames += Frame(TEXT, "ping " + QByteArray::number(i));
        // All the frames go out in one write, so that they fall together within the second the
        // limit counts over.
        socket->write(frames);
        if (c.bClosed) {
            EXPECT_TRUE(Eventually([&] { return IsClosed(*socket); }));
            continue;
        }
        // Each ping answered with a pong, and the channel still open.
        QByteArray heard;
        EXPECT_TRUE(Eventually([&] {
            heard += socket->readAll();
            // A pong as the server writes it: 0x80 | 0xA, then length 1 with no mask bit, then the
            // ping's "x" sent back.
            return heard.count("\x8a\x01x") == c.pings;
        }));
        EXPECT_FALSE(IsClosed(*socket));
    }
}

TEST_F(BuzzDoorTest, APhoneJoinsWhileOneAddressHoldsTheDoorWithConnections) {
    // Strangers from one address, each opened again as soon as it is dropped.
    const QHostAddress flooder("127.0.0.2");
    // The flood's sockets live here until the test ends. Moving a unique_ptr into the vector
    // leaves the socket where it is, so the raw pointers in the callbacks stay valid.
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    int reconnects = 0;
    for (int i = 0; i < BuzzGate::MAX_CONNECTIONS; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        QTcpSocket* raw = socket.get();
        // Does nothing unless the socket is idle, so a second call queued for the same drop is
        // harmless. The source address is bound anew for each connection, as a closed socket has
        // lost its binding.
        const auto open = [this, raw, flooder] {
            if (raw->state() != QAbstractSocket::UnconnectedState)
                return;
            raw->bind(flooder);
            raw->connectToHost(QHostAddress::LocalHost, m_service.Port());
        };
        QObject::connect(raw, &QTcpSocket::stateChanged, raw,
                         [raw, &reconnects, open](QAbstractSocket::SocketState state) {
                             if (state != QAbstractSocket::UnconnectedState)
                                 return;
                             // Counts each return to the unconnected state, which includes
                             // attempts that failed to connect.
                             ++reconnects;
                             // Reopens from the event loop, not from inside the state change the
                             // socket is still reporting. With the socket as context, a pending
                             // call is dropped when the socket is destroyed.
                             QTimer::singleShot(0, raw, open);
                         });
        open();
        flood.push_back(std::move(socket));
    }
    // The result is ignored on purpose: this only gives the flood time to reach its limit before
    // the phone tries.
    static_cast<void>(Eventually(
        [&] { return m_service.OpenConnections() >= BuzzGate::MAX_STRANGERS_PER_ADDRESS; }));
    QElapsedTimer joining;
    joining.start();
    // The argument is the origin, which must match the host for the channel to be granted. The
    // phone does not bind an address, so it does not come from the flood's one and is not counted
    // with it.
    QWebSocket phone("http://" + Host());
    QStringList heard;
    QObject::connect(&phone, &QWebSocket::textMessageReceived,
                     [&](const QString& text) { heard << text; });
    // The join can go out only after the handshake, and the handlers are connected before open()
    // so that no signal is missed.
    QObject::connect(&phone, &QWebSocket::connected, [&] { phone.sendTextMessage("join 1"); });
    phone.open(ChannelUrl());
    EXPECT_TRUE(Eventually([&] { return heard.contains("team 1"); }));
    std::cout << "a phone joined in " << joining.elapsed() << " ms past " << reconnects
              << " reconnections from one address\n";
    // The flood was still on: its strangers are held at the limit.
    EXPECT_LE(m_service.OpenConnections(), BuzzGate::MAX_STRANGERS_PER_ADDRESS + 1);
    // This cuts the signals, not the connections. The sockets change state as they are destroyed,
    // and reconnects, declared after the vector, is gone by then; the callback would write to it.
    for (auto& socket : flood)
        socket->disconnect();
}

TEST_F(BuzzDoorTest, RequestsCutShortLeaveNoTrace) {
    // A request and at once a reset, a request and a close, over and over:
    // the door may be reading, answering or handing on when the peer goes.
    const std::vector<QByteArray> requests = {
        PageRequest(), ChannelRequest("http://" + Host()),
        ChannelRequest("http://" + Host()) + Frame(TEXT, "ping 1"), "GET / HTTP/1.1\r\n\r\n"};
    // Twenty rounds of four requests make 80 connections. Odd rounds abort and even ones close in
    // order.
    for (int round = 0; round < 20; ++round) {
        for (const QByteArray& request : requests) {
            auto socket = Connect();
            socket->write(request);
            // Hands the bytes to the system first, since abort() throws away what is still in Qt's
            // write buffer.
            socket->flush();
            if (round % 2)
                socket->abort();
            else
                socket->disconnectFromHost();
        }
    }
    // Every connection must be let go however it ended; TearDown then checks that none of them
    // caused a message.
    EXPECT_TRUE(Eventually([&] { return m_service.OpenConnections() == 0; }));
}

// A header with a length of each of the three sizes, as a client writes it.
QByteArray LongFrame(quint64 length, bool bMasked = true) {
    // 0x82 is a complete binary frame: the last-fragment bit and opcode 2.
    QByteArray frame(1, static_cast<char>(0x82));
    const char mask = bMasked ? static_cast<char>(0x80) : 0;
    // Lengths below 126 fit in the second byte. A 126 there means two length bytes follow, and a
    // 127 means eight, highest byte first: length 126 is written 126, 0x00, 0x7e.
    if (length < 126) {
        frame += static_cast<char>(mask | static_cast<char>(length));
    } else if (length <= 0xffff) {
        frame += static_cast<char>(mask | 126);
        for (int shift = 8; shift >= 0; shift -= 8)
            frame += static_cast<char>((length >> shift) & 0xff);
    } else {
        frame += static_cast<char>(mask | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += static_cast<char>((length >> shift) & 0xff);
    }
    if (bMasked)
        frame += "\x01\x02\x03\x04";
    // The payload is left unmasked, as the watch is asked only for counts. It is cut at 1 MiB, so
    // a header that claims a huge length does not need that much memory.
    return frame + QByteArray(static_cast<qsizetype>(std::min<quint64>(length, 1 << 20)), 'x');
}

// The watch sees a stream in whatever pieces the network delivers, so each case is read once whole
// and once byte by byte, and both must agree.
TEST(BuzzFrameWatchTest, CountsFramesHoweverTheStreamIsCut) {
    struct Case {
        const char* name;
        QByteArray stream;
        int frames;
        bool bBroken;
    };
    // The lengths sit on both sides of each change of size: 125 and 126, 0xffff and 0x10000. A
    // frame refused for its missing mask is not counted, while one with an impossible length is.
    // That last stream needs its size of 14 spelled out (2 + 8 + 4), because it contains zero
    // bytes.
    const std::vector<Case> cases = {
        {"short, 16-bit and 64-bit lengths",
         LongFrame(0) + LongFrame(125) + LongFrame(126) + LongFrame(0xffff) + LongFrame(0x10000) +
             Frame(PING, "x"),
         6, false},
        {"an unmasked frame after a masked one",
         Frame(TEXT, "ping 1") + Frame(TEXT, "ping 2", false), 1, true},
        {"a length with its top bit set",
         QByteArray("\x82\xff\x80\x00\x00\x00\x00\x00\x00\x01\x01\x02\x03\x04", 14), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuzzFrameWatch whole;
        const BuzzFrameWatch::Reading all =
            whole.Take({c.stream.constData(), static_cast<std::size_t>(c.stream.size())});
        EXPECT_EQ(all.nFrames, c.frames);
        EXPECT_EQ(all.bBroken, c.bBroken);
        BuzzFrameWatch bytewise;
        int frames = 0;
        bool bBroken = false;
        for (const char byte : c.stream) {
            const BuzzFrameWatch::Reading one = bytewise.Take({&byte, 1});
            // nFrames covers a single call and is summed. bBroken is overwritten each time, so the
            // watch must go on reporting a break while later bytes come in.
            frames += one.nFrames;
            bBroken = one.bBroken;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(bBroken, c.bBroken);
    }
}

TEST(BuzzRequestTest, ReadsAHeadByItsOwnBytes) {
    using Kind = BuzzRequest::Kind;
    const std::string page = "/0123456789abcdef0123456789abcdef";
    const std::string channel = page + "/channel";
    // Header lines without the closing blank line, so that a case can add another header after
    // them.
    const std::string upgrade = "Host: h:1\r\nOrigin: http://h:1\r\nUpgrade: websocket\r\n";
    struct Case {
        const char* name;
        std::string head;
        Kind kind;
        bool bClose;
    };
    // The refusals are heads that two readers could take differently, such as doubled or folded
    // headers, and requests outside the few forms the door serves. HTTP/1.0 closes without being
    // asked, and "Close" counts in any case and anywhere in the list.
    const std::vector<Case> cases = {
        {"the page", "GET " + page + " HTTP/1.1\r\nHost: h\r\n\r\n", Kind::Page, false},
        {"the page, closing", "GET " + page + " HTTP/1.1\r\nConnection: Keep-Alive, Close\r\n\r\n",
         Kind::Page, true},
        {"the page in HTTP/1.0", "GET " + page + " HTTP/1.0\r\n\r\n", Kind::Page, true},
        {"the channel", "GET " + channel + " HTTP/1.1\r\n" + upgrade + "\r\n", Kind::Channel,
         false},
        {"the channel's upgrade in capitals",
         "GET " + channel +
             " HTTP/1.1\r\nHost: h:1\r\nOrigin: http://h:1\r\nUPGRADE: WebSocket\r\n\r\n",
         Kind::Channel, false},
        {"the channel in HTTP/1.0", "GET " + channel + " HTTP/1.0\r\n" + upgrade + "\r\n",
         Kind::Refused, false},
        {"the channel from another port",
         "GET " + channel +
             " HTTP/1.1\r\nHost: h:1\r\nOrigin: http://h:2\r\nUpgrade: websocket\r\n\r\n",
         Kind::Refused, false},
        {"two hosts", "GET " + channel + " HTTP/1.1\r\nHost: evil\r\n" + upgrade + "\r\n",
         Kind::Refused, false},
        {"two origins",
         "GET " + channel + " HTTP/1.1\r\n" + upgrade + "Origin: http://evil\r\n\r\n",
         Kind::Refused, false},
        {"a folded header", "GET " + page + " HTTP/1.1\r\nHost: h\r\n x\r\n\r\n", Kind::Refused,
         false},
        {"a space before the colon", "GET " + page + " HTTP/1.1\r\nHost : h\r\n\r\n", Kind::Refused,
         false},
        {"a bare line feed", "GET " + page + " HTTP/1.1\r\nHost: h\nX: y\r\n\r\n", Kind::Refused,
         false},
        {"a body's length", "GET " + page + " HTTP/1.1\r\ncontent-length: 0\r\n\r\n", Kind::Refused,
         false},
        {"a body in chunks", "GET " + page + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
         Kind::Refused, false},
        {"the head method", "HEAD " + page + " HTTP/1.1\r\n\r\n", Kind::Refused, false},
        {"two spaces", "GET  " + page + " HTTP/1.1\r\n\r\n", Kind::Refused, false},
        {"HTTP/2", "GET " + page + " HTTP/2.0\r\n\r\n", Kind::Refused, false},
        {"another upgrade", "GET " + page + " HTTP/1.1\r\nUpgrade: h2c\r\n\r\n", Kind::Refused,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "after" stands for the start of a next request. The length must stop at the blank
        // line, so that a pipelined request is not swallowed.
        const BuzzRequest request = ReadBuzzRequest(c.head + "after", page, channel);
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.length, c.head.size());
        // A refusal closes the connection whatever the client asked.
        if (c.kind != Kind::Refused) {
            EXPECT_EQ(request.bClose, c.bClose);
        }
        // One byte short, even a head that will be refused is still Incomplete: the verdict waits
        // for the blank line.
        EXPECT_EQ(ReadBuzzRequest(c.head.substr(0, c.head.size() - 1), page, channel).kind,
                  Kind::Incomplete);
    }
}

TEST(BuzzRequestTest, TellsAWrongCodeByItsFirstPart) {
    const std::string page = "/23456789abcde";
    const std::string channel = page + "/channel";
    const std::string upgrade = "Host: h:1\r\nOrigin: http://h:1\r\nUpgrade: websocket\r\n";
    struct Case {
        const char* name;
        std::string head;
        std::string code;
        bool bAsksForPage;
    };
    // The code is the path between its first slash and the next, empty for the root or a path with
    // no slash. The right code with more path behind it is a wrong code too: "/23456789abcde/page"
    // reports "23456789abcde". Only the other code's channel does not count as asking for the
    // page.
    const std::vector<Case> cases = {
        {"another code", "GET /zzzzzzzzzzzzz HTTP/1.1\r\n\r\n", "zzzzzzzzzzzzz", true},
        {"an old code's channel", "GET /zzzzzzzzzzzzz/channel HTTP/1.1\r\n" + upgrade + "\r\n",
         "zzzzzzzzzzzzz", false},
        {"the code and more", "GET " + page + "x HTTP/1.1\r\n\r\n", page.substr(1) + "x", true},
        {"a path under the code", "GET " + page + "/page HTTP/1.1\r\n\r\n", page.substr(1), true},
        {"the root", "GET / HTTP/1.1\r\n\r\n", "", true},
        {"an icon", "GET /favicon.ico HTTP/1.0\r\n\r\n", "favicon.ico", true},
        {"no slash", "GET * HTTP/1.1\r\n\r\n", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BuzzRequest request = ReadBuzzRequest(c.head, page, channel);
        EXPECT_EQ(request.kind, BuzzRequest::Kind::WrongCode);
        EXPECT_EQ(request.code, c.code);
        EXPECT_EQ(request.bAsksForPage, c.bAsksForPage);
    }
    // A wrong code is never a way around the bare refusals.
    for (const std::string& head :
         {std::string("POST /zzzzzzzzzzzzz HTTP/1.1\r\n\r\n"),
          std::string("GET /zzzzzzzzzzzzz HTTP/1.1\r\nContent-Length: 3\r\n\r\n")})
        EXPECT_EQ(ReadBuzzRequest(head, page, channel).kind, BuzzRequest::Kind::Refused) << head;
}

// Times are passed in as milliseconds, so the test moves through the window without waiting.
TEST(BuzzGuessLimitTest, CountsDifferentWrongCodesInAMinute) {
    CBuzzGuessLimit limit;
    const QHostAddress peer("192.0.2.7");
    const auto code = [](int n) { return "code" + std::to_string(n); };
    for (int i = 0; i < CBuzzGuessLimit::MAX_TRIES - 1; ++i)
        limit.CountWrongCode(peer, code(i), 1000 + i);
    EXPECT_FALSE(limit.IsLockedOut(peer, 2000));
    // A code already tried does not count again, as when a page with an old code reloads. It does
    // not renew its time either: code 0 still lapses a window after 1000, as checked below.
    limit.CountWrongCode(peer, code(0), 2000);
    EXPECT_FALSE(limit.IsLockedOut(peer, 2000));
    limit.CountWrongCode(peer, code(99), 2000);
    EXPECT_TRUE(limit.IsLockedOut(peer, 2000));
    // Others are not held up by it.
    EXPECT_FALSE(limit.IsLockedOut(QHostAddress("192.0.2.8"), 2000));
    // A minute after its first try, one more may be tried, and no more.
    EXPECT_TRUE(limit.IsLockedOut(peer, 1000 + CBuzzGuessLimit::WINDOW_MS - 1));
    // Only the try made at 1000 has lapsed, which leaves MAX_TRIES - 1 in the window. The new code
    // on the next line fills it again.
    EXPECT_FALSE(limit.IsLockedOut(peer, 1000 + CBuzzGuessLimit::WINDOW_MS));
    limit.CountWrongCode(peer, code(100), 1000 + CBuzzGuessLimit::WINDOW_MS);
    EXPECT_TRUE(limit.IsLockedOut(peer, 1000 + CBuzzGuessLimit::WINDOW_MS));
    // The latest try was at 1000 + WINDOW_MS, so by now all of them have lapsed.
    EXPECT_FALSE(limit.IsLockedOut(peer, 2000 + 2 * CBuzzGuessLimit::WINDOW_MS));
}

// Each try comes from a different address with the same first four groups, a /64 network, and
// together they reach the limit. An address there that tried nothing is locked out too, while the
// neighbouring network is not.
TEST(BuzzGuessLimitTest, CountsAnIpv6HostByItsNetwork) {
    CBuzzGuessLimit limit;
    for (int i = 0; i < CBuzzGuessLimit::MAX_TRIES; ++i)
        limit.CountWrongCode(QHostAddress(QString("2001:db8:1:2::%1").arg(i + 1)),
                             "code" + std::to_string(i), 0);
    EXPECT_TRUE(limit.IsLockedOut(QHostAddress("2001:db8:1:2::ffff"), 1));
    EXPECT_FALSE(limit.IsLockedOut(QHostAddress("2001:db8:1:3::1"), 1));
}

} // namespace
