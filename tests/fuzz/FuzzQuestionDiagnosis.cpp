// Any bytes as a question file: the diagnosis must never fail, and the board
// it shows must be the one the game's reader makes of the same bytes.
#include "MemoryByteStream.h"
#include "QuestionFileDiagnosis.h"
#include "QuestionReader.h"
#include "TextModeStream.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CMemoryByteStream raw(bytes);
    const auto diagnosis = CQuestionFileDiagnosis::Diagnose(raw);

    CMemoryByteStream again(bytes);
    CTextModeStream text(again);
    BoardText game;
    QuestionReader::ReadBoardText(text, game);
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        if (BoardLines::TextOfLine(diagnosis.Board(), line) != BoardLines::TextOfLine(game, line))
            std::abort();
    }
    for (const auto& finding : diagnosis.Findings()) {
        if (finding.text.empty() || finding.line < 0 || finding.line > 37)
            std::abort();
    }
    return 0;
}
