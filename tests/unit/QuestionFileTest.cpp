// Reading question files from disk: the text-mode translation and the 36-line
// layout together, as the board loads them.
#include "QuestionReader.h"
#include "RawFileStream.h"
#include "TempDir.h"
#include "TextFileStream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

// Each line has its own text, L1, L2 and so on, so an entry that is shifted, swapped or lost shows
// up in the comparison. A smaller count makes a file that stops early.
Lines StandardLines(int count = BoardLines::LINE_COUNT) {
    Lines lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("L" + std::to_string(i));
    return lines;
}

// Puts end after the last line as well; rows that want a last line without one append it by hand.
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

// memchr looks within the size of each array; a plain string function would run past an entry that
// has no NUL.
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

// expected has an entry for all 36 lines, with empty strings where the file has nothing to give.
struct LoadCase {
    std::string name;
    std::string bytes;
    Lines expected;
};

// index is 0-based: 0 to 3 are category names, and from 4 on clues and responses alternate.
Lines With(Lines lines, std::size_t index, std::string text) {
    lines[index] = std::move(text);
    return lines;
}

// For data that ends early: EmptyFrom(standard, 10) keeps L1 to L10 and leaves 26 empty entries,
// so the length stays 36.
Lines EmptyFrom(Lines lines, std::size_t index) {
    for (std::size_t i = index; i < lines.size(); ++i)
        lines[i].clear();
    return lines;
}

std::vector<LoadCase> LoadCases() {
    const Lines standard = StandardLines();
    // The longest texts that fit whole, 79 bytes for a category and 255 for a clue or response.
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
        // CR CR LF is two line ends, a CR and then a CR LF; in the same way LF CR LF is an LF and
        // then a CR LF.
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
    // The length of 5 is given because the constructor would otherwise stop at the NUL.
    cases.push_back({"NulEndsTheEntryText",
                     Join(With(standard, 4, std::string("ab\0cd", 5)), "\r\n"),
                     With(standard, 4, "ab")});
    cases.push_back({"ByteOrderMarkStaysInTheFirstName", "\xEF\xBB\xBF" + Join(standard, "\r\n"),
                     With(standard, 0, "\xEF\xBB\xBFL1")});
    cases.push_back(
        {"ShortFileLeavesTheRestEmpty", Join(StandardLines(10), "\r\n"), EmptyFrom(standard, 10)});
    cases.push_back({"LastLineWithoutLineEnd", Join(StandardLines(35), "\r\n") + "L36", standard});
    cases.push_back({"EmptyFile", "", EmptyFrom(standard, 0)});
    // These bytes are not valid UTF-8; reading the board must not recode them, whatever is done
    // for display later.
    cases.push_back({"HighBytesPassUnchanged", Join(With(standard, 5, "caf\xE9 \x80\xFF"), "\n"),
                     With(standard, 5, "caf\xE9 \x80\xFF")});
    return cases;
}

class QuestionFileLoad : public testing::TestWithParam<LoadCase> {};

