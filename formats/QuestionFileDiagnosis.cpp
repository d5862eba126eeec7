/*
 * Reads a question file byte by byte, splits it into lines, rebuilds the board the game would hold
 * and collects findings about the lines and the way the file ends. Diagnose drives the work: bytes
 * pass from the raw stream through CByteLimit and CTextModeStream into ReadLines, and CountUnread
 * may go on with what is left. The steps share the line list, the board and the findings of one
 * object, so their order matters: reading, then the board, then the roles, then the checks, and
 * last the sorting by line.
 */
#include "QuestionFileDiagnosis.h"

#include "DisplayText.h"
#include "QuestionReader.h"
#include "Wording.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

using LineEnd = CTextModeStream::LineEnd;
using Wording::Plural;

using BoardLines::LimitOfLine;
using BoardLines::LINE_COUNT;

std::string HexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t';
}

// Unlike IsShownControl, this lets a tab pass: it serves to tell whether a file looks binary, and
// a tab is no sign of that.
bool IsControlByte(unsigned char byte) {
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// Bytes no font draws as a character; a line end never reaches a text.
bool IsShownControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

std::string ControlByteName(unsigned char byte) {
    switch (byte) {
    case '\t':
        return "tab";
    case 0x1B:
        return "escape";
    case 0x7F:
        return "delete";
    case 0x08:
        return "backspace";
    case 0x0C:
        return "form feed";
    default:
        break;
    }
    return HexByte(byte);
}

// The part of a line the game shows: up to the entry's limit and before any NUL.
std::string_view ShownPart(const std::string& bytes, std::size_t limit) {
    // The smaller size is taken because a view reaching past the end of the string would be
    // undefined.
    std::string_view shown(bytes.data(), std::min(bytes.size(), limit));
    return shown.substr(0, shown.find('\0'));
}

std::string CategoryName(const BoardText& board, int column) {
    return BoardLines::CategoryLabel(DisplayText::BoardBytesToUtf8(board.categories[column]),
                                     column);
}

// Hands out a stream's bytes up to a limit, then reports the end of the data.
class CByteLimit final : public IByteStream {
public:
    CByteLimit(IByteStream& source, std::uint64_t limit) : m_source(source), m_nLeft(limit) {}

    int ReadByte() override {
        // The flag is set by a read beyond the limit, not by the last allowed one: with a limit of
        // 3, the fourth read sets it and leaves the source untouched.
        if (m_nLeft == 0) {
            m_bReached = true;
            return END_OF_DATA;
        }
        --m_nLeft;
        return m_source.ReadByte();
    }
    bool Reached() const { return m_bReached; }

private:
    IByteStream& m_source;
    std::uint64_t m_nLeft;
    bool m_bReached = false;
};

} // namespace

CQuestionFileDiagnosis CQuestionFileDiagnosis::Diagnose(IByteStream& raw, Unreads unreads) {
    CQuestionFileDiagnosis diagnosis;
    CByteLimit limited(raw, MAX_SCANNED_BYTES);
    CTextModeStream text(limited);
    diagnosis.ReadLines(text);
    // Without counting, one more read tells whether anything follows a complete board. For an
    // incomplete one the data has already ended, so nothing more is read.
    if (unreads == Unreads::Count)
        diagnosis.CountUnread(text, limited);
    else if (diagnosis.IsComplete())
        diagnosis.m_bMoreAfterLast = text.ReadByte() != IByteStream::END_OF_DATA;
    diagnosis.m_bScanLimitReached = limited.Reached();
    // The roles contain category names taken from the board, and the checks put the roles into
    // their messages, so these steps cannot be swapped.
    diagnosis.FillBoard();
    diagnosis.NameRoles();
    for (std::size_t i = 0; i < diagnosis.m_lines.size(); ++i) {
        const Line* previous = i > 0 ? &diagnosis.m_lines[i - 1] : nullptr;
        diagnosis.CheckLine(diagnosis.m_lines[i], previous);
    }
    diagnosis.CheckEnding(text);
    diagnosis.CheckForBinary();
    std::stable_sort(diagnosis.m_findings.begin(), diagnosis.m_findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return diagnosis;
}

std::string CQuestionFileDiagnosis::DescribeControlBytes(std::string_view shown) {
    std::size_t first = std::string_view::npos;
    std::size_t count = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!IsShownControl(static_cast<unsigned char>(shown[i])))
            continue;
        if (count++ == 0)
            first = i;
    }
    if (count == 0)
        return {};
    return "has " + Plural(count, "control byte", "control bytes") + " (first at byte " +
           std::to_string(first + 1) + ": " +
           ControlByteName(static_cast<unsigned char>(shown[first])) +
           "): the room sees a box or nothing in " + (count == 1 ? "its" : "their") + " place";
}

