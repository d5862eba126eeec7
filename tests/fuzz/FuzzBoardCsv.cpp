// Any bytes as a board table: the conversion may refuse them, listing no
// more errors than its bound, but what it does write must be a question
// file in the normal form that the game reads back line for line, with
// nothing the diagnosis calls an error.
#include "BoardCsv.h"
#include "FuzzRequire.h"
#include "MemoryByteStream.h"
#include "QuestionFileDiagnosis.h"
#include "QuestionReader.h"
#include "TextModeStream.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void CheckNormalForm(const std::string& file) {
    CMemoryByteStream raw(file);
    const CQuestionFileDiagnosis diagnosis = CQuestionFileDiagnosis::Diagnose(raw);
    Require(diagnosis.Count(CQuestionFileDiagnosis::Severity::Error) == 0);
    Require(diagnosis.Lines().size() == static_cast<std::size_t>(BoardLines::LINE_COUNT));
    Require(!diagnosis.MoreAfterLastLine());
    for (const auto& line : diagnosis.Lines()) {
        Require(line.end == CTextModeStream::LineEnd::CrLf);
        Require(line.length <= BoardLines::LimitOfLine(line.number - 1));
        Require(line.bytes.find('\0') == std::string::npos);
    }
    // The game's own reader makes the same board of it.
    CMemoryByteStream again(file);
    CTextModeStream text(again);
    BoardText game;
    QuestionReader::ReadBoardText(text, game);
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        Require(BoardLines::TextOfLine(game, line) ==
                BoardLines::TextOfLine(diagnosis.Board(), line));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view table(reinterpret_cast<const char*>(data), size);
    const BoardCsv::Converted converted = BoardCsv::ToQuestionFile(table);
    std::size_t errors = 0;
    for (const auto& finding : converted.findings) {
        Require(!finding.text.empty() && finding.line >= 0);
        errors += finding.severity == CQuestionFileDiagnosis::Severity::Error ? 1 : 0;
    }
    Require(errors <= BoardCsv::MAX_LISTED_ERRORS);
    Require(converted.unlistedErrors == 0 || errors == BoardCsv::MAX_LISTED_ERRORS);
    if (converted.bRefused) {
        Require(converted.bytes.empty());
        return 0;
    }
    CheckNormalForm(converted.bytes);
    return 0;
}
