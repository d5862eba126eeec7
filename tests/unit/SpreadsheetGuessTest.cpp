/*
 * Checks how a field typed on a board would be read by a spreadsheet, and the warnings made from
 * that. The first half feeds single fields to ReadingOf and compares the kind of value. The second
 * half fills a whole board with harmless text, puts one telling field into it and looks at what
 * Findings reports.
 */
#include "SpreadsheetGuess.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Reading = SpreadsheetGuess::Reading;

struct GuessCase {
    const char* field;
    Reading reading;
};

class SpreadsheetGuessReading : public testing::TestWithParam<GuessCase> {};

// The field is printed on failure, since the generated test names carry only a number.
TEST_P(SpreadsheetGuessReading, SaysWhatASpreadsheetMakesOfTheField) {
    EXPECT_EQ(SpreadsheetGuess::ReadingOf(GetParam().field), GetParam().reading)
        << GetParam().field;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SpreadsheetGuessReading,
    testing::Values(
        // What LibreOffice and Gnumeric changed on the way back.
        GuessCase{"007", Reading::Number}, GuessCase{"3/4", Reading::Date},
        GuessCase{"=2+2", Reading::Formula}, GuessCase{"1,000", Reading::Number},
        GuessCase{"10%", Reading::Number},
        // What a spreadsheet runs as a formula.
        GuessCase{"+1", Reading::Formula}, GuessCase{"-dash", Reading::Formula},
        GuessCase{"@SUM(A1)", Reading::Formula}, GuessCase{"=HYPERLINK(\"x\")", Reading::Formula},
        // Other numbers, dates and times.
        GuessCase{"42", Reading::Number}, GuessCase{" 3.50 ", Reading::Number},
        GuessCase{".5", Reading::Number}, GuessCase{"1e5", Reading::Number},
        GuessCase{"$5", Reading::Number}, GuessCase{"12,345,678", Reading::Number},
        GuessCase{"2026-03-04", Reading::Date}, GuessCase{"4.3.26", Reading::Date},
        GuessCase{"12:30", Reading::Date}, GuessCase{"March 4", Reading::Date},
        GuessCase{"4 Mar 2026", Reading::Date}, GuessCase{"TRUE", Reading::TruthValue},
        GuessCase{"false", Reading::TruthValue},
        // Text stays text.
        GuessCase{"", Reading::Text}, GuessCase{"Rome", Reading::Text},
        GuessCase{"Apollo 11", Reading::Text}, GuessCase{"1,00", Reading::Text},
        GuessCase{"10 % more", Reading::Text}, GuessCase{"3/4/5/6", Reading::Text},
        GuessCase{"a=b", Reading::Text}, GuessCase{"e5", Reading::Text},
        GuessCase{"May the fourth", Reading::Text}, GuessCase{"1.", Reading::Number},
        GuessCase{"1e", Reading::Text}, GuessCase{"12345/6", Reading::Text}));

BoardText BoardWith(int line, const char* text) {
    BoardText board;
    for (int each = 0; each < BoardLines::LINE_COUNT; ++each) {
        const BoardLines::Entry entry = BoardLines::EntryOfLine(board, each);
        const std::string filler = each < 4 ? "Category " + std::to_string(each) : "Text";
        // One byte of the capacity is left out, and strncpy pads a shorter text with zeros up to
        // there, which ends it.
        std::strncpy(entry.text, filler.c_str(), entry.capacity - 1);
    }
    const BoardLines::Entry entry = BoardLines::EntryOfLine(board, line);
    // The padding also clears the filler: "007" over "Text" leaves no "t" behind.
    std::strncpy(entry.text, text, entry.capacity - 1);
    return board;
}

TEST(SpreadsheetGuessFindings, NameTheLineTheRoleTheFieldAndTheTableLine) {
    // Cell 5 lies in column 1, second row, hence the filler name "Category 1" and $200. Findings
    // count lines from one, hence the + 1 below.
    const auto findings = SpreadsheetGuess::Findings(BoardWith(BoardLines::ResponseLine(5), "007"));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, BoardLines::ResponseLine(5) + 1);
    EXPECT_EQ(findings[0].text,
              "Category 1 $200 response \"007\" (line 7 of the table): a spreadsheet reads it as a "
              "number, not as the text typed; to-xlsx keeps it as text");
}

TEST(SpreadsheetGuessFindings, WarnOfACategoryOnceAndOfNothingInAPlainBoard) {
    EXPECT_TRUE(SpreadsheetGuess::Findings(BoardWith(0, "Rivers")).empty());
    const auto findings = SpreadsheetGuess::Findings(BoardWith(2, "=1+1"));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, 3);
}

} // namespace
