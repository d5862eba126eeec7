#pragma once

#include "CsvFormat.h"
#include "NumberFormat.h"
#include "QuestionReader.h"

#include <string>
#include <string_view>
#include <vector>

class CBoundedXmlReader;

// The first sheet of a spreadsheet's file (.xlsx) as rows of texts, each
// row's line its number in the sheet. Shared and inline strings are read as
// written, numbers as the text their cells' number formats show, truth
// values as TRUE and FALSE. Everything is bounded: the file's unpacked
// entries by the 64 MiB read limit, counted as they unpack; the sheet's
// texts, and the shared texts, by the table limit of board tables; the
// nesting of elements far deeper than any spreadsheet's.
class CXlsxReader final {
public:
    struct Sheet {
        std::vector<CsvFormat::RecordView> rows;
        // Why the file gives no rows; empty when it does.
        std::string problem;
    };

    // The read limit of every file the tools read, for the packed file and
    // for all it unpacks to.
    static constexpr std::size_t MAX_FILE_BYTES = QuestionReader::MAX_FILE_BYTES;

    static Sheet Read(std::string_view bytes);

private:
    explicit CXlsxReader(std::string_view bytes);

    Sheet Run();
    bool ReadSharedStrings(const std::string& xml);
    bool ReadStyles(const std::string& xml);
    bool ReadRows(const std::string& xml);
    bool ReadRow(CBoundedXmlReader& xml);
    bool ReadCell(CBoundedXmlReader& xml, CsvFormat::RecordView& row);
    std::string CellText(const std::string& type, const std::string& value,
                         const std::string& inlineText, const CNumberFormat& format) const;
    bool Charge(std::size_t bytes, std::size_t& used);
    bool Fail(std::string problem);

    std::string_view m_bytes;
    std::vector<std::string> m_sharedStrings;
    // The number formats the cell styles use, each once, and the one of
    // each cell style by the style's index.
    std::vector<CNumberFormat> m_formats;
    std::vector<std::size_t> m_styleFormats;
    std::size_t m_nSharedBytes = 0;
    std::size_t m_nSheetBytes = 0;
    int m_nLastRow = 0;
    Sheet m_sheet;
};
