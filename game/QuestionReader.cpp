#include "QuestionReader.h"

namespace QuestionReader {

namespace {

bool IsLineEnd(int byte) {
    return byte == '\n' || byte == '\r';
}

// The entries in the order their lines stand in the file.
struct EntryRef {
    char* text;
    std::size_t capacity;
};

EntryRef EntryForLine(BoardText& board, int line) {
    if (line < static_cast<int>(BoardText::CATEGORY_COUNT))
        return {board.categories[line], BoardText::CATEGORY_SIZE};
    const int cellLine = line - static_cast<int>(BoardText::CATEGORY_COUNT);
    const int cell = cellLine / 2;
    if (cellLine % 2 == 0)
        return {board.clues[cell], BoardText::CLUE_SIZE};
    return {board.responses[cell], BoardText::CLUE_SIZE};
}

} // namespace

bool ReadQuestionLine(IByteStream& stream, char* entry, std::size_t capacity) {
    std::size_t length = 0;
    for (;;) {
        const int byte = stream.ReadByte();
        if (byte == IByteStream::END_OF_DATA || IsLineEnd(byte)) {
            entry[length] = '\0';
            return byte != IByteStream::END_OF_DATA;
        }
        if (length + 1 < capacity)
            entry[length++] = static_cast<char>(byte);
    }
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
