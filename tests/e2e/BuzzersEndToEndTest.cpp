// The real game with --buzzers on a private X server: the address line comes
// through a pipe as soon as the game is up, the join screen shows the code
// and the teams' colours, Enter goes on to the board and J brings the join
// screen back, and a phone that buzzes on an open clue puts its team's colour
// above the clue. Escape ends the game with status 0.
#include "BuzzersOneScreenTest.h"
#include "Eventually.h"

#include <QWebSocket>

#include <gtest/gtest.h>

namespace {

using BuzzersEndToEnd = CBuzzersOneScreenTest;

TEST_F(BuzzersEndToEnd, APhoneBuzzesThroughTheAddressTheGamePrints) {
    StartGame("0", QProcess::ForwardedErrorChannel);
    const BuzzerAddress address = BuzzerAddress::ReadFrom(m_game);
    ASSERT_TRUE(address.IsValid());
    ASSERT_TRUE(WaitFor([&](const QImage& image) { return IsJoinScreen(image); }));

    QStringList heard;
    QWebSocket phone(QString("http://127.0.0.1:%1").arg(address.port));
    QObject::connect(&phone, &QWebSocket::textMessageReceived,
                     [&](const QString& text) { heard << text; });
    phone.open(address.Channel());
    ASSERT_TRUE(
        Eventually([&] { return phone.state() == QAbstractSocket::ConnectedState; }, 10000));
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
    ASSERT_TRUE(Eventually([&] { return heard.contains("state open"); }, 10000));
    // The phone stamps its press in the game's time, which it has not asked
    // for: the press counts by its arrival, as a stamp from the clue's start.
    phone.sendTextMessage("ping 1");
    ASSERT_TRUE(Eventually([&] { return !heard.filter("pong 1 ").isEmpty(); }, 10000));
    const qint64 gameNowUs = heard.filter("pong 1 ").first().split(' ').last().toLongLong();
    phone.sendTextMessage(QString("buzz %1").arg(gameNowUs + 1000));
    ASSERT_TRUE(Eventually([&] { return heard.contains("state won"); }, 10000))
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
