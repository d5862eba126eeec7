// One table of files and edits, each with the exact sentences the save notice
// shows and the exact lines the save writes; both come from one run, so the
// notice cannot promise what the writer does not do.
#include "NormalForm.h"
#include "MemoryByteStream.h"
#include "QuestionFileDiagnosis.h"
#include "SampleBoard.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

constexpr auto COUNT = CQuestionFileDiagnosis::Unreads::Count;

// Keys are 1-based like the line numbers in the notices, so {7, ...} replaces lines[6]. Each key
// must name a line that lines already has, as nothing here grows the vector.
Lines With(std::map<int, std::string> changes, Lines lines = SampleBoardLines()) {
    for (const auto& [line, text] : changes)
        lines[static_cast<std::size_t>(line - 1)] = text;
    return lines;
}

Lines FirstLines(std::size_t count) {
    Lines lines = SampleBoardLines();
    lines.resize(count);
    return lines;
}

Lines LinesFrom(std::size_t first) {
    const Lines lines = SampleBoardLines();
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
}

// Repeats a whole string because the characters used here take two bytes in UTF-8: "\xC3\xA9" 40
// times is 40 characters but 80 bytes.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A save writes 36 lines whatever the file held, so the expected lines of a file that stops early
// are filled up with empty ones.
Lines Padded(Lines lines) {
    lines.resize(36);
    return lines;
}

// One row of the table. Edits replace whole lines after the file is read and before the save, and
// the notice lists the sentences about the file ahead of those about the save.
struct Case {
    const char* name;
    // The file on disk.
    std::string file;
    // What the host typed, by line (1-based), as UTF-8.
    std::map<int, std::string> edits;
    // The notice, sentence by sentence.
    std::vector<std::string> notice;
    // Every line as saved.
    Lines saved;
};

const std::string TAIL_OF_SAMPLE = JoinLines(LinesFrom(10));