// Goes through a real file, so opening, buffering, text-mode translation and the layout of lines
// are tested together.
TEST_P(QuestionFileLoad, FillsEveryEntryAsTheFileSays) {
    const LoadCase& testCase = GetParam();
    CTempDir dir;
    const auto path = dir.WriteFile("board.qzm", testCase.bytes);

    // What an earlier load left behind must not show through.
    BoardText board;
    // The filler holds no NUL, so an entry the reader does not touch fails the check for a
    // terminator, and one that is only partly written is caught as well.
    for (auto& category : board.categories)
        std::memset(category, 'x', sizeof category);
    for (std::size_t cell = 0; cell < BoardText::CELL_COUNT; ++cell) {
        std::memset(board.clues[cell], 'x', BoardText::CLUE_SIZE);
        std::memset(board.responses[cell], 'x', BoardText::CLUE_SIZE);
    }
    CTextFileStream stream;
    ASSERT_TRUE(stream.Open(path.string()));
    QuestionReader::ReadBoardText(stream, board);

    // Stops the test here on failure, because turning the entries into strings relies on their
    // NULs.
    ASSERT_TRUE(EveryEntryTerminated(board));
    EXPECT_EQ(EntriesInFileOrder(board), testCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestionFileLoad, testing::ValuesIn(LoadCases()),
                         [](const auto& info) { return info.param.name; });

// The same stream is used for all three, so a refused open must leave it fit for the next one.
TEST(QuestionFileOpen, RefusesWhatIsNoReadableFile) {
    CTempDir dir;
    CTextFileStream stream;
    EXPECT_FALSE(stream.Open((dir.Path() / "missing.qzm").string()));
    EXPECT_FALSE(stream.Open(dir.Path().string())) << "a folder is no question file";
    EXPECT_FALSE(stream.Open(""));
}

// name is only borrowed, so the string behind a computed name must outlive the table.
struct OpenErrorCase {
    const char* name;
    CRawFileStream::OpenResult result;
    int error; // 0: none of the system's
};

// Makes each kind of failure for real in a scratch folder and checks both the result and the text
// of the reason.
TEST(QuestionFileOpen, AFailedOpenKeepsTheSystemsReason) {
    using Result = CRawFileStream::OpenResult;
    CTempDir dir;
    dir.WriteFile("board.qzm", "Capitals\r\n");
    ASSERT_EQ(::mkdir((dir.Path() / "folder.qzm").c_str(), 0700), 0);
    // A link that points at itself can never be resolved, which gives ELOOP.
    ASSERT_EQ(::symlink((dir.Path() / "loop.qzm").c_str(), (dir.Path() / "loop.qzm").c_str()), 0);
    // Longer than the 255 bytes a file name may have on the usual Linux file systems.
    const std::string tooLong(300, 'n');
    // A path that goes through a plain file, as in "board.qzm/inside.qzm", counts as missing too,
    // though the system's error is another one. A folder is turned down without a system error, so
    // its reason must be empty.
    const OpenErrorCase cases[] = {
        {"board.qzm", Result::Opened, 0},
        {"missing.qzm", Result::Missing, ENOENT},
        {"board.qzm/inside.qzm", Result::Missing, ENOTDIR},
        {"loop.qzm", Result::Failed, ELOOP},
        {tooLong.c_str(), Result::Failed, ENAMETOOLONG},
        {"folder.qzm", Result::Folder, 0},
    };
    CRawFileStream file;
    for (const auto& testCase : cases) {
        // Cut to 20 characters to keep the 300-character name out of the failure messages.
        const std::string name = std::string(testCase.name).substr(0, 20);
        // The same stream, so each open must forget the reason of the last.
        EXPECT_EQ(file.Open((dir.Path() / testCase.name).string()), testCase.result) << name;
        const std::string expected = testCase.error != 0 ? std::strerror(testCase.error) : "";
        EXPECT_EQ(file.OpenErrorText(), expected) << name;
        // Whatever ran since leaves the stream's reason as it was.
        errno = EBADF;
        EXPECT_EQ(file.OpenErrorText(), expected) << name;
    }
}

// A name that is no plain file, made in a scratch folder. Whatever is made
// stays open here, so a reader that did open it would not wait.
class CSpecialFile final {
public:
    enum class Kind { Fifo, LinkToDevice, Socket };

    // m_fd stays -1 unless the name was made and a descriptor is held, and IsMade relies on that.
    CSpecialFile(const CTempDir& dir, Kind kind) : m_path((dir.Path() / "special.qzm").string()) {
        switch (kind) {
        case Kind::Fifo:
            // On Linux, opening a pipe for both reading and writing does not wait for another end,
            // and the descriptor then serves as the writer that a reader's open would wait for.
            if (::mkfifo(m_path.c_str(), 0600) == 0)
                m_fd = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK);
            break;
        case Kind::LinkToDevice:
            // The descriptor on /dev/null is there only to mark success; the link itself leads to
            // /dev/zero, which would deliver bytes without end.
            if (::symlink("/dev/zero", m_path.c_str()) == 0)
                m_fd = ::open("/dev/null", O_RDONLY);
            break;
        case Kind::Socket: {
            // Binding is what creates the name in the folder. If it fails, the descriptor is
            // closed and reset so that IsMade reports it.
            m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
            if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                ::close(m_fd);
                m_fd = -1;
            }
            break;
        }
        }
    }
    ~CSpecialFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    CSpecialFile(const CSpecialFile&) = delete;
    CSpecialFile& operator=(const CSpecialFile&) = delete;

    bool IsMade() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    int m_fd = -1;
};

