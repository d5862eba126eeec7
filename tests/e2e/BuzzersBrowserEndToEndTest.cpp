// Real phones against the real game: `quizmora --buzzers --host-view` on two
// X screens, two headless Chromium pages at a phone's size joining Team 1 and
// Team 3 through the address the game prints, a clue opened by a click in the
// room, and two presses. The room's clue screen shows the first team's name
// band in its colour, the phones show who won and who is locked, the host's
// console lists both presses in order (its text copied out through X's
// primary selection), and Escape ends the game with status 0.
#include "BuzzerAddress.h"
#include "Eventually.h"
#include "PhonesTwoXScreensTest.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Team 1's and Team 3's colours, as on the page's buttons.
const QColor TEAM_1(0xd6, 0x28, 0x28);
const QColor TEAM_3(0xe6, 0x9f, 0x00);

class BuzzersBrowserEndToEnd : public CPhonesTwoXScreensTest {
protected:
    void StartGame() {
        CTwoXScreensGameTest::StartGame(
            {"--buzzers", "--buzzer-port", "0", "--host-view", "--screen", "2"});
    }

    // A phone on the page, joined to a team (1..4) by a tap, its clock in step.
    std::unique_ptr<ChromiumPhone> JoinedPhone(const QUrl& page, int team) {
        auto phone = std::make_unique<ChromiumPhone>();
        QString problem;
        EXPECT_TRUE(phone->Open(page, &problem)) << problem.toStdString();
        EXPECT_TRUE(phone->Tap(QStringLiteral("team%1").arg(team)));
        EXPECT_TRUE(Eventually([&] { return phone->Evaluate("pingId").toInt() >= 7; }, 20000))
            << "team " << team << "'s page did not set its clock";
        return phone;
    }

    // The team's name band above the clue, in its colour.
    static bool ShowsBandOf(const QImage& image, const QColor& colour) {
        return CountColour(image, QRect(0, 0, image.width(), 100), colour) > image.width() * 50;
    }

    // The text of the console's last line beside the buzzers' code, as the
    // host would copy it: a triple click selects it, and X's primary
    // selection has it. Empty while the line cannot be found.
    QString ConsolePresses() {
        m_lastLaptop = s_screens->Screenshot(LAPTOP);
        const QPoint line = PressesLine(m_lastLaptop);
        if (line.isNull())
            return {};
        if (!s_screens->Xdo({"mousemove", "--screen", QString::number(LAPTOP),
                             QString::number(line.x()), QString::number(line.y()), "click",
                             "--repeat", "3", "--delay", "60", "1"}))
            return {};
        QProcess xclip;
        xclip.setProcessEnvironment(s_screens->Environment());
        xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "primary"});
        if (!xclip.waitForFinished(5000) || xclip.exitCode() != 0)
            return {};
        return QString::fromUtf8(xclip.readAllStandardOutput()).trimmed();
    }

    // The start of the lowest line of text right of the code, the code
    // being the lowest block of white on the console; a null point if none.
    static QPoint PressesLine(const QImage& console) {
        const QImage image = console.convertToFormat(QImage::Format_RGB32);
        int codeBottom = -1;
        int codeRight = -1;
        for (int y = image.height() - 1; y >= 0 && codeBottom < 0; --y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255)) {
                    codeBottom = y;
                    codeRight = x;
                }
            }
        }
        if (codeBottom < 0)
            return {};
        // The dark rows right of the code, from the bottom up: the first run
        // of them is the line.
        int lineBottom = -1;
        int lineTop = -1;
        int lineLeft = image.width();
        for (int y = codeBottom; y >= 0; --y) {
            bool bDark = false;
            for (int x = codeRight + 2; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 80) {
                    bDark = true;
                    lineLeft = std::min(lineLeft, x);
                }
            }
            if (bDark && lineBottom < 0)
                lineBottom = y;
            if (bDark)
                lineTop = y;
            if (!bDark && lineBottom >= 0)
                break;
        }
        if (lineBottom < 0)
            return {};
        return {lineLeft + 2, (lineTop + lineBottom) / 2};
    }
};

