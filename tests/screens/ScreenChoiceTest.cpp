// The room's screen chosen among three: a laptop, a projector and a monitor.
// (Qt's offscreen platform orders its screens by name, the first primary.)
#include "ScreenChoice.h"
#include "BoardDlg.h"
#include "CellButton.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "ResultDlg.h"
#include "RoomScreen.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {

using namespace ScreenTest;

const QString SAMPLE_BOARD = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");

// Compares whole names and gives null when no screen has the name, so the names used in these
// tests must match those the test run's platform is set up with.
QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    return nullptr;
}

TEST(ScreenChoice, ListsEveryScreenWithPlaceNameSizeAndPosition) {
    // The screens stand side by side, so each one starts where the widths before it end: 1366,
    // then 1366 + 1920 = 3286.
    EXPECT_EQ(ScreenChoice::ListLines(), (QStringList{
                                             "1 DP-1 1366x768 +0+0 primary",
                                             "2 HDMI-1 1920x1080 +1366+0",
                                             "3 HDMI-2 1280x1024 +3286+0",
                                         }));
}

TEST(ScreenChoice, FindsAScreenByNameOrPlace) {
    // Names must match whole and in case. Places count from 1 and are bare digits, so a sign or a
    // space beside them finds nothing. The last number does not fit in 32 bits and must not wrap
    // round to some screen.
    const std::pair<const char*, const char*> cases[] = {
        {"DP-1", "DP-1"},    {"HDMI-1", "HDMI-1"}, {"HDMI-2", "HDMI-2"}, {"1", "DP-1"},
        {"2", "HDMI-1"},     {"3", "HDMI-2"},      {"0", nullptr},       {"4", nullptr},
        {"-1", nullptr},     {"+2", nullptr},      {" 2", nullptr},      {"2 ", nullptr},
        {"hdmi-1", nullptr}, {"HDMI", nullptr},    {"", nullptr},        {"99999999999", nullptr},
    };
    for (const auto& [asked, expected] : cases) {
        const QScreen* found = ScreenChoice::Find(QString::fromLatin1(asked));
        EXPECT_EQ(found, expected ? ScreenNamed(expected) : nullptr) << '"' << asked << '"';
    }
}

TEST(ScreenChoice, LargestOtherScreenGoesByArea) {
    // The areas are 1049088 for DP-1, 2073600 for HDMI-1 and 1310720 for HDMI-2. Leaving out
    // HDMI-1 makes HDMI-2 the largest although DP-1 is wider, which a comparison by width alone
    // would get wrong.
    EXPECT_EQ(ScreenChoice::LargestOther(ScreenNamed("DP-1")), ScreenNamed("HDMI-1"));
    EXPECT_EQ(ScreenChoice::LargestOther(ScreenNamed("HDMI-1")), ScreenNamed("HDMI-2"));
    EXPECT_EQ(ScreenChoice::LargestOther(ScreenNamed("HDMI-2")), ScreenNamed("HDMI-1"));
}

class RoomScreenTest : public testing::Test, protected CTestRoom {
protected:
    RoomScreenTest() { m_board.m_strQuestionPath = SAMPLE_BOARD; }

    // Every control of the board where a screen of that width puts it, in
    // the board's own coordinates.
    void ExpectBoardLaidOutFor(int width) {
        // Whole-number division, as a screen's width need not be a multiple of five: 1366 / 5 =
        // 273. Cell 5 is then in column 1 and row 1, at x = 273 + (273 - 150) / 2 = 334 and y =
        // 100 + 150 = 250.
        const int a = width / 5;
        for (int cell = 0; cell < 16; ++cell) {
            EXPECT_EQ(m_board.m_btnCell[cell]->geometry(),
                      QRect((cell / 4) * a + (a - 150) / 2, 100 + 150 * (cell % 4), 150, 150));
        }
        for (int team = 0; team < 4; ++team)
            EXPECT_EQ(m_board.m_editScore[team]->geometry(),
                      QRect(4 * a, 100 + 150 * team, a, 150));
    }

    // Built after the CTestRoom base, whose m_room it is given, and destroyed before it.
    CBoardDlg m_board{m_room};
};

