/*
 * Replaces each carriage return, line feed, null and Ctrl-Z in the lines with a space and notes
 * which lines changed, counted from 0.
 */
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
        QString& text = m_lines[static_cast<std::size_t>(line)];
        QString spaced = Spaced(text);
        if (spaced == text)
            continue;
        text = std::move(spaced);
        m_spacedLines.push_back(line);
    }
}

QString CBroughtLines::Spaced(QString text) {
    // Goes one for one, so the length stays: "\r\n" becomes two spaces.
    for (QChar& c : text) {
        if (IsUnheld(c))
            c = QLatin1Char(' ');
    }
    return text;
}
