/*
 * Pins the pixel boxes that ScreenLayout computes and checks that the game's pages use them. Tests
 * without a fixture call the layout functions for every size in a table of expected boxes, and
 * check how the boxes adjoin and how they scale to a target. The fixture's tests run the board,
 * clue and result pages instead, on the one size the platform gives; that size must be in the
 * table, or they fail before a page opens.
 */
#include "ScreenLayout.h"
#include "BoardDlg.h"
#include "CellButton.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "ResultDlg.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include <optional>

namespace {

using namespace ScreenTest;

// The boxes of the three screens on each size the game is checked on: the
// first and last header, cell and score box, and every box of the clue and
// result screens.
struct PinnedLayout {
    QSize screen;
    // A fifth of the screen's width, rounded down: four columns of cells and one of scores.
    int columnWidth;
    QRect firstHeader;
    // Column 3, so its left edge is three column widths in.
    QRect lastHeader;
    // Centred in its column: (204 - 150) / 2 = 27 on a screen 1024 wide.
    QRect firstCell;
    QRect lastCell;
    // The scores fill the fifth column, one box beside each row of cells.
    QRect firstScore;
    QRect lastScore;
    QRect clue;
    QRect response;
    // 100 pixels high at the bottom edge, whatever the screen's height.
    QRect countdown;
    // Starts a quarter of the way down and takes half the height.
    QRect result;
};

// Written out as numbers rather than computed, so that a changed formula shows up as a failure.
// The 767 row pins the rounding of an odd height: 767 / 2 = 383 gives the clue and the response
// 283 pixels each, the response ends before row 666, and the countdown starts at 767 - 100 = 667,
// which leaves one row free between them. Cells and headers keep their heights on every screen.
const PinnedLayout PINNED[] = {
    {{1024, 600},
     204,
     {0, 25, 204, 75},
     {612, 25, 204, 75},
     {27, 100, 150, 150},
     {639, 550, 150, 150},
     {816, 100, 204, 150},
     {816, 550, 204, 150},
     {0, 100, 1024, 200},
     {0, 300, 1024, 200},
     {0, 500, 1024, 100},
     {0, 150, 1024, 300}},
    {{1024, 767},
     204,
     {0, 25, 204, 75},
     {612, 25, 204, 75},
     {27, 100, 150, 150},
     {639, 550, 150, 150},
     {816, 100, 204, 150},
     {816, 550, 204, 150},
     {0, 100, 1024, 283},
     {0, 383, 1024, 283},
     {0, 667, 1024, 100},
     {0, 191, 1024, 383}},
    {{1024, 768},
     204,
     {0, 25, 204, 75},
     {612, 25, 204, 75},
     {27, 100, 150, 150},
     {639, 550, 150, 150},
     {816, 100, 204, 150},
     {816, 550, 204, 150},
     {0, 100, 1024, 284},
     {0, 384, 1024, 284},
     {0, 668, 1024, 100},
     {0, 192, 1024, 384}},
    {{1280, 1024},
     256,
     {0, 25, 256, 75},
     {768, 25, 256, 75},
     {53, 100, 150, 150},
     {821, 550, 150, 150},
     {1024, 100, 256, 150},
     {1024, 550, 256, 150},
     {0, 100, 1280, 412},
     {0, 512, 1280, 412},
     {0, 924, 1280, 100},
     {0, 256, 1280, 512}},
    {{1920, 1080},
     384,
     {0, 25, 384, 75},
     {1152, 25, 384, 75},
     {117, 100, 150, 150},
     {1269, 550, 150, 150},
     {1536, 100, 384, 150},
     {1536, 550, 384, 150},
     {0, 100, 1920, 440},
     {0, 540, 1920, 440},
     {0, 980, 1920, 100},
     {0, 270, 1920, 540}},
};

// Needs both width and height to match; a size that is not in the table gives nullopt, which SetUp
// turns into a failure.
std::optional<PinnedLayout> PinnedForThisScreen() {
    for (const auto& pinned : PINNED) {
        if (pinned.screen == ScreenSize())
            return pinned;
    }
    return std::nullopt;
}

const QString SAMPLE_BOARD = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");

TEST(ScreenLayout, GivesThePinnedBoxesOnEverySize) {
    using namespace ScreenLayout;
    for (const auto& pinned : PINNED) {
        const QSize screen = pinned.screen;
        // Names the size in each failure, as the same checks run for every row.
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        EXPECT_EQ(ColumnWidth(screen), pinned.columnWidth);
        EXPECT_EQ(HeaderRect(screen, 0), pinned.firstHeader);
        EXPECT_EQ(HeaderRect(screen, COLUMN_COUNT - 1), pinned.lastHeader);
        EXPECT_EQ(CellRect(screen, 0), pinned.firstCell);
        EXPECT_EQ(CellRect(screen, CELL_COUNT - 1), pinned.lastCell);
        EXPECT_EQ(ScoreRect(screen, 0), pinned.firstScore);
        EXPECT_EQ(ScoreRect(screen, TEAM_COUNT - 1), pinned.lastScore);
        EXPECT_EQ(ClueRect(screen), pinned.clue);
        EXPECT_EQ(ResponseRect(screen), pinned.response);
        EXPECT_EQ(CountdownRect(screen), pinned.countdown);
        EXPECT_EQ(ResultRect(screen), pinned.result);
    }
}

// The buzzers' join screen and band.
struct PinnedJoinLayout {
    QSize screen;
    // An eighth of the screen's height, from 10 pixels down: 768 / 8 = 96 and 1080 / 8 = 135.
    QRect address;
    QRect hint;
    // Takes the height the fixed boxes leave, so it grows most on a taller screen: 329 pixels on
    // 768, 485 on 1080.
    QRect code;
    // Here the four teams share the whole width, unlike the board's five columns. A quarter of
    // 1024 is 256, and 5 pixels off each side leave 246; the last team starts at 768 + 5 = 773.
    QRect firstTeam;
    QRect lastTeam;
    QRect firstMembers;
    QRect waiting;
    QRect start;
    QRect band;
};

TEST(ScreenLayout, GivesThePinnedJoinScreenAndBuzzersBand) {
    using namespace ScreenLayout;
    const PinnedJoinLayout pinnedJoin[] = {
        {{1024, 768},
         {0, 10, 1024, 96},
         {0, 106, 1024, 40},
         {0, 151, 1024, 329},
         {5, 490, 246, 60},
         {773, 490, 246, 60},
         {5, 555, 246, 133},
         {0, 688, 1024, 40},
         {0, 728, 1024, 40},
         {0, 0, 1024, 100}},
        {{1920, 1080},
         {0, 10, 1920, 135},
         {0, 145, 1920, 40},
         {0, 190, 1920, 485},
         {5, 685, 470, 60},
         {1445, 685, 470, 60},
         {5, 750, 470, 250},
         {0, 1000, 1920, 40},
         {0, 1040, 1920, 40},
         {0, 0, 1920, 100}},
    };
    for (const auto& pinned : pinnedJoin) {
        const QSize screen = pinned.screen;
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        EXPECT_EQ(JoinAddressRect(screen), pinned.address);
        EXPECT_EQ(JoinHintRect(screen), pinned.hint);
        EXPECT_EQ(JoinCodeRect(screen), pinned.code);
        EXPECT_EQ(JoinTeamRect(screen, 0), pinned.firstTeam);
        EXPECT_EQ(JoinTeamRect(screen, TEAM_COUNT - 1), pinned.lastTeam);
        EXPECT_EQ(JoinMembersRect(screen, 0), pinned.firstMembers);
        // Only the bottom edge is compared, so that the last team's list ends level with the first
        // one's.
        EXPECT_EQ(JoinMembersRect(screen, TEAM_COUNT - 1).bottom(), pinned.firstMembers.bottom());
        EXPECT_EQ(JoinWaitingRect(screen), pinned.waiting);
        EXPECT_EQ(JoinStartRect(screen), pinned.start);
        EXPECT_EQ(BuzzBandRect(screen), pinned.band);
        // Each box follows the one above it, with nothing over another.
        EXPECT_EQ(JoinAddressRect(screen).bottom() + 1, JoinHintRect(screen).top());
        // Boxes with a gap between them are checked with LT, those that touch with EQ. QRect's
        // bottom is the last row inside the box, hence the + 1 where they touch: on 768 the hint
        // ends at row 145 and the code starts at 151.
        EXPECT_LT(JoinHintRect(screen).bottom(), JoinCodeRect(screen).top());
        EXPECT_LT(JoinCodeRect(screen).bottom(), JoinTeamRect(screen, 0).top());
        EXPECT_LT(JoinTeamRect(screen, 0).bottom(), JoinMembersRect(screen, 0).top());
        EXPECT_EQ(JoinMembersRect(screen, 0).bottom() + 1, JoinWaitingRect(screen).top());
        EXPECT_EQ(JoinWaitingRect(screen).bottom() + 1, JoinStartRect(screen).top());
        EXPECT_EQ(JoinStartRect(screen).bottom() + 1, screen.height());
    }
}

TEST(ScreenLayout, CellsStandInTheirColumnsUnderTheirHeaders) {
    for (const auto& pinned : PINNED) {
        const QSize screen = pinned.screen;
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const QRect header = ScreenLayout::HeaderRect(screen, CellColumn(cell));
            const QRect box = ScreenLayout::CellRect(screen, cell);
            // Exact only because the column widths in the table are even. With 273, as on a screen
            // 1366 wide, the cell's margin rounds down to 61 and its centre falls at 135 against
            // the header's 136.
            EXPECT_EQ(box.center().x(), header.center().x()) << cell;
            EXPECT_EQ(box.top(), header.bottom() + 1 + ScreenLayout::CELL_SIZE * CellRow(cell));
            // A team's score box stands level with the row of cells of the same number.
            EXPECT_EQ(box.top(), ScreenLayout::ScoreRect(screen, CellRow(cell)).top()) << cell;
        }
    }
}

