// A night with buzzers killed (SIGKILL) and resumed: the game comes back on
// the address it printed before, a headless Chromium phone that joined Team 3
// before the kill reconnects by itself and still buzzes for Team 3, and a
// port another program took meanwhile gives way to another, with the same
// code, on the address the game prints.
#include "BuzzerAddress.h"
#include "Eventually.h"
#include "PhonesTwoXScreensTest.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor TEAM_3(0xe6, 0x9f, 0x00);

class BuzzersResumeEndToEnd : public CPhonesTwoXScreensTest {
protected:
    bool OnJoinScreen() {
        return WaitForRoom(
            [](const GameScreens& s, const QImage& image) {
                return CountColour(image, s.FullScreen(), TEAM_3) > 1000;
            },
            15000);
    }

    // Enter on the join screen, then a click on the cell opens its clue.
    void OpenClue(int cell) {
        ASSERT_NO_FATAL_FAILURE(FocusRoom());
        ASSERT_TRUE(s_screens->Key(QStringLiteral("Return")));
        ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
            return s.IsBoard(image);
        })) << "Enter did not leave the join screen";
        const QPoint at = Room().Cell(cell).center();
        ASSERT_TRUE(s_screens->Click(PROJECTOR, at.x(), at.y()));
        ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
            return s.IsClue(image) && !s.ResponseShown(image);
        })) << "the click opened no clue";
    }

    // One more clue of the night, kept on disk with the buzzers' address,
    // then the game killed.
    void PlayOneClueAndKill(int cell, const BuzzerAddress& address) {
        ASSERT_NO_FATAL_FAILURE(OpenClue(cell));
        ASSERT_TRUE(s_screens->Key(QStringLiteral("Escape")));
        ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
            return s.IsBoard(image);
        })) << "Escape did not close the clue";
        const QDir kept(m_folders.Home() + QStringLiteral("/.local/state/quizmora"));
        ASSERT_TRUE(Eventually(
            [&] {
                for (const QString& name : kept.entryList({"night-*.txt"}, QDir::Files)) {
                    QFile file(kept.filePath(name));
                    const QByteArray night = file.open(QIODevice::ReadOnly) ? file.readAll() : "";
                    if (night.contains("\nclue " + QByteArray::number(cell) + " ") &&
                        night.contains("\nbuzzers " +
                                       (address.port + " " + address.code).toLatin1()))
                        return true;
                }
                return false;
            },
            10000))
            << "the night was not kept";
        m_game->kill();
        ASSERT_TRUE(m_game->waitForFinished(10000));
        ASSERT_EQ(m_game->exitStatus(), QProcess::CrashExit);
    }
};

TEST_F(BuzzersResumeEndToEnd, APhoneComesBackByItselfWithItsTeam) {
    ASSERT_NO_FATAL_FAILURE(
        StartGame({"--host-view", "--screen", "2", "--buzzers", "--buzzer-port", "0"}));
    const BuzzerAddress first = BuzzerAddress::ReadFrom(*m_game);
    ASSERT_FALSE(first.code.isEmpty());
    ASSERT_TRUE(OnJoinScreen()) << "no join screen on the projector";
    m_phones[0] = std::make_unique<ChromiumPhone>();
    QString problem;
    ASSERT_TRUE(m_phones[0]->Open(first.Page(), &problem)) << problem.toStdString();
    ASSERT_TRUE(m_phones[0]->Tap(QStringLiteral("team3")));
    ASSERT_TRUE(Eventually([&] { return m_phones[0]->Evaluate("pingId").toInt() >= 3; }, 20000));
    ASSERT_NO_FATAL_FAILURE(PlayOneClueAndKill(0, first));

    ASSERT_NO_FATAL_FAILURE(StartGame({"--host-view", "--screen", "2", "--buzzers", "--resume"}));
    const BuzzerAddress second = BuzzerAddress::ReadFrom(*m_game);
    EXPECT_EQ(second.port, first.port);
    EXPECT_EQ(second.code, first.code);
    ASSERT_TRUE(OnJoinScreen()) << "no join screen after the resume";
    // Nobody touches the phone: it finds the game again, still Team 3's.
    ASSERT_NO_FATAL_FAILURE(OpenClue(1));
    ASSERT_TRUE(Eventually([&] { return State(*m_phones[0]) == "open"; }, 15000))
        << "the phone did not come back: " << State(*m_phones[0]).toStdString();
    ASSERT_TRUE(m_phones[0]->Tap(QStringLiteral("buzz")));
    ASSERT_TRUE(WaitForRoom([](const GameScreens&, const QImage& image) {
        return CountColour(image, QRect(0, 0, image.width(), 100), TEAM_3) > image.width() * 50;
    })) << "the room does not show Team 3's band";
    EXPECT_TRUE(Eventually([&] { return State(*m_phones[0]) == "won"; }));
}

TEST_F(BuzzersResumeEndToEnd, ATakenPortGivesWayAndTheCommandLineWins) {
    ASSERT_NO_FATAL_FAILURE(
        StartGame({"--host-view", "--screen", "2", "--buzzers", "--buzzer-port", "0"}));
    const BuzzerAddress first = BuzzerAddress::ReadFrom(*m_game);
    ASSERT_TRUE(OnJoinScreen()) << "no join screen on the projector";
    ASSERT_NO_FATAL_FAILURE(PlayOneClueAndKill(0, first));

    // Another program has the port now.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, first.port.toUShort()));
    ASSERT_NO_FATAL_FAILURE(StartGame({"--host-view", "--screen", "2", "--buzzers", "--resume"}));
    const BuzzerAddress moved = BuzzerAddress::ReadFrom(*m_game);
    EXPECT_NE(moved.port, first.port);
    EXPECT_EQ(moved.code, first.code);
    ASSERT_TRUE(OnJoinScreen()) << "no join screen after the resume";
    // The night keeps the address the phones find it at now.
    ASSERT_NO_FATAL_FAILURE(PlayOneClueAndKill(1, moved));
    squatter.close();

    // A port given on the command line wins over the kept one.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::Any, 0));
    const QString free = QString::number(probe.serverPort());
    probe.close();
    ASSERT_NO_FATAL_FAILURE(StartGame(
        {"--host-view", "--screen", "2", "--buzzers", "--resume", "--buzzer-port", free}));
    const BuzzerAddress given = BuzzerAddress::ReadFrom(*m_game);
    EXPECT_EQ(given.port, free);
    EXPECT_EQ(given.code, first.code);
    ASSERT_TRUE(OnJoinScreen()) << "no join screen after the resume";
}

} // namespace
