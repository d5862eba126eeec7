#pragma once

#include "BoardLines.h"

#include <QString>

#include <array>
#include <vector>

// Lines brought in by an import or a paste, made at once what a save writes:
// a line break inside a cell (CR or LF), and a Ctrl-Z or a NUL, which a line
// of a question file cannot hold either, become spaces. The field and the
// preview then show the one line the game will show.
class CBroughtLines final {
public:
    using Lines = std::array<QString, BoardLines::LINE_COUNT>;

    explicit CBroughtLines(Lines lines);

    // The text with each of those bytes a space.
    static QString Spaced(QString text);

    const Lines& Texts() const { return m_lines; }
    // The lines, from 0, in which a break became a space.
    const std::vector<int>& SpacedLines() const { return m_spacedLines; }

private:
    Lines m_lines;
    std::vector<int> m_spacedLines;
};
