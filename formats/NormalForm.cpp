/*
 * Turns a diagnosed question file into editable UTF-8 lines, lists in sentences what rewriting it
 * would change, and builds the bytes of the rewritten file. LinesOfFile and ChangesToFile both
 * work from one CQuestionFileDiagnosis: the first takes its text from the diagnosis's board, the
 * second runs the lines and the unread part through helpers that append to one shared list. Save
 * passes each edited line through SaveLine into a BoardText and hands that board to
 * QuestionFileWriter. Its list of changes is a separate one, comparing the lines it was given with
 * those it stores.
 */
#include "NormalForm.h"

#include "BoardLines.h"
#include "DisplayText.h"
#include "QuestionFileWriter.h"
#include "QuestionReader.h"
#include "Wording.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace NormalForm {

namespace {

using Diagnosis = CQuestionFileDiagnosis;
using LineEnd = CTextModeStream::LineEnd;
using Wording::Plural;

constexpr std::size_t EXCERPT_BYTES = 40;

std::string Capitalised(std::string text) {
    // toupper is undefined for negative values other than EOF, which a plain char above 0x7F can
    // give, hence the cast.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// "and" before the last of several parts.
std::string JoinedWithAnd(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined += i + 1 == parts.size() ? " and " : ", ";
        joined += parts[i];
    }
    return joined;
}

// "line 5", "lines 5 to 9", "lines 5, 7 and 9 to 12".
std::string LineList(const std::vector<int>& lines) {
    // Expects ascending numbers without repeats. For 5, 7, 9, 10, 11, 12 the inner loop stops at
    // once at 5 and at 7, then goes from 9 to 12, giving the runs "5", "7" and "9 to 12".
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t end = i;
        while (end + 1 < lines.size() && lines[end + 1] == lines[end] + 1)
            ++end;
        runs.push_back(std::to_string(lines[i]) +
                       (end > i ? " to " + std::to_string(lines[end]) : std::string()));
        i = end + 1;
    }
    // Counts lines, not runs: 5 to 9 is a single run but still needs the plural.
    const bool bOne = lines.size() == 1;
    return (bOne ? "line " : "lines ") + JoinedWithAnd(runs);
}

std::string LineRange(int first, int last) {
    if (first == last)
        return "line " + std::to_string(first);
    return "lines " + std::to_string(first) + " to " + std::to_string(last);
}

// line.number counts from 1 and BoardLines from 0, hence the - 1. Without a NUL, find gives npos
// and the second substr keeps everything.
std::string_view ShownPart(const Diagnosis::Line& line) {
    const std::string_view kept =
        std::string_view(line.bytes)
            .substr(0, std::min(line.length, BoardLines::LimitOfLine(line.number - 1)));
    return kept.substr(0, kept.find('\0'));
}

// fromLine is 0 when no unread part was recorded and LINE_COUNT + 1 when the file goes on after a
// full board, so only a value in between means that a Ctrl-Z ended the reading early.
bool EndsTheGamesReading(const Diagnosis& diagnosis) {
    return diagnosis.UnreadPart().fromLine > 0 && diagnosis.UnreadPart().fromLine <= LINE_COUNT;
}

// What of one line the game never shows, which saving therefore drops.
void NoteCutsOfLine(const Diagnosis::Line& line, std::vector<std::string>& changes) {
    const std::size_t limit = BoardLines::LimitOfLine(line.number - 1);
    // A NUL is looked for only within the limit and goes before the length check, since saving
    // drops everything from it on. With 10 bytes and the NUL at index 3, the sentence names byte 4
    // and counts 7 bytes left out, those over the limit included.
    const std::size_t nul = std::string_view(line.bytes).substr(0, limit).find('\0');
    const std::string name = "Line " + std::to_string(line.number);
    if (nul != std::string_view::npos) {
        changes.push_back(name + " has a NUL byte at byte " + std::to_string(nul + 1) +
                          "; the game shows only the text before it, and saving leaves out the " +
                          Plural(line.length - nul, "byte", "bytes") + " from the NUL on.");
    } else if (line.length > limit) {
        changes.push_back(
            name + " is " + std::to_string(line.length) + " bytes, over its limit of " +
            std::to_string(limit) + "; the game shows only the first " + std::to_string(limit) +
            ", and saving leaves out the other " + std::to_string(line.length - limit) + ".");
    }
}

