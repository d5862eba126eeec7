/*
 * Turns a board into a CSV table and a table back into a board, reporting trouble as findings tied
 * to table lines. Reading goes through CPlacer: the bytes are decoded to UTF-8, the first record
 * sets where the columns are, and each later row puts its clue and response in the cell named by
 * its category and value. Errors refuse the whole table, while warnings let it through.
 * ToQuestionFile then saves the placed texts in the normal form and explains each text that the
 * save changed. Both directions compare categories by CategoryKey, so ToCsvProblems can foresee
 * what the reader could not tell apart.
 */
#include "BoardCsv.h"

#include "CsvFormat.h"
#include "DisplayText.h"
#include "NormalForm.h"
#include "Wording.h"

#include <algorithm>
#include <cctype>
#include <concepts>
#include <optional>
#include <unordered_set>

namespace BoardCsv {

namespace {

// The order has to match enum Column: ReadHeader fills m_columns by position in this array and
// FieldOf reads it by the enum.
const std::array<const char*, 4> COLUMN_NAMES = {"Category", "Value", "Clue", "Response"};
enum Column { CATEGORY, VALUE, CLUE, RESPONSE };

// Categories are told apart by their names without white space at either
// end, by the same rule that names them in the findings.
std::string CategoryKey(std::string_view name) {
    // Case counts here, unlike in the header: "Art" and "ART" are two categories.
    return std::string(DisplayText::TrimWhiteSpace(name));
}

// Strips spaces and tabs only. The result is a view into text and lives no longer than it does.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for negative values, which bytes above
               // 0x7F are where char is signed.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A text of the table as a message names it: whole when it could be a
// category's name, else cut, so that no message grows with the table.
std::string Shown(std::string_view text) {
    const std::string_view cut = DisplayText::CutUtf8(text, BoardLines::CATEGORY_LIMIT);
    return cut.size() == text.size() ? std::string(text) : std::string(cut) + "\xE2\x80\xA6";
}

std::string Quoted(std::string_view text) {
    return "\"" + Shown(text) + "\"";
}

std::string ShownCategory(const BoardText& board, int column) {
    std::string_view bytes = board.categories[column];
    // The mark is no part of the name: the editor leaves it out too.
    if (column == 0)
        bytes = DisplayText::WithoutByteOrderMark(bytes);
    return DisplayText::BoardBytesToUtf8(bytes);
}

// "$100", "100", "$100.00", "100 $": the row's value, or nothing.
std::optional<int> ParseValue(std::string_view field) {
    // Traced for "$ 200,00": the sign and the space go, the comma stands at index 3, the cents
    // "00" are all zeros, and "200" gives 200. "100.50" and "100." fail on their cents. "1,000" is
    // read as 1 with zero cents and fails the range check.
    std::string_view text = Trimmed(field);
    if (!text.empty() && text.front() == '$')
        text = Trimmed(text.substr(1));
    else if (!text.empty() && text.back() == '$')
        text = Trimmed(text.substr(0, text.size() - 1));
    const std::size_t point = text.find_first_of(".,");
    if (point != std::string_view::npos) {
        const std::string_view cents = text.substr(point + 1);
        if (cents.empty() || cents.find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        text = text.substr(0, point);
    }
    // At most three digits reach stoi, so it can neither throw nor overflow.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int value = std::stoi(std::string(text));
    if (value < 100 || value > 400 || value % 100 != 0)
        return std::nullopt;
    return value;
}

// Spreadsheets' "Unicode text" is UTF-16 with a mark; an unpaired surrogate
// becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bLittleEndian) {
    std::string out;
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bLittleEndian ? (b << 8 | a) : (a << 8 | b);
    };
    // Steps by whole units, so an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Example: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                // The extra step skips the low half, which has been used up.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // A joined pair is at least 0x10000 and passes; only a lone half is caught. The unit after
        // a lone high half is decoded on its own, so no other character is lost.
        if (code >= 0xD800 && code < 0xE000)
            code = 0xFFFD;
        DisplayText::AppendUtf8(out, code);
    }
    return out;
}

