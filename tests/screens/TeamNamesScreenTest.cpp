#include "BoardDlg.h"
#include "ColorEdit.h"
#include "Colors.h"
#include "ResultDlg.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace ScreenTest;

const QString SAMPLE_BOARD = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");

class TeamNamesScreenTest : public testing::Test, protected CTestRoom {
protected:
    // The yellow columns of the first line of a score box.
    static std::pair<int, int> FirstLineColumns(const QImage& image, const QRect& box) {
        const int lineHeight = box.height() / 2;
        return ColumnsWithColour(image, QRect(box.left(), box.top(), box.width(), lineHeight),
                                 TEXT_YELLOW);
    }
};

TEST_F(TeamNamesScreenTest, TheScoreBoxesShowTheNamesAndShrinkALongOne) {
    CBoardDlg board(m_room);
    board.m_strQuestionPath = SAMPLE_BOARD;
    board.SetTeamNames({"Owls", "Wolves of the North", "", std::string(40, 'W')});
    WhenRunning([&] {
        EXPECT_EQ(board.m_editScore[0]->Text(), QStringLiteral("Owls\r\n$0"));
        EXPECT_EQ(board.m_editScore[2]->Text(), QStringLiteral("Team 3\r\n$0"));
        const QImage image = board.grab().toImage();
        // Drawn smaller, the long name fits its box with room either side.
        const QRect fitting = board.m_editScore[1]->geometry();
        const auto [first, last] = FirstLineColumns(image, fitting);
        ASSERT_GE(first, 0);
        EXPECT_GT(first, fitting.left() + 2);
        EXPECT_LT(last, fitting.right() - 2);
        EXPECT_NEAR((first + last) / 2.0, fitting.center().x(), 3);
        // One too long even in the smallest type is cut at its end: it
        // starts at the box's left edge and runs to its right edge.
        const QRect cut = board.m_editScore[3]->geometry();
        const auto [cutFirst, cutLast] = FirstLineColumns(image, cut);
        EXPECT_LE(cutFirst, cut.left() + 3);
        EXPECT_GE(cutLast, cut.right() - 20);
        PressKey(&board, Qt::Key_Escape);
    });
    RunPage(board);
}

TEST_F(TeamNamesScreenTest, WithoutNamesTheBoxesAreAsBefore) {
    CBoardDlg board(m_room);
    board.m_strQuestionPath = SAMPLE_BOARD;
    WhenRunning([&] {
        for (int team = 0; team < TEAM_COUNT; ++team)
            EXPECT_EQ(board.m_editScore[team]->Text(),
                      QStringLiteral("Team %1\r\n$0").arg(team + 1));
        PressKey(&board, Qt::Key_Escape);
    });
    RunPage(board);
}

TEST_F(TeamNamesScreenTest, TheResultNamesTheWinners) {
    CResultDlg result(m_room);
    result.SetScores({300, 300, 0, 0}, {"Owls", "Foxes", "", ""});
    WhenRunning([&] {
        EXPECT_EQ(result.m_editResult->Text(), QStringLiteral("Owls and Foxes Tie!"));
        PressKey(&result, Qt::Key_Escape);
    });
    RunPage(result);
}

} // namespace
