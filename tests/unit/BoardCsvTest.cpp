/*
 * Checks that a CSV table of a board is read into the right 36 texts, or refused with the right
 * reasons on the right lines, and that a written table reads back the same. The helpers build one
 * fixed board, both as expected texts and as table rows, and many tests replace one row of it to
 * see what FromCsv reports. Later tests weigh the heap during a conversion, and send random boards
 * from fixed seeds through ToCsv and back.
 */
#include "BoardCsv.h"
#include "AllocationMeter.h"
#include "DisplayText.h"
#include "NormalForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Severity = BoardCsv::Severity;

// The expected messages further down spell out these names in this order, so a change here must be
// made there too.
const std::vector<std::string> CATEGORIES = {"Capitals", "Instruments", "Rivers", "Planets"};

// The numbers count from 0 and differ for each cell, so a text that lands in the wrong place shows
// up as a mismatch.
std::string ClueOf(int column, int row) {
    return "Clue " + std::to_string(column) + "-" + std::to_string(row);
}

std::string ResponseOf(int column, int row) {
    return "Response " + std::to_string(column) + "-" + std::to_string(row);
}

// The board every dialect below writes.
std::array<std::string, 36> ExpectedTexts() {
    std::array<std::string, 36> texts;
    for (int column = 0; column < 4; ++column) {
        texts[column] = CATEGORIES[column];
        for (int row = 0; row < 4; ++row) {
            // Column 1, row 2 is cell 4 * 1 + 2 = 6, so its clue is text 4 + 12 = 16 and its
            // response text 17.
            texts[4 + 2 * (4 * column + row)] = ClueOf(column, row);
            texts[5 + 2 * (4 * column + row)] = ResponseOf(column, row);
        }
    }
    return texts;
}

// One way of writing the table. The defaults give the plain form, so a case names just what it
// changes. The header may be given with commas whatever the separator is, since Write swaps them.
struct Dialect {
    const char* name;
    std::string bom = "";
    char separator = ',';
    std::string lineEnd = "\r\n";
    std::string header = "Category,Value,Clue,Response";
    std::string valuePrefix = "";
    std::string valueSuffix = "";
    bool bShuffled = false;
    bool bQuoteAll = false;
};

// Quotes inside the text are not doubled, so the text must hold none.
std::string Field(const std::string& text, bool bQuote) {
    return bQuote ? "\"" + text + "\"" : text;
}

std::string Write(const Dialect& d) {
    std::string header = d.header;
    // A header already written with the separator, as in the case Everything, passes through
    // unchanged. It stays unquoted even when bQuoteAll quotes the cells.
    std::replace(header.begin(), header.end(), ',', d.separator);
    std::vector<std::string> rows;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Row 0 is worth 100 and row 3 is worth 400; with the prefix "$" and the suffix ".00",
            // row 1 reads $200.00.
            const std::string value =
                d.valuePrefix + std::to_string(100 * (row + 1)) + d.valueSuffix;
            rows.push_back(Field(CATEGORIES[column], d.bQuoteAll) + d.separator +
                           Field(value, d.bQuoteAll) + d.separator +
                           Field(ClueOf(column, row), d.bQuoteAll) + d.separator +
                           Field(ResponseOf(column, row), d.bQuoteAll));
        }
    }
    if (d.bShuffled) {
        // Rows in any order, but each category's first row in board order, so
        // that the columns keep theirs.
        std::mt19937 random(19);
        // Rows are built four to a category, so rows 1 to 3 start out as Capitals too. Column 1
        // swaps row 1 with row 7, column 2 row 2 with row 11 and column 3 row 3 with row 15. The
        // table then opens with Capitals 100, Instruments 400, Rivers 400 and Planets 400.
        for (int column = 1; column < 4; ++column)
            std::swap(rows[column], rows[4 * column + 3]);
        // The shuffle starts at the fifth row, since moving the first four could change the order
        // in which the categories are first met.
        std::shuffle(rows.begin() + 4, rows.end(), random);
    }
    std::string text = d.bom + header + d.lineEnd;
    for (const std::string& row : rows)
        text += row + d.lineEnd;
    return text;
}

class BoardCsvDialect : public testing::TestWithParam<Dialect> {};

