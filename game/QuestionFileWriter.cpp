/*
 * Turns a board back into the bytes of a question file, walking the lines in the reader's own
 * order so that ToBytes and ReadBoardText agree on which entry a line holds.
 */
#include "QuestionFileWriter.h"

#include "QuestionReader.h"
#include "TextModeStream.h"

#include <cstring>

namespace QuestionFileWriter {

namespace {

void AppendEntry(std::string& out, const char* entry, std::size_t capacity) {
    const void* nul = std::memchr(entry, '\0', capacity);
    const std::size_t length = nul != nullptr
                                   ? static_cast<std::size_t>(static_cast<const char*>(nul) - entry)
                                   : capacity - 1;
    for (std::size_t i = 0; i < length; ++i) {
        const char byte = entry[i];
        // These bytes would end the line or the data early when read back; a line feed between A
        // and B is written as "A B".
        const bool bBreaksTheFile = QuestionReader::IsLineEnd(static_cast<unsigned char>(byte)) ||
                                    byte == CTextModeStream::CTRL_Z;
        out += bBreaksTheFile ? ' ' : byte;
    }
    out += "\r\n";
}

} // namespace

std::string ToBytes(const BoardText& board) {
    std::string out;
    // EntryForLine takes a board it may change, hence the copy.
    BoardText copy = board;
    for (int line = 0; line < QuestionReader::LINE_COUNT; ++line) {
        const QuestionReader::EntryRef entry = QuestionReader::EntryForLine(copy, line);
        AppendEntry(out, entry.text, entry.capacity);
    }
    return out;
}

} // namespace QuestionFileWriter
