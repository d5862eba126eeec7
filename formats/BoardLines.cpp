/*
 * Puts a line number of the question file into words and finds the char array it fills in a board.
 * EntryOfLine and TextOfLine share EntryStart and CapacityOfLine, so writer and reader agree on
 * place and size. The line is not checked here: callers pass 0..35.
 */
#include "BoardLines.h"

#include "BoardText.h"
#include "DisplayText.h"

namespace BoardLines {

std::string CategoryLabel(std::string_view nameUtf8, int column) {
    const std::string_view name = DisplayText::TrimWhiteSpace(nameUtf8);
    if (name.empty())
        return "category " + std::to_string(column + 1);
    return std::string(name);
}

std::string RoleOfLine(std::string_view categoryNameUtf8, int line) {
    const Kind kind = KindOfLine(line);
    if (kind == Kind::Category)
        return "category " + std::to_string(line + 1);
    return CategoryLabel(categoryNameUtf8, ColumnOfLine(line)) + " $" +
           std::to_string(CellValue(CellOfLine(line))) +
           (kind == Kind::Clue ? " clue" : " response");
}

// The board keeps the file's bytes, so the name is converted to UTF-8 before it is trimmed.
std::string RoleOfLine(const BoardText& board, int line) {
    const int column = ColumnOfLine(line);
    return RoleOfLine(DisplayText::BoardBytesToUtf8(board.categories[column]), line);
}

namespace {

// The first byte of a line's entry, for a board that may be const or not.
template <typename Board> auto* EntryStart(Board& board, int line) {
    switch (KindOfLine(line)) {
    case Kind::Category:
        return board.categories[line];
    case Kind::Clue:
        return board.clues[CellOfLine(line)];
    case Kind::Response:
        break;
    }
    return board.responses[CellOfLine(line)];
}

std::size_t CapacityOfLine(int line) {
    return LimitOfLine(line) + 1;
}

} // namespace

Entry EntryOfLine(BoardText& board, int line) {
    return {EntryStart(board, line), CapacityOfLine(line)};
}

std::string_view TextOfLine(const BoardText& board, int line) {
    // The view ends with the entry, so the search for the NUL cannot run into the next one.
    const std::string_view whole(EntryStart(board, line), CapacityOfLine(line));
    return whole.substr(0, whole.find('\0'));
}

} // namespace BoardLines