void NoteRecodedLines(const Diagnosis& diagnosis, std::vector<std::string>& changes) {
    std::vector<int> recoded;
    for (const auto& line : diagnosis.Lines()) {
        std::string_view shown = ShownPart(line);
        // The mark has its own sentence in ChangesToFile, so only the text after it is judged
        // here.
        if (line.number == 1)
            shown = DisplayText::WithoutByteOrderMark(shown);
        if (!DisplayText::IsValidUtf8(shown))
            recoded.push_back(line.number);
    }
    if (recoded.empty())
        return;
    const bool bOne = recoded.size() == 1;
    changes.push_back(Capitalised(LineList(recoded)) + (bOne ? " is" : " are") +
                      " not UTF-8; the game shows " + (bOne ? "it" : "them") +
                      " as Windows-1252, and saving writes that text as UTF-8.");
}

void NoteLineEnds(const Diagnosis& diagnosis, std::vector<std::string>& changes) {
    std::vector<std::string> kinds;
    for (const auto& line : diagnosis.Lines()) {
        const std::string name = CTextModeStream::LineEndName(line.end);
        // CR LF is already the saved form and a missing end is handled below, so lone LF and lone
        // CR are collected, each once however many lines use it.
        const bool bOther = line.end == LineEnd::Lf || line.end == LineEnd::Cr;
        if (bOther && std::find(kinds.begin(), kinds.end(), name) == kinds.end())
            kinds.push_back(name);
    }
    if (!kinds.empty()) {
        changes.push_back("The file ends lines with " + JoinedWithAnd(kinds) +
                          "; saving ends every line with CR LF.");
    }
    const auto& lines = diagnosis.Lines();
    // Only the last line can lack an end, because reading stops there. If a Ctrl-Z was the cause,
    // NoteMissingLines tells of it instead.
    if (!lines.empty() && lines.back().end == LineEnd::None && !EndsTheGamesReading(diagnosis)) {
        changes.push_back("Line " + std::to_string(lines.back().number) +
                          " has no line end; saving ends it with CR LF.");
    }
}

// The lines after a Ctrl-Z that ends the data early: in the file, never
// shown, and dropped by saving.
int NoteTextAfterCtrlZ(const Diagnosis& diagnosis, std::vector<std::string>& changes) {
    const Diagnosis::Unread& unread = diagnosis.UnreadPart();
    const int at = unread.fromLine;
    const int linesAfter = std::max(unread.lines - 1, 0);
    const int lastInBoard = std::min(at + linesAfter, LINE_COUNT);
    std::vector<std::string> parts;
    bool bPlural = false;
    if (unread.firstLineBytes > 0) {
        parts.push_back("the rest of line " + std::to_string(at) + " (" +
                        Plural(unread.firstLineBytes, "byte", "bytes") + ")");
    }
    if (lastInBoard > at) {
        parts.push_back(LineRange(at + 1, lastInBoard));
        bPlural = lastInBoard > at + 1;
    }
    const int beyond = at + linesAfter - LINE_COUNT;
    // Once counting has stopped, unread.lines is only a lower bound, so a size is given in place
    // of a number of lines.
    if (unread.bCapped) {
        parts.push_back("more than " + Wording::MebibytesOf(Diagnosis::MAX_UNREAD_BYTES) +
                        " after them");
        bPlural = true;
    } else if (beyond > 0) {
        parts.push_back(Plural(static_cast<std::size_t>(beyond), "line", "lines") + " after line " +
                        std::to_string(LINE_COUNT));
        bPlural = bPlural || beyond > 1;
    }
    if (!parts.empty()) {
        bPlural = bPlural || parts.size() > 1;
        const char* them = bPlural ? "them" : "it";
        changes.push_back(Capitalised(JoinedWithAnd(parts)) + (bPlural ? " come" : " comes") +
                          " after a Ctrl-Z byte at line " + std::to_string(at) +
                          "; the game never shows " + them + ", and saving leaves " + them +
                          " out.");
    }
    // The caller takes the lines up to this one as present, so they are not announced again as
    // missing.
    return lastInBoard;
}