TEST_P(BoardCsvDialect, MakesTheSameBoard) {
    const BoardCsv::Placed placed = BoardCsv::FromCsv(Write(GetParam()));
    // The message is evaluated only when the check fails, so front() is never asked of an empty
    // list.
    EXPECT_TRUE(placed.findings.empty()) << placed.findings.front().text;
    EXPECT_EQ(placed.texts, ExpectedTexts());
}

// DecimalComma needs the semicolon as separator: its values read like 100,00 $, and unquoted they
// would split in two in a table separated by commas. The names become part of the test names, so
// they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, BoardCsvDialect,
    testing::Values(Dialect{"Plain"}, Dialect{.name = "ByteOrderMark", .bom = "\xEF\xBB\xBF"},
                    Dialect{.name = "Lf", .lineEnd = "\n"}, Dialect{.name = "Cr", .lineEnd = "\r"},
                    Dialect{.name = "Semicolon", .separator = ';'},
                    Dialect{.name = "Tab", .separator = '\t'},
                    Dialect{.name = "Dollar", .valuePrefix = "$"},
                    Dialect{.name = "Currency", .valuePrefix = "$", .valueSuffix = ".00"},
                    Dialect{.name = "DollarAfter", .valueSuffix = " $"},
                    Dialect{.name = "DecimalComma", .separator = ';', .valueSuffix = ",00 $"},
                    Dialect{.name = "ValueSpaces", .valuePrefix = " ", .valueSuffix = " "},
                    Dialect{.name = "Shuffled", .bShuffled = true},
                    Dialect{.name = "UpperHeader", .header = "CATEGORY,VALUE,CLUE,RESPONSE"},
                    Dialect{.name = "MixedHeader", .header = "category, Value ,clUE,Response"},
                    Dialect{.name = "QuotedEverything", .bQuoteAll = true},
                    Dialect{.name = "Everything",
                            .bom = "\xEF\xBB\xBF",
                            .separator = ';',
                            .lineEnd = "\n",
                            .header = "CATEGORY;value;Clue;RESPONSE",
                            .valuePrefix = "$",
                            .bShuffled = true,
                            .bQuoteAll = true}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Header() {
    return "Category,Value,Clue,Response\r\n";
}

// Sixteen good rows, from line 2 on.
std::string GoodRows() {
    // The rows run category by category with rising values, which is also the order expected of
    // ToCsv: WritesTheHeaderThenTheCellsInOrder compares its output with this text byte for byte.
    std::string rows;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            rows += CATEGORIES[column] + "," + std::to_string(100 * (row + 1)) + "," +
                    ClueOf(column, row) + "," + ResponseOf(column, row) + "\r\n";
    return rows;
}

// Good rows with row n (1-based among the sixteen, on line n + 1) replaced.
std::string WithRow(int n, const std::string& row) {
    std::string rows = GoodRows();
    std::size_t start = 0;
    // Each step goes past one line end, so after n - 1 steps start is at the first byte of row n.
    // It counts line ends in the good rows, where no field holds one.
    for (int i = 1; i < n; ++i)
        start = rows.find("\r\n", start) + 2;
    const std::size_t end = rows.find("\r\n", start);
    return Header() + rows.substr(0, start) + row + rows.substr(end);
}

TEST(BoardCsv, TheGoodRowsMakeABoard) {
    const BoardCsv::Placed placed = BoardCsv::FromCsv(Header() + GoodRows());
    EXPECT_FALSE(placed.Refused());
    EXPECT_EQ(placed.texts, ExpectedTexts());
    EXPECT_EQ(placed.tableLines[0], 2);
    EXPECT_EQ(placed.tableLines[35], 17);
}

// The errors are given in line order and must match completely: one too many fails as surely as
// one missing. Warnings are not compared.
struct Refusal {
    const char* name;
    std::string csv;
    std::vector<std::pair<int, std::string>> errors;
};

class BoardCsvRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(BoardCsvRefusal, NamesEachReasonWithItsLine) {
    const BoardCsv::Placed placed = BoardCsv::FromCsv(GetParam().csv);
    EXPECT_TRUE(placed.Refused());
    std::vector<std::pair<int, std::string>> errors;
    for (const auto& finding : placed.findings)
        if (finding.severity == Severity::Error)
            errors.emplace_back(finding.line, finding.text);
    EXPECT_EQ(errors, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BoardCsvRefusal,
    testing::Values(
        Refusal{"RowMissing", WithRow(7, ""), {{6, "Instruments has no row for $300"}}},
        Refusal{"RowDoubled",
                WithRow(7, "Instruments,200,again,again"),
                {{6, "Instruments has no row for $300"},
                 {8, "a second row for Instruments $200 (the first is on line 7)"}}},
        Refusal{"FifthCategory",
                WithRow(16, "Moons,400,a,b"),
                {{14, "Planets has no row for $400"},
                 {17, "a fifth category, \"Moons\": a board has four (Capitals, Instruments, "
                      "Rivers, Planets)"}}},
        Refusal{"ValueOutOfRange",
                WithRow(1, "Capitals,500,a,b"),
                {{2, "the value \"500\" is not 100, 200, 300 or 400"},
                 {3, "Capitals has no row for $100"}}},
        Refusal{"ValueBetween",
                WithRow(2, "Capitals,$150,a,b"),
                {{2, "Capitals has no row for $200"},
                 {3, "the value \"$150\" is not 100, 200, 300 or 400"}}},
        Refusal{"ValueNotANumber",
                WithRow(2, "Capitals,two hundred,a,b"),
                {{2, "Capitals has no row for $200"},
                 {3, "the value \"two hundred\" is not 100, 200, 300 or 400"}}},
        Refusal{"CategoryEmpty",
                WithRow(5, " ,100,a,b"),
                {{6, "the row has no category"}, {7, "Instruments has no row for $100"}}},
        Refusal{"ValueEmpty",
                WithRow(16, "Planets,,a,b"),
                {{14, "Planets has no row for $400"}, {17, "the row has no value"}}},
        Refusal{"HeaderMissing",
                GoodRows(),
                {{1, "the first row is no header Category,Value,Clue,Response: it has no column "
                     "Category, Value, Clue, Response"}}},
        Refusal{"HeaderColumnMissing",
                "Category,Value,Clue\r\n" + GoodRows(),
                {{1, "the first row is no header Category,Value,Clue,Response: it has no column "
                     "Response"}}},
        Refusal{"Empty",
                "",
                {{1, "the file is empty: it needs the header Category,Value,Clue,Response and "
                     "sixteen rows"}}},
        Refusal{"OnlyHeader", Header(), {{1, "the rows name 0 categories: a board has four"}}},
        Refusal{"QuoteNeverCloses",
                WithRow(3, "Capitals,300,\"never closed,x"),
                {{4, "a quoted field opens on this line and never closes: the rows from here on "
                     "cannot be read"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The findings keep their order, so a comparison with the result also checks that they are sorted
// as expected.
std::vector<std::pair<int, std::string>> ErrorsOf(const BoardCsv::Placed& placed) {
    std::vector<std::pair<int, std::string>> errors;
    for (const auto& finding : placed.findings)
        if (finding.severity == Severity::Error)
            errors.emplace_back(finding.line, finding.text);
    return errors;
}

// The callback gets the index from 0, so that it can make each row different, as Extra does, or
// all alike, as BadValue does.
std::string Repeated(int count, const std::function<std::string(int)>& row) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += row(i) + "\r\n";
    return rows;
}

// The bad value is the row's one error, and it keeps Capitals from counting as named, so a table
// of nothing but these rows names no category.
std::string BadValue(int) {
    return "Capitals,x,a,b";
}

std::string ValueError(int) {
    return "the value \"x\" is not 100, 200, 300 or 400";
}

// The value is a good one, so the unknown category is all that is wrong. Each index gives a new
// name and so an error of its own.
std::string Extra(int i) {
    return "Extra " + std::to_string(i) + ",100,a,b";
}

std::string FifthCategory(int i) {
    return "a fifth category, \"Extra " + std::to_string(i) +
           "\": a board has four (Capitals, Instruments, Rivers, Planets)";
}

// A table with more errors than are listed. Both parts are checked, so an error can be neither
// dropped without being counted nor counted twice.
struct ErrorBound {
    const char* name;
    std::string csv;
    // The first errors listed, by line, then how many more there are.
    std::vector<std::pair<int, std::string>> listed;
    std::size_t unlisted;
};

// Errors on consecutive lines: the text for index i belongs to line firstLine + i, so this fits
// tables where each of these rows has exactly one error.
std::vector<std::pair<int, std::string>> Listed(int firstLine, int count,
                                                const std::function<std::string(int)>& text) {
    std::vector<std::pair<int, std::string>> listed;
    for (int i = 0; i < count; ++i)
        listed.emplace_back(firstLine + i, text(i));
    return listed;
}

class BoardCsvErrorBound : public testing::TestWithParam<ErrorBound> {};

TEST_P(BoardCsvErrorBound, ListsTheFirstErrorsByLineAndCountsTheRest) {
    const BoardCsv::Placed placed = BoardCsv::FromCsv(GetParam().csv);
    EXPECT_TRUE(placed.Refused());
    EXPECT_EQ(ErrorsOf(placed), GetParam().listed);
    EXPECT_EQ(placed.unlistedErrors, GetParam().unlisted);
    // The conversion must pass on the same bounded list and the same count, and not list or count
    // the errors anew.
    const BoardCsv::Converted converted = BoardCsv::ToQuestionFile(GetParam().csv);
    EXPECT_EQ(converted.findings.size(), placed.findings.size());
    EXPECT_EQ(converted.unlistedErrors, GetParam().unlisted);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BoardCsvErrorBound,
    testing::Values(
        // Every row's value is bad, and so no category is named: one error
        // more, on the last line.
        ErrorBound{"TwentyOneErrors", Header() + Repeated(20, BadValue), Listed(2, 20, ValueError),
                   1},
        ErrorBound{"AThousandBadRows", Header() + Repeated(1000, BadValue),
                   Listed(2, 20, ValueError), 981},
        ErrorBound{"FortyThousandBadRows", Header() + Repeated(40000, BadValue),
                   Listed(2, 20, ValueError), 39981},
        // One error for each name, however often it comes.
        ErrorBound{"ManyExtraCategories",
                   Header() + GoodRows() + Repeated(5000, Extra) + Repeated(5000, Extra),
                   Listed(18, 20, FifthCategory), 4980},
        // The errors found last, at the first row of each category, come
        // first in the list.
        ErrorBound{
            "MissingCellsBeforeBadRows", Header() + "Capitals,100,a,b\r\n" + Repeated(30, BadValue),
            [] {
                std::vector<std::pair<int, std::string>> listed;
                for (int value = 200; value <= 400; value += 100)
                    listed.emplace_back(2, "Capitals has no row for $" + std::to_string(value));
                const auto rows = Listed(3, 17, ValueError);
                listed.insert(listed.end(), rows.begin(), rows.end());
                return listed;
            }(),
            // 13 bad rows, and the rows name 1 category.
            14}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardCsv, ATableOverTheLimitIsRefusedUnread) {
    std::string csv = Header() + GoodRows();
    // Line feeds only add blank rows, so the board stays good while the table grows to exactly the
    // limit. One byte more, and it is refused.
    csv.resize(BoardCsv::MAX_TABLE_BYTES, '\n');
    EXPECT_FALSE(BoardCsv::FromCsv(csv).Refused());
    csv += '\n';
    const BoardCsv::Placed placed = BoardCsv::FromCsv(csv);
    EXPECT_EQ(ErrorsOf(placed), (std::vector<std::pair<int, std::string>>{
                                    {0, "the table is over 1 MiB: this is no board table"}}));
    EXPECT_TRUE(BoardCsv::ToQuestionFile(csv).bRefused);
}

TEST(BoardCsv, TablesTextsInMessagesAreCutToTheLengthOfAName) {
    const std::string name(10000, 'M');
    const BoardCsv::Placed placed = BoardCsv::FromCsv(
        WithRow(16, name + "," + std::string(5000, '9') + ",a,b") + name + ",100,a,b\r\n");
    const auto errors = ErrorsOf(placed);
    ASSERT_EQ(errors.size(), 3u);
    // The last three bytes are an ellipsis in UTF-8. They come on top of the limit, so a cut text
    // is longer than CATEGORY_LIMIT by one character.
    const std::string cut = std::string(BoardLines::CATEGORY_LIMIT, 'M') + "\xE2\x80\xA6";
    EXPECT_EQ(errors[1].second, "the value \"" + std::string(BoardLines::CATEGORY_LIMIT, '9') +
                                    "\xE2\x80\xA6\" is not 100, 200, 300 or 400");
    EXPECT_EQ(errors[2].second, "a fifth category, \"" + cut +
                                    "\": a board has four (Capitals, Instruments, Rivers, "
                                    "Planets)");
}

struct WeightCase {
    const char* name;
    std::string csv;
};

class BoardCsvWeight : public testing::TestWithParam<WeightCase> {};

// Beside the table, its copy in UTF-8 and one row at a time, whatever the
// table holds.
TEST_P(BoardCsvWeight, HoldsAFewTimesTheTableAtMost) {
    // A reference, and the table was built before the meter starts, so the table itself is not
    // part of the peak.
    const std::string& csv = GetParam().csv;
    // The result is a temporary that lives inside the call, so its bytes are weighed together with
    // the working memory.
    const long long peak = AllocationMeter::PeakOf([&csv] { BoardCsv::ToQuestionFile(csv); });
    EXPECT_LT(peak, 8 * static_cast<long long>(csv.size()))
        << peak << " bytes held at once for a table of " << csv.size();
}

// Brings the table to exactly the limit, the largest size that is still read. A start longer than
// that would be cut.
std::string Filled(std::string start, char c) {
    start.resize(BoardCsv::MAX_TABLE_BYTES, c);
    return start;
}

// The tables must stay within the limit, or they would be refused unread and weigh next to
// nothing. BadRows has 60000 rows of 16 bytes, 960,000 in all. ExtraCategories comes to about
// 1,039,500 bytes of the 1,048,576 in 1 MiB, so a few hundred rows more would take it over.
INSTANTIATE_TEST_SUITE_P(
    Tables, BoardCsvWeight,
    testing::Values(WeightCase{"LineFeeds", Filled(Header(), '\n')},
                    WeightCase{"Separators", Filled(Header(), ',')},
                    WeightCase{"BadRows", Header() + Repeated(60000, BadValue)},
                    WeightCase{"ExtraCategories", Header() + GoodRows() + Repeated(50000, Extra)},
                    WeightCase{"PaddedBoard", Filled(Header() + GoodRows(), '\n')}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoreCase {
    std::size_t count;
    const char* line;
};

class BoardCsvMore : public testing::TestWithParam<MoreCase> {};

TEST_P(BoardCsvMore, GroupsTheDigitsInThrees) {
    EXPECT_EQ(BoardCsv::UnlistedErrorsLine(GetParam().count), GetParam().line);
}

// The cases 999 and 1000 lie on either side of the first comma, and 1234567 needs two.
INSTANTIATE_TEST_SUITE_P(Counts, BoardCsvMore,
                         testing::Values(MoreCase{1, "and 1 more"}, MoreCase{999, "and 999 more"},
                                         MoreCase{1000, "and 1,000 more"},
                                         MoreCase{99980, "and 99,980 more"},
                                         MoreCase{1234567, "and 1,234,567 more"}));

TEST(BoardCsv, BlankRowsAndExtraColumnsAreLeftAside) {
    // Category is the second column here, so the columns have to be found by their names and not
    // by their places. The blank rows have fewer fields than the header, and one of their cells
    // holds a space, yet they must count as blank.
    std::string csv = "Notes,Category,Value,Clue,Response,\r\n,,,,\r\n";
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            csv += "n," + CATEGORIES[column] + "," + std::to_string(100 * (row + 1)) + "," +
                   ClueOf(column, row) + "," + ResponseOf(column, row) + ",x\r\n,, ,\r\n";
    const BoardCsv::Placed placed = BoardCsv::FromCsv(csv);
    EXPECT_TRUE(placed.findings.empty());
    EXPECT_EQ(placed.texts, ExpectedTexts());
}

TEST(BoardCsv, CategoriesMatchWithoutTheirOuterSpacesAndKeepTheFirstRowsName) {
    // The name with spaces is in the first row and the plain one in the next three. They must join
    // into one category, and the text shown is the first row's, spaces included.
    const BoardCsv::Placed placed = BoardCsv::FromCsv(WithRow(1, " Capitals ,100,a,b"));
    EXPECT_FALSE(placed.Refused());
    EXPECT_EQ(placed.texts[0], " Capitals ");
    EXPECT_EQ(placed.texts[4], "a");
    EXPECT_EQ(placed.texts[6], ClueOf(0, 1));
}

// The field is what stands in the table, quotes and all; the text is what must come out of it.
struct TextCase {
    const char* name;
    std::string field;
    std::string text;
};

class BoardCsvText : public testing::TestWithParam<TextCase> {};

TEST_P(BoardCsvText, ComesThroughAsWritten) {
    // Row 6 is Instruments 200, column 1 and row 1, so cell 5: its clue is text 14 and its
    // response text 15. The same field is tried in both places, since the response is also the
    // last field before the line end.
    const BoardCsv::Placed clue =
        BoardCsv::FromCsv(WithRow(6, "Instruments,200," + GetParam().field + ",r"));
    EXPECT_FALSE(clue.Refused());
    EXPECT_EQ(clue.texts[4 + 2 * 5], GetParam().text);
    const BoardCsv::Placed response =
        BoardCsv::FromCsv(WithRow(6, "Instruments,200,c," + GetParam().field));
    EXPECT_EQ(response.texts[5 + 2 * 5], GetParam().text);
}

// Outer spaces are kept in clues and responses, quoted or not, though they are ignored when
// categories are matched. A semicolon is plain text here, because the header is separated by
// commas.
INSTANTIATE_TEST_SUITE_P(
    Fields, BoardCsvText,
    testing::Values(TextCase{"Comma", "\"one, two\"", "one, two"},
                    TextCase{"Quotes", "\"the \"\"Blue\"\" Danube\"", "the \"Blue\" Danube"},
                    TextCase{"LineBreak", "\"first\r\nsecond\"", "first\r\nsecond"},
                    TextCase{"LeadingAndTrailingSpaces", "  spaced  ", "  spaced  "},
                    TextCase{"QuotedSpaces", "\"  spaced  \"", "  spaced  "},
                    TextCase{"Utf8", "Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x8E\xB5",
                             "Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x8E\xB5"},
                    TextCase{"Empty", "", ""}, TextCase{"Semicolon", "a;b", "a;b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardCsv, LinesAfterALineBreakInAFieldAreCountedOn) {
    const BoardCsv::Placed placed =
        BoardCsv::FromCsv(WithRow(1, "Capitals,100,\"a\nb\nc\",r") + "Moons,100,x,y\r\n");
    ASSERT_EQ(placed.findings.size(), 1u);
    EXPECT_EQ(placed.findings[0].line, 20);
    EXPECT_EQ(placed.tableLines[6], 5);
}

TEST(BoardCsv, Windows1252IsReadAsSuchWithAWarning) {
    // The byte FC cannot occur in UTF-8, so the table is taken as Windows-1252, where it is the
    // u-umlaut. That earns a warning on the line where it stands but no refusal, and the text
    // comes out as UTF-8.
    const BoardCsv::Placed placed = BoardCsv::FromCsv(WithRow(3, "Capitals,300,Z\xFCrich,r"));
    EXPECT_FALSE(placed.Refused());
    ASSERT_EQ(placed.findings.size(), 1u);
    EXPECT_EQ(placed.findings[0].severity, Severity::Warning);
    EXPECT_EQ(placed.findings[0].line, 4);
    EXPECT_EQ(placed.texts[8], "Z\xC3\xBCrich");
}

TEST(BoardCsv, Utf16WithItsMarkIsRead) {
    const std::string utf8 = WithRow(3, "Capitals,300,Z\xC3\xBCrich \xF0\x9F\x8E\xB5,r");
    // Only ASCII, the u-umlaut and one character beyond the 16-bit plane.
    std::string utf16 = "\xFF\xFE";
    // Writes each character as 16-bit units with the low byte first, as the mark FF FE announces.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // C3 BC is the u-umlaut, U+00FC, so it becomes FC 00. The second byte is skipped here and
        // the loop steps past the first.
        if (byte == 0xC3) {
            utf16 += static_cast<char>(0xFC);
            utf16 += '\0';
            ++i;
        } else if (byte == 0xF0) {
            // U+1F3B5 does not fit in one unit and becomes the surrogate pair D83C DFB5. Its four
            // UTF-8 bytes are used up by the 3 added here and the loop's own step.
            utf16 += "\x3C\xD8\xB5\xDF";
            i += 3;
        } else {
            utf16 += static_cast<char>(byte);
            // The zero byte is added as a char: as a string literal it would end at once and add
            // nothing.
            utf16 += '\0';
        }
    }
    const BoardCsv::Placed placed = BoardCsv::FromCsv(utf16);
    EXPECT_TRUE(placed.findings.empty());
    EXPECT_EQ(placed.texts[8], "Z\xC3\xBCrich \xF0\x9F\x8E\xB5");
}

// Lays the 36 texts out in the game's own form. No length is checked, so each text must leave room
// in its entry for the closing NUL.
BoardText BoardOf(const std::array<std::string, 36>& texts) {
    BoardText board;
    for (int line = 0; line < 36; ++line) {
        char* entry = line < 4 ? board.categories[line]
                               : ((line - 4) % 2 == 0 ? board.clues[(line - 4) / 2]
                                                      : board.responses[(line - 4) / 2]);
        std::memcpy(entry, texts[line].data(), texts[line].size());
        entry[texts[line].size()] = '\0';
    }
    return board;
}

TEST(BoardCsv, WritesTheHeaderThenTheCellsInOrder) {
    const std::string csv = BoardCsv::ToCsv(BoardOf(ExpectedTexts()));
    EXPECT_EQ(csv, Header() + GoodRows());
}

TEST(BoardCsv, WritesWhatTheGameShowsAsUtf8) {
    std::array<std::string, 36> texts = ExpectedTexts();
    // The literal is split because C, a and f are hex digits: written in one piece, they would be
    // read as part of the last escape.
    texts[0] = "\xEF\xBB\xBF"
               "Caf\xE9s";
    texts[4] = "a, \"b\"";
    const std::string csv = BoardCsv::ToCsv(BoardOf(texts));
    // The byte order mark is dropped, the lone byte E9 becomes an e-acute in UTF-8, and the clue
    // is quoted with its own quotes doubled.
    const std::string row = "Caf\xC3\xA9s,100,\"a, \"\"b\"\"\",Response 0-0\r\n";
    EXPECT_EQ(csv.substr(Header().size(), row.size()), row);
}

TEST(BoardCsv, SaysWhenCategoriesCannotComeBack) {
    std::array<std::string, 36> texts = ExpectedTexts();
    texts[1] = " ";
    texts[3] = "Capitals ";
    const auto problems = BoardCsv::ToCsvProblems(BoardOf(texts));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[1].line, 4);
    EXPECT_TRUE(BoardCsv::ToCsvProblems(BoardOf(ExpectedTexts())).empty());
}

TEST(BoardCsv, TheLimitLeavesRoomForAnyBoard) {
    // Every text as long as the game takes it, each byte a quote written
    // twice, in the table's longest encoding: UTF-16.
    std::array<std::string, 36> texts;
    // The number in front keeps the categories apart, and the 2 taken off the limit leaves room
    // for its digits, which run up to 35.
    for (int line = 0; line < 36; ++line)
        texts[line] = std::to_string(line) + std::string(BoardLines::LimitOfLine(line) - 2, '"');
    const std::string csv = BoardCsv::ToCsv(BoardOf(texts));
    // The texts are ASCII, so UTF-16 takes two bytes for each byte here, and two more for its
    // mark.
    EXPECT_LT(2 * csv.size() + 2, BoardCsv::MAX_TABLE_BYTES / 16);
}

// Any text that fits its entry, from characters chosen to catch a careless
// quoter: separators, quotes, spaces, and characters of every UTF-8 length.
std::string RandomText(std::mt19937& random, std::size_t limit) {
    static const std::vector<std::string> PIECES = {"a",
                                                    "Z",
                                                    "0",
                                                    " ",
                                                    ",",
                                                    ";",
                                                    "\t",
                                                    "\"",
                                                    "'",
                                                    "$",
                                                    "=",
                                                    "\xC3\xA9",
                                                    "\xE6\x97\xA5",
                                                    "\xF0\x9F\x8E\xB5",
                                                    "\xE2\x80\x94"};
    std::uniform_int_distribution<std::size_t> length(0, limit);
    // The distribution includes both ends, hence the 1 taken off.
    std::uniform_int_distribution<std::size_t> piece(0, PIECES.size() - 1);
    const std::size_t wanted = length(random);
    std::string text;
    for (;;) {
        const std::string& next = PIECES[piece(random)];
        // Stops before a piece that would not fit instead of cutting it, so the text remains valid
        // UTF-8. It may end up to three bytes short of the wanted length.
        if (text.size() + next.size() > wanted)
            return text;
        text += next;
    }
}

TEST(BoardCsv, RandomBoardsComeBackFromTheirTables) {
    std::mt19937 random(20261218);
    for (int round = 0; round < 300; ++round) {
        std::array<std::string, 36> texts;
        // Categories must be named, and apart, to be placed.
        for (int line = 0; line < 36; ++line)
            texts[line] =
                line < 4 ? std::to_string(line) + RandomText(random, 78) : RandomText(random, 255);
        // A category is one digit and up to 78 bytes, at most 79 in all; the other texts have up
        // to 255.
        const BoardText board = BoardOf(texts);
        ASSERT_TRUE(BoardCsv::ToCsvProblems(board).empty());
        // These texts are valid UTF-8, so they must come back byte for byte and without even a
        // warning. The assertions end the test at the first bad round, whose number is printed.
        const BoardCsv::Placed placed = BoardCsv::FromCsv(BoardCsv::ToCsv(board));
        ASSERT_TRUE(placed.findings.empty()) << "round " << round;
        ASSERT_EQ(placed.texts, texts) << "round " << round;
    }
}

} // namespace

namespace {

// Any bytes at all but NUL, as a board read from some old file may hold:
// stray Windows-1252, control bytes, line ends.
BoardText RandomRawBoard(std::mt19937& random) {
    BoardText board;
    // The distribution is over int, since the standard does not allow one over a char type. Zero
    // is left out because it would end the text early.
    std::uniform_int_distribution<int> byte(1, 255);
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        const BoardLines::Entry entry = BoardLines::EntryOfLine(board, line);
        // One byte less than the capacity, to keep room for the closing NUL.
        std::uniform_int_distribution<std::size_t> length(0, entry.capacity - 1);
        std::size_t n = length(random);
        std::size_t at = 0;
        // Categories are named, and apart, to be placed.
        if (line < COLUMN_COUNT) {
            entry.text[at++] = static_cast<char>('A' + line);
            // A drawn length of 0 would put the closing NUL over the letter just written and leave
            // the category unnamed.
            n = std::max<std::size_t>(n, 1);
        }
        for (; at < n; ++at)
            entry.text[at] = static_cast<char>(byte(random));
        entry.text[n] = '\0';
    }
    return board;
}

// Such a board can be placed again after a round through its table. The raw bytes are random, so
// this is asked of each board and not taken for granted.
bool NamesApart(const BoardText& board) {
    return BoardCsv::ToCsvProblems(board).empty();
}

// Saves each board in two ways, straight from its texts and by way of its table, and compares the
// resulting files. The table is in UTF-8, so the raw bytes themselves need not come back, but what
// is saved must be the same.
TEST(BoardCsv, RandomBoardsSaveTheSameThroughTheirTables) {
    std::mt19937 random(1912);
    int rounds = 0;
    while (rounds < 300) {
        const BoardText board = RandomRawBoard(random);
        // A board that is passed over does not count as a round, so 300 boards are really
        // compared. The generator has moved on by then, and the next try gets a different board.
        if (!NamesApart(board))
            continue;
        ++rounds;
        NormalForm::Lines lines;
        for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
            std::string_view text = BoardLines::TextOfLine(board, line);
            // ToCsv turns the texts into UTF-8 on the other way, so the direct way must do it too
            // before the two files can be compared.
            lines[line] = DisplayText::BoardBytesToUtf8(text);
        }
        const BoardCsv::Converted converted = BoardCsv::ToQuestionFile(BoardCsv::ToCsv(board));
        ASSERT_FALSE(converted.bRefused) << "round " << rounds;
        ASSERT_EQ(converted.bytes, NormalForm::Save(lines).bytes) << "round " << rounds;
    }
}

} // namespace
