/*
 * Trades texts within the array of 36 lines, in place. Both public functions check their indices
 * before the first swap, so a false return leaves the lines untouched.
 */
#include "BoardRearrangement.h"

#include <utility>

namespace BoardRearrangement {

namespace {

bool InRange(int value, int count) {
    return value >= 0 && value < count;
}

// Clue and response move as a pair, or a clue would end up with another cell's answer.
void SwapCellTexts(Lines& lines, int cellA, int cellB) {
    std::swap(lines[BoardLines::ClueLine(cellA)], lines[BoardLines::ClueLine(cellB)]);
    std::swap(lines[BoardLines::ResponseLine(cellA)], lines[BoardLines::ResponseLine(cellB)]);
}

} // namespace

bool SwapColumns(Lines& lines, int a, int b) {
    if (!InRange(a, COLUMN_COUNT) || !InRange(b, COLUMN_COUNT) || a == b)
        return false;
    std::swap(lines[BoardLines::CategoryLine(a)], lines[BoardLines::CategoryLine(b)]);
    for (int row = 0; row < ROW_COUNT; ++row)
        SwapCellTexts(lines, CellOf(a, row), CellOf(b, row));
    return true;
}

bool SwapCells(Lines& lines, int column, int rowA, int rowB) {
    if (!InRange(column, COLUMN_COUNT) || !InRange(rowA, ROW_COUNT) || !InRange(rowB, ROW_COUNT) ||
        rowA == rowB)
        return false;
    SwapCellTexts(lines, CellOf(column, rowA), CellOf(column, rowB));
    return true;
}

} // namespace BoardRearrangement
