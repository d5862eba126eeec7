/*
 * Checks how text is broken into lines and fitted to a box, without needing a font. BreakLines and
 * FitToBox take the measuring functions as arguments, and the tests hand them simple arithmetic,
 * so that the expected lines can be worked out by hand. BreakLines works at one fixed size;
 * FitToBox also chooses the size and says whether the text had to be cut. Both are checked against
 * tables and then against general rules: lines no wider than allowed, and the beginning of the
 * text shown first.
 */
#include "TextWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A ruler that gives every character, accents included, the same width: ten
// pixels at size 40, in proportion at other sizes. A combining accent takes
// no room of its own.
int CharactersOf(std::string_view utf8) {
    int count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        // Bytes of the form 10xxxxxx continue a character already counted.
        if ((byte & 0xC0) == 0x80)
            continue;
        // The combining accents U+0300 to U+036F are CC 80 to CC BF and CD 80 to CD AF in UTF-8;
        // CD with a higher second byte is an ordinary character.
        const bool bCombining = byte == 0xCC || (byte == 0xCD && at + 1 < utf8.size() &&
                                                 static_cast<unsigned char>(utf8[at + 1]) <= 0xAF);
        if (!bCombining)
            ++count;
    }
    return count;
}

// Multiplies before dividing, so that little is lost to rounding: 5 characters at size 24 take 120
// / 4 = 30 pixels.
int WidthAt(int size, std::string_view utf8) {
    return CharactersOf(utf8) * size / 4;
}

int Width(std::string_view utf8) {
    return WidthAt(40, utf8);
}

// BreakLines drops the space at which it breaks, so texts are compared without spaces to see that
// no other character is lost.
std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += line;
    return all;
}

struct BreakCase {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

// At ten pixels a character, "It stands on" takes exactly 120 and still fits. A word wider than
// the line is cut into pieces of 8 characters at width 80, and its remainder shares a line with
// the next word: "fahrt b".
const BreakCase BREAK_CASES[] = {
    {"short", "Paris", 200, {"Paris"}},
    {"empty", "", 200, {""}},
    {"exactly the width", "It stands on", 120, {"It stands on"}},
    {"two lines", "It stands on the Seine", 150, {"It stands on", "the Seine"}},
    {"many lines",
     "The river that flows through the city of Rome on its way to the sea",
     120,
     {"The river", "that flows", "through the", "city of Rome", "on its way", "to the sea"}},
    {"one long word", "Donaudampfschifffahrt", 80, {"Donaudam", "pfschiff", "fahrt"}},
    {"long word among short ones",
     "a Donaudampfschifffahrt b",
     80,
     {"a", "Donaudam", "pfschiff", "fahrt b"}},
    {"accented letters",
     "Z\xC3\xBCrich, Gen\xC3\xA8ve and Bern are in it",
     120,
     {"Z\xC3\xBCrich,", "Gen\xC3\xA8ve and", "Bern are in", "it"}},
    {"accents inside a long word",
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
     30,
     {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}},
    {"a combining accent stays on its letter",
     "abe\xCC\x81"
     "cd",
     30,
     {"abe\xCC\x81", "cd"}},
    {"spaces at the start kept", "  Paris is on the Seine", 120, {"  Paris is", "on the Seine"}},
};

TEST(BreakLines, LinesFitTheWidthAndKeepTheTextInOrder) {
    for (const BreakCase& c : BREAK_CASES) {
        const std::vector<std::string> lines = TextWrap::BreakLines(c.text, c.width, Width);
        EXPECT_EQ(lines, c.lines) << c.name;
        ASSERT_FALSE(lines.empty()) << c.name;
        // rfind with position 0 looks only at the start, so 0 means that the text begins with this
        // line.
        EXPECT_EQ(std::string(c.text).rfind(lines.front(), 0), 0u)
            << c.name << ": the beginning is not shown first";
        for (const std::string& line : lines)
            EXPECT_LE(Width(line), c.width) << c.name << ": \"" << line << "\"";
        EXPECT_EQ(WithoutSpaces(Joined(lines)), WithoutSpaces(c.text))
            << c.name << ": characters lost or moved";
    }
}

struct FitCase {
    const char* name;
    const char* text;
    int size;
    int lineCount;
    bool bCut;
};

constexpr TextWrap::Sizes SIZES = {48, 24, 4};
constexpr int BOX_WIDTH = 240;
constexpr int BOX_HEIGHT = 150;

int LineHeightAt(int size) {
    return size * 3 / 2;
}

TEST(FitToBox, ShrinksTheTypeToTheFloorThenCutsAtTheEnd) {
    // "The river that flows through the city of Rome" needs three lines at 48, too many for the
    // box. At 40 a line holds 24 characters, and "through the city of Rome" has exactly 24, so two
    // lines of 60 pixels fit. The long word has 68 characters: at 32 it takes three lines of up to
    // 30, together 144 pixels high.
    const FitCase cases[] = {
        {"one line at full size", "Paris", 48, 1, false},
        {"two lines at full size", "It stands on the Seine", 48, 2, false},
        {"smaller type for more lines", "The river that flows through the city of Rome", 40, 2,
         false},
        {"cut at the floor",
         "The river that flows through the city of Rome on its way down to the sea past the "
         "hills and the fields and on and on, and then past the town of Ostia where it meets "
         "the sea at last, and there the river ends after a long way from its hills",
         24, 4, true},
        {"one word wider than the box, broken inside",
         "Donaudampfschifffahrtsgesellschaftskapitaenswitwenrentenversicherung", 32, 3, false},
    };
    for (const FitCase& c : cases) {
        const TextWrap::Plan plan =
            TextWrap::FitToBox(c.text, BOX_WIDTH, BOX_HEIGHT, SIZES, WidthAt, LineHeightAt);
        EXPECT_EQ(plan.nSize, c.size) << c.name;
        EXPECT_EQ(plan.lines.size(), static_cast<std::size_t>(c.lineCount)) << c.name;
        EXPECT_EQ(plan.bCut, c.bCut) << c.name;
        // Stops here on an empty plan, as front() below needs a line.
        ASSERT_FALSE(plan.lines.empty()) << c.name;
        EXPECT_EQ(std::string(c.text).rfind(plan.lines.front(), 0), 0u) << c.name;
        EXPECT_LE(plan.lines.size() * LineHeightAt(plan.nSize),
                  static_cast<std::size_t>(BOX_HEIGHT))
            << c.name;
        for (const std::string& line : plan.lines)
            EXPECT_LE(WidthAt(plan.nSize, line), BOX_WIDTH) << c.name << ": \"" << line << "\"";
    }
}

// Even at the floor a line is 36 pixels high, more than the box's 10. One line is returned all the
// same, and since it holds the whole text, it does not count as cut.
TEST(FitToBox, ABoxLowerThanALineStillShowsOneLineFromTheBeginning) {
    const TextWrap::Plan plan =
        TextWrap::FitToBox("It stands on the Seine", BOX_WIDTH, 10, SIZES, WidthAt, LineHeightAt);
    ASSERT_EQ(plan.lines.size(), 1u);
    EXPECT_FALSE(plan.bCut);
    EXPECT_EQ(plan.lines.front(), "It stands on the Seine");
    EXPECT_LE(WidthAt(plan.nSize, plan.lines.front()), BOX_WIDTH);
}

} // namespace
