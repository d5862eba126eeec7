#pragma once

#include "BoardText.h"
#include "ByteStream.h"
#include "TextModeStream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A question file explained line by line: what each line fills, its bytes,
// and what the game will make of it. Lines are split exactly as the game
// splits them, so the two never disagree.
class CQuestionFileDiagnosis final {
public:
    enum class Severity { Error, Warning, Note };

    struct Finding {
        Severity severity;
        // 1-based; 0 for the file as a whole.
        int line;
        std::string text;
    };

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

    static constexpr std::size_t KEPT_BYTES = 4096;
    // A file that has not reached its 36th line by then is read no further.
    static constexpr std::uint64_t MAX_SCANNED_BYTES = 64ull << 20;

    // Reads the file's raw bytes: its first 36 lines, and no further than
    // the first byte after them.
    static CQuestionFileDiagnosis Diagnose(IByteStream& raw);

    // "error", "warning" or "note", as compilers say them.
    static const char* SeverityName(Severity severity);

    const std::vector<Line>& Lines() const { return m_lines; }
    const std::vector<Finding>& Findings() const { return m_findings; }
    // The board as the game reads it.
    const BoardText& Board() const { return m_board; }

    // Whether anything follows the 36th line end.
    bool MoreAfterLastLine() const { return m_bMoreAfterLast; }

    int Count(Severity severity) const;

private:
    void ReadLines(CTextModeStream& text);
    void FillBoard();
    void NameRoles();
    void CheckEnding(const CTextModeStream& text);
    void CheckLine(const Line& line, const Line* previous);
    void CheckLineEndMix(const Line& line, const Line& previous);
    void CheckShownText(const Line& line);
    void CheckForBinary();
    void Add(Severity severity, int line, std::string text);
    std::string MissingEntries(int firstMissing) const;

    std::vector<Line> m_lines;
    std::vector<Finding> m_findings;
    BoardText m_board;
    bool m_bMoreAfterLast = false;
    bool m_bScanLimitReached = false;
};
