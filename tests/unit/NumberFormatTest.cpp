/*
 * Checks the text a spreadsheet cell shows for a number under a given format code. Each table row
 * builds a CNumberFormat from its code, asks it for one value and compares the whole string.
 * Separate tests cover the length past which a code is treated as General and the built-in codes
 * looked up by number.
 */
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Under a date code the value counts days and its fraction is the time of day: 46085 is 4 March
// 2026, and 46085.75 adds 18 of 24 hours.
struct FormatCase {
    double value;
    const char* code;
    const char* shown;
};

class NumberFormatShown : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatShown, IsWhatTheCellShows) {
    EXPECT_EQ(CNumberFormat(GetParam().code).Shown(GetParam().value), GetParam().shown)
        << GetParam().code;
}

// The same letters differ by their place: mm is the month in "mm/dd/yy" and the minutes in "h:mm".
INSTANTIATE_TEST_SUITE_P(
    Codes, NumberFormatShown,
    testing::Values(
        FormatCase{7, "", "7"}, FormatCase{7, "General", "7"}, FormatCase{0.5, "General", "0.5"},
        FormatCase{1e20, "General", "1e+20"}, FormatCase{1000, "0", "1000"},
        FormatCase{3.5, "0.00", "3.50"}, FormatCase{1234567.891, "#,##0.00", "1,234,567.89"},
        FormatCase{-1000, "#,##0", "-1,000"}, FormatCase{0.1, "0.00%", "10.00%"},
        FormatCase{0.1, "0%", "10%"},
        FormatCase{5, "[$$-409]#,##0.00;[RED]\\-[$$-409]#,##0.00", "$5.00"},
        FormatCase{100000, "0.00E+00", "1.00E+05"}, FormatCase{46085, "mm/dd/yy", "03/04/26"},
        FormatCase{46085, "MM/DD/YY", "03/04/26"},
        FormatCase{46085, "yyyy\\-mm\\-dd", "2026-03-04"},
        FormatCase{46085, "d-mmm-yy", "4-Mar-26"},
        FormatCase{46085, "dddd, mmmm d", "Wednesday, March 4"},
        FormatCase{0.5208333333, "hh:mm:ss\\ AM/PM", "12:30:00 PM"},
        FormatCase{0.0625, "h:mm", "1:30"}, FormatCase{0.0625, "[h]:mm:ss", "1:30:00"},
        FormatCase{46085.75, "m/d/yy h:mm", "3/4/26 18:00"}, FormatCase{3, "# ?/?", "3"},
        FormatCase{3, "@", "3"}, FormatCase{2, "0 \"items\"", "2 items"}));

// Spreadsheets write codes of up to 255 characters; a longer one is no
// spreadsheet's and is not read at all.
TEST(NumberFormatLength, ACodeOverTheLongestASpreadsheetWritesIsGeneral) {
    // Exactly the longest code still read: 4 characters of "0.00" and spaces for the rest. Spaces
    // are literal, so they show after 3.50; one more and the result is General's 3.5.
    const std::string padded = "0.00" + std::string(CNumberFormat::MAX_CODE_LENGTH - 4, ' ');
    EXPECT_EQ(CNumberFormat(padded).Shown(3.5), "3.50" + padded.substr(4));
    EXPECT_EQ(CNumberFormat(padded + " ").Shown(3.5), "3.5");
    std::string tags;
    // A million characters of colour tags. Were the code read, the "0.00" at its end would give
    // 3.50.
    for (int i = 0; i < 200000; ++i)
        tags += "[Red]";
    EXPECT_EQ(CNumberFormat(tags + "0.00").Shown(3.5), "3.5");
}

TEST(NumberFormatBuiltin, NamesTheCodesFilesLeaveUnwritten) {
    // An empty code shows a number as General does, and an unknown number such as 300 gives the
    // same empty code.
    EXPECT_EQ(CNumberFormat::BuiltinCode(0), "");
    EXPECT_EQ(CNumberFormat::BuiltinCode(10), "0.00%");
    EXPECT_EQ(CNumberFormat::BuiltinCode(14), "mm-dd-yy");
    EXPECT_EQ(CNumberFormat::BuiltinCode(300), "");
}

} // namespace
