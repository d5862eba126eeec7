#pragma once

#include "BoardText.h"
#include "ByteStream.h"
#include "Finding.h"
#include "QuestionReader.h"
#include "TextModeStream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A question file explained line by line: what each line fills, its bytes,
// and what the game will make of it. Lines are split exactly as the game
// splits them, so the two never disagree.
class CQuestionFileDiagnosis final {
public:
    using Severity = ::Severity;
    using Finding = ::Finding;

    struct Line {
        int number;
        // "category 2", "Rivers $300 clue", "Rivers $300 response"; for a
        // line after the 36th, "ignored".
        std::string role;
        // The line's first bytes (at most KEPT_BYTES), without its line end.
        std::string bytes;
        // All of its bytes.
        std::size_t length = 0;
        CTextModeStream::LineEnd end = CTextModeStream::LineEnd::None;
    };

    // What the game never reads: the bytes after a Ctrl-Z that ends the data
    // within the first 36 lines, or everything after the 36th line end.
    struct Unread {
        // The line the unread bytes start in (1-based): the Ctrl-Z's own
        // line, or 37; 0 when the game reads the file to its end.
        int fromLine = 0;
        // The unread bytes as lines, the first the one they start in; the
        // last may have no line end.
        int lines = 0;
        // Bytes of the first of those lines, its line end not counted.
        std::size_t firstLineBytes = 0;
        // Nothing but spaces, tabs and line ends.
        bool bBlank = true;
        // Counting stopped at MAX_UNREAD_BYTES.
        bool bCapped = false;
    };

    static constexpr std::size_t KEPT_BYTES = 4096;
    static constexpr std::uint64_t MAX_UNREAD_BYTES = 1u << 20;
    // A file that has not reached its 36th line by then is read no further.
    static constexpr std::uint64_t MAX_SCANNED_BYTES = QuestionReader::MAX_FILE_BYTES;

    enum class Unreads { Skip, Count };

    // Reads the file's raw bytes: its first 36 lines, and no further than
    // the first byte after them, unless the unread part is to be counted
    // too (at most MAX_UNREAD_BYTES of it).
    static CQuestionFileDiagnosis Diagnose(IByteStream& raw, Unreads unreads = Unreads::Skip);

    // What the control bytes (tab, escape and the like) of a shown text are,
    // as the end of a finding: "has 2 control bytes (first at byte 5: tab):
    // the room sees a box or nothing in their place"; empty for none.
    static std::string DescribeControlBytes(std::string_view shown);

    const std::vector<Line>& Lines() const { return m_lines; }
    const std::vector<Finding>& Findings() const { return m_findings; }
    // The board as the game reads it.
    const BoardText& Board() const { return m_board; }

    // Whether anything follows the 36th line end before the data ends.
    bool MoreAfterLastLine() const { return m_bMoreAfterLast; }
    // Counted only when asked for.
    const Unread& UnreadPart() const { return m_unread; }

    int Count(Severity severity) const;

private:
    void ReadLines(CTextModeStream& text);
    void CountUnread(CTextModeStream& text, IByteStream& raw);
    bool IsComplete() const;
    void FillBoard();
    void NameRoles();
    void CheckEnding(const CTextModeStream& text);
    void CheckLine(const Line& line, const Line* previous);
    void CheckLineEndMix(const Line& line, const Line& previous);
    void CheckShownText(const Line& line);
    void CheckForBinary();
    void Add(Severity severity, int line, std::string text);
    // One entry the game leaves empty, or a run of several cells.
    struct MissingPart {
        std::string text;
        bool bSeveral;
    };
    std::vector<MissingPart> MissingEntries(int firstMissing) const;

    std::vector<Line> m_lines;
    std::vector<Finding> m_findings;
    BoardText m_board;
    bool m_bMoreAfterLast = false;
    Unread m_unread;
    bool m_bScanLimitReached = false;
};
