#include "DisplayText.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    const char* bytes;
    const char* utf8;
};

TEST(DisplayText, ShowsUtf8AsItIsAndOtherBytesAsWindows1252) {
    const DisplayCase cases[] = {
        {"Paris", "Paris"},
        {"", ""},
        {"caf\xC3\xA9", "caf\xC3\xA9"}, // UTF-8 é kept
        {"\xEF\xBB\xBF"
         "Capitals",
         "\xEF\xBB\xBF"
         "Capitals"},                                     // byte-order mark kept
        {"caf\xE9", "caf\xC3\xA9"},                       // 1252 é
        {"\x80 \x99", "\xE2\x82\xAC \xE2\x84\xA2"},       // euro, trade mark
        {"\x81", "\xC2\x81"},                             // undefined byte: its C1 code
        {"\xC3", "\xC3\x83"},                             // truncated UTF-8 lead
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                 // overlong form is no UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // surrogate is no UTF-8
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}, // past U+10FFFF
        {"\xF0\x9F\x8E\xB2", "\xF0\x9F\x8E\xB2"},                         // four-byte UTF-8 kept
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(DisplayText::BoardBytesToUtf8(testCase.bytes), testCase.utf8) << testCase.bytes;
}

} // namespace