void NoteMissingLines(const Diagnosis& diagnosis, std::vector<std::string>& changes) {
    int lastInFile = static_cast<int>(diagnosis.Lines().size());
    std::string why;
    if (EndsTheGamesReading(diagnosis)) {
        lastInFile = NoteTextAfterCtrlZ(diagnosis, changes);
        why = " (a Ctrl-Z byte at line " + std::to_string(diagnosis.UnreadPart().fromLine) +
              " ends it)";
    }
    if (lastInFile >= LINE_COUNT)
        return;
    const bool bOne = lastInFile + 1 == LINE_COUNT;
    changes.push_back(Capitalised(LineRange(lastInFile + 1, LINE_COUNT)) + (bOne ? " is" : " are") +
                      " not in the file" + why + "; saving writes " + (bOne ? "it" : "them") +
                      " empty.");
}

void NoteLinesAfterTheLast(const Diagnosis& diagnosis, std::vector<std::string>& changes) {
    const Diagnosis::Unread& unread = diagnosis.UnreadPart();
    // fromLine has this value only after a full board; zero lines then means the file stops right
    // at its last line end.
    if (unread.fromLine != LINE_COUNT + 1 || unread.lines == 0)
        return;
    const int last = LINE_COUNT + unread.lines;
    const bool bOne = unread.lines == 1 && !unread.bCapped;
    const std::string lines =
        unread.bCapped ? "lines " + std::to_string(LINE_COUNT + 1) + " and on (more than " +
                             Wording::MebibytesOf(Diagnosis::MAX_UNREAD_BYTES) + ")"
                       : LineRange(LINE_COUNT + 1, last);
    const std::string afterLast = "after line " + std::to_string(LINE_COUNT);
    if (unread.bBlank) {
        changes.push_back(Capitalised(lines) + ", " + afterLast + ", " + (bOne ? "is" : "are") +
                          " blank; saving leaves " + (bOne ? "it" : "them") + " out.");
        return;
    }
    changes.push_back(Capitalised(lines) + (bOne ? " comes" : " come") + " " + afterLast +
                      "; the game never reads " + (bOne ? "it" : "them") + ", and saving leaves " +
                      (bOne ? "it" : "them") + " out.");
}

// Up to EXCERPT_BYTES of a UTF-8 text, marked where it goes on.
std::string Excerpt(std::string_view text) {
    const std::string_view start = DisplayText::CutUtf8(text, EXCERPT_BYTES);
    return std::string(start) + (start.size() < text.size() ? "..." : "");
}

