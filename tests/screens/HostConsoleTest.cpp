// The host's console on the laptop while the room's screens are on the
// projector: what it shows in each moment of a game, and that its keys and
// clicks act in the room as the room's own do.
#include "HostConsole.h"
#include "BoardDlg.h"
#include "CellButton.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "Colors.h"
#include "GameApp.h"
#include "GameBuzzers.h"
#include "GameNightObserver.h"
#include "JoinDlg.h"
#include "NightStore.h"
#include "ResultDlg.h"
#include "RoomMiniature.h"
#include "ScoresDlg.h"

#include "ScreenTestSupport.h"
#include <QSpinBox>

#include <gtest/gtest.h>

#include <QListWidget>
#include <QStyle>
#include <QTextDocument>

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

// Texts in test messages as they read.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace ScreenTest;

// The macro has to expand to a string literal: it is joined to the path after it at compile time,
// inside QStringLiteral, and a plain identifier or a QString there would not compile.
const QString SAMPLE_BOARD = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");
const QColor CELL_BLUE(0, 0, 255);

// A laptop (1366x768, or 1024x768) with a 1024x768 projector to its right.
QScreen* Laptop() {
    // Screens are taken by position, so a run needs at least two, the laptop first and the
    // projector second. QList::at() does not cope with an index past the end.
    return QGuiApplication::screens().at(0);
}
QScreen* Projector() {
    return QGuiApplication::screens().at(1);
}
QRect ProjectorRect() {
    // In desktop coordinates, so with the projector to the right of the laptop its x is not 0. It
    // can be compared with a window's geometry or frameGeometry as it is, but not with a rectangle
    // that counts from the room's own corner, as those given to InMiniature do.
    return Projector()->geometry();
}

// A night with the room on the projector.
struct CProjectorRoom : CTestRoom {
    // The projector is chosen while the base is being built, so it is already the room's screen
    // when a fixture or a test goes on to build its board and console from m_room.
    CProjectorRoom() { m_screen.Choose(Projector()); }
};

// Bases are built before members: the room and its night stand before m_board and m_console take a
// reference to the room, and go after them. Each test gets a fresh fixture, so no score, name or
// played cell carries over from one test to the next.
class HostConsoleTest : public testing::Test, protected CProjectorRoom {
protected:
    HostConsoleTest() { m_board.m_strQuestionPath = SAMPLE_BOARD; }

    // Runs the board with the console up beside it; step runs once both are.
    void Play(const std::function<void()>& step) {
        // The step is registered before RunPage, since RunPage comes back only when the board is
        // done. A step therefore has to end the board itself, with Escape on the board or with X
        // and then a key on the result, or the test would stay in RunPage. The console is shown
        // and refreshed first, so that a step can read its labels at once.
        WhenRunning([this, step] {
            m_console.ShowOn(Laptop());
            m_console.FlushRefresh();
            step();
        });
        RunPage(m_board);
    }

    // When the cell opens a clue, the click comes back only after that clue has closed. So what is
    // to happen in the clue is registered with WhenModal before the click, and the lines after the
    // click see the clue's outcome, such as the played cell and the new scores.
    void ClickConsoleCell(int cell) { Click(m_console.m_btnCell[cell]); }
    // The console follows the room a moment later; the tests take that
    // moment at once.
    void ReleaseOnConsole(Qt::Key key) {
        // Score keys, 5, Space and X are sent as releases in these tests, while Enter, Escape and
        // Ctrl+Z are sent as presses with PressOnConsole or PressKey. Choose the helper by the
        // key.
        ReleaseKey(&m_console, key);
        m_console.FlushRefresh();
    }
    void PressOnConsole(Qt::Key key) {
        PressKey(&m_console, key);
        m_console.FlushRefresh();
    }

    // Refreshes first, so the text belongs to the moment of the call and not to the last time the
    // console caught up.
    QString Keys() {
        m_console.FlushRefresh();
        return m_console.m_labelKeys->text();
    }

    // The room's miniature as drawn on the console, and a rectangle of the
    // room's screen where it lands in that picture.
    QImage Miniature() {
        // The refresh has to come before the grab: grab() draws the widget as it is now, and
        // without the refresh it could draw the room as it was before the last key.
        m_console.FlushRefresh();
        return m_console.m_miniature->grab().toImage();
    }
    // The argument counts from the room's own top left corner, on a screen 1024 wide. With a
    // picture 512 wide at (0, 10) the scale is 0.5, and {0, 384, 1024, 284} lands on {0, 202, 512,
    // 142}. One scale serves both directions, so the picture must keep the screen's proportions.
    // The casts round down, so the result does not reach past the true area.
    QRect InMiniature(const QRect& onRoom) const {
        const QRect picture = m_console.m_miniature->PictureRect();
        const double scale = static_cast<double>(picture.width()) / ProjectorRect().width();
        return {picture.x() + static_cast<int>(onRoom.x() * scale),
                picture.y() + static_cast<int>(onRoom.y() * scale),
                static_cast<int>(onRoom.width() * scale),
                static_cast<int>(onRoom.height() * scale)};
    }
    // Counts in the strip from y 384 to 668, where the response is drawn. The clue's strip, y 100
    // to 384, ends where this one starts, so the clue's own yellow text is not counted here.
    int YellowInRoomResponse() {
        return CountColour(Miniature(), InMiniature({0, 384, 1024, 284}), TEXT_YELLOW);
    }

    // Declared before the console and so destroyed after it. The constructor's body sets this
    // board's path, which has to be there before the board is run.
    CBoardDlg m_board{m_room};
    CHostConsole m_console{m_room};
};

// The room's pages share one window, which is why the board's screen is asked of the page but its
// geometry of window(). That window must cover the projector exactly, while the console is
// maximised and not full screen, with its centre on the laptop.
TEST_F(HostConsoleTest, ConsoleIsOnTheLaptopAndTheRoomOnTheProjector) {
    Play([&] {
        EXPECT_EQ(m_console.screen(), Laptop());
        EXPECT_TRUE(Laptop()->geometry().contains(m_console.geometry().center()));
        EXPECT_TRUE(m_console.isMaximized());
        EXPECT_FALSE(m_console.isFullScreen());
        EXPECT_EQ(m_board.screen(), Projector());
        EXPECT_EQ(m_board.window()->geometry(), ProjectorRect());
        PressKey(&m_board, Qt::Key_Escape);
    });
}

TEST_F(HostConsoleTest, OnTheBoardItShowsCategoriesCellsScoresAndTheBoardsKeys) {
    Play([&] {
        EXPECT_EQ(m_console.m_labelCategory[2]->text(), QStringLiteral("Rivers"));
        // Cells are numbered down the columns, four to a column, and are worth $100 to $400 from
        // top to bottom. Cell 7 is the fourth of the second column, hence $400, while category 2
        // is the third heading.
        EXPECT_EQ(m_console.m_btnCell[7]->text(), QStringLiteral("$400"));
        for (QPushButton* cell : m_console.m_btnCell)
            EXPECT_TRUE(cell->isEnabled());
        EXPECT_EQ(m_console.m_labelTeam[3]->text(), QStringLiteral("Team 4"));
        EXPECT_EQ(m_console.m_labelScore[3]->text(), QStringLiteral("$0"));
        EXPECT_FALSE(m_console.m_cluePanel->isVisible());
        // A part of the text is looked for, not the whole of it, so other lines may be added to
        // the board's help without touching this test.
        EXPECT_TRUE(Keys().contains(QStringLiteral("X: end the game")));
        // The miniature is the board: its cells in their deep blue.
        EXPECT_GT(CountColour(Miniature(), InMiniature({0, 100, 1024, 600}), CELL_BLUE), 1000);
        PressKey(&m_board, Qt::Key_Escape);
    });
}

