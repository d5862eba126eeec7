#pragma once

#include "BoardText.h"

#include <string>

// A board as a spreadsheet's own file (.xlsx): the rows of its CSV table,
// Category,Value,Clue,Response, every cell written as text in a text
// format, so that a spreadsheet keeps "007", "3/4" and "=2+2" as typed and
// runs no formula.
namespace XlsxBoard {

struct Written {
    std::string bytes;
    // Why nothing could be made; empty when bytes hold the file.
    std::string problem;
};

Written ToXlsx(const BoardText& board);

} // namespace XlsxBoard
