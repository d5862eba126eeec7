#include "BoardDlg.h"
#include "CellButton.h"
#include "ColorEdit.h"
#include "GameNight.h"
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
        ASSERT_TRUE(m_night.OpenClue(cell));
        m_night.Penalise(penalised);
        m_night.Award(awarded);
        m_night.CloseClue();
    }

    CBoardDlg m_board{m_room};
};

TEST_F(BoardUndoTest, CtrlZTakesTheClueBackSilentlyAndCtrlShiftZDoesItAgain) {
    WhenRunning([&] {
        PlayOnTheNight(2, 1, 0);
        ASSERT_EQ(m_board.m_btnCell[2]->Image(), &m_board.m_bmpPlayed);
        const std::size_t cues = m_cues.m_cues.size();
        TypeKey(&m_board, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 0, 0}));
        EXPECT_NE(m_board.m_btnCell[2]->Image(), &m_board.m_bmpPlayed);
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Team 1\r\n$0"));
        EXPECT_EQ(m_board.m_editScore[1]->Text(), QStringLiteral("Team 2\r\n$0"));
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
    m_board.exec();
}

TEST_F(BoardUndoTest, SOpensTheScoresDialogAndItsChangesAreStepsToTakeBack) {
    WhenRunning([&] {
        WhenModal<CScoresDlg>([&](CScoresDlg* dialog) {
            QSpinBox* third = dialog->m_spinScore[2];
            third->setFocus();
            QTest::keyClick(third, Qt::Key_Up);
            dialog->m_editName[0]->setText(QStringLiteral("Owls"));
            QTest::keyClick(third, Qt::Key_Return);
        });
        TypeKey(&m_board, Qt::Key_S);
        ASSERT_TRUE(Eventually([&] { return m_night.Score(2) == 100; }, 5000));
        EXPECT_EQ(m_board.m_editScore[2]->Text(), QStringLiteral("Team 3\r\n$100"));
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Owls\r\n$0"));
        // Team 1's new name went in before team 3's score: the score comes
        // off first.
        TypeKey(&m_board, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(m_night.Score(2), 0);
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Owls\r\n$0"));
        TypeKey(&m_board, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(m_board.m_editScore[0]->Text(), QStringLiteral("Team 1\r\n$0"));
        PressKey(&m_board, Qt::Key_Escape);
    });
    m_board.exec();
}

TEST_F(BoardUndoTest, EscapeInTheScoresDialogDropsItsChanges) {
    WhenRunning([&] {
        WhenModal<CScoresDlg>([&](CScoresDlg* dialog) {
            QTest::keyClick(dialog->m_spinScore[0], Qt::Key_Up);
            QTest::keyClick(dialog->m_spinScore[0], Qt::Key_Escape);
        });
        TypeKey(&m_board, Qt::Key_S);
        EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 0, 0}));
        EXPECT_TRUE(m_night.History().Steps().empty());
        EXPECT_TRUE(m_board.isVisible()) << "Escape in the dialog is not the board's";
        PressKey(&m_board, Qt::Key_Escape);
    });
    m_board.exec();
}

} // namespace