TEST_F(HostConsoleTest, AClickOnAConsoleCellOpensThatClueInTheRoom) {
    Play([&] {
        // Registered before the click on cell 1 further down, and run while that click is still
        // under way, with the clue on top of the board.
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            m_console.FlushRefresh();
            EXPECT_EQ(clue->m_editClue->Text(), QStringLiteral("The Tiber flows through it"));
            EXPECT_EQ(clue->screen(), Projector());
            EXPECT_EQ(clue->window(), m_board.window());
            EXPECT_EQ(clue->window()->geometry(), ProjectorRect());
            // The board under the clue takes no click, from either window.
            for (QPushButton* cell : m_console.m_btnCell)
                EXPECT_FALSE(cell->isEnabled());
            // Cell 2 has not been played, so only the open clue stands in its way. Had the click
            // gone through, another page than this clue would be on top.
            ClickConsoleCell(2);
            EXPECT_EQ(m_room.Window().Top(), clue);
            PressOnConsole(Qt::Key_Return);
        });
        ClickConsoleCell(1);
        m_console.FlushRefresh();
        EXPECT_TRUE(m_night.IsCellPlayed(1));
        // The pointers are compared, not the pixels: a played cell shows the board's one shared
        // picture for played cells.
        EXPECT_EQ(m_board.m_btnCell[1]->Image(), &m_board.m_bmpPlayed);
        EXPECT_EQ(m_board.focusWidget(), m_board.m_btnCell[1]);
        EXPECT_EQ(m_console.m_btnCell[1]->text(), QStringLiteral("played"));
        EXPECT_FALSE(m_console.m_btnCell[1]->isEnabled());
        // A played cell does nothing, here as on the board.
        ClickConsoleCell(1);
        // No penalty was given in the clue, so the count is still 0 here, and the click on the
        // played cell must not add to it. The board on top shows that no clue opened either.
        EXPECT_EQ(m_cues.Count(SoundCue::WrongAnswer), 0);
        EXPECT_EQ(m_room.Window().Top(), &m_board);
        PressKey(&m_board, Qt::Key_Escape);
    });
}

// Follows one clue through its two states. Before the 5 key the response is text on the console
// but hidden in the room; after it both show it. The label, the colour of the mark and the
// miniature have to change together, since the host goes by them when reading out.
TEST_F(HostConsoleTest, TheResponseIsTheHostsBeforeItIsTheRooms) {
    Play([&] {
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            m_console.FlushRefresh();
            EXPECT_TRUE(m_console.m_cluePanel->isVisible());
            EXPECT_EQ(m_console.m_labelClue->text(), QStringLiteral("It stands on the Seine"));
            EXPECT_EQ(m_console.m_labelResponse->text(), QStringLiteral("Paris"));
            EXPECT_EQ(m_console.m_labelResponseState->text(),
                      QString::fromLatin1(CHostConsole::RESPONSE_HIDDEN));
            EXPECT_FALSE(clue->m_editResponse->isVisible());
            m_console.FlushRefresh();
            EXPECT_GT(CountColour(m_console.grab().toImage(), m_console.rect(),
                                  CHostConsole::HIDDEN_MARK),
                      100);
            // Nor does the miniature give it away: it shows what the room sees.
            EXPECT_EQ(YellowInRoomResponse(), 0);
            // The control for the zero above: the clue's yellow is found in the same miniature, so
            // the empty response strip cannot come from a blank picture or from a colour that is
            // not matched.
            EXPECT_GT(CountColour(Miniature(), InMiniature({0, 100, 1024, 284}), TEXT_YELLOW), 0);

            ReleaseOnConsole(Qt::Key_5);
            EXPECT_TRUE(clue->m_editResponse->isVisible());
            EXPECT_EQ(m_console.m_labelResponseState->text(),
                      QString::fromLatin1(CHostConsole::RESPONSE_SHOWN));
            // One picture serves both counts, so the hidden mark's colour being gone and the shown
            // mark's being there are proved of the same moment.
            const QImage console = m_console.grab().toImage();
            EXPECT_EQ(CountColour(console, console.rect(), CHostConsole::HIDDEN_MARK), 0);
            EXPECT_GT(CountColour(console, console.rect(), CHostConsole::SHOWN_MARK), 100);
            EXPECT_GT(YellowInRoomResponse(), 0);
            PressOnConsole(Qt::Key_Escape);
        });
        ClickConsoleCell(0);
        PressKey(&m_board, Qt::Key_Escape);
    });
}

// What the console says in each moment of a clue: the keys typed so far
// (on the console), then the countdown's words, the penalties and the keys.
struct ClueMoment {
    // Sent to the console in this order, as releases, once the clue is open. An empty list checks
    // the clue as it opens.
    std::vector<Qt::Key> keys;
    const char* countdown;
    const char* penalties;
    // Pieces of the keys' help, looked for one by one, so their order and the words between them
    // are not checked. A key that can no longer act belongs in the list below, as 5 does once the
    // response is shown.
    std::vector<const char*> keysShown;
    std::vector<const char*> keysNotShown;
};

TEST_F(HostConsoleTest, EachMomentOfAClueShowsItsCountdownPenaltiesAndKeys) {
    // The clue is cell 1, worth $200, so E twice makes Team 3 -$400. After an award the score keys
    // leave the help, and 5 and Space go too. In the last moment 4 awards the clue to Team 4, and
    // the 1 and R after it change nothing: the award stays and nobody is penalised. All the
    // countdowns read 15, so the keys have to be in before the count first moves.
    const ClueMoment moments[] = {
        {{},
         "15  counting down",
         "Penalised on this clue: nobody",
         {"1 2 3 4", "Q W E R", "-$200", "5:", "Space:", "B:", "Enter or Escape"},
         {}},
        {{Qt::Key_Q, Qt::Key_E, Qt::Key_E},
         "15  counting down",
         "Penalised on this clue: Team 1 -$200, Team 3 -$400",
         {"1 2 3 4", "5:", "Space:"},
         {}},
        {{Qt::Key_5},
         "15  counting down",
         "Penalised on this clue: nobody",
         {"1 2 3 4", "Space:"},
         {"5:"}},
        {{Qt::Key_Space},
         "15  stopped",
         "Penalised on this clue: nobody",
         {"1 2 3 4", "5:"},
         {"Space:"}},
        {{Qt::Key_W, Qt::Key_3},
         "15  Team 3 answered",
         "Penalised on this clue: Team 2 -$200",
         {"B:", "Enter or Escape"},
         {"1 2 3 4", "Q W E R", "5:", "Space:"}},
        {{Qt::Key_4, Qt::Key_1, Qt::Key_R},
         "15  Team 4 answered",
         "Penalised on this clue: nobody",
         {"B:"},
         {"Q W E R"}},
    };
    // Each moment gets its own room, board and console, since a penalty, an award or a played cell
    // 1 left from the moment before would change what the next one shows. The fixture's own board
    // is not run here.
    for (const ClueMoment& moment : moments) {
        CProjectorRoom room;
        CBoardDlg board(room.m_room);
        board.m_strQuestionPath = SAMPLE_BOARD;
        CHostConsole console(room.m_room);
        WhenRunning([&] {
            console.ShowOn(Laptop());
            console.FlushRefresh();
            // Has to exist before the click that opens the clue, because the click does not return
            // until the clue has closed. The text at the end names what was waited for.
            const COnShown<CClueDlg> clueShown(
                [&](CClueDlg* clue) {
                    for (Qt::Key key : moment.keys)
                        ReleaseKey(&console, key);
                    // One refresh after all the keys, where ReleaseOnConsole would refresh after
                    // each. The labels must come out right from the clue's final state alone,
                    // without the console having followed every key.
                    console.FlushRefresh();
                    const std::string what =
                        std::to_string(moment.keys.size()) + " keys, then " + moment.countdown;
                    EXPECT_EQ(console.m_labelCountdown->text(),
                              QString::fromLatin1(moment.countdown))
                        << what;
                    EXPECT_EQ(console.m_labelPenalties->text(),
                              QString::fromLatin1(moment.penalties))
                        << what;
                    const QString keys = console.m_labelKeys->text();
                    for (const char* shown : moment.keysShown)
                        EXPECT_TRUE(keys.contains(QString::fromLatin1(shown)))
                            << what << ": " << shown;
                    for (const char* notShown : moment.keysNotShown)
                        EXPECT_FALSE(keys.contains(QString::fromLatin1(notShown)))
                            << what << ": " << notShown;
                    // Closes the clue so that the click below can return and Escape can end the
                    // board.
                    PressKey(clue, Qt::Key_Return);
                },
                "the clue opened from the console");
            Click(console.m_btnCell[1]);
            PressKey(&board, Qt::Key_Escape);
        });
        RunPage(board);
    }
}

