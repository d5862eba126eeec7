/*
 * Takes back and repeats steps of the night from the board and from the result screen, and checks
 * that scores, cells and texts follow. Clues are mostly played straight on the night, which the
 * board shows at once, so only the keys under test go through the screens. Dialogs are handled by
 * COnShown objects, made before the key or click that opens the dialog and kept alive until it is
 * done. As the board keeps running until it is closed, each script ends by leaving it, with Escape
 * or through a result.
 */
#include "BoardDlg.h"
#include "CellButton.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "GameNight.h"
#include "ResultDlg.h"
#include "ScoresDlg.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSpinBox>

namespace {

using namespace ScreenTest;

const QString SAMPLE_BOARD = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");

class BoardUndoTest : public testing::Test, protected CTestRoom {
protected:
    BoardUndoTest() { m_board.m_strQuestionPath = SAMPLE_BOARD; }

    // A clue of the cell played on the night itself, as the clue screen would.
    void PlayOnTheNight(int cell, int awarded, int penalised) {
        // Teams count from 0 here and from 1 on the screen: PlayOnTheNight(2, 1, 0) plays the $300
        // cell, taking 300 from Team 1 and giving it to Team 2. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(m_night.OpenClue(cell));
        m_night.Penalise(penalised);
        m_night.Award(awarded);
        m_night.CloseClue();
    }

