/*
 * Fills a board from a byte stream, one entry per line, through SplitLine.
 */
#include "QuestionReader.h"

namespace QuestionReader {

bool ReadQuestionLine(IByteStream& stream, char* entry, std::size_t capacity) {
    std::size_t length = 0;
    const bool bLineEnded = SplitLine(stream, [&](char byte) {
        // One byte is kept back for the NUL: with a capacity of 80, at most 79 bytes are stored.
        // The capacity must be at least 1.
        if (length + 1 < capacity)
            entry[length++] = byte;
    });
    entry[length] = '\0';
    return bLineEnded;
}

void ReadBoardText(IByteStream& stream, BoardText& board) {
    bool bDataLeft = true;
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        const BoardLines::Entry entry = BoardLines::EntryOfLine(board, line);
        if (bDataLeft)
            bDataLeft = ReadQuestionLine(stream, entry.text, entry.capacity);
        else
            entry.text[0] = '\0';
    }
}

} // namespace QuestionReader
