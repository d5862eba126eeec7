/*
 * Checks the line numbering that flattens a board into 36 editable texts: the categories first,
 * then a clue and a response for each cell. Tables and loops run the mapping in both directions,
 * from line to kind, cell, column, limit and role, and from cell or column back to line. Later
 * tests write and read through the entries of a line to tie them to the board's own arrays, and
 * pin how text without a terminator and names padded with white space are read.
 */
#include "BoardLines.h"
#include "BoardText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using BoardLines::Kind;

// One line number with the answers expected for it. Cell is -1 on category lines, which belong to
// no cell, and column counts from 0 while the role text counts from 1.
struct LineCase {
    int line;
    Kind kind;
    int cell;
    int column;
    std::size_t limit;
    const char* role;
};

// The third name is padded and the fourth is blank on purpose: roles must trim the one to "Rivers"
// and fall back to "category 4" for the other.
BoardText NamedBoard() {
    BoardText board;
    std::strcpy(board.categories[0], "Capitals");
    std::strcpy(board.categories[1], "Instruments");
    std::strcpy(board.categories[2], " \tRivers  ");
    std::strcpy(board.categories[3], "   ");
    return board;
}

TEST(BoardLines, EachLineKnowsWhatItFills) {
    const LineCase cases[] = {
        {0, Kind::Category, -1, 0, 79, "category 1"},
        {3, Kind::Category, -1, 3, 79, "category 4"},
        {4, Kind::Clue, 0, 0, 255, "Capitals $100 clue"},
        {5, Kind::Response, 0, 0, 255, "Capitals $100 response"},
        {10, Kind::Clue, 3, 0, 255, "Capitals $400 clue"},
        {12, Kind::Clue, 4, 1, 255, "Instruments $100 clue"},
        {25, Kind::Response, 10, 2, 255, "Rivers $300 response"},
        {34, Kind::Clue, 15, 3, 255, "category 4 $400 clue"},
        {35, Kind::Response, 15, 3, 255, "category 4 $400 response"},
    };
    const BoardText board = NamedBoard();
    for (const auto& testCase : cases) {
        const int line = testCase.line;
        EXPECT_EQ(BoardLines::KindOfLine(line), testCase.kind) << line;
        EXPECT_EQ(BoardLines::CellOfLine(line), testCase.cell) << line;
        EXPECT_EQ(BoardLines::ColumnOfLine(line), testCase.column) << line;
        EXPECT_EQ(BoardLines::LimitOfLine(line), testCase.limit) << line;
        EXPECT_EQ(BoardLines::RoleOfLine(board, line), testCase.role) << line;
    }
}

TEST(BoardLines, CellsAndLinesMapBothWays) {
    EXPECT_EQ(BoardLines::LINE_COUNT, 36);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        EXPECT_EQ(BoardLines::CellOfLine(BoardLines::ClueLine(cell)), cell);
        EXPECT_EQ(BoardLines::CellOfLine(BoardLines::ResponseLine(cell)), cell);
        EXPECT_EQ(BoardLines::KindOfLine(BoardLines::ClueLine(cell)), Kind::Clue);
        EXPECT_EQ(BoardLines::KindOfLine(BoardLines::ResponseLine(cell)), Kind::Response);
        EXPECT_EQ(CellOf(CellColumn(cell), CellRow(cell)), cell);
        EXPECT_EQ(CellValue(cell), RowValue(CellRow(cell)));
    }
    for (int column = 0; column < COLUMN_COUNT; ++column)
        EXPECT_EQ(BoardLines::ColumnOfLine(BoardLines::CategoryLine(column)), column);
    const int values[] = {100, 200, 300, 400};
    for (int row = 0; row < ROW_COUNT; ++row)
        EXPECT_EQ(RowValue(row), values[row]);
}

TEST(BoardLines, EntriesAreTheBoardsOwnFieldsAtTheirSizes) {
    BoardText board;
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        const BoardLines::Entry entry = BoardLines::EntryOfLine(board, line);
        // The capacity counts the terminator and the limit does not, so a category line has 80
        // bytes for 79 characters.
        EXPECT_EQ(entry.capacity, BoardLines::LimitOfLine(line) + 1) << line;
        const std::string text = "line " + std::to_string(line);
        // Writing goes through the entry's pointer, so the checks on the board's arrays below fail
        // if an entry is a copy or points at the wrong field.
        std::strcpy(entry.text, text.c_str());
    }
    EXPECT_STREQ(board.categories[2], "line 2");
    EXPECT_STREQ(board.clues[0], "line 4");
    EXPECT_STREQ(board.responses[0], "line 5");
    EXPECT_STREQ(board.responses[15], "line 35");
    const BoardText& readOnly = board;
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        EXPECT_EQ(BoardLines::TextOfLine(readOnly, line), "line " + std::to_string(line));
}

TEST(BoardLines, TextOfAFullEntryStopsAtItsEnd) {
    BoardText board;
    // All CLUE_SIZE bytes are filled, leaving no terminator, so the reader has to stop at the
    // array's size and not rely on finding a null.
    std::memset(board.clues[0], 'x', BoardText::CLUE_SIZE);
    EXPECT_EQ(BoardLines::TextOfLine(board, BoardLines::ClueLine(0)).size(), BoardText::CLUE_SIZE);
    board.clues[0][3] = '\0';
    EXPECT_EQ(BoardLines::TextOfLine(board, BoardLines::ClueLine(0)), "xxx");
}

struct LabelCase {
    const char* name;
    const char* label;
};

TEST(BoardLines, CategoryLabelDropsWhiteSpaceOfEveryKindAtBothEnds) {
    const LabelCase cases[] = {
        {"Rivers", "Rivers"},
        {"  Rivers\t", "Rivers"},
        {"Big Rivers", "Big Rivers"},
        {"\xC2\xA0Rivers\xE3\x80\x80", "Rivers"},
        {"\r\nRivers\v\f", "Rivers"},
        {"Rivers, Lakes", "Rivers, Lakes"},
        {"", "category 3"},
        {" \t ", "category 3"},
        {"\xE2\x80\x83\xE2\x80\xAF", "category 3"},
        // The byte-order mark is no white space.
        {"\xEF\xBB\xBFRivers", "\xEF\xBB\xBFRivers"},
    };
    // The column passed is 2, hence "category 3" wherever trimming leaves nothing.
    for (const auto& testCase : cases)
        EXPECT_EQ(BoardLines::CategoryLabel(testCase.name, 2), testCase.label) << testCase.name;
}

} // namespace