TEST_F(BuzzersBrowserEndToEnd, TwoPhonesJoinAndTheRoomShowsTheFirstTeam) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    const BuzzerAddress address = BuzzerAddress::ReadFrom(*m_game);
    ASSERT_TRUE(address.IsValid());
    const QUrl page = address.Page();
    // The join screen, with the teams' colours, on the projector.
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) {
            return CountColour(image, s.FullScreen(), TEAM_1) > 1000 &&
                   CountColour(image, s.FullScreen(), TEAM_3) > 1000;
        },
        15000))
        << "no join screen on the projector";

    m_phones[0] = JoinedPhone(page, 1);
    m_phones[1] = JoinedPhone(page, 3);
    ChromiumPhone& team1 = *m_phones[0];
    ChromiumPhone& team3 = *m_phones[1];
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(State(team1).toStdString(), "closed");

    ASSERT_NO_FATAL_FAILURE(FocusRoom());
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Return")));
    ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
        return s.IsBoard(image);
    })) << "Enter did not leave the join screen";
    const QPoint cell = Room().Cell(0).center();
    ASSERT_TRUE(s_screens->Click(PROJECTOR, cell.x(), cell.y()));
    ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
        return s.IsClue(image) && !s.ResponseShown(image);
    })) << "the click opened no clue";
    ASSERT_TRUE(Eventually([&] { return State(team1) == "open" && State(team3) == "open"; }))
        << "the pages were not armed";

    ASSERT_TRUE(team3.Tap(QStringLiteral("buzz")));
    ASSERT_TRUE(WaitForRoom([](const GameScreens&, const QImage& image) {
        return ShowsBandOf(image, TEAM_3);
    })) << "the room does not show Team 3's band";
    SaveScreens(QStringLiteral("team-3-won"));
    // The clue, its count and the ground under the band stay.
    EXPECT_GT(CountColour(m_lastRoom, Room().CountdownBand(), GameScreens::YELLOW), 50);
    EXPECT_EQ(CountColour(m_lastRoom, Room().FullScreen(), GameScreens::CELL_BLUE), 0);
    EXPECT_EQ(m_lastRoom.pixelColor(0, 100), GameScreens::GROUND_BLUE);
    EXPECT_EQ(m_lastRoom.pixelColor(0, PROJECTOR_SIZE.height() - 1), GameScreens::GROUND_BLUE);
    ASSERT_TRUE(Eventually([&] { return State(team3) == "won" && State(team1) == "locked"; }))
        << State(team3).toStdString() << " / " << State(team1).toStdString();

    // The late press changes nothing in the room.
    ASSERT_TRUE(team1.Tap(QStringLiteral("buzz")));
    ASSERT_TRUE(Eventually([&] { return State(team1) == "locked"; }));
    const QImage after = s_screens->Screenshot(PROJECTOR);
    EXPECT_TRUE(ShowsBandOf(after, TEAM_3));
    EXPECT_FALSE(ShowsBandOf(after, TEAM_1));

    // The console lists both presses, the first one first.
    QString presses;
    ASSERT_TRUE(Eventually(
        [&] {
            presses = ConsolePresses();
            return presses.contains(QStringLiteral("Team 1 +"));
        },
        10000))
        << "the console lists: " << presses.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Team 3 first, Team 1 \\+[0-9]+ ms$"))
                    .match(presses)
                    .hasMatch())
        << presses.toStdString();
    std::printf("the console lists: %s\n", qPrintable(presses));
    SaveScreens(QStringLiteral("both-pressed"));
    ASSERT_NO_FATAL_FAILURE(FocusRoom());

    ASSERT_TRUE(s_screens->Key(QStringLiteral("Escape")));
    ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
        return s.IsBoard(image);
    })) << "Escape did not close the clue";
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Escape")));
    ASSERT_TRUE(m_game->waitForFinished(15000)) << "Escape did not end the game";
    EXPECT_EQ(m_game->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_game->exitCode(), 0);
}

} // namespace
