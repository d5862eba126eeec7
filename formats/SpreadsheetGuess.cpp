/*
 * Guesses how a spreadsheet would read the fields of the board's CSV table and warns where that is
 * not plain text. Findings turns the board into CSV and splits it again, then passes category,
 * clue and response fields to ReadingOf. ReadingOf tries formula, number, date and truth value in
 * that order, and the first match wins. The number and numeric date tests eat their own copy of
 * the view from the front, so the caller's view stays whole for the next test.
 */
#include "SpreadsheetGuess.h"

#include "BoardCsv.h"
#include "CsvFormat.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace SpreadsheetGuess {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, so bytes from 0x80 up must go
    // in as unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Takes a run of digits, with commas between groups of three where
// bGrouping; returns how many digits it took.
std::size_t TakeDigits(std::string_view& text, bool bGrouping) {
    std::size_t digits = 0;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            ++digits;
            text.remove_prefix(1);
        } else if (bGrouping && text.front() == ',' && digits > 0 && text.size() > 3 &&
                   IsDigit(text[1]) && IsDigit(text[2]) && IsDigit(text[3]) &&
                   (text.size() == 4 || !IsDigit(text[4]))) {
            // Only the comma is taken here; the three digits behind it are counted by the next
            // rounds. In "1,000" the text ends after three digits and the comma passes, while
            // "1,0000" stops at the comma with one digit taken.
            text.remove_prefix(1);
        } else {
            break;
        }
    }
    return digits;
}

// 12, 007, 1,000, 3.50, .5, 1e5, 10%, $5 and the like.
bool LooksLikeNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '$'))
        text.remove_prefix(1);
    if (!text.empty() && text.back() == '%')
        text.remove_suffix(1);
    // Digits on both sides of the point are added up, so "5." and ".5" pass but a point alone does
    // not.
    std::size_t digits = TakeDigits(text, true);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        digits += TakeDigits(text, false);
    }
    if (digits == 0)
        return false;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            text.remove_prefix(1);
        // An exponent mark needs digits of its own: "1e5" passes, "1e" does not.
        if (TakeDigits(text, false) == 0)
            return false;
    }
    // Whatever is left over makes it no number, such as the "kg" of "12kg".
    return text.empty();
}

// 3/4, 2026-03-04, 4.3.26, 10:30: two or three groups of digits with one
// kind of separator between them.
bool LooksLikeNumericDate(std::string_view text) {
    // Zero means that no separator has been seen yet; the first one found fixes the kind for the
    // rest.
    char separator = 0;
    int groups = 0;
    while (true) {
        std::size_t digits = 0;
        while (!text.empty() && IsDigit(text.front())) {
            ++digits;
            text.remove_prefix(1);
        }
        // An empty group also catches a doubled or trailing separator: "3/" fails here on its
        // second round. Values are not checked against a calendar, so "99/99" still counts.
        if (digits == 0 || digits > 4)
            return false;
        ++groups;
        if (text.empty())
            break;
        const char next = text.front();
        if ((next != '/' && next != '-' && next != '.' && next != ':') ||
            (separator != 0 && next != separator))
            return false;
        separator = next;
        text.remove_prefix(1);
    }
    return groups == 2 || groups == 3;
}

// "March 4", "4 Mar", "May 1968": a month's name with a number.
bool LooksLikeNamedDate(std::string_view text) {
    static constexpr std::array MONTHS = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    static constexpr std::array FULL = {"january",   "february", "march",    "april",
                                        "may",       "june",     "july",     "august",
                                        "september", "october",  "november", "december"};
    std::vector<std::string> words;
    std::string word;
    // The added space closes the last word, so nothing has to be pushed after the loop.
    for (const char c : Lower(text) + " ") {
        if (c == ' ' || c == ',' || c == '-' || c == '/') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (words.size() < 2 || words.size() > 3)
        return false;
    int months = 0;
    int numbers = 0;
    for (const std::string& each : words) {
        const bool bMonth = std::find(MONTHS.begin(), MONTHS.end(), each) != MONTHS.end() ||
                            std::find(FULL.begin(), FULL.end(), each) != FULL.end();
        const bool bNumber = each.size() <= 4 && std::all_of(each.begin(), each.end(), IsDigit);
        months += bMonth;
        numbers += bNumber;
    }
    // One month, and every other word a number: "4 Mar 2026" gives 1 month and 2 numbers out of
    // three words, while "may be" gives 1 and 0 out of two and stays text.
    return months == 1 && numbers == static_cast<int>(words.size()) - 1;
}

// The words finish the sentence "a spreadsheet reads it as ..." that Findings builds.
const char* WhatItBecomes(Reading reading) {
    switch (reading) {
    case Reading::Number:
        return "a number";
    case Reading::Date:
        return "a date or a time";
    case Reading::TruthValue:
        return "a truth value";
    case Reading::Formula:
        return "a formula and runs it";
    case Reading::Text:
        break;
    }
    return "text";
}

} // namespace

Reading ReadingOf(std::string_view field) {
    // This looks at the untrimmed field and comes before the number test, so "-5" is reported as a
    // formula.
    if (!field.empty() && (field.front() == '=' || field.front() == '+' || field.front() == '-' ||
                           field.front() == '@'))
        return Reading::Formula;
    const std::string_view text = Trimmed(field);
    if (text.empty())
        return Reading::Text;
    // Numbers must come before dates: "3.50" also has the shape of two digit groups with a point
    // between them.
    if (LooksLikeNumber(text))
        return Reading::Number;
    if (LooksLikeNumericDate(text) || LooksLikeNamedDate(text))
        return Reading::Date;
    const std::string lower = Lower(text);
    if (lower == "true" || lower == "false")
        return Reading::TruthValue;
    return Reading::Text;
}

std::vector<Finding> Findings(const BoardText& board) {
    // The fields exactly as the table holds them.
    const CsvFormat::Table table = CsvFormat::Split(BoardCsv::ToCsv(board), ',');
    std::vector<Finding> findings;
    // line counts from 0 and is reported from 1; tableLine is the line within the CSV text and
    // goes only into the message.
    const auto check = [&](const std::string& field, int line, int tableLine) {
        const Reading reading = ReadingOf(field);
        if (reading == Reading::Text)
            return;
        findings.push_back(
            {Severity::Warning, line + 1,
             BoardLines::RoleOfLine(board, line) + " \"" + field + "\" (line " +
                 std::to_string(tableLine) + " of the table): a spreadsheet reads it as " +
                 WhatItBecomes(reading) + ", not as the text typed; to-xlsx keeps it as text"});
    };
    // Record 0 is passed over as the header, so cell 0 is read from record 1. The loop also stops
    // early if the table has fewer records than cells.
    for (int cell = 0; cell < CELL_COUNT && cell + 1 < static_cast<int>(table.records.size());
         ++cell) {
        const CsvFormat::Record& record = table.records[cell + 1];
        if (record.fields.size() < 4)
            continue;
        // Checked only for cells in row 0, so that a column's category is not reported again for
        // the cells below it.
        if (CellRow(cell) == 0)
            check(record.fields[0], BoardLines::CategoryLine(CellColumn(cell)), record.line);
        check(record.fields[2], BoardLines::ClueLine(cell), record.line);
        check(record.fields[3], BoardLines::ResponseLine(cell), record.line);
    }
    // The loop goes cell by cell and mixes categories, clues and responses; the sort puts the
    // findings into the order of the question file.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const auto& a, const auto& b) { return a.line < b.line; });
    return findings;
}

} // namespace SpreadsheetGuess
