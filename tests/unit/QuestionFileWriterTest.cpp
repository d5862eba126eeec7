/*
 * Turns boards into question-file bytes, reads them back through a text-mode stream as the game
 * would a file, and checks that nothing changes on the way. RandomBoard makes the input, ReadBack
 * the return trip and SameBoard the comparison, so the tests can go from board to bytes to board
 * and from bytes to board to bytes. Fixed examples pin down the line layout and what becomes of
 * bytes the format cannot hold.
 */
#include "QuestionFileWriter.h"
#include "MemoryByteStream.h"
#include "QuestionFileDiagnosis.h"
#include "QuestionReader.h"
#include "TextModeStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

BoardText ReadBack(const std::string& bytes) {
    CMemoryByteStream raw(bytes);
    CTextModeStream text(raw);
    BoardText board;
    QuestionReader::ReadBoardText(text, board);
    return board;
}

bool SameBoard(const BoardText& a, const BoardText& b) {
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        if (BoardLines::TextOfLine(a, line) != BoardLines::TextOfLine(b, line))
            return false;
    }
    return true;
}

// Any bytes but the three that end a line or the data (or only text bytes),
// at any length up to each entry's limit.
BoardText RandomBoard(std::mt19937& random, bool bControlBytes = true) {
    BoardText board;
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        const BoardLines::Entry entry = BoardLines::EntryOfLine(board, line);
        // One byte of the capacity is kept for the NUL, so the longest text fills its entry
        // exactly; length 0 gives an empty line.
        std::uniform_int_distribution<std::size_t> length(0, entry.capacity - 1);
        // Zero is left out because it would end the text early. The distribution draws int, as the
        // standard does not allow it a char type.
        std::uniform_int_distribution<int> byte(bControlBytes ? 1 : 32, 255);
        const std::size_t n = length(random);
        for (std::size_t i = 0; i < n; ++i) {
            int value = byte(random);
            // DEL is a control byte too, drawn as nothing or a box.
            while (value == '\r' || value == '\n' || value == 26 ||
                   (!bControlBytes && value == 0x7F))
                value = byte(random);
            entry.text[i] = static_cast<char>(value);
        }
        entry.text[n] = '\0';
    }
    return board;
}

TEST(QuestionFileWriter, WritesThirtySixCrLfLines) {
    BoardText board;
    std::strcpy(board.categories[0], "Capitals");
    std::strcpy(board.clues[15], "The largest planet");
    const std::string bytes = QuestionFileWriter::ToBytes(board);
    EXPECT_EQ(bytes.substr(0, 10), "Capitals\r\n");
    // 22 is the 18 letters of the clue plus two line ends: the last clue is followed by its empty
    // response, which still gets a line.
    EXPECT_EQ(bytes.substr(bytes.size() - 22), "The largest planet\r\n\r\n");
    std::size_t lineEnds = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
         at = bytes.find("\r\n", at + 2))
        ++lineEnds;
    // 4 categories and 16 clues with a response each: 4 + 2 * 16 = 36.
    EXPECT_EQ(lineEnds, 36u);
}

TEST(QuestionFileWriter, RandomBoardsReadBackTheSame) {
    std::mt19937 random(20261218);
    for (int round = 0; round < 200; ++round) {
        const BoardText board = RandomBoard(random);
        const std::string bytes = QuestionFileWriter::ToBytes(board);
        ASSERT_TRUE(SameBoard(ReadBack(bytes), board)) << "round " << round;
    }
}

TEST(QuestionFileWriter, WrittenTextBoardsHaveNoWarnings) {
    std::mt19937 random(1218);
    for (int round = 0; round < 200; ++round) {
        const std::string bytes = QuestionFileWriter::ToBytes(RandomBoard(random, false));
        CMemoryByteStream raw(bytes);
        const auto diagnosis = CQuestionFileDiagnosis::Diagnose(raw);
        EXPECT_EQ(diagnosis.Count(CQuestionFileDiagnosis::Severity::Warning), 0)
            << "round " << round;
    }
}

TEST(QuestionFileWriter, NormalFormFilesWriteOutByteForByte) {
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        const std::string file = QuestionFileWriter::ToBytes(RandomBoard(random));
        EXPECT_EQ(QuestionFileWriter::ToBytes(ReadBack(file)), file) << "round " << round;
    }
}

TEST(QuestionFileWriter, BytesThatWouldBreakTheFileBecomeSpaces) {
    BoardText board;
    // The literal is split because f is a hex digit and would otherwise be taken into the \x1A
    // escape.
    std::strcpy(board.clues[0], "one\ntwo\rthree\x1A"
                                "four");
    const std::string bytes = QuestionFileWriter::ToBytes(board);
    // Each forbidden byte turns into one space, so the words stay apart and the line is not cut in
    // two.
    EXPECT_NE(bytes.find("one two three four\r\n"), std::string::npos);
    EXPECT_STREQ(ReadBack(bytes).clues[0], "one two three four");
}

} // namespace
