// Explaining a question file: one small fixture per finding, each with the
// findings it must give and no others of warning rank.
#include "QuestionFileDiagnosis.h"
#include "MemoryByteStream.h"
#include "QuestionReader.h"
#include "SampleBoard.h"
#include "TextModeStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Severity = CQuestionFileDiagnosis::Severity;
using Lines = std::vector<std::string>;

Lines With(Lines lines, std::size_t index, std::string text) {
    lines[index] = std::move(text);
    return lines;
}

Lines First(int count) {
    Lines lines = SampleBoardLines();
    lines.resize(static_cast<std::size_t>(count));
    return lines;
}

// A finding matches when its severity and line are equal and says occurs anywhere in its text, so
// a row may quote just the telling part. Lines count from 1, and 0 stands for the file as a whole.
struct Expected {
    Severity severity;
    int line;
    const char* says;
};

// bytes is a std::string because fixtures hold NUL bytes; those are built with an explicit length,
// or the text would stop at the first NUL.
struct DiagnosisCase {
    const char* name;
    std::string bytes;
    std::vector<Expected> expected;
};

std::vector<DiagnosisCase> Cases() {
    const Lines sample = SampleBoardLines();
    return {
        {"NormalFormHasNoFindings", JoinLines(sample), {}},
        {"LfEndsAreFineToo", JoinLines(sample, "\n"), {}},
        {"ShortFile",
         JoinLines(First(30)),
         {{Severity::Warning, 30,
           "the file ends here, after 30 line ends of 36: Planets $200 to $400 come up empty"}}},
        {"ShortFileEndingInsideACell",
         JoinLines(First(31)),
         {{Severity::Warning, 31,
           "after 31 line ends of 36: Planets $200 response, Planets $300 to $400 come up "
           "empty"}}},
        {"OneMissingResponseComesUpEmpty",
         JoinLines(First(35)),
         {{Severity::Warning, 35,
           "after 35 line ends of 36: Planets $400 response comes up empty"}}},
        {"OneMissingCellComesUpEmpty",
         JoinLines(First(34)),
         {{Severity::Warning, 34, "after 34 line ends of 36: Planets $400 comes up empty"}}},
        // The grammar follows the entries, not the words of their names.
        {"ACommaInACategoryNameIsStillOneEntry",
         JoinLines(With(First(35), 3, "Rivers, Lakes")),
         {{Severity::Warning, 35,
           "after 35 line ends of 36: Rivers, Lakes $400 response comes up empty"}}},
        {"ARangeInACategoryNameIsStillOneEntry",
         JoinLines(With(First(34), 3, "Up to $50")),
         {{Severity::Warning, 34, "after 34 line ends of 36: Up to $50 $400 comes up empty"}}},
        {"EmptyFile",
         "",
         {{Severity::Warning, 1,
           "after 0 line ends of 36: the name of category 1, the name of category 2, the name "
           "of category 3, the name of category 4, category 1 $100 to $400"}}},
        {"CtrlZInsideTheLines",
         JoinLines(First(20)) + "clue\x1A" + "after\r\n",
         {{Severity::Warning, 21,
           "a Ctrl-Z byte ends the data here, after 20 line ends of 36: Rivers $100 response, "
           "Rivers $200 to $400, Planets $100 to $400 come up empty"}}},
        {"CtrlZAfterTheLastLineChangesNothing", JoinLines(sample) + "\x1Ajunk", {}},
        {"LastLineWithoutLineEndOfAShortFile",
         JoinLines(First(11)) + "Clue 4",
         {{Severity::Warning, 12, "the file ends without a line end here, after 11 line ends"}}},
        {"LastLineWithoutLineEndOfAFullFile",
         JoinLines(First(35)) + "Response 15",
         {{Severity::Note, 36, "the last line has no line end; the game reads it all the same"}}},
        {"OverlongCategory",
         JoinLines(With(sample, 1, std::string(90, 'c'))),
         {{Severity::Warning, 2,
           "category 2 is 90 bytes, over the limit of 79: the game shows only the first 79"}}},
        {"OverlongResponse",
         JoinLines(With(sample, 9, std::string(300, 'r'))),
         {{Severity::Warning, 10,
           "Capitals $300 response is 300 bytes, over the limit of 255: the game shows only the "
           "first 255"}}},
        {"LinesAtTheirLimitsFit",
         JoinLines(With(With(sample, 0, std::string(79, 'c')), 4, std::string(255, 'k'))),
         {}},
        {"NulInsideALine",
         JoinLines(With(sample, 12, std::string("ab\0cd", 5))),
         {{Severity::Warning, 13,
           "Instruments $100 clue has a NUL byte at byte 3: the game shows only the text before "
           "it"}}},
        {"CrCrLfMakesAnExtraLine",
         JoinLines(First(13)) + "Clue 5\r\r\n" +
             JoinLines(Lines(sample.begin() + 14, sample.end())),
         {{Severity::Warning, 15,
           "the line ends CR and CR LF in a row make an extra empty line here: what was "
           "written as lines 15 to 35 fills lines 16 to 36 instead"}}},
        {"LfCrLfMakesAnExtraLine",
         "Capitals\n\r\n" + JoinLines(Lines(sample.begin() + 1, sample.end())),
         {{Severity::Warning, 2, "the line ends LF and CR LF in a row make an extra empty line"}}},
        {"LinesAfterThe36th",
         JoinLines(sample) + "stray line\r\n",
         {{Severity::Note, 37, "the file goes on after line 36; the game reads no further"}}},
        {"ByteOrderMark",
         "\xEF\xBB\xBF" + JoinLines(sample),
         {{Severity::Note, 1,
           "byte-order mark (EF BB BF): it becomes part of the name of "
           "category 1"}}},
        {"NotUtf8",
         JoinLines(With(sample, 5, "caf\xE9")),
         {{Severity::Note, 6,
           "Capitals $100 response is not valid UTF-8 (first at byte 4: 0xE9): the game shows "
           "it as Windows-1252: \"caf\xC3\xA9\""}}},
        {"EmptyEntries",
         JoinLines(With(With(With(sample, 2, ""), 20, ""), 21, "")),
         {{Severity::Note, 3, "category 3 has no name"},
          {Severity::Note, 21, "category 3 $100 clue is empty"},
          {Severity::Note, 22, "category 3 $100 response is empty"}}},
        {"SpacesAtTheEnds",
         JoinLines(With(sample, 7, " Rome\t")),
         {{Severity::Note, 8, "Capitals $200 response starts with a space"},
          {Severity::Note, 8, "Capitals $200 response ends with a space"},
          {Severity::Warning, 8,
           "Capitals $200 response has 1 control byte (first at byte 6: tab): the room sees a "
           "box or nothing in its place"}}},
        {"ControlBytes",
         JoinLines(With(sample, 4, "\x1B[1mBold\x7F")),
         {{Severity::Warning, 5,
           "Capitals $100 clue has 2 control bytes (first at byte 1: escape): the room sees a "
           "box or nothing in their place"}}},
        {"BinaryFile",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0",
                     24) +
             "\n",
         {{Severity::Warning, 0, "this looks like a binary file, not a question file"},
          {Severity::Warning, 1, "category 1 has a NUL byte at byte 8"},
          {Severity::Warning, 1, "category 1 has 4 control bytes (first at byte 1: delete)"},
          {Severity::Warning, 1, "after 1 line end of 36"}}},
    };
}