TEST(ScreenLayout, MapsBoxesOntoATargetOfAnySize) {
    const QSize screen(1024, 768);
    const QRect cell = ScreenLayout::CellRect(screen, 5);
    EXPECT_EQ(ScreenLayout::MapToTarget(cell, screen, screen), cell);
    EXPECT_EQ(ScreenLayout::MapToTarget(QRect(0, 100, 1024, 284), screen, QSize(512, 384)),
              QRect(0, 50, 512, 142));
    EXPECT_EQ(ScreenLayout::MapToTarget(QRect(27, 100, 150, 150), screen, QSize(2048, 1536)),
              QRect(54, 200, 300, 300));
    // Boxes that touch on the screen touch on any target, and the last one
    // ends at the target's edge.
    const QSize targets[] = {{320, 240}, {333, 181}, {97, 61}, {1920, 1080}};
    // Sizes such as 333x181 do not divide evenly. At 333 wide, the 204 pixel columns start at
    // 66.3, 132.7 and 199.0. Were place and width each rounded down by themselves, the third
    // header would run from 132 to 198 and leave a gap before the fourth at 199.
    for (const QSize& target : targets) {
        for (const auto& pinned : PINNED) {
            const QSize size = pinned.screen;
            for (int column = 0; column + 1 < COLUMN_COUNT; ++column) {
                const QRect left =
                    ScreenLayout::MapToTarget(ScreenLayout::HeaderRect(size, column), size, target);
                const QRect right = ScreenLayout::MapToTarget(
                    ScreenLayout::HeaderRect(size, column + 1), size, target);
                EXPECT_EQ(left.right() + 1, right.left());
            }
            const QRect clue =
                ScreenLayout::MapToTarget(ScreenLayout::ClueRect(size), size, target);
            const QRect response =
                ScreenLayout::MapToTarget(ScreenLayout::ResponseRect(size), size, target);
            const QRect countdown =
                ScreenLayout::MapToTarget(ScreenLayout::CountdownRect(size), size, target);
            // The response and the countdown are not held to touch, since on 767 rows they have a
            // free row between them.
            EXPECT_EQ(clue.bottom() + 1, response.top());
            EXPECT_EQ(countdown.bottom() + 1, target.height());
            EXPECT_EQ(clue.width(), target.width());
        }
    }
}