// With names, the console names the teams wherever it shows one: the keys'
// help, the penalties, the team that answered, the night's steps with their
// scores and the final scores.
TEST_F(HostConsoleTest, WithNamesTheConsoleNamesEveryTeam) {
    // Set before the board runs, so the names are already there when the first clue's help is
    // read.
    m_night.SetTeamNames({"Owls", "Foxes", "Bears", "Wolves"});
    Play([&] {
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            EXPECT_TRUE(Keys().contains(
                QStringLiteral("1 Owls, 2 Foxes, 3 Bears, 4 Wolves: answered right\n"
                               "Q Owls, W Foxes, E Bears, R Wolves: answered wrong (-$200)\n")))
                << Keys().toStdString();
            // The clue is worth $200: Q takes it from Owls once, E from Bears twice, and 2 awards
            // it to Foxes. That gives -$200, -$400 and $200, the figures the history and the final
            // scores repeat below.
            for (Qt::Key key : {Qt::Key_Q, Qt::Key_E, Qt::Key_E, Qt::Key_2})
                ReleaseOnConsole(key);
            EXPECT_EQ(m_console.m_labelPenalties->text(),
                      QStringLiteral("Penalised on this clue: Owls -$200, Bears -$400"));
            EXPECT_EQ(m_console.m_labelCountdown->text(), QStringLiteral("15  Foxes answered"));
            PressKey(clue, Qt::Key_Return);
        });
        ClickConsoleCell(1);
        // A rename is a step of the night in its own right, which makes the history two lines
        // long. The first line still says Wolves, since a step keeps the names that held when it
        // was taken, and only the second says Lynxes.
        m_night.RenameTeam(3, "Lynxes");
        m_console.FlushRefresh();
        ASSERT_EQ(m_console.m_listHistory->count(), 2);
        EXPECT_EQ(m_console.m_listHistory->item(0)->text(),
                  QStringLiteral("1. Capitals $200: Foxes won $200; Owls -$200; Bears -$400. "
                                 "Scores: Owls -$200, Foxes $200, Bears -$400, Wolves $0"));
        EXPECT_EQ(m_console.m_listHistory->item(1)->text(),
                  QStringLiteral("2. Wolves renamed Lynxes. "
                                 "Scores: Owls -$200, Foxes $200, Bears -$400, Lynxes $0"));
        // Registered before X is sent, since X brings up the result and the key's call returns
        // only when the result is closed. The final scores go from highest to lowest: $200, $0,
        // -$200, -$400.
        WhenModal<CResultDlg>([&](CResultDlg* result) {
            m_console.FlushRefresh();
            EXPECT_EQ(m_console.m_labelResult->text(), QStringLiteral("Foxes Win!"));
            EXPECT_EQ(m_console.m_labelFinalScores->text(),
                      QStringLiteral("Foxes  $200\nLynxes  $0\nOwls  -$200\nBears  -$400"));
            PressKey(result, Qt::Key_Escape);
        });
        ReleaseOnConsole(Qt::Key_X);
    });
}

TEST_F(HostConsoleTest, KeysActTheSameFromEitherWindow) {
    // Two clues played alike, one from the room's keyboard, one from the
    // console's: the same scores and award come out.
    std::array<TeamScores, 2> scores{};
    // The same keys are sent twice, first to the room's pages and then to the console, each time
    // in a new room. The scores are kept outside the loop, because each room is gone at the end of
    // its round.
    for (const bool bFromConsole : {false, true}) {
        CProjectorRoom room;
        CBoardDlg board(room.m_room);
        board.m_strQuestionPath = SAMPLE_BOARD;
        CHostConsole console(room.m_room);
        // Null stands for the room's keyboard. It cannot be one fixed widget, as the page that
        // takes the keys changes from the board to the clue and then to the result; the console
        // stays the same throughout.
        QWidget* keyboard = bFromConsole ? static_cast<QWidget*>(&console) : nullptr;
        WhenRunning([&] {
            console.ShowOn(Laptop());
            WhenModal<CClueDlg>([&](CClueDlg* clue) {
                QWidget* target = keyboard != nullptr ? keyboard : clue;
                // Cell 6 is worth $300. W twice takes $600 from Team 2, 5 shows the response,
                // Space stops the countdown, and 2 awards Team 2 its $300, leaving -$300.
                for (Qt::Key key : {Qt::Key_W, Qt::Key_W, Qt::Key_5, Qt::Key_Space, Qt::Key_2})
                    ReleaseKey(target, key);
                EXPECT_TRUE(clue->m_editResponse->isVisible());
                EXPECT_FALSE(clue->CountdownRunning());
                PressKey(target, Qt::Key_Return);
            });
            Click(board.m_btnCell[6]);
            WhenModal<CResultDlg>([&](CResultDlg* result) {
                // Team 2 ends at -$300 and the others are still at $0, so the three of them share
                // the highest score.
                EXPECT_EQ(result->m_strResult, QStringLiteral("Teams 1, 3, and 4 Tie!"));
                PressKey(keyboard != nullptr ? keyboard : result, Qt::Key_Escape);
            });
            ReleaseKey(keyboard != nullptr ? keyboard : &board, Qt::Key_X);
        });
        RunPage(board);
        scores[bFromConsole ? 1 : 0] = room.m_night.Scores();
    }
    // The first check pins the figures, -600 + 300 for Team 2. The second alone would also pass if
    // both keyboards did nothing.
    EXPECT_EQ(scores[0], (TeamScores{0, -600 + 300, 0, 0}));
    EXPECT_EQ(scores[1], scores[0]);
}

// The award's jingle holds the room still, Enter included, while the
// console goes on drawing and says which key was taken.
TEST_F(HostConsoleTest, TheConsoleRepaintsDuringTheAwardsJingleWhileTheRoomHoldsStill) {
    Play([&] {
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            // Its first frame drawn, the room has nothing more to draw.
            QTest::qWait(50);
            // Counting starts only after the wait above, or the clue's first frame would count as
            // a repaint and the zero below would fail.
            CPaintCounter roomPaints(clue);
            CPaintCounter consolePaints(m_console.m_labelSound);
            // Set before the key, so that the award's own sound is the one held and the room stops
            // inside the handling of that key.
            m_cues.m_bHold = true;
            ReleaseOnConsole(Qt::Key_2);
            ASSERT_TRUE(m_cues.IsHolding());
            EXPECT_EQ(m_console.m_labelSound->text(),
                      QStringLiteral("Award to Team 2: its sound is playing"));
            // Pressed while the sound is held, so it is queued. It closes the clue only after
            // EndHeldSounds.
            PressOnConsole(Qt::Key_Return);
            // Asks the room for a repaint on purpose. Without a request, no repaint would prove
            // nothing; with one pending for the next 100 ms, the zero shows that the room really
            // holds still.
            clue->update();
            EXPECT_TRUE(Eventually([&] { return consolePaints.m_nPaints > 0; }))
                << "the console did not repaint during the jingle";
            QTest::qWait(100);
            EXPECT_EQ(roomPaints.m_nPaints, 0);
            EXPECT_FALSE(clue->m_editResponse->isVisible());
            // Enter waits for the jingle, as every key does.
            EXPECT_TRUE(clue->isVisible());
            // Holding is switched off before the held sound is ended, so that a later sound is not
            // held in its turn. The response must be there as soon as EndHeldSounds returns, but
            // the queued Enter needs the event loop and is therefore waited for.
            m_cues.m_bHold = false;
            m_cues.EndHeldSounds();
            EXPECT_TRUE(clue->m_editResponse->isVisible());
            EXPECT_TRUE(Eventually([&] { return !clue->isVisible(); }))
                << "the Enter held back was not acted on";
        });
        ClickConsoleCell(0);
        // Cell 0 is worth $100, which Team 2 has once the clue is closed. The Enter pressed during
        // the jingle changed nothing in the award.
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 100, 0, 0}));
        PressKey(&m_board, Qt::Key_Escape);
    });
}