int CQuestionFileDiagnosis::Count(Severity severity) const {
    return static_cast<int>(
        std::count_if(m_findings.begin(), m_findings.end(),
                      [&](const Finding& f) { return f.severity == severity; }));
}

void CQuestionFileDiagnosis::ReadLines(CTextModeStream& text) {
    for (int number = 1; number <= LINE_COUNT; ++number) {
        Line line;
        line.number = number;
        // length counts every byte while bytes stops growing at KEPT_BYTES: a line of 5000 bytes
        // keeps 4096 of them and still reports 5000.
        const bool bEnded = QuestionReader::SplitLine(text, [&line](char byte) {
            if (line.bytes.size() < KEPT_BYTES)
                line.bytes += byte;
            ++line.length;
        });
        if (!bEnded && line.length == 0)
            return; // the data ended where this line would have begun
        line.end = bEnded ? text.LastLineEnd() : LineEnd::None;
        m_lines.push_back(std::move(line));
        // An unended line is thus the last one stored, which lets later steps look only at back()
        // for it.
        if (!bEnded)
            return;
    }
}

bool CQuestionFileDiagnosis::IsComplete() const {
    return m_lines.size() == static_cast<std::size_t>(LINE_COUNT) &&
           m_lines.back().end != LineEnd::None;
}

void CQuestionFileDiagnosis::CountUnread(CTextModeStream& text, IByteStream& raw) {
    if (IsComplete()) {
        m_unread.fromLine = LINE_COUNT + 1;
    } else if (text.EndedAtCtrlZ()) {
        const bool bCtrlZStartsALine = m_lines.empty() || m_lines.back().end != LineEnd::None;
        m_unread.fromLine =
            bCtrlZStartsALine ? static_cast<int>(m_lines.size()) + 1 : m_lines.back().number;
    } else {
        return;
    }
    std::uint64_t counted = 0;
    std::size_t lineBytes = 0;
    bool bAfterCr = false;
    bool bInLine = false;
    const auto count = [&](int byte) {
        // The CR was already counted as a line end, so the LF of a CR LF pair is passed over.
        // Clearing the flag lets a further LF count: CR LF LF makes two lines.
        if (byte == '\n' && bAfterCr) {
            bAfterCr = false;
            return;
        }
        bAfterCr = byte == '\r';
        if (QuestionReader::IsLineEnd(byte)) {
            ++m_unread.lines;
            bInLine = false;
            return;
        }
        if (m_unread.lines == 0)
            ++lineBytes;
        bInLine = true;
        if (!IsBlank(static_cast<char>(byte)))
            m_unread.bBlank = false;
    };
    // The game stops at a Ctrl-Z; what follows it is unread all the same.
    for (IByteStream* source : {static_cast<IByteStream*>(&text), &raw}) {
        if (source == &raw && !text.EndedAtCtrlZ())
            break;
        for (int byte = source->ReadByte(); byte != IByteStream::END_OF_DATA;
             byte = source->ReadByte()) {
            // Only what the text stream delivers sets this; bytes behind a Ctrl-Z do not.
            if (source == &text)
                m_bMoreAfterLast = true;
            // The count is raised before it is compared, so a part of exactly MAX_UNREAD_BYTES is
            // not capped; one byte more is.
            if (++counted > MAX_UNREAD_BYTES) {
                m_unread.bCapped = true;
                break;
            }
            count(byte);
        }
        if (m_unread.bCapped)
            break;
    }
    // A last piece without a line end is a line too: "ab", CR LF, "cd" gives 2 lines, with 2 bytes
    // in the first.
    if (bInLine)
        ++m_unread.lines;
    m_unread.firstLineBytes = lineBytes;
}

void CQuestionFileDiagnosis::FillBoard() {
    // Exactly what the game's reader stores: each entry cut to its capacity.
    m_board = BoardText{};
    for (const Line& line : m_lines) {
        const BoardLines::Entry entry = BoardLines::EntryOfLine(m_board, line.number - 1);
        // One byte of the capacity is kept for the NUL. As bytes holds at most KEPT_BYTES, that
        // constant must not fall below the longest entry, or the board would lose text the game
        // shows.
        const std::size_t kept = std::min(line.bytes.size(), entry.capacity - 1);
        std::memcpy(entry.text, line.bytes.data(), kept);
        entry.text[kept] = '\0';
    }
}