TEST_F(RoomScreenTest, WithoutAChoiceTheRoomIsThePrimaryScreen) {
    EXPECT_EQ(m_screen.Screen(), QGuiApplication::primaryScreen());
    // Queued first, since RunPage blocks until the board closes. The Escape at the end of the
    // action is what lets it return.
    WhenRunning([&] {
        EXPECT_EQ(m_board.window()->geometry(), QRect(0, 0, 1366, 768));
        EXPECT_EQ(m_board.screen(), ScreenNamed("DP-1"));
        ExpectBoardLaidOutFor(1366);
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

TEST_F(RoomScreenTest, EveryScreenOfTheGameCoversTheChosenScreen) {
    m_screen.Choose(ScreenNamed("HDMI-1"));
    const QRect projector(1366, 0, 1920, 1080);
    WhenRunning([&] {
        EXPECT_EQ(m_board.window()->geometry(), projector);
        EXPECT_EQ(m_board.screen(), ScreenNamed("HDMI-1"));
        EXPECT_TRUE(m_board.window()->isFullScreen());
        ExpectBoardLaidOutFor(1920);
        // Set up before the click below: Click comes back only when the pages it opened have
        // closed, so code placed after it would be too late to act on the clue.
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            // A page of the board's own window, which covers the projector.
            EXPECT_EQ(clue->window(), m_board.window());
            EXPECT_EQ(clue->geometry(), QRect(QPoint(0, 0), projector.size()));
            EXPECT_EQ(clue->screen(), ScreenNamed("HDMI-1"));
            // The clue and the response share what the 100 pixel bands at top and bottom leave:
            // (1080 - 200) / 2 = 440. The countdown starts at 1080 - 100 = 980.
            EXPECT_EQ(clue->m_editClue->geometry(), QRect(0, 100, 1920, 440));
            EXPECT_EQ(clue->m_editCountdown->geometry(), QRect(0, 980, 1920, 100));
            PressKey(clue, Qt::Key_Return);
            WhenModal<CResultDlg>([&](CResultDlg* result) {
                EXPECT_EQ(result->window(), m_board.window());
                EXPECT_EQ(result->geometry(), QRect(QPoint(0, 0), projector.size()));
                // The result takes the middle half of the height, from 1080 / 4 = 270 on.
                EXPECT_EQ(result->m_editResult->geometry(), QRect(0, 270, 1920, 540));
                PressKey(result, Qt::Key_Return);
            });
            // Sent to the board from a later turn of the event loop, with the wait for the result
            // page already in place. No Escape follows, so RunPage must return by itself once the
            // result has closed.
            WhenRunning([&] { ReleaseKey(&m_board, Qt::Key_X); });
        });
        Click(m_board.m_btnCell[5]);
    });
    RunPage(m_board);
}

TEST_F(RoomScreenTest, ALostScreenMovesTheRoomToThePrimaryScreenAndPlayGoesOn) {
    m_screen.Choose(ScreenNamed("HDMI-1"));
    WhenRunning([&] {
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            ReleaseKey(clue, Qt::Key_W);
            // No screen is really unplugged: the room is told to forget one that the platform
            // still has. The call comes while the clue is open, so that a page in mid-play has to
            // move too.
            m_screen.ForgetScreen(ScreenNamed("HDMI-1"));
            // Both the open clue and the board under it are on the laptop now.
            EXPECT_EQ(m_screen.Screen(), QGuiApplication::primaryScreen());
            EXPECT_EQ(clue->window()->geometry(), QRect(0, 0, 1366, 768));
            EXPECT_EQ(clue->geometry(), QRect(0, 0, 1366, 768));
            EXPECT_TRUE(clue->window()->isFullScreen());
            EXPECT_EQ(clue->m_editResponse->geometry(), QRect(0, 384, 1366, 284));
            EXPECT_EQ(clue->m_editCountdown->geometry(), QRect(0, 668, 1366, 100));
            EXPECT_EQ(m_board.window()->geometry(), QRect(0, 0, 1366, 768));
            ExpectBoardLaidOutFor(1366);
            // The clue plays on where it was.
            ReleaseKey(clue, Qt::Key_2);
            PressKey(clue, Qt::Key_Return);
        });
        Click(m_board.m_btnCell[1]);
        // Click has returned, so the clue is closed and the board shows what came of it.
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 0, 0}));
        EXPECT_TRUE(m_night.IsCellPlayed(1));
        EXPECT_EQ(m_board.m_editScore[1]->Text(), QStringLiteral("Team 2\r\n$0"));
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

TEST_F(RoomScreenTest, ForgettingAnotherScreenMovesNothing) {
    m_screen.Choose(ScreenNamed("HDMI-1"));
    // Only the loss of the chosen screen may move the room.
    m_screen.ForgetScreen(ScreenNamed("HDMI-2"));
    EXPECT_EQ(m_screen.Screen(), ScreenNamed("HDMI-1"));
}

// The program itself, asked for a screen that is not there.
struct ProgramRun {
    int status;
    QString out;
    QString err;
};

// Waits at most 20 seconds, then reads the exit code and both outputs. The child inherits this
// process's environment and is given no platform argument, so the environment is what can make it
// see the same screens as the tests.
ProgramRun RunProgram(const QStringList& arguments) {
    QProcess program;
    program.start(QStringLiteral(QUIZMORA_BINARY), arguments);
    program.waitForFinished(20000);
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(ScreenChoiceProgram, ListsTheScreensOnStandardOutput) {
    const ProgramRun run = RunProgram({QStringLiteral("--list-screens")});
    EXPECT_EQ(run.status, 0);
    // Compared whole, so the list must end in one line break and nothing else may be printed with
    // it.
    EXPECT_EQ(run.out, ScreenChoice::ListLines().join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

TEST(ScreenChoiceProgram, AScreenThatIsNotThereEndsWithTheListAndStatusTwo) {
    // One past the last place, a name no screen has, and the place below the first.
    for (const char* asked : {"4", "VGA-1", "0"}) {
        const ProgramRun run =
            RunProgram({QStringLiteral("--screen"), QString::fromLatin1(asked), SAMPLE_BOARD});
        EXPECT_EQ(run.status, 2) << asked;
        // The list goes to standard error here, while --list-screens prints it on standard output.
        EXPECT_TRUE(run.out.isEmpty()) << asked;
        for (const QString& line : ScreenChoice::ListLines())
            EXPECT_TRUE(run.err.contains(line)) << asked << ": " << qPrintable(run.err);
    }
}

} // namespace
