#pragma once

#include "BoardCsv.h"

#include <string_view>

// A block a host copies from a spreadsheet, read as a whole board: sixteen
// rows of four tab-separated cells (Category, Value, Clue, Response, with or
// without the header row above them), or one column of the file's 36 lines.
// The rows are placed exactly as from-csv places them.
namespace BoardPaste {

// TooBig: a block that, with a header above it, would be a table over
// BoardCsv::MAX_TABLE_BYTES; it is read no further.
enum class Shape { NotABoard, Rows, Column, TooBig };

struct Pasted {
    Shape shape = Shape::NotABoard;
    // For Rows, the placed table with its findings; for Column, the lines.
    BoardCsv::Placed placed;
};

Pasted Read(std::string_view text);

} // namespace BoardPaste