void CQuestionFileDiagnosis::NameRoles() {
    for (Line& line : m_lines)
        line.role = BoardLines::RoleOfLine(m_board, line.number - 1);
}

void CQuestionFileDiagnosis::CheckLine(const Line& line, const Line* previous) {
    const std::size_t limit = LimitOfLine(line.number - 1);
    if (line.length > limit) {
        Add(Severity::Warning, line.number,
            line.role + " is " + Plural(line.length, "byte", "bytes") + ", over the limit of " +
                std::to_string(limit) + ": the game shows only the first " + std::to_string(limit));
    }
    // A NUL past the limit is not looked for, as the cut already removes it. One line can get both
    // this finding and the one on length.
    const std::size_t nul = std::string_view(line.bytes).substr(0, limit).find('\0');
    if (nul != std::string_view::npos) {
        Add(Severity::Warning, line.number,
            line.role + " has a NUL byte at byte " + std::to_string(nul + 1) +
                ": the game shows only the text before it");
    }
    if (previous != nullptr)
        CheckLineEndMix(line, *previous);
    CheckShownText(line);
}

void CQuestionFileDiagnosis::CheckLineEndMix(const Line& line, const Line& previous) {
    // Goes on only for an empty line whose own end differs from the one before it, as when an LF
    // is followed by a CR.
    if (line.length != 0 || line.end == LineEnd::None || previous.end == line.end)
        return;
    std::string text = std::string("the line ends ") + CTextModeStream::LineEndName(previous.end) +
                       " and " + CTextModeStream::LineEndName(line.end) +
                       " in a row make an extra empty line here";
    if (line.number < LINE_COUNT) {
        text += ": what was written as lines " + std::to_string(line.number) + " to " +
                std::to_string(LINE_COUNT - 1) + " fills lines " + std::to_string(line.number + 1) +
                " to " + std::to_string(LINE_COUNT) + " instead, and the line meant as " +
                std::to_string(LINE_COUNT) + " is ignored";
    }
    Add(Severity::Warning, line.number, text);
}

void CQuestionFileDiagnosis::CheckShownText(const Line& line) {
    const std::string_view shown = ShownPart(line.bytes, LimitOfLine(line.number - 1));
    const bool bFirstLine = line.number == 1;
    if (bFirstLine && DisplayText::StartsWithByteOrderMark(shown)) {
        Add(Severity::Note, line.number,
            "the file starts with a byte-order mark (EF BB BF): it becomes part of the name of "
            "category 1");
    }
    // A line that starts with a NUL shows nothing either, but it has a length and is not called
    // empty; CheckLine reports its NUL.
    if (shown.empty() && line.length == 0) {
        const bool bCategory =
            BoardLines::KindOfLine(line.number - 1) == BoardLines::Kind::Category;
        Add(Severity::Note, line.number, line.role + (bCategory ? " has no name" : " is empty"));
        return;
    }
    const std::size_t invalid = DisplayText::FirstInvalidUtf8(shown);
    if (invalid != std::string_view::npos) {
        Add(Severity::Note, line.number,
            line.role + " is not valid UTF-8 (first at byte " + std::to_string(invalid + 1) + ": " +
                HexByte(static_cast<unsigned char>(shown[invalid])) +
                "): the game shows it as Windows-1252: \"" + DisplayText::Windows1252ToUtf8(shown) +
                "\"");
    }
    const std::string controls = DescribeControlBytes(shown);
    if (!controls.empty())
        Add(Severity::Warning, line.number, line.role + " " + controls);
    // shown can still be empty here, and front() or back() would then be undefined. A line of one
    // space gets both notes.
    if (!shown.empty() && IsBlank(shown.front()))
        Add(Severity::Note, line.number, line.role + " starts with a space, which is shown");
    if (!shown.empty() && IsBlank(shown.back()))
        Add(Severity::Note, line.number, line.role + " ends with a space, which is shown");
}