// Keys from either keyboard that come while a sound is waited for are acted
// on in their order once it has ended.
TEST_F(HostConsoleTest, KeysDuringAWaitingSoundWaitTheirTurn) {
    Play([&] {
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            // Holds the sound of the first penalty. While it plays the console already names the
            // penalty, but Team 1 is not yet listed as penalised and its score is still $0: the
            // penalty is booked after its sound.
            m_cues.m_bHold = true;
            ReleaseOnConsole(Qt::Key_Q);
            EXPECT_EQ(m_console.m_labelSound->text(),
                      QStringLiteral("Penalty to Team 1 (-$100): its sound is playing"));
            EXPECT_EQ(m_console.m_labelPenalties->text(),
                      QStringLiteral("Penalised on this clue: nobody"));
            // Only sounds started from now on go unheld. The one for Q stays held until
            // EndHeldSounds, so the three keys below still arrive during the wait.
            m_cues.m_bHold = false;
            // Sent in turn to the clue, the console and the clue again, so that one queue has to
            // keep the order across both windows. A queue for each window could put E before 3.
            ReleaseKey(clue, Qt::Key_W);
            ReleaseOnConsole(Qt::Key_3);
            ReleaseKey(clue, Qt::Key_E);
            QTest::qWait(50);
            EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 0, 0}));
            EXPECT_FALSE(clue->m_editResponse->isVisible());
            m_cues.EndHeldSounds();
            // The keys are taken from the queue through the event loop, so the award is waited for
            // and not expected at once.
            EXPECT_TRUE(Eventually([&] { return m_night.Clue().bAnswered; }));
            // W before the award, E after it and so not at all.
            EXPECT_EQ(m_night.Scores(), (TeamScores{-100, -100, 0, 0}));
            // Teams count from 0 in the night's data, so 2 is Team 3, which the 3 key stands for.
            EXPECT_EQ(m_night.Clue().awardedTeam, 2);
            m_console.FlushRefresh();
            // isVisibleTo asks whether the label itself has been hidden, whatever the state of the
            // window round it.
            EXPECT_FALSE(m_console.m_labelSound->isVisibleTo(&m_console));
            PressKey(clue, Qt::Key_Escape);
        });
        ClickConsoleCell(0);
        PressKey(&m_board, Qt::Key_Escape);
    });
}

// The scores and names are the host's question: with a console, S on the
// room's keyboard, S typed on the console and the console's button each open
// it on the laptop, over the console, which says a question is open; the
// projector shows none of it.
TEST_F(HostConsoleTest, TheScoresQuestionOpensOnTheConsolesScreen) {
    // Kept as functions and called later, one in each round of the loop, once the board and the
    // console are up.
    const std::function<void()> openers[] = {
        [&] { TypeKey(&m_board, Qt::Key_S); },
        [&] { TypeKey(&m_console, Qt::Key_S); },
        [&] { QTest::mouseClick(m_console.m_btnScores, Qt::LeftButton); },
    };
    Play([&] {
        for (std::size_t opener = 0; opener < std::size(openers); ++opener) {
            SCOPED_TRACE(opener);
            // Made anew in each round and before its opener, so that every way in has to bring up
            // a dialog of its own.
            const COnShown<CScoresDlg> dialogShown(
                [&](CScoresDlg* dialog) {
                    EXPECT_EQ(dialog->screen(), Laptop());
                    EXPECT_TRUE(m_console.geometry().contains(dialog->geometry().center()));
                    // The frame is included, so not even the dialog's title bar or border may
                    // reach over onto the projector.
                    EXPECT_FALSE(ProjectorRect().intersects(dialog->frameGeometry()));
                    EXPECT_EQ(m_night.OpenQuestion(), HostQuestion::ScoresAndNames);
                    EXPECT_TRUE(Keys().contains(QStringLiteral("A question is open")));
                    // One Up raises Team 2 by $100 and Return accepts the dialog. Over the three
                    // ways in that makes the $300 checked at the end, so a dialog whose change was
                    // lost would show in the sum.
                    QTest::keyClick(dialog->m_spinScore[1], Qt::Key_Up);
                    QTest::keyClick(dialog->m_spinScore[1], Qt::Key_Return);
                },
                "the scores dialog");
            openers[opener]();
        }
        EXPECT_EQ(m_night.OpenQuestion(), HostQuestion::None);
        EXPECT_EQ(m_night.Score(1), 300);
        EXPECT_FALSE(Keys().contains(QStringLiteral("A question is open")));
        PressKey(&m_board, Qt::Key_Escape);
    });
}

TEST_F(HostConsoleTest, ScoresAndTheResultReachTheConsole) {
    Play([&] {
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            // Cell 3 is worth $400 and nobody is awarded it, so the only change is Team 4's -$400.
            // The other three tie at $0.
            ReleaseKey(clue, Qt::Key_R);
            PressKey(clue, Qt::Key_Return);
        });
        ClickConsoleCell(3);
        m_console.FlushRefresh();
        EXPECT_EQ(m_console.m_labelScore[3]->text(), QStringLiteral("-$400"));
        WhenModal<CResultDlg>([&](CResultDlg* result) {
            EXPECT_EQ(Keys(),
                      QStringLiteral("Enter or Escape: end the game\n"
                                     "Ctrl+Z: back to the board, the last step taken back"));
            // The strip is the middle half of the room's screen, y 192 to 576 of 768, where the
            // result's text stands.
            EXPECT_GT(CountColour(Miniature(), InMiniature({0, 192, 1024, 384}), TEXT_YELLOW), 0);
            // The final scores, highest first, in the clue's place.
            EXPECT_TRUE(m_console.m_resultPanel->isVisible());
            EXPECT_FALSE(m_console.m_cluePanel->isVisible());
            EXPECT_EQ(m_console.m_labelResult->text(), QStringLiteral("Teams 1, 2, and 3 Tie!"));
            EXPECT_EQ(m_console.m_labelFinalScores->text(),
                      QStringLiteral("Team 1  $0\nTeam 2  $0\nTeam 3  $0\nTeam 4  -$400"));
            // Enter typed on the console must close the result in the room. The result is still
            // the object passed to this callback, so its visibility can be asked right after the
            // key.
            PressOnConsole(Qt::Key_Return);
            EXPECT_FALSE(result->isVisible());
        });
        ReleaseOnConsole(Qt::Key_X);
    });
}

