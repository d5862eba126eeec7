// The real game with --buzzers against floods on loopback, each from
// connections that never read what they are sent and open again as soon as
// they are dropped: pings on an open channel, and requests for the page with
// endless bodies, chunked or with a length. Each leaves the game's memory
// within 100 MB of where it was, the host's keys are answered meanwhile, and
// the game writes nothing to stderr. A port another program holds ends the
// game with status 1 and one line that says so.
#include "BuzzersOneScreenTest.h"
#include "Eventually.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <vector>

namespace {

constexpr qint64 MAX_GROWTH_KB = 100 * 1024;
constexpr int FLOOD_MS = 4000;
constexpr int CONNECTIONS = 16;

// The resident memory of a process, in KiB; 0 once it is gone.
qint64 ResidentKb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

enum class FloodKind { Pings, ChunkedBody, LengthBody };

// The flooding connections, on a thread of their own so that the test's
// waiting for the screen never slows them.
class CFlood final : public QThread {
public:
    CFlood(FloodKind kind, quint16 port, QByteArray token)
        : m_kind(kind), m_nPort(port), m_token(std::move(token)) {}

    qint64 BytesSent() const { return m_nBytes; }
    int Connections() const { return m_nConnections; }

protected:
    void run() override {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < CONNECTIONS; ++i)
            sockets.push_back(Open());
        exec();
    }

private:
    QByteArray Host() const { return "127.0.0.1:" + QByteArray::number(m_nPort); }

    QByteArray Opening() const {
        switch (m_kind) {
        case FloodKind::Pings:
            return "GET /" + m_token + "/channel HTTP/1.1\r\nHost: " + Host() +
                   "\r\nOrigin: http://" + Host() +
                   "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                   "Sec-WebSocket-Version: 13\r\n\r\n";
        case FloodKind::ChunkedBody:
            return "GET /" + m_token + " HTTP/1.1\r\nHost: " + Host() +
                   "\r\nTransfer-Encoding: chunked\r\n\r\n";
        case FloodKind::LengthBody:
            return "GET /" + m_token + " HTTP/1.1\r\nHost: " + Host() +
                   "\r\nContent-Length: 1000000000000\r\n\r\n";
        }
        return {};
    }

    // 64 KiB of what the flood sends after its opening.
    QByteArray Load() const {
        QByteArray load;
        while (load.size() < 64 * 1024) {
            // Pings of the most a control frame may carry, each answered
            // with as much.
            if (m_kind == FloodKind::Pings)
                load += QByteArray("\x89\xfd\x01\x02\x03\x04", 6) + QByteArray(125, 'p');
            else if (m_kind == FloodKind::ChunkedBody)
                load += "4000\r\n" + QByteArray(0x4000, 'c') + "\r\n";
            else
                load += QByteArray(0x4000, 'l');
        }
        return load;
    }

    std::unique_ptr<QTcpSocket> Open() {
        auto socket = std::make_unique<QTcpSocket>();
        QTcpSocket* raw = socket.get();
        // It reads no more than the channel's answer, and then nothing.
        raw->setReadBufferSize(4096);
        auto opened = std::make_shared<bool>(false);
        QObject::connect(raw, &QTcpSocket::connected, raw, [this, raw, opened] {
            ++m_nConnections;
            *opened = m_kind != FloodKind::Pings;
            raw->write(Opening());
            Feed(*raw, *opened);
        });
        QObject::connect(raw, &QTcpSocket::readyRead, raw, [this, raw, opened] {
            if (*opened)
                return;
            if (raw->peek(4096).contains("\r\n\r\n")) {
                *opened = raw->peek(12) == "HTTP/1.1 101";
                raw->read(raw->peek(4096).indexOf("\r\n\r\n") + 4);
                Feed(*raw, *opened);
            }
        });
        QObject::connect(raw, &QTcpSocket::bytesWritten, raw,
                         [this, raw, opened] { Feed(*raw, *opened); });
        QObject::connect(raw, &QTcpSocket::stateChanged, raw,
                         [this, raw](QAbstractSocket::SocketState state) {
                             if (state == QAbstractSocket::UnconnectedState)
                                 QTimer::singleShot(0, raw, [this, raw] { Connect(*raw); });
                         });
        Connect(*raw);
        return socket;
    }

    void Connect(QTcpSocket& socket) {
        if (socket.state() == QAbstractSocket::UnconnectedState)
            socket.connectToHost(QHostAddress::LocalHost, m_nPort);
    }

