#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as spreadsheets write them: RFC 4180 out; in, any of
// the three usual separators, CR LF, LF or CR line ends, and quoted fields
// that hold separators, doubled quotes and line breaks.
namespace CsvFormat {

struct Record {
    // 1-based line of the text on which the record starts.
    int line = 0;
    std::vector<std::string> fields;
};

struct Table {
    std::vector<Record> records;
    // The line on which a quoted field opens that never closes, else 0. The
    // records stop before it.
    int unclosedQuoteLine = 0;
};

// One record as ForEachRecord hands it over: the texts of its fields one
// after another in one string, so that a record of a million empty fields
// costs a few bytes a field, not a string each. Valid until the next.
struct RecordView {
    int line = 0;
    std::string texts;
    // Where each field's text ends in texts.
    std::vector<std::uint32_t> ends;

    std::size_t Size() const { return ends.size(); }
    std::string_view Field(std::size_t i) const {
        const std::size_t start = i == 0 ? 0 : ends[i - 1];
        return std::string_view(texts).substr(start, ends[i] - start);
    }
};

// The separator of a text whose first record is a header: whichever of comma,
// semicolon and tab stands most often outside quotes in its first line; comma
// when none does.
char FindSeparator(std::string_view text);

// Hands each record in turn to visit, holding one at a time, for as long as
// visit returns true. Throws std::length_error for a text of 4 GiB or more. Returns the line on
// which a quoted field opens that never closes, else 0; no record from that line on is handed over.
int ForEachRecord(std::string_view text, char separator,
                  const std::function<bool(const RecordView&)>& visit);

// Every record at once, for texts known to be small.
Table Split(std::string_view text, char separator);

// One field as RFC 4180 writes it: quoted when it holds a comma, a quote or
// a line break, and also a semicolon, a tab or a space at either end, so
// that a spreadsheet that guesses another separator or trims still reads it
// whole.
std::string Field(std::string_view text);
// One record with its CR LF.
std::string Row(const std::vector<std::string>& fields);

} // namespace CsvFormat