// Makes text fit its line: bytes the file cannot hold become spaces, then
// the text is cut to the line's limit.
std::string SaveLine(std::string text, int line, std::vector<std::string>& changes) {
    struct Kind {
        char byte;
        const char* one;
        const char* many;
        std::size_t count;
    };
    // Replaced bytes are reported in the order of this table. Each becomes exactly one space, so
    // the text keeps its size for the limit check below.
    Kind kinds[] = {{'\r', "CR byte", "CR bytes", 0},
                    {'\n', "LF byte", "LF bytes", 0},
                    {static_cast<char>(CTextModeStream::CTRL_Z), "Ctrl-Z byte", "Ctrl-Z bytes", 0},
                    {'\0', "NUL byte", "NUL bytes", 0}};
    for (char& byte : text) {
        for (Kind& kind : kinds) {
            if (byte == kind.byte) {
                ++kind.count;
                byte = ' ';
            }
        }
    }
    std::vector<std::string> replaced;
    std::size_t total = 0;
    for (const Kind& kind : kinds) {
        if (kind.count > 0)
            replaced.push_back(Plural(kind.count, kind.one, kind.many));
        total += kind.count;
    }
    const std::string name = "line " + std::to_string(line + 1);
    // Read back, a mark at the very start would be taken for the file's own.
    if (line == 0 && DisplayText::StartsWithByteOrderMark(text)) {
        text.erase(0, DisplayText::UTF8_BOM.size());
        changes.push_back("The byte-order mark at the start of line 1 is left out.");
    }
    if (total > 0) {
        changes.push_back("In " + name + ", " + JoinedWithAnd(replaced) +
                          (total == 1 ? " becomes a space" : " become spaces") +
                          ", as the file cannot hold " + (total == 1 ? "it" : "them") + ".");
    }
    const std::size_t limit = BoardLines::LimitOfLine(line);
    if (text.size() <= limit)
        return text;
    // The cut may fall below the limit to keep a character whole, so the sentence gives
    // kept.size(): with a limit of 20 and a two-byte character starting at byte 20, 19 bytes are
    // kept.
    const std::string_view kept = DisplayText::CutUtf8(text, limit);
    const std::string_view dropped = std::string_view(text).substr(kept.size());
    changes.push_back(Capitalised(name) + " is " + std::to_string(text.size()) +
                      " bytes, over its limit of " + std::to_string(limit) +
                      "; saving keeps the first " + std::to_string(kept.size()) +
                      " and leaves out \"" + Excerpt(dropped) + "\" (" +
                      Plural(dropped.size(), "byte", "bytes") + ").");
    // kept is a view into text, which ends with this call, so the bytes are copied out.
    return std::string(kept);
}

} // namespace

Lines LinesOfFile(const Diagnosis& diagnosis) {
    Lines lines;
    for (int line = 0; line < LINE_COUNT; ++line) {
        std::string_view bytes = BoardLines::TextOfLine(diagnosis.Board(), line);
        if (line == 0)
            bytes = DisplayText::WithoutByteOrderMark(bytes);
        lines[static_cast<std::size_t>(line)] = DisplayText::BoardBytesToUtf8(bytes);
    }
    return lines;
}

// With a diagnosis made under Unreads::Skip, UnreadPart holds its defaults, and the sentences on a
// Ctrl-Z and on lines after the last would be absent. The sentences are grouped by kind of change,
// not sorted by line.
std::vector<std::string> ChangesToFile(const Diagnosis& diagnosis) {
    std::vector<std::string> changes;
    const auto& lines = diagnosis.Lines();
    if (!lines.empty() && DisplayText::StartsWithByteOrderMark(ShownPart(lines.front())))
        changes.push_back("The byte-order mark at the start of line 1 is left out.");
    for (const auto& line : lines)
        NoteCutsOfLine(line, changes);
    NoteRecodedLines(diagnosis, changes);
    NoteLineEnds(diagnosis, changes);
    NoteMissingLines(diagnosis, changes);
    NoteLinesAfterTheLast(diagnosis, changes);
    return changes;
}

Saved Save(const Lines& lines) {
    Saved saved;
    BoardText board;
    for (int line = 0; line < LINE_COUNT; ++line) {
        const auto index = static_cast<std::size_t>(line);
        saved.lines[index] = SaveLine(lines[index], line, saved.changes);
        const BoardLines::Entry entry = BoardLines::EntryOfLine(board, line);
        // Relies on SaveLine having cut the text to its limit: the entry must hold that many bytes
        // and the NUL written next. SaveLine has also turned NUL bytes into spaces, so none ends
        // the entry early.
        std::memcpy(entry.text, saved.lines[index].data(), saved.lines[index].size());
        entry.text[saved.lines[index].size()] = '\0';
    }
    saved.bytes = QuestionFileWriter::ToBytes(board);
    return saved;
}

} // namespace NormalForm
