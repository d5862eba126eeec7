// The real game with --buzzers on a private X server: the address line comes
// through a pipe as soon as the game is up, the join screen shows the code
// and the teams' colours, Enter goes on to the board and J brings the join
// screen back, and a phone that buzzes on an open clue puts its team's colour
// above the clue. Escape ends the game with status 0.
#include "GameScreens.h"
#include "PixelCount.h"
#include "X11Session.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
// Team 1's and team 2's colours.
const QColor TEAM_1(0xd6, 0x28, 0x28);
const QColor TEAM_2(0x1f, 0x78, 0xb4);

template <typename Condition> bool Within(int timeoutMs, Condition condition) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class BuzzersEndToEnd : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_session = std::make_unique<CX11Session>(WIDTH, HEIGHT, "none");
    }
    static void TearDownTestSuite() { s_session.reset(); }

    void SetUp() override {
        if (const QString missing = CX11Session::Unavailable("none"); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        ASSERT_TRUE(s_session->IsUp()) << qPrintable(s_session->Problem());
        ASSERT_TRUE(m_home.isValid());
    }

    void TearDown() override {
        if (m_game.state() != QProcess::NotRunning) {
            m_game.kill();
            m_game.waitForFinished(5000);
        }
    }

    void StartGame() {
        QProcessEnvironment environment = s_session->Environment();
        environment.insert("HOME", m_home.path());
        environment.insert("SDL_AUDIODRIVER", "dummy");
        m_game.setProcessEnvironment(environment);
        m_game.setWorkingDirectory(QUIZMORA_SOURCE_DIR);
        m_game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_game.start(QUIZMORA_BINARY, {"--buzzers", "--buzzer-port", "0",
                                       QUIZMORA_SOURCE_DIR "/questions/capitals.qzm"});
        ASSERT_TRUE(m_game.waitForStarted(10000));
    }

    bool WaitFor(const std::function<bool(const QImage&)>& test, int timeoutMs = 15000) {
        return s_session->WaitForScreen(test, timeoutMs, &m_last);
    }

    bool IsJoinScreen(const QImage& image) const {
        // The teams' colours, and the code's black and white.
        return CountColour(image, m_screens.FullScreen(), TEAM_1) > 1000 &&
               CountColour(image, m_screens.FullScreen(), TEAM_2) > 1000 &&
               CountColour(image, m_screens.FullScreen(), Qt::black) > 5000 &&
               CountColour(image, m_screens.FullScreen(), Qt::white) > 5000;
    }

    static std::unique_ptr<CX11Session> s_session;
    QTemporaryDir m_home;
    QProcess m_game;
    QImage m_last;
    GameScreens m_screens{WIDTH, HEIGHT};
};

std::unique_ptr<CX11Session> BuzzersEndToEnd::s_session;

TEST_F(BuzzersEndToEnd, APhoneBuzzesThroughTheAddressTheGamePrints) {
    StartGame();
    QString line;
    ASSERT_TRUE(Within(15000,
                       [&] {
                           line += QString::fromUtf8(m_game.readAllStandardOutput());
                           return line.contains('\n');
                       }))
        << "no address line: " << line.toStdString();
    const QRegularExpression form("^buzzers: http://([0-9.]+):([0-9]+)/([2-9a-hjkmnp-z]{13})\n$");
    const QRegularExpressionMatch address = form.match(line);
    ASSERT_TRUE(address.hasMatch()) << line.toStdString();
    const QString port = address.captured(2);
    const QString token = address.captured(3);
    ASSERT_TRUE(WaitFor([&](const QImage& image) { return IsJoinScreen(image); }));

    QStringList heard;
    QWebSocket phone(QString("http://127.0.0.1:%1").arg(port));
    QObject::connect(&phone, &QWebSocket::textMessageReceived,
                     [&](const QString& text) { heard << text; });
    phone.open(QUrl(QString("ws://127.0.0.1:%1/%2/channel").arg(port, token)));
    ASSERT_TRUE(Within(10000, [&] { return phone.state() == QAbstractSocket::ConnectedState; }));
    phone.sendTextMessage("join 2");
    phone.sendTextMessage("rtt 1000");

    ASSERT_TRUE(s_session->Key("Return"));
    ASSERT_TRUE(WaitFor([&](const QImage& image) { return m_screens.IsBoard(image); }));
    ASSERT_TRUE(s_session->Key("j"));
    ASSERT_TRUE(WaitFor([&](const QImage& image) { return IsJoinScreen(image); }));
    ASSERT_TRUE(s_session->Key("Return"));
    ASSERT_TRUE(WaitFor([&](const QImage& image) { return m_screens.IsBoard(image); }));

    const QPoint cell = m_screens.Cell(0).center();
    ASSERT_TRUE(s_session->Click(cell.x(), cell.y()));
    ASSERT_TRUE(WaitFor([&](const QImage& image) { return m_screens.IsClue(image); }));
    ASSERT_TRUE(Within(10000, [&] { return heard.contains("state open"); }));
    // The phone stamps its press in the game's time, which it has not asked
    // for: the press counts by its arrival, as a stamp from the clue's start.
    phone.sendTextMessage("ping 1");
    ASSERT_TRUE(Within(10000, [&] { return !heard.filter("pong 1 ").isEmpty(); }));
    const qint64 gameNowUs = heard.filter("pong 1 ").first().split(' ').last().toLongLong();
    phone.sendTextMessage(QString("buzz %1").arg(gameNowUs + 1000));
    ASSERT_TRUE(Within(10000, [&] { return heard.contains("state won"); }))
        << heard.join(" | ").toStdString();
    ASSERT_TRUE(WaitFor([&](const QImage& image) {
        return CountColour(image, QRect(0, 0, WIDTH, 100), TEAM_2) > WIDTH * 50;
    })) << (m_last.save("/tmp/buzz-e2e.png"), "saved /tmp/buzz-e2e.png");
    // The count is where it was, and the ground below the band.
    EXPECT_GT(CountColour(m_last, m_screens.CountdownBand(), GameScreens::YELLOW), 50);
    EXPECT_EQ(m_last.pixelColor(0, HEIGHT - 1), GameScreens::GROUND_BLUE);
    EXPECT_EQ(m_last.pixelColor(0, 100), GameScreens::GROUND_BLUE);

    ASSERT_TRUE(s_session->Key("Escape"));
    ASSERT_TRUE(WaitFor([&](const QImage& image) { return m_screens.IsBoard(image); }));
    ASSERT_TRUE(s_session->Key("Escape"));
    ASSERT_TRUE(m_game.waitForFinished(15000));
    EXPECT_EQ(m_game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_game.exitCode(), 0);
}

} // namespace