TEST(QuestionFileOpen, RefusesWhatIsNoPlainFile) {
    const struct {
        const char* name;
        CSpecialFile::Kind kind;
    } cases[] = {
        {"a pipe", CSpecialFile::Kind::Fifo},
        {"a link to a device", CSpecialFile::Kind::LinkToDevice},
        {"a socket", CSpecialFile::Kind::Socket},
    };
    for (const auto& testCase : cases) {
        CTempDir dir;
        // Declared after dir, so its descriptor is closed before dir is destroyed.
        const CSpecialFile special(dir, testCase.kind);
        ASSERT_TRUE(special.IsMade()) << testCase.name;
        CTextFileStream stream;
        const bool bOpened = stream.Open(special.Path());
        EXPECT_FALSE(bOpened) << testCase.name;
        // Read only after a refusal: a pipe that had been opened by mistake would have a writer
        // but no data, and the read could wait for good.
        if (!bOpened) {
            EXPECT_EQ(stream.ReadByte(), IByteStream::END_OF_DATA) << testCase.name;
        }
    }
}

// A file of size bytes, all zeros but for a 'z' at its very end. It is
// sparse, so it costs no disk.
std::filesystem::path WriteSparseFile(const CTempDir& dir, std::uint64_t size) {
    const auto path = dir.WriteFile("long.qzm", "");
    const int fd = ::open(path.c_str(), O_WRONLY);
    EXPECT_GE(fd, 0);
    // Writing one byte at offset size - 1 gives the file its length and leaves a gap that reads as
    // zeros. size must be at least 1; a size of 1 is just the 'z'.
    EXPECT_EQ(::pwrite(fd, "z", 1, static_cast<off_t>(size - 1)), 1);
    ::close(fd);
    return path;
}

// last stays END_OF_DATA if the stream delivers nothing.
struct Delivered {
    std::uint64_t count = 0;
    int last = IByteStream::END_OF_DATA;
};

Delivered ReadToTheEnd(IByteStream& stream) {
    Delivered delivered;
    // last is set in the loop's step, after the test for the end, so it keeps the last real byte
    // and not the end mark.
    for (int byte; (byte = stream.ReadByte()) != IByteStream::END_OF_DATA; delivered.last = byte)
        ++delivered.count;
    return delivered;
}

TEST(QuestionFileOpen, RawReadingStopsAfterItsLimit) {
    // Past two buffers' worth, so the limit falls inside a buffer.
    constexpr std::uint64_t LIMIT = 2 * 4096 + 100;
    // Sizes on both sides of the limit: a file of exactly LIMIT bytes comes whole, one of LIMIT +
    // 1 loses its last byte, the 'z'.
    const struct {
        std::uint64_t size;
        std::uint64_t delivered;
    } cases[] = {
        {1, 1}, {LIMIT - 1, LIMIT - 1}, {LIMIT, LIMIT}, {LIMIT + 1, LIMIT}, {10 * LIMIT, LIMIT},
    };
    for (const auto& testCase : cases) {
        CTempDir dir;
        CRawFileStream file;
        // Set before the open, so the limit has to survive it.
        file.StopAfter(LIMIT);
        ASSERT_EQ(file.Open(WriteSparseFile(dir, testCase.size).string()),
                  CRawFileStream::OpenResult::Opened);
        const Delivered delivered = ReadToTheEnd(file);
        EXPECT_EQ(delivered.count, testCase.delivered) << testCase.size;
        // A file read whole ends with its mark.
        EXPECT_EQ(delivered.last == 'z', testCase.size <= LIMIT) << testCase.size;
    }
}

// The file is 65 MiB and 1 byte, well past the limit. Zeros pass through text mode unchanged, so
// the count delivered equals the bytes read, and a last byte of 0 shows that the 'z' was not
// reached.
TEST(QuestionFileOpen, AQuestionFileIsReadNoFurtherThan64MiB) {
    static_assert(QuestionReader::MAX_FILE_BYTES == 64ull << 20);
    CTempDir dir;
    CTextFileStream stream;
    ASSERT_TRUE(stream.Open(WriteSparseFile(dir, (65ull << 20) + 1).string()));
    const Delivered delivered = ReadToTheEnd(stream);
    EXPECT_EQ(delivered.count, QuestionReader::MAX_FILE_BYTES);
    EXPECT_EQ(delivered.last, 0);
}

TEST(QuestionFileOpen, StreamReadsLargeFilesThroughItsBuffer) {
    // Lines that straddle the buffer's edge must arrive whole.
    Lines lines = StandardLines();
    // Each line comes to 252 or 253 bytes, under the limit of 255 for clues. With the line ends
    // the file is 9171 bytes, more than two buffers of 4096.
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
    // The first four lines are category names and are cut to 79 bytes, which drops their L1 to L4;
    // the other lines must arrive whole.
    for (std::size_t i = 0; i < 4; ++i)
        expected[i] = expected[i].substr(0, 79);
    EXPECT_EQ(EntriesInFileOrder(board), expected);
}

} // namespace