TEST_F(HostConsoleTest, TheNightsHistoryAndItsUndoAreOnTheConsole) {
    Play([&] {
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            ReleaseKey(clue, Qt::Key_Q);
            ReleaseKey(clue, Qt::Key_2);
            PressKey(clue, Qt::Key_Return);
        });
        // Everything that happened in the clue is one step: the $200 to Team 2, the $200 from Team
        // 1 and the played cell. A single Undo below takes all three back, and a single Redo
        // brings them again.
        ClickConsoleCell(1);
        m_console.FlushRefresh();
        ASSERT_EQ(m_console.m_listHistory->count(), 1);
        EXPECT_EQ(m_console.m_listHistory->item(0)->text(),
                  QStringLiteral("1. Capitals $200: Team 2 won $200; Team 1 -$200. Scores: "
                                 "Team 1 -$200, Team 2 $200, Team 3 $0, Team 4 $0"));
        ASSERT_TRUE(m_console.m_btnUndo->isEnabled());
        EXPECT_FALSE(m_console.m_btnRedo->isEnabled());
        QTest::mouseClick(m_console.m_btnUndo, Qt::LeftButton);
        m_console.FlushRefresh();
        // The room sees the mended scores and the cell back at once.
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 0, 0}));
        EXPECT_FALSE(m_night.IsCellPlayed(1));
        // The cell has to give up the shared picture of played cells, as the cell can be chosen
        // again after the undo.
        EXPECT_NE(m_board.m_btnCell[1]->Image(), &m_board.m_bmpPlayed);
        // A team's box in the room is one text of two lines, the name and the score, parted by a
        // carriage return and a line feed.
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Team 1\r\n$0"));
        EXPECT_EQ(m_console.m_listHistory->count(), 0);
        EXPECT_TRUE(m_console.m_btnRedo->isEnabled());
        QTest::mouseClick(m_console.m_btnRedo, Qt::LeftButton);
        m_console.FlushRefresh();
        EXPECT_EQ(m_night.Scores(), (TeamScores{-200, 200, 0, 0}));
        EXPECT_EQ(m_console.m_listHistory->count(), 1);
        // Ctrl+Z typed on the console acts as on the board.
        PressKey(&m_console, Qt::Key_Z, Qt::ControlModifier);
        m_console.FlushRefresh();
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 0, 0}));
        EXPECT_TRUE(Keys().contains(QStringLiteral("Ctrl+Z: take the last step back")));
        // A score mended in place, beside it, is a step of its own.
        QTest::mouseClick(m_console.m_btnScoreStep[2][1], Qt::LeftButton);
        QTest::mouseClick(m_console.m_btnScoreStep[2][1], Qt::LeftButton);
        QTest::mouseClick(m_console.m_btnScoreStep[3][0], Qt::LeftButton);
        m_console.FlushRefresh();
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 200, -100}));
        EXPECT_EQ(m_board.m_editScore[2]->Text(), QStringLiteral("Team 3\r\n$200"));
        EXPECT_EQ(m_console.m_listHistory->count(), 3);
        QTest::mouseClick(m_console.m_btnUndo, Qt::LeftButton);
        // Takes back only the last click, so Team 4 returns to $0 and Team 3 keeps its $200. No
        // refresh is needed: the night changes at once, and only the console's display follows
        // later.
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 200, 0}));
        PressKey(&m_board, Qt::Key_Escape);
    });
}

TEST_F(HostConsoleTest, ClosingTheConsoleDoesNotEndItsView) {
    Play([&] {
        // QWidget::close() returns false when the close event is refused, so the console has to
        // turn the event down and not just show itself again.
        EXPECT_FALSE(m_console.close());
        EXPECT_TRUE(m_console.isVisible());
        PressKey(&m_board, Qt::Key_Escape);
    });
}

// The sample board with some of its lines (0-based) replaced.
class CEditedBoard {
public:
    // Writes the edited copy into a folder of its own and leaves the sample as it is. An empty map
    // gives an unchanged copy. Each key must be the number of a line the sample has, as the list
    // is indexed and not extended. EXPECT is used because ASSERT returns from the function, which
    // a constructor does not allow.
    explicit CEditedBoard(const std::map<int, QByteArray>& replaced) {
        QFile sample(SAMPLE_BOARD);
        EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
        // Splitting at the line feed leaves the carriage return at the end of each line. A
        // replaced line gets one added for that reason, and join puts the line feeds back.
        QList<QByteArray> lines = sample.readAll().split('\n');
        for (const auto& [line, text] : replaced)
            lines[line] = text + "\r";
        // The file is closed when this object goes at the end of the constructor, so all of it is
        // on disk before a board opens it by its path.
        QFile board(Path());
        EXPECT_TRUE(board.open(QIODevice::WriteOnly));
        board.write(lines.join('\n'));
    }
    QString Path() const { return m_dir.filePath(QStringLiteral("edited.qzm")); }

private:
    // The folder is deleted together with this object, so the object has to outlive the board that
    // reads the file.
    QTemporaryDir m_dir;
};

// The sample board with its first clue as long as a line may be.
class CLongClueBoard : public CEditedBoard {
public:
    CLongClueBoard() : CEditedBoard({{4, "A very long clue " + QByteArray(238, 'm')}}) {}
};

// Where each part of the console stands, in the console's coordinates.
QList<QRect> PartsOf(const CHostConsole& console) {
    QList<QRect> parts;
    // Maps through all the parents between the widget and the console, so parts in different
    // layouts can be compared. The widget has to be inside the console, as mapTo requires.
    auto place = [&](const QWidget* widget) {
        parts << QRect(widget->mapTo(&console, QPoint(0, 0)), widget->size());
    };
    place(console.m_miniature);
    // Added as it is, in the miniature's own coordinates: it shows whether the picture inside
    // changes size, even where the widget round it does not.
    parts << console.m_miniature->PictureRect();
    for (const QPushButton* cell : console.m_btnCell)
        place(cell);
    for (const QLabel* score : console.m_labelScore)
        place(score);
    for (const QLabel* category : console.m_labelCategory)
        place(category);
    place(console.m_labelKeys);
    return parts;
}

TEST_F(HostConsoleTest, EveryPartKeepsItsPlaceFromTheBoardToALongClue) {
    // Declared in the test and not inside the step, so that the file is there for as long as the
    // board runs.
    CLongClueBoard longBoard;
    m_board.m_strQuestionPath = longBoard.Path();
    Play([&] {
        // Once maximised for good.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_console));
        // Exposure alone does not mean the layout has settled. The events still waiting are
        // handled first, or the places noted below could be those from before the window was
        // maximised.
        QCoreApplication::processEvents();
        m_console.FlushRefresh();
        const QSize consoleSize = m_console.size();
        const QList<QRect> onTheBoard = PartsOf(m_console);
        const QImage boardMiniature = Miniature();
        EXPECT_EQ(CountColour(boardMiniature, boardMiniature.rect(), Qt::black), 0);
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            m_console.FlushRefresh();
            EXPECT_TRUE(m_console.m_labelClue->text().startsWith(QStringLiteral("A very long")));
            // Stops here if the window itself has changed size, since every part would then differ
            // for that reason alone.
            ASSERT_EQ(m_console.size(), consoleSize);
            EXPECT_EQ(PartsOf(m_console), onTheBoard);
            // The room's picture fills the miniature: no row or column of
            // the miniature's black shows round it.
            const QImage miniature = Miniature();
            EXPECT_EQ(CountColour(miniature, miniature.rect(), Qt::black), 0);
            PressOnConsole(Qt::Key_Escape);
        });
        ClickConsoleCell(0);
        m_console.FlushRefresh();
        EXPECT_EQ(PartsOf(m_console), onTheBoard);
        PressKey(&m_board, Qt::Key_Escape);
    });
}

TEST_F(HostConsoleTest, DuringAClueItNamesItsCategoryAndValue) {
    Play([&] {
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            m_console.FlushRefresh();
            // The category and the value are parted by two spaces. Column 2, row 2 is the third
            // category and its third value: rows count from 0, so the value is (2 + 1) times $100.
            EXPECT_EQ(m_console.m_labelClueTitle->text(), QStringLiteral("Rivers  $300"));
            EXPECT_TRUE(m_console.m_labelClueTitle->isVisible());
            PressKey(clue, Qt::Key_Escape);
        });
        ClickConsoleCell(CellOf(2, 2));
        PressKey(&m_board, Qt::Key_Escape);
    });
}