void CQuestionFileDiagnosis::CheckEnding(const CTextModeStream& text) {
    const int read = static_cast<int>(m_lines.size());
    const bool bLastUnended = read > 0 && m_lines.back().end == LineEnd::None;
    // Counts line ends: 10 lines with the last one unended give 9.
    const int fullLines = bLastUnended ? read - 1 : read;
    if (fullLines >= LINE_COUNT) {
        if (m_bMoreAfterLast) {
            // Filed under the line after the last, so it sorts behind the findings on the board's
            // own lines.
            Add(Severity::Note, LINE_COUNT + 1,
                "the file goes on after line " + std::to_string(LINE_COUNT) +
                    "; the game reads no further");
        }
        return;
    }
    const int at = std::max(read, 1);
    // Must come before the cases below: at the scan limit the stream reports an end of data, which
    // they would describe as the end of the file.
    if (m_bScanLimitReached) {
        Add(Severity::Warning, at,
            "the file runs on for more than " + Wording::MebibytesOf(MAX_SCANNED_BYTES) +
                " before its line " + std::to_string(LINE_COUNT) +
                "; this is no question file, and the check stops here");
        return;
    }
    // The board is full and just the final line end is missing, so a note is enough; a Ctrl-Z
    // leads to the warning below instead.
    if (bLastUnended && read == LINE_COUNT && !text.EndedAtCtrlZ()) {
        Add(Severity::Note, at, "the last line has no line end; the game reads it all the same");
        return;
    }
    std::string message;
    if (text.EndedAtCtrlZ())
        message = "a Ctrl-Z byte ends the data here, ";
    else if (bLastUnended)
        message = "the file ends without a line end here, ";
    else
        message = "the file ends here, ";
    message +=
        "after " + Plural(fullLines, "line end", "line ends") + " of " + std::to_string(LINE_COUNT);
    // read, the number of lines stored, is also the 0-based index of the first line that is
    // missing.
    const std::vector<MissingPart> missing = MissingEntries(read);
    if (!missing.empty()) {
        std::string joined;
        for (const MissingPart& part : missing)
            joined += (joined.empty() ? "" : ", ") + part.text;
        // A single part may stand for a run of cells and then still takes the plural verb.
        const bool bOneEntry = missing.size() == 1 && !missing.front().bSeveral;
        message += ": " + joined + (bOneEntry ? " comes" : " come") + " up empty";
    }
    Add(Severity::Warning, at, message);
}

std::vector<CQuestionFileDiagnosis::MissingPart>
CQuestionFileDiagnosis::MissingEntries(int firstMissing) const {
    std::vector<MissingPart> parts;
    for (int line = firstMissing; line < COLUMN_COUNT; ++line)
        parts.push_back({"the name of category " + std::to_string(line + 1), false});
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        // The cells of a column are consecutive lines: whole cells, then at
        // most one without its response, then the empty ones to the last row.
        int firstEmptyRow = ROW_COUNT;
        for (int row = 0; row < ROW_COUNT && firstEmptyRow == ROW_COUNT; ++row) {
            const int clueLine = BoardLines::ClueLine(CellOf(column, row));
            if (clueLine >= firstMissing)
                firstEmptyRow = row;
            else if (clueLine + 1 >= firstMissing)
                parts.push_back({BoardLines::RoleOfLine(m_board, clueLine + 1), false});
        }
        if (firstEmptyRow == ROW_COUNT)
            continue;
        const bool bSeveral = firstEmptyRow < ROW_COUNT - 1;
        std::string text =
            CategoryName(m_board, column) + " $" + std::to_string(RowValue(firstEmptyRow));
        if (bSeveral)
            text += " to $" + std::to_string(RowValue(ROW_COUNT - 1));
        parts.push_back({std::move(text), bSeveral});
    }
    return parts;
}

void CQuestionFileDiagnosis::CheckForBinary() {
    std::size_t bytes = 0;
    std::size_t controls = 0;
    for (const Line& line : m_lines) {
        bytes += line.bytes.size();
        controls += static_cast<std::size_t>(
            std::count_if(line.bytes.begin(), line.bytes.end(), [](char byte) {
                return IsControlByte(static_cast<unsigned char>(byte));
            }));
    }
    // Both tests must pass, so a stray byte in a short file does not count. With 8 control bytes,
    // 160 bytes in all give 160 > 160 and no finding, while 159 bytes give one.
    if (controls >= 8 && controls * 20 > bytes) {
        Add(Severity::Warning, 0,
            "this looks like a binary file, not a question file (" +
                Plural(controls, "control byte", "control bytes") + " in its first lines)");
    }
}

void CQuestionFileDiagnosis::Add(Severity severity, int line, std::string text) {
    m_findings.push_back({severity, line, std::move(text)});
}