// The 1-based line on which byte at stands; CR LF counts as one line end.
int LineOfByte(std::string_view text, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        const bool bCrOfPair = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if ((text[i] == '\n' || text[i] == '\r') && !bCrOfPair)
            ++line;
    }
    return line;
}

// Places the rows of one table, finding by finding, one row held at a time.
class CPlacer final {
public:
    Placed Run(std::string_view bytes) {
        if (bytes.size() > MAX_TABLE_BYTES) {
            Error(0, "the table is over " + TableLimitName() + ": this is no board table");
            return Finish();
        }
        // The view points into bytes or into m_decoded, both of which last for the whole run.
        const std::string_view text = Decode(bytes);
        const int unclosedQuoteLine = CsvFormat::ForEachRecord(
            text, CsvFormat::FindSeparator(text), [this](const CsvFormat::RecordView& record) {
                Take(record);
                return true;
            });
        if (unclosedQuoteLine > 0) {
            // The rows were placed as they were read, before the open quote was known. Finish is
            // called without Conclude, since checking the emptied cells would report missing rows
            // as well.
            ForgetTheRows();
            Error(unclosedQuoteLine,
                  "a quoted field opens on this line and never closes: the rows from here on "
                  "cannot be read");
            return Finish();
        }
        return Conclude();
    }

    // Takes records that are already split, so the size limit and the decoding do not apply.
    Placed Run(const std::vector<CsvFormat::RecordView>& records) {
        for (const CsvFormat::RecordView& record : records)
            Take(record);
        return Conclude();
    }

private:
    struct Category {
        std::string key;
        int firstLine;
    };

    void Take(const CsvFormat::RecordView& record) {
        ++m_nRecords;
        m_nLastLine = record.line;
        // Only the first record can be the header. If it is unusable, the later rows are counted
        // but not placed, so one header error does not bring an error for each row.
        if (m_nRecords == 1)
            m_bHeader = ReadHeader(record);
        else if (m_bHeader)
            PlaceRow(record);
    }

    Placed Conclude() {
        if (m_nRecords == 0)
            Error(1, "the file is empty: it needs the header Category,Value,Clue,Response and "
                     "sixteen rows");
        else if (m_bHeader)
            CheckEveryCellPlaced(m_nLastLine);
        return Finish();
    }

    // A quote that never closes makes the rows before it no table either.
    void ForgetTheRows() {
        // Only row errors and placed texts go. A warning from Decode is already in
        // m_placed.findings and stays.
        m_errors.clear();
        m_nUnlisted = 0;
        m_placed.texts = {};
        m_placed.tableLines = {};
    }

