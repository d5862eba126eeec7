/*
 * Works out the shape of a pasted text and turns it into board texts. Read splits it at tabs,
 * drops blank records at the end, and takes it as a column with one field per board line, as rows
 * for BoardCsv, or as neither, which leaves the result's shape at its default. Rows without a
 * header get TAB_HEADER put in front, and the line numbers are moved back afterwards.
 */
#include "BoardPaste.h"

#include "CsvFormat.h"

#include <algorithm>

namespace BoardPaste {

namespace {

constexpr char TAB = '\t';
const char TAB_HEADER[] = "Category\tValue\tClue\tResponse\n";

bool IsBlank(const CsvFormat::Record& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return field.empty(); });
}

// A spreadsheet ends a copied block with a line end, and sometimes more.
std::vector<CsvFormat::Record> WithoutTrailingBlanks(std::vector<CsvFormat::Record> records) {
    while (!records.empty() && IsBlank(records.back()))
        records.pop_back();
    return records;
}

bool StartsWithHeader(std::string_view text) {
    const BoardCsv::Placed probe = BoardCsv::FromCsv(text);
    return std::none_of(probe.findings.begin(), probe.findings.end(),
                        [](const BoardCsv::Finding& f) {
                            return f.line == 1 && f.severity == BoardCsv::Severity::Error;
                        });
}

} // namespace

Pasted Read(std::string_view text) {
    Pasted pasted;
    const CsvFormat::Table table = CsvFormat::Split(text, TAB);
    const std::vector<CsvFormat::Record> records = WithoutTrailingBlanks(table.records);
    const bool bOneField =
        std::all_of(records.begin(), records.end(),
                    [](const CsvFormat::Record& r) { return r.fields.size() == 1; });
    // The count must match exactly, because each record goes to the board line with the same
    // index.
    if (table.unclosedQuoteLine == 0 && bOneField &&
        records.size() == static_cast<std::size_t>(BoardLines::LINE_COUNT)) {
        pasted.shape = Shape::Column;
        for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
            pasted.placed.texts[line] = records[static_cast<std::size_t>(line)].fields[0];
            pasted.placed.tableLines[line] = records[static_cast<std::size_t>(line)].line;
        }
        return pasted;
    }
    const bool bCells = std::any_of(records.begin(), records.end(), [](const CsvFormat::Record& r) {
        return r.fields.size() >= 4;
    });
    if (!bCells || records.size() < static_cast<std::size_t>(CELL_COUNT))
        return pasted;
    pasted.shape = Shape::Rows;
    if (StartsWithHeader(text)) {
        pasted.placed = BoardCsv::FromCsv(text);
        return pasted;
    }
    pasted.placed = BoardCsv::FromCsv(TAB_HEADER + std::string(text));
    // The header is ours: the host's rows keep their own line numbers.
    for (BoardCsv::Finding& finding : pasted.placed.findings)
        finding.line = std::max(finding.line - 1, 1);
    for (int& line : pasted.placed.tableLines)
        line = std::max(line - 1, 0);
    return pasted;
}

} // namespace BoardPaste
