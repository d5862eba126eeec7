/*
 * Feeds clipboard-like text to the paste reader and checks which shape it recognises and where
 * each text lands. Two shapes make a board: sixteen tab-separated rows of category, value, clue
 * and response, or a single column of 36 lines in board order. Both end up in the same placed
 * texts, indexed by board line, with findings that carry the line of the pasted text they concern.
 */
#include "BoardPaste.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BoardPaste::Shape;

const std::string NAMES[4] = {"Capitals", "Instruments", "Rivers", "Planets"};

// Builds the sixteen rows in cell order, so row n of the text without a header is cell n - 1. The
// line end is a parameter because pasted text may use either form.
std::string Rows(bool bHeader, const std::string& lineEnd = "\n") {
    std::string text = bHeader ? "Category\tValue\tClue\tResponse" + lineEnd : "";
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        text += NAMES[CellColumn(cell)] + "\t" + std::to_string(CellValue(cell)) + "\tclue " +
                std::to_string(cell) + "\tresponse " + std::to_string(cell) + lineEnd;
    return text;
}

// The first texts are the categories, so a column number serves directly as a line; clues and
// responses need the mapping from cell to line.
void ExpectTheBoard(const BoardCsv::Placed& placed) {
    for (int column = 0; column < COLUMN_COUNT; ++column)
        EXPECT_EQ(placed.texts[column], NAMES[column]);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        EXPECT_EQ(placed.texts[BoardLines::ClueLine(cell)], "clue " + std::to_string(cell));
        EXPECT_EQ(placed.texts[BoardLines::ResponseLine(cell)], "response " + std::to_string(cell));
    }
}

TEST(BoardPaste, SixteenRowsFillTheBoardAsATableWould) {
    for (const std::string& text :
         {Rows(false), Rows(true), Rows(false, "\r\n"), Rows(true, "\r\n"), Rows(false) + "\n\n"}) {
        const BoardPaste::Pasted pasted = BoardPaste::Read(text);
        EXPECT_EQ(pasted.shape, Shape::Rows);
        EXPECT_TRUE(pasted.placed.findings.empty());
        ExpectTheBoard(pasted.placed);
    }
}

TEST(BoardPaste, RowsKeepTheirOwnLineNumbersInFindings) {
    std::string text = Rows(false);
    // The second row, Capitals $200, says $250.
    text.replace(text.find("\t200\t"), 5, "\t250\t");
    const BoardPaste::Pasted pasted = BoardPaste::Read(text);
    EXPECT_EQ(pasted.shape, Shape::Rows);
    ASSERT_TRUE(pasted.placed.Refused());
    EXPECT_EQ(pasted.placed.findings[0].line, 1);
    EXPECT_EQ(pasted.placed.findings[0].text, "Capitals has no row for $200");
    EXPECT_EQ(pasted.placed.findings[1].line, 2);
    EXPECT_EQ(pasted.placed.tableLines[BoardLines::ClueLine(0)], 1);
}

TEST(BoardPaste, ACellWithALineBreakComesQuotedAndWhole) {
    std::string text = Rows(false);
    // The quotes keep the break inside one field. The text now has seventeen physical lines but
    // still sixteen rows, and the quotes are gone from the placed text.
    text.replace(text.find("clue 5"), 6, "\"two\nlines\"");
    const BoardPaste::Pasted pasted = BoardPaste::Read(text);
    EXPECT_EQ(pasted.shape, Shape::Rows);
    EXPECT_EQ(pasted.placed.texts[BoardLines::ClueLine(5)], "two\nlines");
}

TEST(BoardPaste, OneColumnOfThirtySixLinesFillsTheLinesInOrder) {
    std::string text;
    // Line ends alternate within one text, so a carriage return left on any odd line would show up
    // in the comparison.
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        text += "text of line " + std::to_string(line + 1) + (line % 2 ? "\r\n" : "\n");
    const BoardPaste::Pasted pasted = BoardPaste::Read(text);
    EXPECT_EQ(pasted.shape, Shape::Column);
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        EXPECT_EQ(pasted.placed.texts[line], "text of line " + std::to_string(line + 1));
    EXPECT_FALSE(pasted.placed.Refused());
}

TEST(BoardPaste, OtherTextIsNoBoard) {
    // One line short of a full column: a partial column is refused rather than filled as far as it
    // goes.
    std::string column35;
    for (int line = 0; line < 35; ++line)
        column35 += "x\n";
    for (const std::string& text : {std::string("just a clue"), std::string("a\tb\tc\td\n"),
                                    std::string("one\ntwo\n"), column35, std::string()}) {
        EXPECT_EQ(BoardPaste::Read(text).shape, Shape::NotABoard) << text;
    }
}

TEST(BoardPaste, ABlockTooBigForATableIsReadNoFurther) {
    std::string rows = Rows(false);
    // Padding with line feeds changes only the size, since trailing blank lines do not alter the
    // shape. A text of exactly MAX_TABLE_BYTES is already too big.
    rows.resize(BoardCsv::MAX_TABLE_BYTES - 100, '\n');
    EXPECT_EQ(BoardPaste::Read(rows).shape, Shape::Rows);
    rows.resize(BoardCsv::MAX_TABLE_BYTES, '\n');
    EXPECT_EQ(BoardPaste::Read(rows).shape, Shape::TooBig);
}

} // namespace
