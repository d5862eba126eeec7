#pragma once

#include "BoardText.h"
#include "CsvFormat.h"
#include "Finding.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A board as a table of comma-separated values, one row per cell:
// Category,Value,Clue,Response. What a spreadsheet can write and a host can
// share with co-hosts, read back into the 36 lines of a question file.
namespace BoardCsv {

// The names the table code has always used for the one finding type.
using Finding = ::Finding;
using Severity = ::Severity;

constexpr int LINE_COUNT = BoardLines::LINE_COUNT;

// The most bytes a table may hold. A board's table is a few kilobytes; a
// bigger file is some other file, refused before it is read any further.
constexpr std::size_t MAX_TABLE_BYTES = std::size_t{1} << 20;
// The errors listed at most, first by line, as a compiler lists them; the
// rest are only counted.
constexpr std::size_t MAX_LISTED_ERRORS = 20;

// "1 MiB": the table limit as the messages name it.
std::string TableLimitName();
// "and 99,980 more": the line after the listed errors.
std::string UnlistedErrorsLine(std::size_t count);

// The header, then the sixteen cells in the order of their index, values as
// plain numbers; UTF-8 with CR LF line ends, no byte-order mark.
std::string ToCsv(const BoardText& board);

// What keeps a board from coming back whole from its own table: a category
// with no name, or two of the same name. Lines are the question file's.
std::vector<Finding> ToCsvProblems(const BoardText& board);

struct Placed {
    // The text of each of the question file's 36 lines, UTF-8, exactly as in
    // its field.
    std::array<std::string, LINE_COUNT> texts;
    // The line of the table each text came from; 0 where none did.
    std::array<int, LINE_COUNT> tableLines{};
    // Errors, at most MAX_LISTED_ERRORS, and warnings, by line of the table.
    std::vector<Finding> findings;
    // The errors past those listed.
    std::size_t unlistedErrors = 0;

    bool Refused() const;
};

// Places every row of a table by its category and value. Refuses, with one
// error per reason, a table that does not make exactly one board, and a
// table over MAX_TABLE_BYTES unread. Time and memory grow in step with the
// table.
Placed FromCsv(std::string_view bytes);

// The same for the rows of a table another reader made, such as a
// spreadsheet's sheet, each row's line its number there.
Placed FromRecords(const std::vector<CsvFormat::RecordView>& records);

struct Converted {
    // The question file in the normal form; empty when refused.
    std::string bytes;
    // The table's findings and, at the row of each text, what saving the
    // board in the normal form changes of it.
    std::vector<Finding> findings;
    std::size_t unlistedErrors = 0;
    bool bRefused = false;
};

// A table all the way to the question file it makes, saved as the editor
// saves.
Converted ToQuestionFile(std::string_view bytes);
Converted ToQuestionFile(const Placed& placed);

} // namespace BoardCsv
