// Reading question files from disk: the text-mode translation and the 36-line
// layout together, as the board loads them.
#include "QuestionReader.h"
#include "TempDir.h"
#include "TextFileStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Lines StandardLines(int count = BoardLines::LINE_COUNT) {
    Lines lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("L" + std::to_string(i));
    return lines;
}

std::string Join(const Lines& lines, const std::string& end) {
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + end;
    return bytes;
}

// Every entry of the board in file order, as the text before its NUL.
Lines EntriesInFileOrder(const BoardText& board) {
    Lines entries;
    for (const auto& category : board.categories)
        entries.emplace_back(category);
    for (std::size_t cell = 0; cell < BoardText::CELL_COUNT; ++cell) {
        entries.emplace_back(board.clues[cell]);
        entries.emplace_back(board.responses[cell]);
    }
    return entries;
}

bool EveryEntryTerminated(const BoardText& board) {
    for (const auto& category : board.categories) {
        if (std::memchr(category, '\0', sizeof category) == nullptr)
            return false;
    }
    for (std::size_t cell = 0; cell < BoardText::CELL_COUNT; ++cell) {
        if (std::memchr(board.clues[cell], '\0', BoardText::CLUE_SIZE) == nullptr ||
            std::memchr(board.responses[cell], '\0', BoardText::CLUE_SIZE) == nullptr)
            return false;
    }
    return true;
}

struct LoadCase {
    std::string name;
    std::string bytes;
    Lines expected;
};

Lines With(Lines lines, std::size_t index, std::string text) {
    lines[index] = std::move(text);
    return lines;
}

Lines EmptyFrom(Lines lines, std::size_t index) {
    for (std::size_t i = index; i < lines.size(); ++i)
        lines[i].clear();
    return lines;
}

std::vector<LoadCase> LoadCases() {
    const Lines standard = StandardLines();
    const std::string longCategory(79, 'c');
    const std::string longClue(255, 'k');
    std::vector<LoadCase> cases;
    cases.push_back({"CrLfLineEnds", Join(standard, "\r\n"), standard});
    cases.push_back({"LfLineEnds", Join(standard, "\n"), standard});
    cases.push_back({"CrLineEnds", Join(standard, "\r"), standard});
    cases.push_back({"CrAsLastByteOfFile", Join(StandardLines(35), "\n") + "L36\r", standard});
    cases.push_back({"EntriesFitToTheLastByte",
                     Join(With(With(standard, 0, longCategory), 4, longClue), "\r\n"),
                     With(With(standard, 0, longCategory), 4, longClue)});
    cases.push_back(
        {"OverlongLinesKeepTheirStart",
         Join(With(With(standard, 3, std::string(200, 'c')), 35, std::string(600, 'r')), "\r\n"),
         With(With(standard, 3, std::string(79, 'c')), 35, std::string(255, 'r'))});
    cases.push_back({"EmptyLinesAreEmptyEntries", Join(With(With(standard, 0, ""), 4, ""), "\r\n"),
                     With(With(standard, 0, ""), 4, "")});
    cases.push_back({"SpacesAndTabsAreKept", Join(With(standard, 6, "  a clue \t"), "\r\n"),
                     With(standard, 6, "  a clue \t")});
    cases.push_back({"LinesAfterTheLastAreIgnored",
                     Join(standard, "\r\n") + "extra line\r\nanother\r\n", standard});
    {
        Lines shifted = standard;
        shifted.insert(shifted.begin() + 1, "");
        shifted.pop_back();
        cases.push_back({"CrCrLfAddsAnEmptyLine",
                         "L1\r\r\n" + Join(Lines(standard.begin() + 1, standard.end()), "\r\n"),
                         shifted});
        cases.push_back({"LfCrLfAddsAnEmptyLine",
                         "L1\n\r\n" + Join(Lines(standard.begin() + 1, standard.end()), "\r\n"),
                         shifted});
    }
    cases.push_back(
        {"CtrlZAfterTheLastLine", Join(standard, "\r\n") + "\x1A" + "junk\r\n", standard});
    cases.push_back({"CtrlZEndsTheDataEarly",
                     Join(StandardLines(9), "\r\n") + "L1" + "\x1A" + "0\r\nL11\r\n",
                     EmptyFrom(With(standard, 9, "L1"), 10)});
    cases.push_back({"NulEndsTheEntryText",
                     Join(With(standard, 4, std::string("ab\0cd", 5)), "\r\n"),
                     With(standard, 4, "ab")});
    cases.push_back({"ByteOrderMarkStaysInTheFirstName", "\xEF\xBB\xBF" + Join(standard, "\r\n"),
                     With(standard, 0, "\xEF\xBB\xBFL1")});
    cases.push_back(
        {"ShortFileLeavesTheRestEmpty", Join(StandardLines(10), "\r\n"), EmptyFrom(standard, 10)});
    cases.push_back({"LastLineWithoutLineEnd", Join(StandardLines(35), "\r\n") + "L36", standard});
    cases.push_back({"EmptyFile", "", EmptyFrom(standard, 0)});
    cases.push_back({"HighBytesPassUnchanged", Join(With(standard, 5, "caf\xE9 \x80\xFF"), "\n"),
                     With(standard, 5, "caf\xE9 \x80\xFF")});
    return cases;
}

class QuestionFileLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(QuestionFileLoad, FillsEveryEntryAsTheFileSays) {
    const LoadCase& testCase = GetParam();
    CTempDir dir;
    const auto path = dir.WriteFile("board.qzm", testCase.bytes);

    // What an earlier load left behind must not show through.
    BoardText board;
    for (auto& category : board.categories)
        std::memset(category, 'x', sizeof category);
    for (std::size_t cell = 0; cell < BoardText::CELL_COUNT; ++cell) {
        std::memset(board.clues[cell], 'x', BoardText::CLUE_SIZE);
        std::memset(board.responses[cell], 'x', BoardText::CLUE_SIZE);
    }
    CTextFileStream stream;
    ASSERT_TRUE(stream.Open(path.string()));
    QuestionReader::ReadBoardText(stream, board);

    ASSERT_TRUE(EveryEntryTerminated(board));
    EXPECT_EQ(EntriesInFileOrder(board), testCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestionFileLoad, testing::ValuesIn(LoadCases()),
                         [](const auto& info) { return info.param.name; });

TEST(QuestionFileOpen, RefusesWhatIsNoReadableFile) {
    CTempDir dir;
    CTextFileStream stream;
    EXPECT_FALSE(stream.Open((dir.Path() / "missing.qzm").string()));
    EXPECT_FALSE(stream.Open(dir.Path().string())) << "a folder is no question file";
    EXPECT_FALSE(stream.Open(""));
}

TEST(QuestionFileOpen, StreamReadsLargeFilesThroughItsBuffer) {
    // Lines that straddle the buffer's edge must arrive whole.
    Lines lines = StandardLines();
    for (auto& line : lines)
        line = std::string(250, 'z') + line;
    std::string bytes = Join(lines, "\r\n");
    CTempDir dir;
    const auto path = dir.WriteFile("big.qzm", bytes);
    CTextFileStream stream;
    ASSERT_TRUE(stream.Open(path.string()));
    BoardText board;
    QuestionReader::ReadBoardText(stream, board);
    Lines expected = lines;
    for (std::size_t i = 0; i < 4; ++i)
        expected[i] = expected[i].substr(0, 79);
    EXPECT_EQ(EntriesInFileOrder(board), expected);
}

} // namespace
