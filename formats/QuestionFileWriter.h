#pragma once

#include "BoardText.h"

#include <string>

// A board as a question file in its normal form: 36 lines, each ended by
// CR LF, each entry's bytes exactly as they stand up to its NUL. A line end
// or Ctrl-Z inside an entry would shift or end the file for the game, so
// such a byte is written as a space.
namespace QuestionFileWriter {

std::string ToBytes(const BoardText& board);

} // namespace QuestionFileWriter