    Placed Finish() {
        m_placed.findings.insert(m_placed.findings.end(), m_errors.begin(), m_errors.end());
        // A stable sort keeps the order found within a line, with the warning from Decode ahead of
        // errors on the same line.
        std::stable_sort(m_placed.findings.begin(), m_placed.findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
        m_placed.unlistedErrors = m_nUnlisted;
        // Moves the result out, so a CPlacer serves for one run only.
        return std::move(m_placed);
    }

    // The table as UTF-8: bytes themselves when they are, else a copy.
    std::string_view Decode(std::string_view bytes) {
        if (DisplayText::StartsWithByteOrderMark(bytes))
            bytes.remove_prefix(DisplayText::UTF8_BOM.size());
        else if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")
            return m_decoded = Utf16ToUtf8(bytes.substr(2), bytes[0] == '\xFF');
        const std::size_t invalid = DisplayText::FirstInvalidUtf8(bytes);
        if (invalid == std::string_view::npos)
            return bytes;
        m_placed.findings.push_back(
            {Severity::Warning, LineOfByte(bytes, invalid),
             "the file is not UTF-8 (the first stray byte is on this line): it is read as "
             "Windows-1252"});
        return m_decoded = DisplayText::Windows1252ToUtf8(bytes);
    }

    bool ReadHeader(const CsvFormat::RecordView& header) {
        std::string missing;
        // Columns may come in any order with others between them, and the first match wins.
        // "Value,Category,Notes,Clue,Response" gives m_columns {1, 0, 3, 4}.
        for (std::size_t column = 0; column < COLUMN_NAMES.size(); ++column) {
            std::size_t at = 0;
            while (at < header.Size() && !SameName(Trimmed(header.Field(at)), COLUMN_NAMES[column]))
                ++at;
            // All missing names are collected first, so that a single error lists them together.
            if (at == header.Size())
                missing += std::string(missing.empty() ? "" : ", ") + COLUMN_NAMES[column];
            else
                m_columns[column] = at;
        }
        if (missing.empty())
            return true;
        Error(header.line, "the first row is no header Category,Value,Clue,Response: it has no "
                           "column " +
                               missing);
        return false;
    }

    // A row of separators alone, such as ",,,", counts as blank and is skipped without an error.
    static bool IsBlank(const CsvFormat::RecordView& record) {
        for (std::size_t i = 0; i < record.Size(); ++i) {
            if (!Trimmed(record.Field(i)).empty())
                return false;
        }
        return true;
    }

    std::string_view FieldOf(const CsvFormat::RecordView& record, Column column) const {
        const std::size_t at = m_columns[column];
        // A row may be shorter than the header. A missing clue or response is then read as empty,
        // which is no error, while a missing category or value is reported by PlaceRow.
        return at < record.Size() ? record.Field(at) : std::string_view();
    }

    void PlaceRow(const CsvFormat::RecordView& record) {
        if (IsBlank(record))
            return;
        const std::string_view category = FieldOf(record, CATEGORY);
        const std::string_view valueText = FieldOf(record, VALUE);
        // Category and value are both checked before giving up, so a row with two faults gets both
        // messages.
        bool bPlaceable = true;
        if (CategoryKey(category).empty()) {
            Error(record.line, "the row has no category");
            bPlaceable = false;
        }
        std::optional<int> value;
        if (Trimmed(valueText).empty()) {
            Error(record.line, "the row has no value");
            bPlaceable = false;
        } else if (!(value = ParseValue(valueText))) {
            Error(record.line, [&] {
                return "the value " + Quoted(valueText) + " is not 100, 200, 300 or 400";
            });
            bPlaceable = false;
        }
        // Returning before ColumnOf means that a row with a bad value does not claim a column for
        // its category.
        if (!bPlaceable)
            return;
        const int column = ColumnOf(category, record.line);
        if (column < 0)
            return;
        // With RowValue(0) being 100, a value of 300 gives row 2.
        const int row = *value / RowValue(0) - 1;
        const int line = BoardLines::ClueLine(CellOf(column, row));
        // A table line of 0 marks a cell as still empty. The first row for a cell wins, and a
        // later one is only reported.
        if (m_placed.tableLines[line] > 0) {
            Error(record.line, [&] {
                return "a second row for " + Shown(CategoryKey(category)) + " $" +
                       std::to_string(*value) + " (the first is on line " +
                       std::to_string(m_placed.tableLines[line]) + ")";
            });
            return;
        }
        m_placed.texts[line] = FieldOf(record, CLUE);
        m_placed.texts[line + 1] = FieldOf(record, RESPONSE);
        // Clue and response share their table row, so a later warning about either can point to
        // it.
        m_placed.tableLines[line] = record.line;
        m_placed.tableLines[line + 1] = record.line;
    }

    // The board column of a category, new ones left to right as they first
    // come; -1 for a fifth.
    int ColumnOf(std::string_view category, int line) {
        std::string key = CategoryKey(category);
        // At most four names are ever held, so a plain search is enough.
        for (std::size_t i = 0; i < m_categories.size(); ++i) {
            if (m_categories[i].key == key)
                return static_cast<int>(i);
        }
        if (m_categories.size() == static_cast<std::size_t>(COLUMN_COUNT)) {
            // m_extra lets each surplus name be reported once, at its first row; its later rows
            // are dropped silently. The message takes the name from the set because key has been
            // moved into it.
            const auto inserted = m_extra.insert(std::move(key));
            if (inserted.second) {
                const std::string& name = *inserted.first;
                Error(line, [&] {
                    return "a fifth category, " + Quoted(name) + ": a board has four (" +
                           KnownCategories() + ")";
                });
            }
            return -1;
        }
        const int column = static_cast<int>(m_categories.size());
        m_categories.push_back({std::move(key), line});
        // The text is stored as it stands in the table, outer white space included; only the key
        // used for comparing is trimmed. Later spellings that differ just in that white space
        // share this column and leave the text alone.
        m_placed.texts[column] = category;
        m_placed.tableLines[column] = line;
        return column;
    }

    std::string KnownCategories() const {
        std::string names;
        for (const Category& category : m_categories)
            names += (names.empty() ? "" : ", ") + Shown(category.key);
        return names;
    }

    // Runs after the last row. A category that never appeared brings one error for the shortage
    // and not four for its cells, while a known category gets an error for each value without a
    // row.
    void CheckEveryCellPlaced(int lastLine) {
        const int found = static_cast<int>(m_categories.size());
        if (found < COLUMN_COUNT) {
            Error(lastLine,
                  "the rows name " +
                      Wording::Plural(static_cast<std::size_t>(found), "category", "categories") +
                      ": a board has four");
        }
        for (int column = 0; column < found; ++column) {
            for (int row = 0; row < ROW_COUNT; ++row) {
                if (m_placed.tableLines[BoardLines::ClueLine(CellOf(column, row))] == 0) {
                    // A missing row has no line of its own, so the error points to where its
                    // category first came up.
                    Error(m_categories[column].firstLine, [&] {
                        return Shown(m_categories[column].key) + " has no row for $" +
                               std::to_string(RowValue(row));
                    });
                }
            }
        }
    }

    // Lists an error when it is among the first MAX_LISTED_ERRORS by line,
    // else only counts it: its text is made only to be listed.
    template <std::invocable MakeText> void Error(int line, const MakeText& makeText) {
        // The upper bound puts a new error behind those already listed for its line, which keeps
        // the order found.
        const auto after = std::upper_bound(m_errors.begin(), m_errors.end(), line,
                                            [](int at, const Finding& f) { return at < f.line; });
        const auto index = static_cast<std::size_t>(after - m_errors.begin());
        if (m_errors.size() == MAX_LISTED_ERRORS) {
            ++m_nUnlisted;
            if (index == m_errors.size())
                return;
            m_errors.pop_back();
        }
        // The position is kept as an index because pop_back may have invalidated the iterator.
        m_errors.insert(m_errors.begin() + static_cast<std::ptrdiff_t>(index),
                        {Severity::Error, line, makeText()});
    }

    void Error(int line, std::string text) {
        // Moving out of text is sound because makeText is called at most once.
        Error(line, [&text] { return std::move(text); });
    }

    // Puts off building the string, so an error that is only counted allocates nothing for its
    // text.
    void Error(int line, const char* text) {
        Error(line, [text] { return std::string(text); });
    }

    Placed m_placed;
    std::string m_decoded;
    // Sorted by line; those of one line in the order found.
    std::vector<Finding> m_errors;
    std::size_t m_nUnlisted = 0;
    std::size_t m_nRecords = 0;
    int m_nLastLine = 0;
    bool m_bHeader = false;
    // Where each named column stands in a record; meaningful only once m_bHeader is true.
    std::array<std::size_t, 4> m_columns{};
    // A category's index here is its board column, so entries are only ever added at the end.
    std::vector<Category> m_categories;
    std::unordered_set<std::string> m_extra;
};

} // namespace

