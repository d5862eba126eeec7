/*
 * Checks the two moves that rearrange a board held as an array of line texts: swapping two
 * columns, and swapping two cells within one column. Each test starts from a board whose texts
 * spell out their own position, applies a move in place and compares the result with a fresh copy.
 * Moves that leave the board, or that would swap something with itself, have to return false and
 * leave every line as it was.
 */
#include "BoardRearrangement.h"

#include <gtest/gtest.h>

namespace {

using BoardRearrangement::Lines;

// Every line names itself, so a move shows where each text went.
Lines Named() {
    Lines lines;
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        lines[BoardLines::CategoryLine(column)] = "C" + std::to_string(column);
        for (int row = 0; row < ROW_COUNT; ++row) {
            // Column digit, then row digit: "clue12" began in column 1, row 2.
            const std::string cell = std::to_string(column) + std::to_string(row);
            lines[BoardLines::ClueLine(CellOf(column, row))] = "clue" + cell;
            lines[BoardLines::ResponseLine(CellOf(column, row))] = "response" + cell;
        }
    }
    return lines;
}

TEST(BoardRearrangement, SwappingColumnsTakesEachCategoryWithItsCells) {
    Lines lines = Named();
    ASSERT_TRUE(BoardRearrangement::SwapColumns(lines, 1, 2));
    EXPECT_EQ(lines[1], "C2");
    EXPECT_EQ(lines[2], "C1");
    for (int row = 0; row < ROW_COUNT; ++row) {
        // Column 1 is checked through its clues and column 2 through its responses, so each loop
        // pass covers both directions of the swap.
        EXPECT_EQ(lines[BoardLines::ClueLine(CellOf(1, row))], "clue2" + std::to_string(row));
        EXPECT_EQ(lines[BoardLines::ResponseLine(CellOf(2, row))],
                  "response1" + std::to_string(row));
    }
    // Columns 0 and 3 are untouched.
    const Lines before = Named();
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        const int column = BoardLines::ColumnOfLine(line);
        if (column == 0 || column == 3) {
            EXPECT_EQ(lines[line], before[line]) << "line " << line;
        }
    }
    // Swapping back restores the board.
    ASSERT_TRUE(BoardRearrangement::SwapColumns(lines, 2, 1));
    // The swap is its own inverse, so comparing the whole array also catches a text lost or
    // doubled on the way.
    EXPECT_EQ(lines, Named());
}

TEST(BoardRearrangement, SwappingCellsKeepsTheValuesInPlace) {
    Lines lines = Named();
    // The arguments are the column and then the two rows. The texts of $100 and $400 change
    // places, while the values stay with the rows because no line holds them.
    ASSERT_TRUE(BoardRearrangement::SwapCells(lines, 3, 0, 3));
    EXPECT_EQ(lines[BoardLines::ClueLine(CellOf(3, 0))], "clue33");
    EXPECT_EQ(lines[BoardLines::ResponseLine(CellOf(3, 0))], "response33");
    EXPECT_EQ(lines[BoardLines::ClueLine(CellOf(3, 3))], "clue30");
    EXPECT_EQ(lines[BoardLines::ResponseLine(CellOf(3, 3))], "response30");
    int changed = 0;
    const Lines before = Named();
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        changed += lines[line] != before[line] ? 1 : 0;
    // Two cells with a clue and a response each make four changed lines; a higher count would mean
    // the move touched a category or another cell.
    EXPECT_EQ(changed, 4);
}

// The meaning of a, b and c depends on bColumns: with it set, a and b are the two columns and c is
// ignored; otherwise a is the column and b and c are the rows.
struct Refused {
    const char* name;
    bool bColumns;
    int a, b, c;
};

class BoardRearrangementRefusal : public testing::TestWithParam<Refused> {};

TEST_P(BoardRearrangementRefusal, ChangesNothing) {
    Lines lines = Named();
    const Refused& r = GetParam();
    const bool bDone = r.bColumns ? BoardRearrangement::SwapColumns(lines, r.a, r.b)
                                  : BoardRearrangement::SwapCells(lines, r.a, r.b, r.c);
    EXPECT_FALSE(bDone);
    // The whole board is compared, so a move that writes one half before it notices a bad index
    // fails here.
    EXPECT_EQ(lines, Named());
}

// The lambda turns each name into part of the test's name, so names must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(OutOfRange, BoardRearrangementRefusal,
                         testing::Values(Refused{"LeftOfTheFirst", true, 0, -1, 0},
                                         Refused{"RightOfTheLast", true, 3, 4, 0},
                                         Refused{"SameColumn", true, 2, 2, 0},
                                         Refused{"AboveTheTop", false, 1, 0, -1},
                                         Refused{"BelowTheBottom", false, 1, 3, 4},
                                         Refused{"NoSuchColumn", false, 4, 0, 1},
                                         Refused{"SameCell", false, 1, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
