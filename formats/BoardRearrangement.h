#pragma once

#include "BoardLines.h"

#include <array>
#include <string>

// Reordering a board without retyping it: a category with its four cells
// trades places with another, or two cells of a column trade their clues and
// responses while the values stay where they are.
namespace BoardRearrangement {

using Lines = std::array<std::string, BoardLines::LINE_COUNT>;

// False, and nothing changed, for a column out of range or a and b the same.
bool SwapColumns(Lines& lines, int a, int b);
bool SwapCells(Lines& lines, int column, int rowA, int rowB);

} // namespace BoardRearrangement