// The widget checks run on the one size the platform gives this run; each
// size of the table is registered once.
class ScreensPlaceTheirBoxes : public testing::Test, protected CTestRoom {
protected:
    // A fatal failure here keeps the test's body from running, so no page is opened with an unset
    // size.
    void SetUp() override {
        const auto pinned = PinnedForThisScreen();
        ASSERT_TRUE(pinned) << "no pinned layout for " << ScreenSize().width() << "x"
                            << ScreenSize().height();
        m_screenSize = pinned->screen;
    }

    QSize m_screenSize;
};

TEST_F(ScreensPlaceTheirBoxes, Board) {
    CBoardDlg board(m_room);
    // Set before RunPage, so the board has its questions by the time it runs.
    board.m_strQuestionPath = SAMPLE_BOARD;
    WhenRunning([&] {
        for (int column = 0; column < COLUMN_COUNT; ++column) {
            // EXPECT rather than ASSERT, so that a wrong box still lets the action reach its
            // Escape and the page closes.
            EXPECT_EQ(board.m_editCategory[column]->geometry(),
                      ScreenLayout::HeaderRect(m_screenSize, column))
                << column;
        }
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            EXPECT_EQ(board.m_btnCell[cell]->geometry(), ScreenLayout::CellRect(m_screenSize, cell))
                << cell;
            const QImage shown = board.m_btnCell[cell]->Image()->toImage();
            // The picture goes by the cell's row, not its column. Both sides are compared as
            // QImage, which compares pixels.
            EXPECT_EQ(shown, QPixmap(ScreenLayout::CellImagePath(CellRow(cell))).toImage()) << cell;
        }
        for (int team = 0; team < TEAM_COUNT; ++team) {
            EXPECT_EQ(board.m_editScore[team]->geometry(),
                      ScreenLayout::ScoreRect(m_screenSize, team))
                << team;
        }
        EXPECT_EQ(board.m_bmpPlayed.toImage(), QPixmap(ScreenLayout::PlayedImagePath()).toImage());
        // Two null images compare equal too, so this rules out that the line above passed on a
        // picture that failed to load.
        EXPECT_FALSE(board.m_bmpPlayed.isNull());
        PressKey(&board, Qt::Key_Escape);
    });
    RunPage(board);
}

TEST_F(ScreensPlaceTheirBoxes, Clue) {
    // There is no board in this test to open the clue, so it is opened in the night before the
    // page is made.
    m_night.OpenClue(0);
    CClueDlg clue(m_room);
    clue.SetClue("It stands on the Seine");
    clue.SetResponse("Paris");
    WhenRunning([&] {
        EXPECT_EQ(clue.m_editClue->geometry(), ScreenLayout::ClueRect(m_screenSize));
        EXPECT_EQ(clue.m_editResponse->geometry(), ScreenLayout::ResponseRect(m_screenSize));
        EXPECT_EQ(clue.m_editCountdown->geometry(), ScreenLayout::CountdownRect(m_screenSize));
        PressKey(&clue, Qt::Key_Escape);
    });
    RunPage(clue);
}

TEST_F(ScreensPlaceTheirBoxes, Result) {
    CResultDlg result(m_room);
    // Given before the page runs, as there is no board here to hand the scores over.
    result.SetScores({0, 0, 0, 0});
    WhenRunning([&] {
        EXPECT_EQ(result.m_editResult->geometry(), ScreenLayout::ResultRect(m_screenSize));
        PressKey(&result, Qt::Key_Escape);
    });
    RunPage(result);
}

} // namespace