// Both parameterized tests below run on this one table, so a new fixture is checked for its
// findings and against the game's reader alike.
class Diagnosis : public testing::TestWithParam<DiagnosisCase> {};

// Looks for each expected finding first, in whatever order they were reported, then makes sure
// that no further warnings came with them.
TEST_P(Diagnosis, GivesTheFindingsOfItsFixture) {
    const DiagnosisCase& testCase = GetParam();
    CMemoryByteStream raw(testCase.bytes);
    const auto diagnosis = CQuestionFileDiagnosis::Diagnose(raw);
    for (const Expected& expected : testCase.expected) {
        const bool bFound = std::any_of(
            diagnosis.Findings().begin(), diagnosis.Findings().end(), [&](const auto& finding) {
                // All three must hold for one and the same finding; the right text at the wrong
                // line does not count.
                return finding.severity == expected.severity && finding.line == expected.line &&
                       finding.text.find(expected.says) != std::string::npos;
            });
        EXPECT_TRUE(bFound) << "missing at line " << expected.line << ": " << expected.says;
    }
    // Nothing of warning rank beyond what the fixture expects.
    const auto expectedWarnings =
        std::count_if(testCase.expected.begin(), testCase.expected.end(),
                      [](const Expected& e) { return e.severity != Severity::Note; });
    // Only warnings are counted, so a fixture may give notes that its row does not list. A warning
    // nobody expected makes the counts differ.
    EXPECT_EQ(diagnosis.Count(Severity::Warning), expectedWarnings);
    // A row that expects nothing is stricter: there even a note is a failure.
    if (testCase.expected.empty()) {
        for (const auto& finding : diagnosis.Findings())
            ADD_FAILURE() << "unexpected at line " << finding.line << ": " << finding.text;
    }
}

