/*
 * Checks the rules of the game's state as plain functions: the value and button id of a cell, the
 * caption and result texts, the played flags and the score arithmetic. Most tests walk a table of
 * cases or the whole range of cells, and stream the case into the assertion so that a failure says
 * which one broke. Each test builds its own scores and flags, so no order between them matters.
 */
#include "GameState.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t LOWEST = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t HIGHEST = std::numeric_limits<std::int32_t>::max();

TEST(CellNumbering, ValuesAndButtonIdsFollowColumnAndRow) {
    // The ids are written out because they are not one run: cell 0 has 1000, and cells 1 to 15
    // have 1012 to 1026.
    const int expectedIds[CELL_COUNT] = {1000, 1012, 1013, 1014, 1015, 1016, 1017, 1018,
                                         1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026};
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        // Only the place within a column of four sets the value: cell 5 gives 5 % 4 = 1, so 200.
        EXPECT_EQ(CellValue(cell), 100 * (cell % 4 + 1)) << cell;
        EXPECT_EQ(CellButtonId(cell), expectedIds[cell]) << cell;
    }
}

struct CaptionCase {
    int team;
    std::int32_t score;
    const char* caption;
};

TEST(FormatScoreCaption, TwoLinesWithSignBeforeTheDollar) {
    // LOWEST is here because its magnitude, 2147483648, does not fit in 32 signed bits, so
    // negating it as an int32 would overflow.
    const CaptionCase cases[] = {
        {1, 0, "Team 1\r\n$0"},
        {1, 100, "Team 1\r\n$100"},
        {2, -300, "Team 2\r\n-$300"},
        {3, 123456, "Team 3\r\n$123456"},
        {4, -1, "Team 4\r\n-$1"},
        {4, HIGHEST, "Team 4\r\n$2147483647"},
        {1, LOWEST, "Team 1\r\n-$2147483648"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(FormatScoreCaption(testCase.team, testCase.score), testCase.caption)
            << testCase.team << " " << testCase.score;
}

struct ResultCase {
    TeamScores scores;
    const char* text;
};

TEST(MakeResultText, NamesTheBestTeamsCountingFromZero) {
    // The best score is sought from zero upward. With -100, -200, -100, -400 no team reaches zero,
    // and the expected text is the four-team tie although teams 1 and 3 lead.
    const ResultCase cases[] = {
        {{300, 100, 200, 0}, "Team 1 Wins!"},
        {{0, 0, 0, 100}, "Team 4 Wins!"},
        {{300, -100, 300, 200}, "Teams 1 and 3 Tie!"},
        {{0, 700, -5, 700}, "Teams 2 and 4 Tie!"},
        {{500, 500, 500, 200}, "Teams 1, 2, and 3 Tie!"},
        {{200, 500, 500, 500}, "Teams 2, 3, and 4 Tie!"},
        {{400, 400, 100, 400}, "Teams 1, 2, and 4 Tie!"},
        {{0, -100, -200, -300}, "Team 1 Wins!"},
        {{-100, -200, 0, -400}, "Team 3 Wins!"},
        {{-100, -200, -100, -400}, "Teams 1,2,3 and 4 Tie!"},
        {{0, 0, 0, 0}, "Teams 1,2,3 and 4 Tie!"},
        {{300, 300, 300, 300}, "Teams 1,2,3 and 4 Tie!"},
        {{LOWEST, HIGHEST, HIGHEST, 0}, "Teams 2 and 3 Tie!"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(MakeResultText(testCase.scores), testCase.text);
}

TEST(PlayedFlags, AllCellsPlayedNeedsEverySixteenthFlag) {
    // One cell is left out on each turn, so a check that overlooks a single cell fails on that
    // cell's turn.
    for (int missing = 0; missing < CELL_COUNT; ++missing) {
        PlayedFlags played{};
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            if (cell != missing)
                played[CellColumn(cell)][CellRow(cell)] = 1;
        }
        EXPECT_FALSE(AllCellsPlayed(played)) << "missing " << missing;
        EXPECT_FALSE(IsCellPlayed(played, missing));
        played[CellColumn(missing)][CellRow(missing)] = 1;
        EXPECT_TRUE(AllCellsPlayed(played));
    }
}

TEST(PlayedFlags, AnyNonZeroFlagCountsAsPlayed) {
    PlayedFlags played{};
    for (auto& column : played)
        column.fill(-3);
    EXPECT_TRUE(AllCellsPlayed(played));
    EXPECT_TRUE(IsCellPlayed(played, 7));
}

TEST(Scores, StopAtTheEndsOfTheirRange) {
    // Each score is 100 from its end and moves by 400, so unchecked arithmetic would overflow by
    // 300.
    TeamScores scores = {LOWEST + 100, HIGHEST - 100, 0, 0};
    TakeFromScore(scores, 0, 400);
    AddToScore(scores, 1, 400);
    EXPECT_EQ(scores[0], LOWEST);
    EXPECT_EQ(scores[1], HIGHEST);
}

} // namespace