// Read from a laptop on the table, an arm's length away: the categories and
// the cells' values in type at least this many pixels high, the cells right
// under their categories.
constexpr int READABLE_PIXELS = 20;

TEST_F(HostConsoleTest, CategoriesAndValuesReadAtArmsLength) {
    Play([&] {
        m_console.FlushRefresh();
        // QFontInfo is asked for the font really used on the screen. QFont::pixelSize() would give
        // -1 for a font whose size was set in points.
        for (const QLabel* category : m_console.m_labelCategory)
            EXPECT_GE(QFontInfo(category->font()).pixelSize(), READABLE_PIXELS);
        for (const QPushButton* cell : m_console.m_btnCell)
            EXPECT_GE(QFontInfo(cell->font()).pixelSize(), READABLE_PIXELS);
        // The label's lower edge and the top cell's upper edge are both mapped to the console and
        // may be 12 pixels apart at most. A label that starts high but is too tall, or one centred
        // in a tall row, is judged by its edge and not by its text.
        for (int column = 0; column < COLUMN_COUNT; ++column) {
            const QWidget* category = m_console.m_labelCategory[column];
            const QWidget* topCell = m_console.m_btnCell[CellOf(column, 0)];
            const int categoryBottom =
                category->mapTo(&m_console, QPoint(0, category->height())).y();
            const int cellTop = topCell->mapTo(&m_console, QPoint(0, 0)).y();
            EXPECT_LE(cellTop - categoryBottom, 12) << column;
        }
        PressKey(&m_board, Qt::Key_Escape);
    });
}

// Whether the label's text lies inside its box, at the label's own font.
bool ShowsWhole(const QLabel* label) {
    // The text has only the area inside the label's margins and frame, which is smaller than the
    // label itself.
    const QRect box = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    // The text is measured in a space as wide as the box and about a million pixels high, so the
    // height it needs is not cut off. With word wrap, more lines show up as height, and one word
    // longer than a line shows up as width. Either one larger than the box means the text runs
    // out.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, label->text());
    return needed.width() <= box.width() && needed.height() <= box.height();
}

// Whether the host reads all of the text: inside the label's box, and whole
// there or in the label's tooltip.
testing::AssertionResult Reads(const QLabel* label, const QString& text) {
    // What the label shows must fit in any case, even if it has been shortened. Only when it
    // differs from the full text is the tooltip looked at, which is held as rich text, so the full
    // text is converted in the same way before the two are compared.
    if (!ShowsWhole(label))
        return testing::AssertionFailure()
               << '"' << label->text().toStdString() << "\" at " << label->font().pointSize()
               << " pt runs out of " << label->width() << "x" << label->height();
    if (label->text() != text && label->toolTip() != Qt::convertFromPlainText(text))
        return testing::AssertionFailure() << '"' << label->text().toStdString() << "\" is not \""
                                           << text.toStdString() << "\", nor has it in its tooltip";
    return testing::AssertionSuccess();
}

// Whether each step of the night reads whole, on as many lines as it takes,
// inside the list's width.
testing::AssertionResult StepsReadWhole(QListWidget* list) {
    // The viewport's width is what remains beside the frame and a vertical scroll bar, so a step
    // hidden behind the scroll bar counts as cut.
    const int width = list->viewport()->width();
    // The item's text keeps the style's margin on each side.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // With a viewport 300 wide and a margin of 3, an item may run from 0 to 299 and its text has
    // 294 to wrap in. Since QRect::right() is the last pixel inside, right() equal to the width is
    // already one too many. An empty list passes, so callers check the number of steps first.
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        const QString text = list->item(row)->text();
        const QRect needed = list->fontMetrics().boundingRect(
            QRect(0, 0, item.width() - 2 * margin, 1 << 20), Qt::TextWordWrap, text);
        if (item.left() < 0 || item.right() >= width ||
            needed.width() > item.width() - 2 * margin || needed.height() > item.height())
            return testing::AssertionFailure()
                   << "step " << row + 1 << " (" << text.toStdString() << ") needs "
                   << needed.width() << "x" << needed.height() << " in " << item.width() << "x"
                   << item.height() << " of a list " << width << " wide";
    }
    return testing::AssertionSuccess();
}

// The widget must be inside the console. The result is in the console's coordinates, so the places
// of widgets from different panels can be compared with each other.
QRect PlaceOn(const QWidget* widget, const QWidget* console) {
    return {widget->mapTo(console, QPoint(0, 0)), widget->size()};
}

// Stands above LONG_LINES on purpose: objects at this level of one file are built in the order
// they are written, and LONG_LINES copies this one and the response below.
const QByteArray LONG_CATEGORY =
    "Musical Instruments of the Baroque, Classical and Romantic Periods in Europe";
const QByteArray LONG_RESPONSE =
    "A long response: the harpsichord, the clavichord, the fortepiano and the organ, each "
    "of them played with keys, and each heard in the churches, the courts and the concert "
    "halls of the century before the one in which the modern piano took their place";

// A night of names and texts as long as they come, and one as they mostly
// are: everything the console shows reads whole in its box, or is cut to
// fit there and reads whole in its tooltip.
struct LongTextsCase {
    // Only for the trace, so that a failure names the case it came from.
    const char* what;
    TeamNames names;
    // Replacements for the sample's lines, by number from 0. When empty, the sample is used as it
    // is, and the test then also expects the second heading in full.
    std::map<int, QByteArray> lines;
    // With the buzzers' panel along the bottom.
    bool bBuzzers = false;
};

const TeamNames LONG_NAMES = {"The Quizzly Bears of the Northern Hills",
                              "Smarty Pants United Football Club",
                              "Les Hiboux de la Rue Saint-Honore", "Wolves"};
const std::map<int, QByteArray> LONG_LINES = {
    {0, LONG_CATEGORY}, {1, "Musical Instruments"}, {4, LONG_RESPONSE}, {5, LONG_RESPONSE}};

