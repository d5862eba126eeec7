/*
 * Runs the board as a page and plays it with keys and clicks, checking its layout, colours, scores
 * and sounds. Each test hands WhenRunning a script that acts while RunPage has the board up; the
 * script, or the game's own end, must close the board for RunPage to return. A click on a cell
 * returns only when the clue it opened is closed, so whatever answers that clue or a result is set
 * up before the click. The board, the night's scores and the recorded cues belong to one test room
 * and are compared with each other.
 */
#include "BoardDlg.h"
#include "CellButton.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "Colors.h"
#include "ResultDlg.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>

namespace {

using namespace ScreenTest;

// The category names and clue texts expected below are those of this file, so a change to it must
// be followed here.
const QString SAMPLE_BOARD = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");

class BoardDlgTest : public testing::Test, protected CTestRoom {
protected:
    // The board gets its questions by path; a test may still replace the path before RunPage, as
    // the one that deletes its file does.
    BoardDlgTest() { m_board.m_strQuestionPath = SAMPLE_BOARD; }

    // Closes the next clue screen: releases the given keys on it, then Enter.
    void AnswerNextClue(std::vector<Qt::Key> keys) {
        // Call this before the click that opens the clue. The keys are captured by copy because
        // the function has returned by the time the clue shows. The clue's text is noted first, so
        // m_seenClues lists the clues in the order they were opened.
        WhenModal<CClueDlg>([this, keys](CClueDlg* clue) {
            m_seenClues << clue->m_editClue->Text();
            for (Qt::Key key : keys)
                ReleaseKey(clue, key);
            PressKey(clue, Qt::Key_Return);
        });
    }

    // Clicks the cell and plays what it opens through.
    void ClickCell(int cell) { Click(m_board.m_btnCell[cell]); }

    // Closes the next result screen with Enter, noting its text.
    void CloseNextResult() {
        // Like AnswerNextClue, it must be set up before the step that leads to the result, and it
        // serves one result only.
        WhenModal<CResultDlg>([this](CResultDlg* result) {
            m_strResult = result->m_strResult;
            PressKey(result, Qt::Key_Return);
        });
    }

