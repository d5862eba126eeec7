#include "BoardPaste.h"

#include "CsvFormat.h"

#include <algorithm>
#include <utility>

namespace BoardPaste {

namespace {

constexpr char TAB = '\t';
constexpr std::string_view TAB_HEADER = "Category\tValue\tClue\tResponse\n";
constexpr std::size_t MAX_BLOCK_BYTES = BoardCsv::MAX_TABLE_BYTES - TAB_HEADER.size();

bool IsBlank(const CsvFormat::RecordView& record) {
    for (std::size_t i = 0; i < record.Size(); ++i) {
        if (!record.Field(i).empty())
            return false;
    }
    return true;
}

// What the shape of a block hangs on, read one record at a time. A
// spreadsheet ends a copied block with a line end, and sometimes more: the
// blank records at the end are left out.
struct Outline {
    std::size_t records = 0;
    bool bOneField = true;
    bool bCells = false;
    int unclosedQuoteLine = 0;
    // The first field and line of the first records, as many as a column of
    // the file's lines has.
    std::vector<std::pair<std::string, int>> column;
};

Outline OutlineOf(std::string_view text) {
    Outline outline;
    std::size_t seen = 0;
    // Of the blank records since the last one that is not.
    bool bBlanksOneField = true;
    bool bBlanksCells = false;
    outline.unclosedQuoteLine =
        CsvFormat::ForEachRecord(text, TAB, [&](const CsvFormat::RecordView& record) {
            ++seen;
            if (seen <= static_cast<std::size_t>(BoardLines::LINE_COUNT))
                outline.column.emplace_back(record.Field(0), record.line);
            bBlanksOneField = bBlanksOneField && record.Size() == 1;
            bBlanksCells = bBlanksCells || record.Size() >= 4;
            if (!IsBlank(record)) {
                outline.records = seen;
                outline.bOneField = outline.bOneField && bBlanksOneField;
                outline.bCells = outline.bCells || bBlanksCells;
                bBlanksOneField = true;
                bBlanksCells = false;
            }
            return true;
        });
    return outline;
}

bool StartsWithHeader(const BoardCsv::Placed& placed) {
    return std::none_of(placed.findings.begin(), placed.findings.end(), [](const Finding& f) {
        return f.line == 1 && f.severity == Severity::Error;
    });
}

} // namespace

Pasted Read(std::string_view text) {
    Pasted pasted;
    if (text.size() > MAX_BLOCK_BYTES) {
        pasted.shape = Shape::TooBig;
        return pasted;
    }
    const Outline outline = OutlineOf(text);
    if (outline.unclosedQuoteLine == 0 && outline.bOneField &&
        outline.records == static_cast<std::size_t>(BoardLines::LINE_COUNT)) {
        pasted.shape = Shape::Column;
        for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
            pasted.placed.texts[line] = outline.column[static_cast<std::size_t>(line)].first;
            pasted.placed.tableLines[line] = outline.column[static_cast<std::size_t>(line)].second;
        }
        return pasted;
    }
    if (!outline.bCells || outline.records < static_cast<std::size_t>(CELL_COUNT))
        return pasted;
    pasted.shape = Shape::Rows;
    pasted.placed = BoardCsv::FromCsv(text);
    if (StartsWithHeader(pasted.placed))
        return pasted;
    pasted.placed = BoardCsv::FromCsv(std::string(TAB_HEADER) + std::string(text));
    // The header is ours: the host's rows keep their own line numbers.
    for (Finding& finding : pasted.placed.findings)
        finding.line = std::max(finding.line - 1, 1);
    for (int& line : pasted.placed.tableLines)
        line = std::max(line - 1, 0);
    return pasted;
}

} // namespace BoardPaste