TEST_F(HostConsoleTest, EveryTextReadsWholeInItsBox) {
    const LongTextsCase cases[] = {
        {"the sample board", {}, {}},
        {"short names", {"Owls", "Foxes", "Bears", "Wolves"}, {}},
        {"long names and texts", LONG_NAMES, LONG_LINES},
        {"long names and texts, with buzzers", LONG_NAMES, LONG_LINES, true},
    };
    for (const LongTextsCase& testCase : cases) {
        // The checks below run in callbacks and lambdas, where the line alone would not tell which
        // case failed.
        SCOPED_TRACE(testCase.what);
        CProjectorRoom room;
        // Declared before the board and so removed after it, since the file is deleted with this
        // object.
        CEditedBoard edited(testCase.lines);
        CBoardDlg board(room.m_room);
        board.m_strQuestionPath = edited.Path();
        room.m_night.SetTeamNames(testCase.names);
        // The console's buzzers panel reads the buzzers until it goes.
        std::unique_ptr<CGameBuzzers> buzzers;
        CHostConsole console(room.m_room);
        if (testCase.bBuzzers) {
            // Made only after the board, to which it refers. The panel has to be added before the
            // console is shown, so that the layout measured below already gives up the room along
            // the bottom.
            buzzers = std::make_unique<CGameBuzzers>(room.m_room, board);
            QString problem;
            ASSERT_TRUE(buzzers->Start(0, &problem)) << problem.toStdString();
            console.AddPanel(buzzers->MakeConsolePanel(&console));
        }
        const auto refreshed = [&console] {
            console.FlushRefresh();
            return &console;
        };
        // The heading is read from the night at each call and not kept, as it belongs to the board
        // in play. It is the full text, which Reads then compares with a label that may have been
        // shortened.
        const auto categoryOf = [&](int column) {
            return QString::fromUtf8(room.m_night.Board().categories[column]);
        };
        // Also read at each call: after the rename of team 3 further down, the same expression
        // gives the new name. Going through ShownName makes it work for the cases without names
        // too.
        const auto nameOf = [&](int team) {
            return QString::fromStdString(TeamNaming::ShownName(room.m_night.Names(), team));
        };
        WhenRunning([&] {
            console.ShowOn(Laptop());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&console));
            QCoreApplication::processEvents();
            refreshed();
            for (int column = 0; column < COLUMN_COUNT; ++column)
                EXPECT_TRUE(Reads(console.m_labelCategory[column], categoryOf(column))) << column;
            // "Instruments" whole, in its own type, wherever it is short enough.
            if (testCase.lines.empty()) {
                EXPECT_EQ(console.m_labelCategory[1]->text(), QStringLiteral("Instruments"));
            }
            for (int team = 0; team < TEAM_COUNT; ++team) {
                EXPECT_TRUE(Reads(console.m_labelTeam[team], nameOf(team))) << team;
                EXPECT_TRUE(Reads(console.m_labelScore[team], QStringLiteral("$0"))) << team;
            }
            EXPECT_TRUE(ShowsWhole(console.m_labelKeys));
            if (buzzers) {
                // The panel is made by the buzzers, so its label is found by its object name.
                // Nobody has joined, hence the first team's name followed by none.
                const auto* members = console.findChild<QLabel*>(QStringLiteral("BuzzMembers"));
                ASSERT_NE(members, nullptr);
                EXPECT_TRUE(ShowsWhole(members));
                EXPECT_TRUE(members->text().startsWith(nameOf(0) + ": none"));
            }
            const COnShown<CClueDlg> clueShown(
                [&](CClueDlg* clue) {
                    // Penalises all four teams, which gives the longest line of penalties with one
                    // for each: every name once, with -$100. Team 4 comes last, so its entry at
                    // the end shows that the line is complete.
                    for (Qt::Key key : {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R})
                        ReleaseKey(&console, key);
                    refreshed();
                    EXPECT_TRUE(Reads(console.m_labelClueTitle, categoryOf(0) + "  $100"));
                    // The clue and the response whole, never cut: the host reads
                    // them out.
                    EXPECT_TRUE(ShowsWhole(console.m_labelClue));
                    EXPECT_EQ(console.m_labelClue->text(),
                              QString::fromUtf8(room.m_night.Board().clues[0]));
                    EXPECT_TRUE(ShowsWhole(console.m_labelResponse));
                    EXPECT_EQ(console.m_labelResponse->text(),
                              QString::fromUtf8(room.m_night.Board().responses[0]));
                    // The response in room for all of its lines, between its
                    // mark and the countdown.
                    const QRect mark = PlaceOn(console.m_labelResponseState, &console);
                    const QRect response = PlaceOn(console.m_labelResponse, &console);
                    // QRect::bottom() is the last row inside: a mark at 300 that is 20 high ends
                    // at 319, and the response may start there or lower. The next two checks do
                    // the same for the clue above the mark and the countdown below the response.
                    EXPECT_GE(response.top(), mark.bottom());
                    EXPECT_LE(PlaceOn(console.m_labelClue, &console).bottom(), mark.top());
                    EXPECT_LE(response.bottom(), PlaceOn(console.m_labelCountdown, &console).top());
                    EXPECT_TRUE(ShowsWhole(console.m_labelPenalties));
                    EXPECT_TRUE(console.m_labelPenalties->text().endsWith(nameOf(3) + " -$100"))
                        << console.m_labelPenalties->text().toStdString();
                    EXPECT_TRUE(ShowsWhole(console.m_labelKeys));
                    // An earlier penalty does not bar Team 1 from the award. Its line in the
                    // countdown holds the whole name, so the long names are tried in that box as
                    // well.
                    ReleaseKey(&console, Qt::Key_1);
                    refreshed();
                    EXPECT_TRUE(Reads(console.m_labelCountdown, "15  " + nameOf(0) + " answered"));
                    EXPECT_TRUE(ShowsWhole(console.m_labelKeys));
                    PressKey(clue, Qt::Key_Return);
                },
                "the clue");
            Click(console.m_btnCell[0]);
            // The amount is added to what the team has: -$100 from the clue and $123400 make the
            // $123300 checked below.
            room.m_night.ChangeScore(2, 123400);
            room.m_night.RenameTeam(3, "A Team Renamed As Long As A Name May Be");
            refreshed();
            // The clue, the changed score and the rename, one step each. This also makes sure that
            // the check of the steps below does not pass on an empty list.
            ASSERT_EQ(console.m_listHistory->count(), 3);
            // The list may lay out its lines a little later, so the check is repeated until it
            // passes. It is called once more after a failure only to get the message.
            EXPECT_TRUE(Eventually([&] { return StepsReadWhole(console.m_listHistory); }))
                << StepsReadWhole(console.m_listHistory).message();
            EXPECT_TRUE(Reads(console.m_labelScore[2], QStringLiteral("$123300")));
            EXPECT_TRUE(Reads(console.m_labelTeam[3], nameOf(3)));
            const COnShown<CResultDlg> resultShown(
                [&](CResultDlg* result) {
                    refreshed();
                    EXPECT_TRUE(Reads(console.m_labelResult, result->m_strResult));
                    EXPECT_TRUE(ShowsWhole(console.m_labelFinalScores));
                    // Team 3 has by far the highest score, so the final scores have to begin with
                    // its name.
                    EXPECT_TRUE(console.m_labelFinalScores->text().startsWith(nameOf(2)));
                    EXPECT_TRUE(ShowsWhole(console.m_labelKeys));
                    PressKey(result, Qt::Key_Escape);
                },
                "the result");
            ReleaseKey(&console, Qt::Key_X);
        });
        RunPage(board);
    }
}

// Where the board's columns and the teams' boxes stand.
QList<QRect> ColumnsOf(const CHostConsole& console) {
    // The categories come first, then the cells, then each team's name and score in turn. The test
    // below relies on the first COLUMN_COUNT entries being the categories.
    QList<QRect> places;
    for (const QLabel* category : console.m_labelCategory)
        places << PlaceOn(category, &console);
    for (const QPushButton* cell : console.m_btnCell)
        places << PlaceOn(cell, &console);
    for (int team = 0; team < TEAM_COUNT; ++team)
        places << PlaceOn(console.m_labelTeam[team], &console)
               << PlaceOn(console.m_labelScore[team], &console);
    return places;
}

TEST_F(HostConsoleTest, TheColumnsKeepTheirWidthAsCellsArePlayedAndScoresAndNamesGrow) {
    Play([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_console));
        QCoreApplication::processEvents();
        m_console.FlushRefresh();
        // Taken while all cells show their values and all teams have short names and $0. At the
        // end everything must still be in these places.
        const QList<QRect> before = ColumnsOf(m_console);
        // Side by side, and apart.
        for (int column = 1; column < COLUMN_COUNT; ++column)
            EXPECT_LT(before[column - 1].right(), before[column].left()) << column;
        // One cell in each of the first three columns, worth $100, $400 and $300. Each one changes
        // its text to "played", and the scores of Teams 1 and 2 change with it, which would show
        // in a column that took its width from its content.
        for (const int cell : {0, 7, 10}) {
            WhenModal<CClueDlg>([&](CClueDlg* clue) {
                ReleaseKey(clue, Qt::Key_Q);
                ReleaseKey(clue, Qt::Key_2);
                PressKey(clue, Qt::Key_Return);
            });
            ClickConsoleCell(cell);
        }
        // A large negative amount and two long names, set after the cells, so that the teams'
        // boxes are tried with much wider texts than they were laid out with.
        m_night.ChangeScore(2, -1234500);
        m_night.RenameTeam(0, "The Quizzly Bears of the Northern Hills");
        m_night.RenameTeam(1, "Smarty Pants United Football Club");
        m_console.FlushRefresh();
        EXPECT_EQ(m_console.m_btnCell[7]->text(), QStringLiteral("played"));
        EXPECT_EQ(ColumnsOf(m_console), before);
        PressKey(&m_board, Qt::Key_Escape);
    });
}