    // Members are built after base classes, so m_room of CTestRoom exists when the board takes it,
    // and the board is destroyed before the room.
    CBoardDlg m_board{m_room};
    QStringList m_seenClues;
    QString m_strResult;
};

TEST_F(BoardDlgTest, LaysItselfOutFromTheScreenWidth) {
    const int width = ScreenSize().width();
    // Five equal columns, four of categories and one of scores. The division drops the remainder:
    // at 1024 a column is 204 wide and 4 pixels stay free at the right.
    const int a = width / 5;
    WhenRunning([&] {
        EXPECT_EQ(m_board.geometry(), QRect(QPoint(0, 0), ScreenSize()));
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(m_board.m_editCategory[column]->geometry(), QRect(column * a, 25, a, 75));
            for (int row = 0; row < 4; ++row) {
                // The 150-pixel cell is centred in its column; rows start below the headers, at
                // 100, and follow without a gap.
                const QRect expected(column * a + (a - 150) / 2, 100 + 150 * row, 150, 150);
                // Cells are numbered down the columns, so cell 6 is column 1, row 2.
                EXPECT_EQ(m_board.m_btnCell[4 * column + row]->geometry(), expected);
            }
        }
        for (int team = 0; team < 4; ++team)
            EXPECT_EQ(m_board.m_editScore[team]->geometry(),
                      QRect(4 * a, 100 + 150 * team, a, 150));
        // Spot checks of the arithmetic on the widths we are registered with.
        if (width == 1024) {
            // Cell 4 tops column 1: 204 + (204 - 150) / 2 = 231.
            EXPECT_EQ(m_board.m_btnCell[4]->x(), 231);
            EXPECT_EQ(m_board.m_editScore[0]->x(), 816);
        } else if (width == 1280) {
            // Cell 15 is column 3, row 3: x is 3 * 256 + (256 - 150) / 2 = 821 and y is 100 + 3 *
            // 150 = 550.
            EXPECT_EQ(m_board.m_btnCell[15]->geometry(), QRect(821, 550, 150, 150));
            EXPECT_EQ(m_board.m_editScore[3]->geometry(), QRect(1024, 550, 256, 150));
        }
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

TEST_F(BoardDlgTest, ShowsHeadersCellsAndCaptionsInItsColours) {
    WhenRunning([&] {
        EXPECT_EQ(m_board.m_editCategory[0]->Text(), QStringLiteral("Capitals"));
        EXPECT_EQ(m_board.m_editCategory[3]->Text(), QStringLiteral("Planets"));
        for (int team = 0; team < 4; ++team)
            EXPECT_EQ(m_board.m_editScore[team]->Text(),
                      QStringLiteral("Team %1\r\n$0").arg(team + 1));
        const QImage image = m_board.grab().toImage();
        const QColor cellBlue(0, 0, 255);
        EXPECT_EQ(image.pixelColor(0, 0).rgb(), BACKGROUND_BLUE.rgb());
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1).rgb(),
                  BACKGROUND_BLUE.rgb());
        for (int cell = 1; cell < 16; ++cell) {
            // On a low screen the bottom rows are cut off, as the layout ignores the height.
            const QRect area = m_board.m_btnCell[cell]->geometry().intersected(image.rect());
            // Blue must fill more than half of what is visible, over 11250 of a whole cell's 22500
            // pixels. A cell wholly off the image would compare 0 with 0 and fail, so the screen
            // must be higher than 550, where the last row starts.
            EXPECT_GT(CountColour(image, area, cellBlue), area.width() * area.height() / 2) << cell;
            // The amount in yellow is looked for on whole cells only, as a cut one may have lost
            // it.
            if (area.height() == 150) {
                EXPECT_GT(CountColour(image, area, TEXT_YELLOW), 300) << cell;
            }
            // Compares addresses, not pixels: the cells of a row share one image, and cell % 4 is
            // the row.
            EXPECT_EQ(m_board.m_btnCell[cell]->Image(), &m_board.m_bmpRow[cell % 4]);
        }
        EXPECT_GT(CountColour(image, m_board.m_editScore[0]->geometry(), TEXT_YELLOW), 100);
        EXPECT_GT(CountColour(image, m_board.m_editCategory[1]->geometry(), TEXT_YELLOW), 100);
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
    // The whole list is compared, so neither showing the board nor leaving it with Escape may add
    // a cue.
    EXPECT_EQ(m_cues.m_cues, std::vector<SoundCue>{SoundCue::BoardOpening});
}

// The cells are found by object name, which is their id in decimal. No page is run, so the names
// must be set when the board is constructed.
TEST_F(BoardDlgTest, CellIdsFollowTheirIndex) {
    for (int cell = 0; cell < 16; ++cell) {
        auto* found = m_board.findChild<CCellButton*>(QString::number(CellButtonId(cell)));
        EXPECT_EQ(found, m_board.m_btnCell[cell]);
    }
    EXPECT_NE(m_board.findChild<CColorEdit*>(QStringLiteral("1030")), nullptr);
}

TEST_F(BoardDlgTest, PlayingACellBlanksItAndAddsTheAward) {
    WhenRunning([&] {
        // Q takes the clue's value from team 1 and 2 gives it to team 2, hence -300 and 300 below.
        AnswerNextClue({Qt::Key_Q, Qt::Key_2});
        ClickCell(6); // Instruments, $300
        EXPECT_EQ(m_seenClues, QStringList{QStringLiteral("It records earthquakes")});
        EXPECT_EQ(m_board.m_btnCell[6]->Image(), &m_board.m_bmpPlayed);
        // Played() is indexed by column, then row: cell 6 = 4 * 1 + 2.
        EXPECT_EQ(m_night.Played()[1][2], 1);
        EXPECT_EQ(m_night.Scores(), (TeamScores{-300, 300, 0, 0}));
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Team 1\r\n-$300"));
        EXPECT_EQ(m_board.m_editScore[1]->Text(), QStringLiteral("Team 2\r\n$300"));
        const QImage image = m_board.grab().toImage();
        // The inset of 8 pixels leaves the cell's edge out of the count.
        EXPECT_EQ(CountColour(image, m_board.m_btnCell[6]->geometry().adjusted(8, 8, -8, -8),
                              TEXT_YELLOW),
                  0);

        // A played cell does nothing at all.
        const auto cuesBefore = m_cues.m_cues.size();
        // No answer is set up for this click, as no clue may open; the count of clues seen stays
        // at 1.
        ClickCell(6);
        EXPECT_EQ(m_seenClues.size(), 1);
        EXPECT_EQ(m_cues.m_cues.size(), cuesBefore);
        EXPECT_EQ(m_night.Scores(), (TeamScores{-300, 300, 0, 0}));
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

// Enter with no award key closes the clue: the cell counts as played though no score moves.
TEST_F(BoardDlgTest, ClueWithoutAwardStillBlanksTheCell) {
    WhenRunning([&] {
        AnswerNextClue({});
        ClickCell(0);
        EXPECT_EQ(m_board.m_btnCell[0]->Image(), &m_board.m_bmpPlayed);
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 0, 0}));
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

TEST_F(BoardDlgTest, SixteenthCellEndsTheGameThroughTheResultScreen) {
    // Noted inside the script, just after the last click, to show that the board goes down with
    // the result and not merely by the time RunPage returns.
    bool bBoardStillUp = false;
    WhenRunning([&] {
        for (int cell = 0; cell < 15; ++cell) {
            AnswerNextClue({Qt::Key_3});
            ClickCell(cell);
        }
        // The four columns hold 4 * (100 + 200 + 300 + 400) = 4000, less the 400 of cell 15, which
        // is still to play.
        EXPECT_EQ(m_night.Scores()[2], 4000 - 400);
        // Set up before the click on cell 15, since that one click leads through the clue and on
        // to the result.
        CloseNextResult();
        AnswerNextClue({Qt::Key_1});
        ClickCell(15);
        bBoardStillUp = m_board.isVisible();
    });
    RunPage(m_board);
    EXPECT_EQ(m_seenClues.size(), 16);
    EXPECT_EQ(m_strResult, QStringLiteral("Team 3 Wins!"));
    EXPECT_EQ(m_board.m_btnCell[15]->Image(), &m_board.m_bmpPlayed);
    // The last award must reach the board too, although the game ends with it.
    EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Team 1\r\n$400"));
    EXPECT_FALSE(bBoardStillUp);
    EXPECT_EQ(m_cues.Count(SoundCue::Result), 1);
}

TEST_F(BoardDlgTest, XKeyEndsTheGameAtAnyTimeWithOrWithoutShift) {
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        // X ends the game, so each pass takes a fresh room and board; only m_strResult of the
        // fixture is used.
        CTestRoom room;
        CBoardDlg board(room.m_room);
        board.m_strQuestionPath = SAMPLE_BOARD;
        WhenRunning([&] {
            CloseNextResult();
            TypeKey(&board, Qt::Key_X, modifiers);
        });
        // Cleared so that the second pass cannot succeed on the text of the first.
        m_strResult.clear();
        RunPage(board);
        // No clue was played, so all four teams stand at 0.
        EXPECT_EQ(m_strResult, QStringLiteral("Teams 1,2,3 and 4 Tie!"));
        EXPECT_FALSE(board.isVisible());
    }
}

// Unlike X, Escape skips the result, which the missing Result cue shows.
TEST_F(BoardDlgTest, EscapeEndsTheBoardWithoutResult) {
    WhenRunning([&] { PressKey(&m_board, Qt::Key_Escape); });
    RunPage(m_board);
    EXPECT_EQ(m_cues.Count(SoundCue::Result), 0);
}

TEST_F(BoardDlgTest, SpaceAndEnterOpenTheFocusedCell) {
    WhenRunning([&] {
        AnswerNextClue({});
        m_board.m_btnCell[0]->setFocus();
        TypeKey(&m_board, Qt::Key_Space);
        // An answer closes one clue only, so the second clue needs its own.
        AnswerNextClue({});
        m_board.m_btnCell[1]->setFocus();
        PressKey(&m_board, Qt::Key_Return);
        EXPECT_EQ(m_seenClues, (QStringList{QStringLiteral("It stands on the Seine"),
                                            QStringLiteral("The Tiber flows through it")}));
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

// The X goes to the clue screen, which must not pass it on to the board; Enter then closes the
// clue as usual.
TEST_F(BoardDlgTest, XDoesNothingWhileAClueIsOpen) {
    WhenRunning([&] {
        AnswerNextClue({Qt::Key_X});
        ClickCell(2);
        EXPECT_TRUE(m_board.isVisible());
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
    EXPECT_EQ(m_cues.Count(SoundCue::Result), 0);
    EXPECT_EQ(m_seenClues.size(), 1);
}

TEST_F(BoardDlgTest, ShowingAgainKeepsPlayedCellsAndReadsNothing) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("board.qzm"));
    ASSERT_TRUE(QFile::copy(SAMPLE_BOARD, copy));
    m_board.m_strQuestionPath = copy;
    WhenRunning([&] {
        AnswerNextClue({});
        ClickCell(9);
        // Removed once the board is up, so reading the file again on the next show would fail.
        QFile::remove(copy);
        // As after a minimise and restore.
        m_board.hide();
        m_board.show();
        // Lets the events of the hide and show reach the board before it is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(m_board.m_btnCell[9]->Image(), &m_board.m_bmpPlayed);
        EXPECT_EQ(m_night.Played()[2][1], 1);
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

// Counts the paints a widget gets.

// The award's jingle holds the clue screen: the response it reveals reaches
// the room when the jingle has ended, though the event loop runs on, and
// the award reaches the score when the host closes the clue.
TEST_F(BoardDlgTest, AnAwardShowsTheResponseAfterItsJingleAndTheScoreAfterEnter) {
    WhenRunning([&] {
        WhenModal<CClueDlg>([&](CClueDlg* clue) {
            // Counts from before the award, so a paint during the jingle cannot be missed.
            CPaintCounter responsePaints(clue->m_editResponse);
            // Must be set before the award key, as that key plays the jingle that is to be held.
            m_cues.m_bHold = true;
            ReleaseKey(clue, Qt::Key_1);
            EXPECT_EQ(m_cues.Count(SoundCue::RightAnswer), 1);
            ASSERT_TRUE(m_cues.IsHolding());
            // Runs the event loop for a while, so a paint already queued would be carried out and
            // counted.
            QTest::qWait(200);
            // The room holds still while the jingle plays.
            EXPECT_FALSE(clue->m_editResponse->isVisible());
            EXPECT_EQ(responsePaints.m_nPaints, 0);
            m_cues.m_bHold = false;
            m_cues.EndHeldSounds();
            EXPECT_TRUE(clue->m_editResponse->isVisible());
            // The response is visible as soon as the sound ends, but its paint comes through the
            // event loop and has to be waited for.
            EXPECT_TRUE(QTest::qWaitFor([&] { return responsePaints.m_nPaints > 0; }, 5000));
            const QImage room = clue->grab().toImage();
            EXPECT_GT(CountColour(room, clue->m_editResponse->geometry(), TEXT_YELLOW), 100);
            // Not before Enter: the award is added when the clue closes.
            EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Team 1\r\n$0"));
            PressKey(clue, Qt::Key_Return);
        });
        // Cell 4 is row 0 of column 1. The click returns after the clue has closed, so the
        // lambda's references stay valid.
        ClickCell(4); // Instruments, $100
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Team 1\r\n$100"));
        const QImage board = m_board.grab().toImage();
        EXPECT_GT(CountColour(board, m_board.m_editScore[0]->geometry(), TEXT_YELLOW), 100);
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

// The board says so and ends, and the game with it, as when the host quits.
TEST(BoardDlgLoad, AQuestionFileThatCannotBeReadEndsTheBoard) {
    // Two ways to fail: a path that does not exist, and one that does but is a directory.
    const QString unreadable[] = {QStringLiteral("/nonexistent/board.qzm"),
                                  QStringLiteral(QUIZMORA_SOURCE_DIR "/questions")};
    for (const QString& path : unreadable) {
        SCOPED_TRACE(path.toStdString());
        CTestRoom room;
        // Must be there before RunPage, as the error box opens inside it and waits for an answer.
        CMessageBoxAnswerer answerer;
        CBoardDlg board(room.m_room);
        board.m_strQuestionPath = path;
        // No script runs here, so the board has to close itself for RunPage to return.
        EXPECT_EQ(RunPage(board), QDialog::Rejected);
        EXPECT_EQ(answerer.m_answered,
                  QStringList{QStringLiteral("Error|Unable to load file|none|buttons=1")});
        EXPECT_FALSE(board.isVisible());
        EXPECT_EQ(room.m_cues.Count(SoundCue::Result), 0);
    }
}

} // namespace
