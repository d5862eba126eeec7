/*
 * Checks how CSV text is split into records, how its separator is found and how fields are quoted
 * when written. Tables of cases feed the parameterized tests for Split, FindSeparator and Field,
 * while single tests cover quotes that never close, stopping early and memory use. The last test
 * joins both directions: what Row writes, Split must read back.
 */
#include "CsvFormat.h"
#include "AllocationMeter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// One text and the records it must give. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct SplitCase {
    const char* name;
    std::string text;
    char separator;
    std::vector<Fields> records;
    // The line on which each record starts, counted from 1, in step with records.
    std::vector<int> lines;
};

class CsvSplit : public testing::TestWithParam<SplitCase> {};

// The records are taken apart into two plain lists so that a failure prints the fields or the
// lines that differ. None of these texts leaves a quote open, hence the 0.
TEST_P(CsvSplit, GivesTheRecordsAndTheirLines) {
    const SplitCase& c = GetParam();
    const CsvFormat::Table table = CsvFormat::Split(c.text, c.separator);
    EXPECT_EQ(table.unclosedQuoteLine, 0);
    std::vector<Fields> records;
    std::vector<int> lines;
    for (const auto& record : table.records) {
        records.push_back(record.fields);
        lines.push_back(record.line);
    }
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Dialects, CsvSplit,
    testing::Values(SplitCase{"CrLf", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
                    SplitCase{"Lf", "a,b\nc,d\n", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
                    SplitCase{"LoneCr", "a,b\rc,d\r", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
                    SplitCase{"NoLastLineEnd", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
                    SplitCase{"Semicolon", "a;b,c\n", ';', {{"a", "b,c"}}, {1}},
                    SplitCase{"Tab", "a\tb;c, d\n", '\t', {{"a", "b;c, d"}}, {1}},
                    SplitCase{"EmptyFields", ",,\n", ',', {{"", "", ""}}, {1}},
                    SplitCase{"TrailingSeparator", "a,", ',', {{"a", ""}}, {1}},
                    SplitCase{"QuotedSeparator", "\"a,b\",c\n", ',', {{"a,b", "c"}}, {1}},
                    SplitCase{
                        "DoubledQuotes", "\"say \"\"hi\"\"\",x\n", ',', {{"say \"hi\"", "x"}}, {1}},
                    SplitCase{"EmptyQuoted", "\"\",x\n", ',', {{"", "x"}}, {1}},
                    SplitCase{"LineBreaksInQuotes",
                              "\"one\r\ntwo\rthree\nfour\",x\r\nnext\r\n",
                              ',',
                              {{"one\r\ntwo\rthree\nfour", "x"}, {"next"}},
                              {1, 5}},
                    SplitCase{"SpacesKept", " a , b \n", ',', {{" a ", " b "}}, {1}},
                    SplitCase{"StrayQuoteKept", "a\"b,c\n", ',', {{"a\"b", "c"}}, {1}},
                    SplitCase{"TextAfterClosingQuoteKept", "\"a\"b,c\n", ',', {{"ab", "c"}}, {1}},
                    SplitCase{"BlankLine", "a\n\nb\n", ',', {{"a"}, {""}, {"b"}}, {1, 2, 3}},
                    SplitCase{"Utf8",
                              "\xC3\xA9t\xC3\xA9,\xE6\x97\xA5\n",
                              ',',
                              {{"\xC3\xA9t\xC3\xA9", "\xE6\x97\xA5"}},
                              {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvFormat, QuoteNeverClosedStopsTheRecordsAtItsLine) {
    const CsvFormat::Table table = CsvFormat::Split("a,b\nc,\"d\ne,f\n", ',');
    EXPECT_EQ(table.unclosedQuoteLine, 2);
    ASSERT_EQ(table.records.size(), 1u);
    EXPECT_EQ(table.records[0].fields, (Fields{"a", "b"}));
}

TEST(CsvFormat, ForEachRecordHandsOverOneAtATimeUntilToldToStop) {
    std::vector<int> lines;
    const int unclosed = CsvFormat::ForEachRecord("a\n\"b\nc\"\nd\ne\n", ',',
                                                  [&lines](const CsvFormat::RecordView& record) {
                                                      lines.push_back(record.line);
                                                      return lines.size() < 3;
                                                  });
    EXPECT_EQ(unclosed, 0);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 4}));
}

// Records before the open quote have already been handed over when the error is known, so a caller
// must check the returned line before relying on them.
TEST(CsvFormat, ForEachRecordGivesTheLineOfAQuoteNeverClosed) {
    std::vector<Fields> records;
    const int unclosed = CsvFormat::ForEachRecord(
        "a,b\nc,\"d\ne,f\n", ',', [&records](const CsvFormat::RecordView& record) {
            Fields fields;
            for (std::size_t i = 0; i < record.Size(); ++i)
                fields.emplace_back(record.Field(i));
            records.push_back(fields);
            return true;
        });
    EXPECT_EQ(unclosed, 2);
    EXPECT_EQ(records, (std::vector<Fields>{{"a", "b"}}));
}

// The text has 100000 commas and so 100001 fields, which puts the limit at 1200012 bytes. A
// std::string object for each field would go past it on common 64-bit libraries, even with nothing
// in it.
TEST(CsvFormat, ARecordOfManyEmptyFieldsHoldsAFewBytesForEach) {
    const std::string text = std::string(100000, ',') + "x";
    std::size_t fields = 0;
    std::string last;
    // The text is built before this call, so its own allocation is not made inside the measured
    // work.
    const long long peak = AllocationMeter::PeakOf([&] {
        CsvFormat::ForEachRecord(text, ',', [&](const CsvFormat::RecordView& record) {
            fields = record.Size();
            last = record.Field(fields - 1);
            return true;
        });
    });
    EXPECT_EQ(fields, 100001u);
    EXPECT_EQ(last, "x");
    EXPECT_LT(peak, 12 * static_cast<long long>(fields)) << peak << " bytes held at once";
}

struct SeparatorCase {
    const char* text;
    char separator;
};

class CsvSeparator : public testing::TestWithParam<SeparatorCase> {};

TEST_P(CsvSeparator, IsFoundFromTheFirstLine) {
    EXPECT_EQ(CsvFormat::FindSeparator(GetParam().text), GetParam().separator);
}

// In the fourth row the two semicolons of the first line win although five commas follow on the
// second. In the fifth the quoted commas are passed over and the two semicolons decide. Without
// any separator, as in "Category" or an empty text, the answer is a comma.
INSTANTIATE_TEST_SUITE_P(Headers, CsvSeparator,
                         testing::Values(SeparatorCase{"Category,Value,Clue,Response\n", ','},
                                         SeparatorCase{"Category;Value;Clue;Response\n", ';'},
                                         SeparatorCase{"Category\tValue\tClue\tResponse\n", '\t'},
                                         // Only the first line counts, and only outside quotes.
                                         SeparatorCase{"a;b;c\nd,e,f,g,h,i\n", ';'},
                                         SeparatorCase{"\"a,b,c\";d;e\n", ';'},
                                         SeparatorCase{"Category\n", ','}, SeparatorCase{"", ','}));

struct FieldCase {
    const char* text;
    const char* written;
};

class CsvField : public testing::TestWithParam<FieldCase> {};

// Quotes are added for a comma, semicolon, tab, quote or line break and for a space at either end,
// but not for one in the middle. A quote inside is doubled, so say "hi" is written as "say
// ""hi""".
TEST_P(CsvField, IsQuotedOnlyWhenItMustBe) {
    EXPECT_EQ(CsvFormat::Field(GetParam().text), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvField,
    testing::Values(FieldCase{"plain", "plain"}, FieldCase{"", ""}, FieldCase{"a,b", "\"a,b\""},
                    FieldCase{"say \"hi\"", "\"say \"\"hi\"\"\""}, FieldCase{"a\nb", "\"a\nb\""},
                    FieldCase{"a;b", "\"a;b\""}, FieldCase{"a\tb", "\"a\tb\""},
                    FieldCase{" lead", "\" lead\""}, FieldCase{"trail ", "\"trail \""},
                    FieldCase{"in side", "in side"}, FieldCase{"\xC3\xA9", "\xC3\xA9"}));

// The fields are chosen to need quoting in different ways, with empty ones among them, and must
// come back exactly. The line break in "x\ny" must not split its row, which the record count would
// show.
TEST(CsvFormat, WrittenRowsSplitBackToTheirFields) {
    const std::vector<Fields> rows = {
        {"a,b", "\"q\"", "x\ny", " s "}, {"", "\t", ";", "plain"}, {"\xE6\x97\xA5", "", "", ""}};
    std::string text;
    for (const Fields& row : rows)
        text += CsvFormat::Row(row);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    const CsvFormat::Table table = CsvFormat::Split(text, ',');
    // Has to hold before the loop, which uses the index of a row for the records as well.
    ASSERT_EQ(table.records.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(table.records[i].fields, rows[i]);
}

} // namespace
