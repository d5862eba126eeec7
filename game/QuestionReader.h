#pragma once

#include "BoardText.h"
#include "ByteStream.h"

#include <cstddef>

namespace QuestionReader {

constexpr int LINE_COUNT = 36;

// Reads one line into entry (capacity bytes, NUL included). A line ends at LF
// or CR; bytes that do not fit are read and dropped up to the line end.
// Returns false when the data ended before a line end.
bool ReadQuestionLine(IByteStream& stream, char* entry, std::size_t capacity);

// Fills every entry of board from the stream's first 36 lines. Entries that
// lie past the end of the data are left empty.
void ReadBoardText(IByteStream& stream, BoardText& board);

} // namespace QuestionReader