// A night kept from an earlier run, of a clue that Team 2 won with Team 1
// penalised and one that nobody won, taken up again with the console on.
class CResumedNight : public CProjectorRoom, public IGameNightObserver {
public:
    // Writes the kept night to disk as an earlier run would have left it: a copy of the board, its
    // path and hash, and two steps with their tally. It has to be complete before a CGameApp looks
    // into the folder.
    CResumedNight() {
        QFile::copy(SAMPLE_BOARD, Board());
        const std::string path = QFileInfo(Board()).absoluteFilePath().toStdString();
        SavedNight night;
        night.boardPath = path;
        // The hash is taken of the copy, the same file that the path names. HashOfFile may give no
        // value, and the star needs one, so the copy has to be there first.
        night.boardHash = *CNightStore::HashOfFile(path);
        night.savedAt = 1766178840;
        NightStep won;
        won.cell = 0;
        won.value = CellValue(0);
        // Counts from 0, so this is Team 2. The penalties are numbers of wrong answers and not
        // money: 1 for Team 1, on a cell worth $100, makes -$100.
        won.awardedTeam = 1;
        won.penalties = {1, 0, 0, 0};
        // Names no team, so the cell counts as played and won by nobody. Column 1, row 1 is the
        // Instruments cell worth $200.
        NightStep nobody;
        nobody.cell = CellOf(1, 1);
        nobody.value = CellValue(nobody.cell);
        // Each step is both kept and applied, in order, so the tally saved with the night agrees
        // with its steps.
        for (const NightStep& step : {won, nobody}) {
            night.steps.push_back(step);
            NightSteps::Apply(step, night.tally);
        }
        // Save answers with a text, which is empty when there is nothing to report. An EXPECT, as
        // ASSERT cannot be used in a constructor.
        EXPECT_EQ(CNightStore(StateFolder()).Save(night), "");
        m_night.AddObserver(this);
    }
    // Taken off the list here, while the night in the base class still exists and before this
    // object is gone, so that the night is not left calling an observer that no longer exists.
    ~CResumedNight() override { m_night.RemoveObserver(this); }

    QString Board() const { return m_folder.filePath(QStringLiteral("capitals.qzm")); }
    std::string StateFolder() const {
        return m_folder.filePath(QStringLiteral("state")).toStdString();
    }
    static CHostConsole* Console() {
        // The app makes the console itself and the test holds no pointer to it, so it is looked
        // for among the application's top-level windows. The result is null as long as there is
        // none.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* console = qobject_cast<CHostConsole*>(top); console != nullptr)
                return console;
        }
        return nullptr;
    }

    // The console's steps as it shows them the moment the kept night is
    // back, and whether the board was up by then.
    QStringList m_stepsOnResume;
    bool m_bBoardUpOnResume = false;

private:
    // Keeps only the first change that finds a console with steps. Later ones, such as those after
    // the board is up, would overwrite the moment that is of interest. If the list is still empty,
    // the next change tries again.
    void OnHistoryChanged() override {
        CHostConsole* console = Console();
        if (console == nullptr || !m_stepsOnResume.isEmpty())
            return;
        // Refreshes the console there and then, within the night's own notice, so that the steps
        // read below are those of this moment.
        console->Refresh();
        for (int row = 0; row < console->m_listHistory->count(); ++row)
            m_stepsOnResume << console->m_listHistory->item(row)->text();
        // A page on show at this moment would mean that the steps were named only after the board
        // had come up, which is what the test rules out.
        m_bBoardUpOnResume = m_room.Events().Showing() != nullptr;
    }

    QTemporaryDir m_folder;
};

const QStringList SAMPLE_CATEGORIES{"Capitals", "Instruments", "Rivers", "Planets"};

QStringList HeadingsOf(CHostConsole* console) {
    QStringList headings;
    // Brings the console up to date first, so the headings are those for the page on show now and
    // not for the one before.
    console->FlushRefresh();
    for (const QLabel* category : console->m_labelCategory)
        headings << category->text();
    return headings;
}

// Resumed with and without buzzers: with them, the join screen comes up
// before the board, and the console over it has the board's headings.
TEST(HostConsoleResumeTest, AKeptNightsStepsNameTheirCategoriesBeforeTheBoardIsUp) {
    for (const bool bBuzzers : {false, true}) {
        SCOPED_TRACE(bBuzzers ? "with buzzers" : "without buzzers");
        CResumedNight resumed;
        // Declared after the resumed night and so destroyed before it, as it refers to that
        // object's room. The setters below all come before InitInstance, which runs the night from
        // start to end.
        CGameApp app(resumed.m_room);
        app.SetQuestionFile(resumed.Board());
        app.SetNightFolder(resumed.StateFolder());
        app.SetConsoleScreen(Laptop());
        if (bBuzzers)
            app.SetBuzzerPort(0);
        // Filled inside InitInstance, while the question is open, and compared after it. It stays
        // empty if the question is not asked, and the comparison then fails.
        QStringList headingsAtTheQuestion;
        // Answers the question whether to take the kept night up again. The headings are read
        // before the click, while the night has not yet been resumed.
        WhenModal<QMessageBox>([&](QMessageBox* question) {
            CHostConsole* console = CResumedNight::Console();
            ASSERT_NE(console, nullptr);
            headingsAtTheQuestion = HeadingsOf(console);
            question->button(QMessageBox::Yes)->click();
        });
        QStringList headingsAtTheJoinScreen;
        if (bBuzzers) {
            // Registered only with buzzers, as the join screen does not come up without them.
            // Return leaves it and lets the board come up.
            WhenModal<CJoinDlg>([&](CJoinDlg* join) {
                CHostConsole* console = CResumedNight::Console();
                ASSERT_NE(console, nullptr);
                EXPECT_TRUE(console->isVisible());
                headingsAtTheJoinScreen = HeadingsOf(console);
                console->FlushRefresh();
                EXPECT_TRUE(console->m_labelKeys->text().contains("Escape: end the game"))
                    << console->m_labelKeys->text().toStdString();
                PressKey(join, Qt::Key_Return);
            });
        }
        // Ends the board as soon as it is up, so that InitInstance can return. All the handlers
        // have to be in place before that call.
        WhenModal<CBoardDlg>([](CBoardDlg* board) { PressKey(board, Qt::Key_Escape); });
        app.InitInstance();
        EXPECT_EQ(headingsAtTheQuestion, SAMPLE_CATEGORIES);
        if (bBuzzers) {
            EXPECT_EQ(headingsAtTheJoinScreen, SAMPLE_CATEGORIES);
        }
        // Set when the steps were read, so together with the texts below it shows that the
        // headings were known to the console before any page was on show.
        EXPECT_FALSE(resumed.m_bBoardUpOnResume);
        // The first step moves $100 from one side to the other: Team 2 has $100 and Team 1 -$100.
        // The second was won by nobody and had no penalties, so the scores after it are the same.
        EXPECT_EQ(resumed.m_stepsOnResume,
                  (QStringList{"1. Capitals $100: Team 2 won $100; Team 1 -$100. Scores: Team 1 "
                               "-$100, Team 2 $100, Team 3 $0, Team 4 $0",
                               "2. Instruments $200: nobody won. Scores: Team 1 -$100, Team 2 "
                               "$100, Team 3 $0, Team 4 $0"}));
    }
}

} // namespace
