#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct BoardText;

// The shape of a board. Cells are numbered 4 * column + row: column is the
// category (0..3, left to right), row the value (0..3, top to bottom).
constexpr int COLUMN_COUNT = 4;
constexpr int ROW_COUNT = 4;
constexpr int CELL_COUNT = COLUMN_COUNT * ROW_COUNT;

constexpr int CellColumn(int cell) {
    return cell / ROW_COUNT;
}
constexpr int CellRow(int cell) {
    return cell % ROW_COUNT;
}
constexpr int CellOf(int column, int row) {
    return column * ROW_COUNT + row;
}
// Dollars of a cell in that row: $100 at the top to $400 at the bottom.
constexpr int RowValue(int row) {
    return 100 * (row + 1);
}
constexpr int CellValue(int cell) {
    return RowValue(CellRow(cell));
}

// The 36 lines of a question file and what each of them fills: lines 0..3
// name the categories, then each cell in the order of its index has its clue
// line and its response line. Lines are 0-based here; people count from 1.
namespace BoardLines {

constexpr int LINE_COUNT = COLUMN_COUNT + 2 * CELL_COUNT;
// The longest text of a line in bytes, without the NUL its entry adds.
constexpr std::size_t CATEGORY_LIMIT = 79;
constexpr std::size_t TEXT_LIMIT = 255;

enum class Kind { Category, Clue, Response };

constexpr Kind KindOfLine(int line) {
    if (line < COLUMN_COUNT)
        return Kind::Category;
    return (line - COLUMN_COUNT) % 2 == 0 ? Kind::Clue : Kind::Response;
}
// The cell a clue or response line belongs to; -1 for a category line.
constexpr int CellOfLine(int line) {
    return line < COLUMN_COUNT ? -1 : (line - COLUMN_COUNT) / 2;
}
// The column of a line: its category's, whichever kind of line it is.
constexpr int ColumnOfLine(int line) {
    return line < COLUMN_COUNT ? line : CellColumn(CellOfLine(line));
}
constexpr int CategoryLine(int column) {
    return column;
}
constexpr int ClueLine(int cell) {
    return COLUMN_COUNT + 2 * cell;
}
constexpr int ResponseLine(int cell) {
    return ClueLine(cell) + 1;
}
constexpr std::size_t LimitOfLine(int line) {
    return KindOfLine(line) == Kind::Category ? CATEGORY_LIMIT : TEXT_LIMIT;
}

// A category's name as line roles call it: its text without white space at
// either end, or "category N" when nothing is left.
std::string CategoryLabel(std::string_view nameUtf8, int column);
// "category 2" for a category line; "Rivers $300 clue" or "Rivers $300
// response" for the others, with the name of the line's category.
std::string RoleOfLine(std::string_view categoryNameUtf8, int line);
// The same with the category names the board holds.
std::string RoleOfLine(const BoardText& board, int line);

// The entry a line fills, with its capacity (NUL included).
struct Entry {
    char* text;
    std::size_t capacity;
};
Entry EntryOfLine(BoardText& board, int line);
// The text of a line's entry, up to its NUL.
std::string_view TextOfLine(const BoardText& board, int line);

} // namespace BoardLines