std::string ToCsv(const BoardText& board) {
    std::string out = CsvFormat::Row({COLUMN_NAMES.begin(), COLUMN_NAMES.end()});
    // Going column by column makes the categories first appear in board order, which is the order
    // in which ColumnOf hands out columns on reading back.
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        const std::string category = ShownCategory(board, column);
        for (int row = 0; row < ROW_COUNT; ++row) {
            const int cell = CellOf(column, row);
            out += CsvFormat::Row({category, std::to_string(RowValue(row)),
                                   DisplayText::BoardBytesToUtf8(board.clues[cell]),
                                   DisplayText::BoardBytesToUtf8(board.responses[cell])});
        }
    }
    return out;
}

std::vector<Finding> ToCsvProblems(const BoardText& board) {
    std::vector<Finding> problems;
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        const std::string key = CategoryKey(ShownCategory(board, column));
        const std::string name = "category " + std::to_string(column + 1);
        if (key.empty()) {
            // The line is the category's own in the board's text, where the categories come first,
            // and not a line of the table.
            problems.push_back({Severity::Warning, column + 1,
                                name + " has no name: its rows cannot be read back"});
            continue;
        }
        for (int earlier = 0; earlier < column; ++earlier) {
            // Stops at the earliest match: if categories 1, 2 and 3 share a name, both 2 and 3 are
            // reported against 1.
            if (CategoryKey(ShownCategory(board, earlier)) == key) {
                problems.push_back({Severity::Warning, column + 1,
                                    name + " has the name of category " +
                                        std::to_string(earlier + 1) + ", " + Quoted(key) +
                                        ": their rows cannot be told apart when read back"});
                break;
            }
        }
    }
    return problems;
}

