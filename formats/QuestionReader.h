#pragma once

#include "BoardText.h"
#include "ByteStream.h"

#include <cstddef>
#include <cstdint>

namespace QuestionReader {

// Far past any board: a file that runs on longer is read no further.
constexpr std::uint64_t MAX_FILE_BYTES = 64ull << 20;

constexpr bool IsLineEnd(int byte) {
    return byte == '\n' || byte == '\r';
}

// Hands every byte before the next line end (LF or CR) to take, in order, and
// swallows the line end. Returns false when the data ended first. The game,
// the checker and the editor all split lines here.
template <typename Take> bool SplitLine(IByteStream& stream, Take&& take) {
    for (;;) {
        const int byte = stream.ReadByte();
        if (byte == IByteStream::END_OF_DATA)
            return false;
        if (IsLineEnd(byte))
            return true;
        take(static_cast<char>(byte));
    }
}

// Reads one line into entry (capacity bytes, NUL included). A line ends at LF
// or CR; bytes that do not fit are read and dropped up to the line end.
// Returns false when the data ended before a line end.
bool ReadQuestionLine(IByteStream& stream, char* entry, std::size_t capacity);

// Fills every entry of board from the stream's first 36 lines. Entries that
// lie past the end of the data are left empty.
void ReadBoardText(IByteStream& stream, BoardText& board);

} // namespace QuestionReader
