#include "XlsxBoard.h"

#include "BoardCsv.h"
#include "CsvFormat.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace XlsxBoard {

namespace {

// Characters wide: the clue and response columns hold the longest texts.
constexpr double COLUMN_WIDTHS[] = {24, 8, 60, 36};

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A text that holds "_x0041_" would be read as "A": such an underscore is
// written as "_x005F_", as the format says, and read back as itself.
std::string Escaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool bLooksEscaped = text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' &&
                                   IsHexDigit(text[i + 2]) && IsHexDigit(text[i + 3]) &&
                                   IsHexDigit(text[i + 4]) && IsHexDigit(text[i + 5]) &&
                                   text[i + 6] == '_';
        out += bLooksEscaped ? "_x005F_" : std::string(1, text[i]);
    }
    return out;
}

std::string Failure(lxw_error error) {
    return std::string("the spreadsheet cannot be made: ") + lxw_strerror(error);
}

} // namespace

Written ToXlsx(const BoardText& board) {
    // The library writes only to a file: one of our own, gone when done.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {{}, "no temporary folder can be made: " + folder.errorString().toStdString()};
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("board.xlsx")));
    QByteArray scratch = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = scratch.data();
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    if (workbook == nullptr)
        return {{}, "the spreadsheet cannot be made in " + scratch.toStdString()};
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Board");
    lxw_format* text = workbook_add_format(workbook);
    format_set_num_format(text, "@");
    lxw_error error = LXW_NO_ERROR;
    for (lxw_col_t column = 0; column < 4 && error == LXW_NO_ERROR; ++column)
        error = worksheet_set_column(sheet, column, column, COLUMN_WIDTHS[column], text);
    // The very fields of the CSV table, so that the two never disagree.
    const CsvFormat::Table table = CsvFormat::Split(BoardCsv::ToCsv(board), ',');
    for (std::size_t row = 0; row < table.records.size() && error == LXW_NO_ERROR; ++row) {
        const std::vector<std::string>& fields = table.records[row].fields;
        for (std::size_t column = 0; column < fields.size() && error == LXW_NO_ERROR; ++column)
            error = worksheet_write_string(sheet, static_cast<lxw_row_t>(row),
                                           static_cast<lxw_col_t>(column),
                                           Escaped(fields[column]).c_str(), text);
    }
    const lxw_error closed = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        return {{}, Failure(error)};
    if (closed != LXW_NO_ERROR)
        return {{}, Failure(closed)};
    QFile made(QString::fromLocal8Bit(path));
    if (!made.open(QIODevice::ReadOnly))
        return {{}, "the spreadsheet made cannot be read: " + made.errorString().toStdString()};
    return {made.readAll().toStdString(), {}};
}

} // namespace XlsxBoard
