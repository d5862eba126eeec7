/*
 * Maps a question file's line numbers to the entries of a board and fills them: the categories
 * first, then a clue and its response for each cell in turn.
 */
#include "QuestionReader.h"

namespace QuestionReader {

EntryRef EntryForLine(BoardText& board, int line) {
    if (line < static_cast<int>(BoardText::CATEGORY_COUNT))
        return {board.categories[line], BoardText::CATEGORY_SIZE};
    // The fifth line after the categories has cellLine 4, so it is the clue of cell 2; cellLine 5
    // is that cell's response.
    const int cellLine = line - static_cast<int>(BoardText::CATEGORY_COUNT);
    const int cell = cellLine / 2;
    if (cellLine % 2 == 0)
        return {board.clues[cell], BoardText::CLUE_SIZE};
    return {board.responses[cell], BoardText::CLUE_SIZE};
}

std::size_t EntryCapacityOfLine(int line) {
    return line < static_cast<int>(BoardText::CATEGORY_COUNT) ? BoardText::CATEGORY_SIZE
                                                              : BoardText::CLUE_SIZE;
}

bool ReadQuestionLine(IByteStream& stream, char* entry, std::size_t capacity) {
    std::size_t length = 0;
    const bool bLineEnded = SplitLine(stream, [&](char byte) {
        // One byte is kept for the NUL: a capacity of 4 keeps 3 bytes.
        if (length + 1 < capacity)
            entry[length++] = byte;
    });
    entry[length] = '\0';
    return bLineEnded;
}

void ReadBoardText(IByteStream& stream, BoardText& board) {
    bool bDataLeft = true;
    for (int line = 0; line < LINE_COUNT; ++line) {
        const EntryRef entry = EntryForLine(board, line);
        if (bDataLeft)
            bDataLeft = ReadQuestionLine(stream, entry.text, entry.capacity);
        else
            entry.text[0] = '\0';
    }
}

} // namespace QuestionReader