// Sends the same bytes down two paths, the diagnosis and the text-mode stream with the game's
// reader, and compares the boards. This keeps the diagnosis from describing a board the game would
// not show.
TEST_P(Diagnosis, ShowsTheBoardTheGameReads) {
    const DiagnosisCase& testCase = GetParam();
    CMemoryByteStream raw(testCase.bytes);
    const auto diagnosis = CQuestionFileDiagnosis::Diagnose(raw);

    // A second stream over the same bytes, as Diagnose has already read from the first.
    CMemoryByteStream again(testCase.bytes);
    CTextModeStream text(again);
    BoardText game;
    QuestionReader::ReadBoardText(text, game);
    // Lines are 0-based here; the failure message adds 1 to agree with the findings.
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        EXPECT_EQ(BoardLines::TextOfLine(diagnosis.Board(), line),
                  BoardLines::TextOfLine(game, line))
            << "line " << line + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Diagnosis, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DiagnosisLines, EachLineSaysWhatItFillsAndHowItEnds) {
    const Lines sample = SampleBoardLines();
    // The first four lines end with CR LF, LF, CR and CR LF. The CR after Rivers has no LF behind
    // it, so it must end the line alone and leave Planets whole.
    CMemoryByteStream raw("Capitals\r\nInstruments\nRivers\rPlanets\r\n" +
                          JoinLines(Lines(sample.begin() + 4, sample.end())));
    const auto diagnosis = CQuestionFileDiagnosis::Diagnose(raw);
    ASSERT_EQ(diagnosis.Lines().size(), 36u);
    using LineEnd = CTextModeStream::LineEnd;
    // The index is 0-based. Past the four names, (index - 4) / 2 is the number in the sample's
    // text and an even index is a clue: 26 gives "Clue 11", the fourth clue of the third category,
    // hence Rivers $400.
    const struct {
        int index;
        const char* role;
        const char* bytes;
        LineEnd end;
    } expected[] = {
        {0, "category 1", "Capitals", LineEnd::CrLf},
        {1, "category 2", "Instruments", LineEnd::Lf},
        {2, "category 3", "Rivers", LineEnd::Cr},
        {4, "Capitals $100 clue", "Clue 0", LineEnd::CrLf},
        {5, "Capitals $100 response", "Response 0", LineEnd::CrLf},
        {26, "Rivers $400 clue", "Clue 11", LineEnd::CrLf},
        {35, "Planets $400 response", "Response 15", LineEnd::CrLf},
    };
    for (const auto& line : expected) {
        const auto& got = diagnosis.Lines()[static_cast<std::size_t>(line.index)];
        EXPECT_EQ(got.number, line.index + 1);
        EXPECT_EQ(got.role, line.role);
        EXPECT_EQ(got.bytes, line.bytes);
        EXPECT_EQ(got.end, line.end) << line.role;
    }
}

TEST(DiagnosisLines, ReadsNoFurtherThanTheByteAfterLine36) {
    const std::string board = JoinLines(SampleBoardLines());
    CMemoryByteStream raw(board + std::string(1 << 20, 'x'));
    // The result is not needed; the stream keeps count of what was taken from it.
    CQuestionFileDiagnosis::Diagnose(raw);
    EXPECT_EQ(raw.BytesRead(), board.size() + 1);
}

// length counts the whole line while bytes stops growing at KEPT_BYTES, so a finding can give the
// true size without the line being held in memory.
TEST(DiagnosisLines, AHugeLineIsCountedButOnlyItsStartKept) {
    CMemoryByteStream raw(std::string(3'000'000, 'a') + "\n");
    const auto diagnosis = CQuestionFileDiagnosis::Diagnose(raw);
    ASSERT_FALSE(diagnosis.Lines().empty());
    EXPECT_EQ(diagnosis.Lines()[0].length, 3'000'000u);
    EXPECT_EQ(diagnosis.Lines()[0].bytes.size(), CQuestionFileDiagnosis::KEPT_BYTES);
}

} // namespace