std::vector<Case> Cases() {
    const std::string lf = JoinLines(SampleBoardLines(), "\n");
    // Only the first four lines end with CR and the rest already end with CR LF, so the notice
    // must name CR alone.
    std::string mixed = JoinLines(FirstLines(4), "\r") + JoinLines(LinesFrom(4));
    // Byte counts in the notices can be checked by hand. "Clue\0 hidden" loses the NUL and 7 bytes
    // after it, 8 in all. Forty two-byte characters make 80 bytes; cutting at 79 would split the
    // last one, so 78 stay. Two hundred \xE9 bytes become 400 as UTF-8; 255 is odd, so 254 stay
    // and 146 go, of which the notice quotes the first 40 bytes, or 20 characters. Typed CR, LF,
    // Ctrl-Z and NUL become one space each, so "a\r\n\x1A" is saved as "a" and three spaces.
    return {
        {"AFileInTheNormalFormChangesNothing",
         JoinLines(SampleBoardLines()),
         {},
         {},
         SampleBoardLines()},
        {"LfLineEnds",
         lf,
         {},
         {"The file ends lines with LF; saving ends every line with CR LF."},
         SampleBoardLines()},
        {"CrAndCrLfLineEnds",
         mixed,
         {},
         {"The file ends lines with CR; saving ends every line with CR LF."},
         SampleBoardLines()},
        {"CtrlZAtTheEndOfLine10",
         JoinLines(FirstLines(9)) + "Response 2\x1A\r\n" + TAIL_OF_SAMPLE,
         {},
         {"Lines 11 to 36 come after a Ctrl-Z byte at line 10; the game never shows them, and "
          "saving leaves them out."},
         Padded(FirstLines(10))},
        {"CtrlZInsideLine10WithLinesAfterLine36",
         JoinLines(FirstLines(9)) +
             "Resp\x1A"
             "onse 2\r\n" +
             TAIL_OF_SAMPLE + "notes\r\nmore",
         {},
         {"The rest of line 10 (6 bytes), lines 11 to 36 and 2 lines after line 36 come after "
          "a Ctrl-Z byte at line 10; the game never shows them, and saving leaves them out."},
         Padded(With({{10, "Resp"}}, FirstLines(10)))},
        {"CtrlZStartingLine36",
         JoinLines(FirstLines(35)) + "\x1AResponse 15\r\n",
         {},
         {"The rest of line 36 (11 bytes) comes after a Ctrl-Z byte at line 36; the game never "
          "shows it, and saving leaves it out."},
         Padded(FirstLines(35))},
        {"CtrlZEndingTheFileAtLine10",
         JoinLines(FirstLines(9)) + "Response 2\x1A",
         {},
         {"Lines 11 to 36 are not in the file (a Ctrl-Z byte at line 10 ends it); saving writes "
          "them empty."},
         Padded(FirstLines(10))},
        {"AShortFile",
         JoinLines(FirstLines(30)),
         {},
         {"Lines 31 to 36 are not in the file; saving writes them empty."},
         Padded(FirstLines(30))},
        {"AFileOneLineShort",
         JoinLines(FirstLines(35)),
         {},
         {"Line 36 is not in the file; saving writes it empty."},
         Padded(FirstLines(35))},
        {"NoLineEndAfterLine36",
         JoinLines(FirstLines(35)) + "Response 15",
         {},
         {"Line 36 has no line end; saving ends it with CR LF."},
         SampleBoardLines()},
        {"TextAfterLine36",
         JoinLines(SampleBoardLines()) + "notes\r\nmore\r\n",
         {},
         {"Lines 37 to 38 come after line 36; the game never reads them, and saving leaves them "
          "out."},
         SampleBoardLines()},
        {"TextAfterACtrlZAfterLine36",
         JoinLines(SampleBoardLines()) + "\x1Ahidden notes",
         {},
         {"Line 37 comes after line 36; the game never reads it, and saving leaves it out."},
         SampleBoardLines()},
        {"ABlankLineAfterLine36",
         JoinLines(SampleBoardLines()) + " \r\n",
         {},
         {"Line 37, after line 36, is blank; saving leaves it out."},
         SampleBoardLines()},
        {"ALoneCtrlZAfterLine36",
         JoinLines(SampleBoardLines()) + "\x1A",
         {},
         {},
         SampleBoardLines()},
        {"ALineOverItsLimit",
         JoinLines(With({{7, std::string(300, 'k')}})),
         {},
         {"Line 7 is 300 bytes, over its limit of 255; the game shows only the first 255, and "
          "saving leaves out the other 45."},
         With({{7, std::string(255, 'k')}})},
        {"ANulByteInALine",
         JoinLines(With({{5, "Clue\0 hidden"s}})),
         {},
         {"Line 5 has a NUL byte at byte 5; the game shows only the text before it, and saving "
          "leaves out the 8 bytes from the NUL on."},
         With({{5, "Clue"}})},
        {"Windows1252Lines",
         JoinLines(With({{6, "caf\xE9"}, {8, "na\xEFve"}})),
         {},
         {"Lines 6 and 8 are not UTF-8; the game shows them as Windows-1252, and saving writes "
          "that text as UTF-8."},
         With({{6, "caf\xC3\xA9"}, {8, "na\xC3\xAFve"}})},
        {"AByteOrderMark",
         "\xEF\xBB\xBF" + JoinLines(SampleBoardLines()),
         {},
         {"The byte-order mark at the start of line 1 is left out."},
         SampleBoardLines()},
        {"LineBreaksAndNulTyped",
         JoinLines(SampleBoardLines()),
         {{5, "two\nlines\0x"s}, {6, "a\r\n\x1A"}},
         {"In line 5, 1 LF byte and 1 NUL byte become spaces, as the file cannot hold them.",
          "In line 6, 1 CR byte, 1 LF byte and 1 Ctrl-Z byte become spaces, as the file cannot "
          "hold them."},
         With({{5, "two lines x"}, {6, "a   "}})},
        {"ATabIsKept", JoinLines(SampleBoardLines()), {{5, "a\tb"}}, {}, With({{5, "a\tb"}})},
        {"ATypedLineOverItsLimitIsCutBetweenCharacters",
         JoinLines(SampleBoardLines()),
         {{1, Repeated("\xC3\xA9", 40)}},
         {"Line 1 is 80 bytes, over its limit of 79; saving keeps the first 78 and leaves out "
          "\"\xC3\xA9\" (2 bytes)."},
         With({{1, Repeated("\xC3\xA9", 39)}})},
        {"ALongCutShowsItsStart",
         JoinLines(SampleBoardLines()),
         {{5, std::string(255, 'a') + std::string(60, 'b')}},
         {"Line 5 is 315 bytes, over its limit of 255; saving keeps the first 255 and leaves out "
          "\"" +
          std::string(40, 'b') + "...\" (60 bytes)."},
         With({{5, std::string(255, 'a')}})},
        {"ARecodedLineThatOutgrowsItsLimit",
         JoinLines(With({{5, std::string(200, '\xE9')}})),
         {},
         {"Line 5 is not UTF-8; the game shows it as Windows-1252, and saving writes that text "
          "as UTF-8.",
          "Line 5 is 400 bytes, over its limit of 255; saving keeps the first 254 and leaves out "
          "\"" +
              Repeated("\xC3\xA9", 20) + "...\" (146 bytes)."},
         With({{5, Repeated("\xC3\xA9", 127)}})},
    };
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class NormalFormCase : public testing::TestWithParam<Case> {};

// Takes one row through diagnosis, edits and save, then feeds the saved bytes back through the
// same steps to show that a second save has nothing to change.
TEST_P(NormalFormCase, TheNoticeSaysExactlyWhatTheSaveWrites) {
    const Case& c = GetParam();
    CMemoryByteStream raw(c.file);
    const auto diagnosis = CQuestionFileDiagnosis::Diagnose(raw, COUNT);
    // A copy the edits may change. The diagnosis itself stays as read, so ChangesToFile below
    // speaks of the file alone, while Save speaks of the edited lines.
    NormalForm::Lines lines = NormalForm::LinesOfFile(diagnosis);
    for (const auto& [line, text] : c.edits)
        lines[static_cast<std::size_t>(line - 1)] = text;

    const NormalForm::Saved saved = NormalForm::Save(lines);
    // The order matters, as the vectors are compared element by element: sentences about the file
    // first, then those Save adds.
    std::vector<std::string> notice = NormalForm::ChangesToFile(diagnosis);
    notice.insert(notice.end(), saved.changes.begin(), saved.changes.end());
    EXPECT_EQ(notice, c.notice);
    EXPECT_EQ(saved.bytes, JoinLines(c.saved));
    // NormalForm::Lines is not the vector type the table uses, so its elements are copied into one
    // before comparing.
    EXPECT_EQ(Lines(saved.lines.begin(), saved.lines.end()), c.saved);

    // The saved file reads back as it was saved, with nothing left to say.
    CMemoryByteStream written(saved.bytes);
    const auto again = CQuestionFileDiagnosis::Diagnose(written, COUNT);
    EXPECT_EQ(NormalForm::LinesOfFile(again), saved.lines);
    EXPECT_TRUE(NormalForm::ChangesToFile(again).empty());
    // Cutting and replacing must settle in one pass: lines Save has already shortened or cleaned
    // must come through it again without a sentence.
    EXPECT_TRUE(NormalForm::Save(saved.lines).changes.empty());
}

// Any bytes at all: what is saved reads back as saved, with nothing more to
// say, so a second save would change nothing.
TEST(NormalForm, AnyFileSavedReadsBackAsSaved) {
    // The seed is fixed, so the round number in a failure message is enough to find the same file
    // again with the same standard library.
    std::mt19937 random(20261218);
    // A small set makes awkward neighbours common: CR beside LF, a Ctrl-Z or NUL inside a line,
    // \xC3 followed by \xA9 as a valid UTF-8 character, and \xE9 or \xEF as bytes that are not
    // valid alone.
    const char pieces[] = {'a',  ' ',    '\t',   '\r',   '\n',  '\x1A',
                           '\0', '\xE9', '\xC3', '\xA9', '\xEF'};
    // Both bounds are inclusive, hence the - 1; sizeof counts elements here because each is one
    // char.
    std::uniform_int_distribution<std::size_t> piece(0, sizeof pieces - 1);
    // 0 is in range, so an empty file can come up as well.
    std::uniform_int_distribution<int> length(0, 12000);
    for (int round = 0; round < 300; ++round) {
        std::string file;
        for (int i = length(random); i > 0; --i)
            file += pieces[piece(random)];
        CMemoryByteStream raw(file);
        const auto diagnosis = CQuestionFileDiagnosis::Diagnose(raw, COUNT);
        const NormalForm::Saved saved = NormalForm::Save(NormalForm::LinesOfFile(diagnosis));
        CMemoryByteStream written(saved.bytes);
        const auto again = CQuestionFileDiagnosis::Diagnose(written, COUNT);
        // ASSERT ends the test at the first bad round instead of repeating the same failure for
        // the rounds after it.
        ASSERT_EQ(NormalForm::LinesOfFile(again), saved.lines) << "round " << round;
        ASSERT_TRUE(NormalForm::ChangesToFile(again).empty()) << "round " << round;
        ASSERT_TRUE(NormalForm::Save(saved.lines).changes.empty()) << "round " << round;
        // The exact words cannot be listed for random files, so only the form of the first notice
        // is checked: each sentence ends with a full stop.
        for (const auto& sentence : NormalForm::ChangesToFile(diagnosis))
            ASSERT_EQ(sentence.back(), '.') << sentence;
    }
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, NormalFormCase, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