std::string TableLimitName() {
    return Wording::MebibytesOf(MAX_TABLE_BYTES);
}

std::string UnlistedErrorsLine(std::size_t count) {
    std::string digits = std::to_string(count);
    // Works from the right so that the positions still to come do not shift: "1234567" becomes
    // "1234,567" and then "1,234,567".
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return "and " + digits + " more";
}

bool Placed::Refused() const {
    // Errors go unlisted only when the list is full of others, so looking at the listed findings
    // is enough.
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Error; });
}

Placed FromCsv(std::string_view bytes) {
    return CPlacer().Run(bytes);
}

Placed FromRecords(const std::vector<CsvFormat::RecordView>& records) {
    return CPlacer().Run(records);
}

Converted ToQuestionFile(std::string_view bytes) {
    return ToQuestionFile(FromCsv(bytes));
}

Converted ToQuestionFile(const Placed& placed) {
    Converted converted;
    converted.findings = placed.findings;
    converted.unlistedErrors = placed.unlistedErrors;
    converted.bRefused = placed.Refused();
    // The findings go back with no bytes, so bytes is to be used only when bRefused is false.
    if (converted.bRefused)
        return converted;
    const NormalForm::Saved saved = NormalForm::Save(placed.texts);
    converted.bytes = saved.bytes;
    for (int line = 0; line < LINE_COUNT; ++line) {
        // Only texts that the save altered are explained; the rest need no warning.
        if (saved.lines[line] == placed.texts[line])
            continue;
        // The save's own words for this line alone, at the row it came from.
        NormalForm::Lines alone;
        alone[line] = placed.texts[line];
        const std::string role =
            BoardLines::RoleOfLine(Shown(placed.texts[BoardLines::ColumnOfLine(line)]), line);
        // Saving the line by itself means that the changes returned belong to it and can be given
        // its role and table line.
        for (const std::string& change : NormalForm::Save(alone).changes)
            converted.findings.push_back(
                {Severity::Warning, placed.tableLines[line], role + ": " + change});
    }
    // Merges these warnings with those from reading. Within one table row they keep board order:
    // category, clue, response.
    std::stable_sort(converted.findings.begin(), converted.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return converted;
}

} // namespace BoardCsv