    void Feed(QTcpSocket& socket, bool bOpened) {
        if (!bOpened || socket.state() != QAbstractSocket::ConnectedState)
            return;
        while (socket.bytesToWrite() < 256 * 1024) {
            const qint64 written = socket.write(m_load);
            if (written <= 0)
                return;
            m_nBytes += written;
        }
    }

    const FloodKind m_kind;
    const quint16 m_nPort;
    const QByteArray m_token;
    const QByteArray m_load = Load();
    std::atomic<qint64> m_nBytes = 0;
    std::atomic<int> m_nConnections = 0;
};

class BuzzersFloodEndToEnd : public CBuzzersOneScreenTest {
protected:
    void StartGame(const QString& port) {
        CBuzzersOneScreenTest::StartGame(port, QProcess::SeparateChannels);
    }

    // What the game wrote to stderr, less the one note a machine with no
    // local network gets.
    QString Complaints() {
        QString complaints = QString::fromUtf8(m_game.readAllStandardError());
        complaints.remove(QRegularExpression("^quizmora: no local network found[^\n]*\n",
                                             QRegularExpression::MultilineOption));
        return complaints;
    }
};

TEST_F(BuzzersFloodEndToEnd, EachFloodLeavesTheGamesMemoryAndTheHostsKeysAlone) {
    StartGame("0");
    const BuzzerAddress address = BuzzerAddress::ReadFrom(m_game);
    ASSERT_TRUE(address.IsValid());
    const quint16 port = static_cast<quint16>(address.port.toUInt());
    const QByteArray token = address.code.toLatin1();
    ASSERT_TRUE(WaitFor([&](const QImage& image) { return IsJoinScreen(image); }));
    const qint64 pid = m_game.processId();
    const qint64 startKb = ResidentKb(pid);
    ASSERT_GT(startKb, 0);

    bool bOnBoard = false;
    const std::vector<std::pair<const char*, FloodKind>> floods = {
        {"pings", FloodKind::Pings},
        {"a chunked body", FloodKind::ChunkedBody},
        {"a body with a length", FloodKind::LengthBody},
    };
    for (const auto& [name, kind] : floods) {
        SCOPED_TRACE(name);
        CFlood flood(kind, port, token);
        flood.start();
        qint64 peakKb = 0;
        const auto measure = [&] { peakKb = std::max(peakKb, ResidentKb(pid)); };
        // The host goes between the join screen and the board meanwhile.
        ASSERT_TRUE(Eventually([&] { return flood.Connections() >= CONNECTIONS; }, 5000));
        ASSERT_TRUE(s_session->Key(bOnBoard ? "j" : "Return"));
        bOnBoard = !bOnBoard;
        EXPECT_TRUE(WaitFor([&](const QImage& image) {
            measure();
            return bOnBoard ? m_screens.IsBoard(image) : IsJoinScreen(image);
        })) << "the host's key was not answered";
        // Measures all along the flood.
        static_cast<void>(Eventually(
            [&] {
                measure();
                return false;
            },
            FLOOD_MS));
        flood.quit();
        flood.wait();
        static_cast<void>(Eventually([] { return false; }, 500));
        const qint64 afterKb = ResidentKb(pid);
        std::cout << name << ": " << flood.Connections() << " connections, "
                  << flood.BytesSent() / 1024 << " KiB sent; the game from " << startKb
                  << " KiB to at most " << peakKb << " KiB, then " << afterKb << " KiB\n";
        EXPECT_LT(peakKb - startKb, MAX_GROWTH_KB);
        EXPECT_LT(afterKb - startKb, MAX_GROWTH_KB);
    }

    if (!bOnBoard) {
        ASSERT_TRUE(s_session->Key("Return"));
    }
    ASSERT_TRUE(WaitFor([&](const QImage& image) { return m_screens.IsBoard(image); }));
    ASSERT_TRUE(s_session->Key("Escape"));
    ASSERT_TRUE(m_game.waitForFinished(15000));
    EXPECT_EQ(m_game.exitCode(), 0);
    EXPECT_EQ(Complaints().toStdString(), "");
}

TEST_F(BuzzersFloodEndToEnd, APortThatIsTakenEndsTheGameWithStatusOne) {
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    const QString port = QString::number(holder.serverPort());
    StartGame(port);
    ASSERT_TRUE(m_game.waitForFinished(15000));
    EXPECT_EQ(m_game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_game.exitCode(), 1);
    EXPECT_EQ(Complaints().toStdString(),
              "quizmora: Buzzers: port " + port.toStdString() + " is in use\n");
}

} // namespace
