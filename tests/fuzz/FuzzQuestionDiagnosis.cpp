// Any bytes as a question file: the diagnosis must never fail, and the board
// it shows must be the one the game's reader makes of the same bytes.
#include "QuestionFileDiagnosis.h"
#include "QuestionReader.h"
#include "TextModeStream.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class CBytes final : public IByteStream {
public:
    CBytes(const std::uint8_t* data, std::size_t size) : m_pData(data), m_nSize(size) {}
    int ReadByte() override { return m_nNext < m_nSize ? m_pData[m_nNext++] : END_OF_DATA; }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nNext = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CBytes raw(data, size);
    const auto diagnosis = CQuestionFileDiagnosis::Diagnose(raw);

    CBytes again(data, size);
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
