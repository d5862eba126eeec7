#include "BroughtLines.h"

#include "TextModeStream.h"

namespace {

// The bytes a save turns into spaces.
bool IsUnheld(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0) ||
           c == QChar(CTextModeStream::CTRL_Z);
}

} // namespace

CBroughtLines::CBroughtLines(Lines lines) : m_lines(std::move(lines)) {
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        bool bSpaced = false;
        for (QChar& c : m_lines[static_cast<std::size_t>(line)]) {
            if (IsUnheld(c)) {
                c = QLatin1Char(' ');
                bSpaced = true;
            }
        }
        if (bSpaced)
            m_spacedLines.push_back(line);
    }
}