    // Declared in the derived class, so the room it refers to is built first and outlives it.
    CBoardDlg m_board{m_room};
};

TEST_F(BoardUndoTest, CtrlZTakesTheClueBackSilentlyAndCtrlShiftZDoesItAgain) {
    WhenRunning([&] {
        PlayOnTheNight(2, 1, 0);
        ASSERT_EQ(m_board.m_btnCell[2]->Image(), &m_board.m_bmpPlayed);
        // Counted after the clue is played, so that only cues of the undo and redo would change
        // it.
        const std::size_t cues = m_cues.m_cues.size();
        TypeKey(&m_board, Qt::Key_Z, Qt::ControlModifier);
        // The penalty and the award of a clue go back together, with one Ctrl+Z.
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 0, 0}));
        EXPECT_NE(m_board.m_btnCell[2]->Image(), &m_board.m_bmpPlayed);
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Team 1\r\n$0"));
        EXPECT_EQ(m_board.m_editScore[1]->Text(), QStringLiteral("Team 2\r\n$0"));
        // The redo brings back everything the clue did: both scores, the blank cell and the texts.
        TypeKey(&m_board, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(m_night.Scores(), (TeamScores{-300, 300, 0, 0}));
        EXPECT_EQ(m_board.m_btnCell[2]->Image(), &m_board.m_bmpPlayed);
        EXPECT_EQ(m_board.m_editScore[1]->Text(), QStringLiteral("Team 2\r\n$300"));
        EXPECT_EQ(m_cues.m_cues.size(), cues) << "a sound for an undo";
        // A plain Z is no undo.
        TypeKey(&m_board, Qt::Key_Z);
        EXPECT_EQ(m_night.Scores(), (TeamScores{-300, 300, 0, 0}));
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

TEST_F(BoardUndoTest, SOpensTheScoresDialogAndItsChangesAreStepsToTakeBack) {
    WhenRunning([&] {
        // The object needs a name: a temporary would be gone before the S key below opens the
        // dialog.
        const COnShown<CScoresDlg> dialogShown(
            [&](CScoresDlg* dialog) {
                QSpinBox* third = dialog->m_spinScore[2];
                third->setFocus();
                // One Up moves the score by 100, as the check after the dialog shows.
                QTest::keyClick(third, Qt::Key_Up);
                // Entered after the score, yet it becomes the earlier step: the order of the steps
                // does not follow the order of typing.
                dialog->m_editName[0]->setText(QStringLiteral("Owls"));
                QTest::keyClick(third, Qt::Key_Return);
            },
            "the scores dialog");
        TypeKey(&m_board, Qt::Key_S);
        // Waits for the score instead of taking it as set when the key returns; with a failure
        // here the checks below would mean nothing.
        ASSERT_TRUE(Eventually([&] { return m_night.Score(2) == 100; }, 5000));
        EXPECT_EQ(m_board.m_editScore[2]->Text(), QStringLiteral("Team 3\r\n$100"));
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Owls\r\n$0"));
        // Team 1's new name went in before team 3's score: the score comes
        // off first.
        TypeKey(&m_board, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(m_night.Score(2), 0);
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Owls\r\n$0"));
        // Name and score are separate steps, so the name needs a second Ctrl+Z.
        TypeKey(&m_board, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Team 1\r\n$0"));
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

// With no console the scores dialog shows on the room's screen, centred.
TEST_F(BoardUndoTest, WithoutAConsoleTheScoresDialogIsCentredOnTheRoomsScreen) {
    WhenRunning([&] {
        const COnShown<CScoresDlg> dialogShown(
            [&](CScoresDlg* dialog) {
                const QRect room = m_board.geometry();
                EXPECT_EQ(dialog->screen(), m_board.screen());
                // Centres are whole pixels, so an odd and an even width can differ by one though
                // the dialog is centred.
                EXPECT_LE(std::abs(dialog->geometry().center().x() - room.center().x()), 1);
                EXPECT_LE(std::abs(dialog->geometry().center().y() - room.center().y()), 1);
                QTest::keyClick(dialog->m_spinScore[0], Qt::Key_Escape);
            },
            "the scores dialog");
        TypeKey(&m_board, Qt::Key_S);
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

TEST_F(BoardUndoTest, EscapeInTheScoresDialogDropsItsChanges) {
    WhenRunning([&] {
        const COnShown<CScoresDlg> dialogShown(
            [&](CScoresDlg* dialog) {
                // Raises the score in the dialog only; Escape must keep it from reaching the
                // night.
                QTest::keyClick(dialog->m_spinScore[0], Qt::Key_Up);
                QTest::keyClick(dialog->m_spinScore[0], Qt::Key_Escape);
            },
            "the scores dialog");
        TypeKey(&m_board, Qt::Key_S);
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 0, 0}));
        // A change that was dropped leaves no step at all, not one that could be done again.
        EXPECT_TRUE(m_night.History().Steps().empty());
        EXPECT_TRUE(m_board.isVisible()) << "Escape in the dialog is not the board's";
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
}

// Ctrl+Z on the result stops its sound and goes back to the board with the
// last step taken back, and the night goes on; a result reached again is
// made anew, and with no step left Ctrl+Z does nothing there.
TEST_F(BoardUndoTest, CtrlZOnTheResultGoesBackToTheBoardWithTheLastStepTakenBack) {
    WhenRunning([&] {
        PlayOnTheNight(2, 1, 0);
        {
            // The inner block ends this handler before the second one is made, so the next result
            // is met by againShown alone.
            const COnShown<CResultDlg> resultShown(
                [&](CResultDlg* result) {
                    EXPECT_EQ(result->m_strResult, QStringLiteral("Team 2 Wins!"));
                    TypeKey(result, Qt::Key_Z, Qt::ControlModifier);
                    EXPECT_FALSE(result->isVisible()) << "Ctrl+Z did not leave the result";
                },
                "the result");
            // X works on its release. The call comes back once the result is left, so the checks
            // below see the board after the undo.
            ReleaseKey(&m_board, Qt::Key_X);
        }
        EXPECT_EQ(m_cues.m_nStops, 1) << "the result's sound plays on";
        EXPECT_TRUE(m_board.isVisible());
        // The night itself must be back at its board phase, or the clue opened below would be
        // refused.
        EXPECT_EQ(m_night.Phase(), NightPhase::Board);
        EXPECT_FALSE(m_night.Ended());
        EXPECT_FALSE(m_night.IsCellPlayed(2));
        EXPECT_EQ(m_board.m_editScore[1]->Text(), QStringLiteral("Team 2\r\n$0"));
        // The night goes on: a clue opens, and the result comes again.
        EXPECT_TRUE(m_night.OpenClue(5));
        m_night.CloseClue();
        // Takes back the clue just played. With clue 2 already undone no step is left, which is
        // the state the second result needs.
        ASSERT_TRUE(m_night.Undo());
        const COnShown<CResultDlg> againShown(
            [&](CResultDlg* result) {
                EXPECT_EQ(result->m_strResult, QStringLiteral("Teams 1,2,3 and 4 Tie!"));
                TypeKey(result, Qt::Key_Z, Qt::ControlModifier);
                // With nothing to undo the screen must stay, so Escape is needed to leave it. That
                // ends the board as well, and the script needs no key of its own for it.
                EXPECT_TRUE(result->isVisible()) << "Ctrl+Z with nothing to take back";
                PressKey(result, Qt::Key_Escape);
            },
            "the result made anew");
        ReleaseKey(&m_board, Qt::Key_X);
    });
    RunPage(m_board);
    // Still one: the second Ctrl+Z, which had nothing to undo, stopped no sound.
    EXPECT_EQ(m_cues.m_nStops, 1);
    EXPECT_EQ(m_cues.Count(SoundCue::Result), 2);
}

// After the sixteenth clue the result comes by itself; Ctrl+Z there takes
// that clue back and the cell can be played again.
TEST_F(BoardUndoTest, CtrlZOnTheResultOfTheLastClueOpensItsCellAgain) {
    WhenRunning([&] {
        // Leaves just cell 15 to play. Each clue gives to Team 1 and takes from Team 2, so Team 4
        // stands at 0 until the last one.
        for (int cell = 0; cell < CELL_COUNT - 1; ++cell)
            PlayOnTheNight(cell, 0, 1);
        {
            // Both handlers are made before the one click at the end of the block, as the clue and
            // then the result open within it.
            const COnShown<CClueDlg> clueShown(
                [&](CClueDlg* clue) {
                    // Gives Team 4 the $400 of the last cell, which the undo has to bring back to
                    // 0.
                    TypeKey(clue, Qt::Key_4);
                    PressKey(clue, Qt::Key_Return);
                },
                "the last clue");
            const COnShown<CResultDlg> resultShown(
                [&](CResultDlg* result) {
                    TypeKey(result, Qt::Key_Z, Qt::ControlModifier);
                    EXPECT_FALSE(result->isVisible()) << "Ctrl+Z did not leave the result";
                },
                "the result");
            Click(m_board.m_btnCell[15]);
        }
        EXPECT_TRUE(m_board.isVisible()) << "the board ended with the result";
        EXPECT_FALSE(m_night.IsCellPlayed(15));
        EXPECT_EQ(m_night.Score(3), 0);
        EXPECT_NE(m_board.m_btnCell[15]->Image(), &m_board.m_bmpPlayed);
        PressKey(&m_board, Qt::Key_Escape);
    });
    RunPage(m_board);
    // Sixteen clues make sixteen steps, though the first fifteen each had an award and a penalty.
    // Steps() counts the undone one too.
    EXPECT_EQ(m_night.History().Steps().size(), 16u) << "the undone clue stays to be done again";
}

} // namespace
