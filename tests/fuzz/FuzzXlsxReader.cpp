// Any bytes as a spreadsheet's file: the reader may refuse them, saying why,
// but never crashes, never holds more than the table limit of texts, and
// gives rows only when it finds no problem; what it gives goes through the
// board table's placing as from-xlsx does.
#include "BoardCsv.h"
#include "FuzzRequire.h"
#include "XlsxReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CXlsxReader::Sheet sheet = CXlsxReader::Read(bytes);
    if (!sheet.problem.empty()) {
        Require(sheet.rows.empty());
        return 0;
    }
    std::size_t held = 0;
    for (const CsvFormat::RecordView& row : sheet.rows) {
        Require(row.line >= 1);
        Require(row.ends.empty() || row.ends.back() == row.texts.size());
        held += row.texts.size() + row.ends.size();
    }
    Require(held <= BoardCsv::MAX_TABLE_BYTES);
    const BoardCsv::Converted converted =
        BoardCsv::ToQuestionFile(BoardCsv::FromRecords(sheet.rows));
    Require(converted.bRefused == converted.bytes.empty());
    return 0;
}
