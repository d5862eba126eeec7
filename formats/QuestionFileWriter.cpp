/*
 * Builds the whole question file in memory, line by line in BoardLines order, putting a space in
 * place of each byte that QuestionReader or CTextModeStream would take as the end of a line or of
 * the data.
 */
#include "QuestionFileWriter.h"

#include "QuestionReader.h"
#include "TextModeStream.h"

#include <string_view>

namespace QuestionFileWriter {

namespace {

void AppendEntry(std::string& out, std::string_view entry) {
    for (const char byte : entry) {
        const bool bBreaksTheFile = QuestionReader::IsLineEnd(static_cast<unsigned char>(byte)) ||
                                    byte == CTextModeStream::CTRL_Z;
        out += bBreaksTheFile ? ' ' : byte;
    }
    out += "\r\n";
}

} // namespace

std::string ToBytes(const BoardText& board) {
    std::string out;
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        AppendEntry(out, BoardLines::TextOfLine(board, line));
    return out;
}

} // namespace QuestionFileWriter
