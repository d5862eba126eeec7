/*
 * Checks how CNightStore keeps one night per board on disk, finds it again, words its messages and
 * guards its files. The first fixture gives each test a store in a temporary folder; nights are
 * saved or raw bytes are put in their place, and Find then returns either a night or a problem to
 * show. The second fixture puts pipes, devices, links and sockets where the night belongs, and
 * runs the save in a child process so that a hang becomes a failure. Several tests set the time
 * zone, the environment or the umask, which belong to the whole process.
 */
#include "NightStore.h"
#include "PrivateTmpfs.h"
#include "SpecialFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class NightStoreTest : public testing::Test {
protected:
    // The path is built from m_dir, so m_dir must stay declared before m_store.
    NightStoreTest() : m_store((m_dir.Path() / "state" / "quizmora").string()) {}

    SavedNight Night(int clues) const {
        SavedNight night;
        night.boardPath = m_board;
        night.boardHash = "0011223344556677";
        // This leaves 77040 seconds after the last UTC midnight, which is 21 hours and 24 minutes.
        night.savedAt = 1766179440;
        for (int cell = 0; cell < clues; ++cell) {
            NightStep step;
            step.cell = cell;
            step.value = CellValue(cell);
            step.awardedTeam = cell % TEAM_COUNT;
            night.steps.push_back(step);
            // The tally is kept in line with the steps, since the tests compare its scores and its
            // count of played cells.
            NightSteps::Apply(step, night.tally);
        }
        return night;
    }

    void WriteKept(const std::string& bytes) const {
        // No save has run yet in the tests that call this, so the folder has to be made here. The
        // stream is a temporary that closes at the end of its statement, so the bytes are in the
        // file before Find reads it.
        std::filesystem::create_directories(m_dir.Path() / "state" / "quizmora");
        std::ofstream(m_store.FileFor(m_board), std::ios::binary) << bytes;
    }

    CTempDir m_dir;
    std::string m_board = "/home/host/boards/capitals.qzm";
    CNightStore m_store;
};

TEST_F(NightStoreTest, KeepsANightAndFindsItForTheSameBoard) {
    EXPECT_FALSE(m_store.Find(m_board, "0011223344556677").night);
    // A board with no saved night is an ordinary case: there is neither a night nor a problem to
    // report.
    EXPECT_EQ(m_store.Find(m_board, "0011223344556677").problem, "");
    ASSERT_EQ(m_store.Save(Night(9)), "");
    const CNightStore::Found found = m_store.Find(m_board, "0011223344556677");
    ASSERT_TRUE(found.night) << found.problem;
    EXPECT_EQ(found.night->tally.scores, Night(9).tally.scores);
    EXPECT_EQ(found.night->PlayedCount(), 9);
    // Another board has a night of its own.
    EXPECT_FALSE(m_store.Find("/home/host/boards/rivers.qzm", "0011223344556677").night);
    m_store.Forget(m_board);
    EXPECT_FALSE(m_store.Find(m_board, "0011223344556677").night);
}

TEST_F(NightStoreTest, TheQuestionSaysWhenAndHowFar) {
    // The question shows local time, so the zone is fixed to make the expected hour the same on
    // every machine. In the form, %1 is the time, %2 the clues played and %3 the number of cells;
    // %4 stands for nothing and stays.
    setenv("TZ", "UTC", 1);
    tzset();
    // 1766179440 is 21:24 UTC.
    EXPECT_EQ(CNightStore::ResumeQuestion(Night(9)),
              "Resume the game of 21:24 (9 of 16 clues played)?");
    // Another language's form, its placeholders in its own order, each
    // filled once; a percent sign that is no placeholder stays.
    EXPECT_EQ(CNightStore::ResumeQuestion(Night(9), "%3 %2 %1 %1, 100% %4 %"),
              "16 9 21:24 21:24, 100% %4 %");
}

struct ProblemCase {
    const char* name;
    std::string kept;
    std::string hash;
    std::string says;
};

TEST_F(NightStoreTest, ANightThatCannotBeResumedSaysWhyOnce) {
    setenv("TZ", "UTC", 1);
    tzset();
    // One sound night serves two cases: whole, with another fingerprint, so that only the board
    // differs, and cut after 60 bytes, which ends inside its second line.
    const std::string good = SavedNightFormat::Write(Night(3));
    const std::string file = m_store.FileFor(m_board);
    const ProblemCase cases[] = {
        {"a changed board", good, "ffffffffffffffff",
         "The board has changed since its game of 21:24 was saved, so that game cannot be "
         "resumed; a new game starts."},
        {"damaged", good.substr(0, 60), "0011223344556677",
         "The saved game of this board, " + file +
             ", is damaged (line 2: the file ends too early); a new game starts."},
        {"foreign", "PK\x03\x04 a zip", "0011223344556677",
         file + " is not a game saved by Quizmora; a new game starts."},
        {"newer", "Quizmora saved game 9\n", "0011223344556677",
         "The saved game of this board was written by a newer Quizmora (its format 9, this one "
         "reads 3); a new game starts."},
    };
    for (const ProblemCase& c : cases) {
        WriteKept(c.kept);
        const CNightStore::Found found = m_store.Find(m_board, c.hash);
        EXPECT_FALSE(found.night) << c.name;
        EXPECT_EQ(found.problem, c.says) << c.name;
    }
}

TEST_F(NightStoreTest, AnUnreadableNightIsNamedInTheSystemsWords) {
    // This makes a folder at the very path where the night's file belongs, so opening it as a file
    // cannot work.
    std::filesystem::create_directories(m_store.FileFor(m_board));
    const CNightStore::Found found = m_store.Find(m_board, "0011223344556677");
    EXPECT_FALSE(found.night);
    EXPECT_EQ(found.problem, "The saved game of this board, " + m_store.FileFor(m_board) +
                                 ", cannot be read (it is a folder); a new game starts.");
}

TEST_F(NightStoreTest, TheFolderFollowsXdgStateHome) {
    setenv("XDG_STATE_HOME", "/var/state-of-host", 1);
    EXPECT_EQ(CNightStore::DefaultFolder(), "/var/state-of-host/quizmora");
    // XDG_STATE_HOME wins while it is set, so it has to go before the path under HOME can show.
    unsetenv("XDG_STATE_HOME");
    setenv("HOME", "/home/host", 1);
    EXPECT_EQ(CNightStore::DefaultFolder(), "/home/host/.local/state/quizmora");
}

TEST_F(NightStoreTest, TheBoardsFingerprintFollowsItsBytes) {
    const auto board = m_dir.WriteFile("b.qzm", "Capitals\n");
    EXPECT_EQ(CNightStore::HashOfFile(board.string()), SavedNightFormat::HashOf("Capitals\n"));
    // A file that cannot be read gives no fingerprint at all, rather than that of empty content.
    EXPECT_FALSE(CNightStore::HashOfFile((m_dir.Path() / "none.qzm").string()));
}

mode_t ModeOf(const std::filesystem::path& path) {
    // Zeroed first, so a path that does not exist gives mode 0 and fails the comparison. The mask
    // drops the file type and keeps the permission bits.
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST_F(NightStoreTest, TheNightIsTheUsersAloneWhateverTheUmask) {
    // Under this mask a plain create would give 0755 and 0644, so 0700 and 0600 can only come from
    // the store itself. The call returns the old mask, which is put back at the end.
    const mode_t mask = ::umask(022);
    const std::filesystem::path folder = m_dir.Path() / "state" / "quizmora";
    EXPECT_EQ(m_store.Save(Night(1)), "");
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(m_store.FileFor(m_board)), 0600u);
    // A folder and a night left open to all by an older program are closed.
    ::chmod(folder.c_str(), 0755);
    ::chmod(m_store.FileFor(m_board).c_str(), 0644);
    EXPECT_EQ(m_store.Save(Night(2)), "");
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(m_store.FileFor(m_board)), 0600u);
    ::umask(mask);
}

// What a save said, or nothing when it had not returned within the time: it
// runs in a child, which is killed then, so a save that hangs fails the test
// instead of holding it.
std::optional<std::string> SaveInChild(const CNightStore& store, const SavedNight& night) {
    // The child writes the save's message into this pipe and the parent reads it. Each closes the
    // end it does not use; if the parent kept the writing end open, its read loop would never see
    // the end of the data.
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string problem = store.Save(night);
        // The child leaves through _exit, so it runs none of the clean-up that belongs to the test
        // process it was copied from.
        const ssize_t sent = ::write(channel[1], problem.data(), problem.size());
        ::_exit(sent == static_cast<ssize_t>(problem.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::optional<std::string> said;
    pollfd ready{channel[0], POLLIN, 0};
    // A save without a problem sends no bytes, but the pipe closing when the child exits also
    // makes poll return 1. The result is then an empty string, which differs from no value, the
    // sign of a save that hung.
    if (::poll(&ready, 1, 3000) == 1) {
        said.emplace();
        char chunk[512];
        ssize_t got = 0;
        while ((got = ::read(channel[0], chunk, sizeof chunk)) > 0)
            said->append(chunk, static_cast<std::size_t>(got));
    } else {
        ::kill(child, SIGKILL);
    }
    ::close(channel[0]);
    // The child is waited for on both paths, finished or killed, so none is left behind as a
    // zombie.
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

// Whatever is put where the night is kept, a save never waits for it and
// never writes into it: only a plain file is a night. Devices are made on a
// tmpfs of this process alone, so no real device is touched.
struct OddNight {
    const char* name;
    SpecialFiles::Node node;
    const char* says;
};

// Prepares a small file system for each odd thing. Where it cannot be mounted, the test is skipped
// with the reason instead of failing. m_tmpfs is declared after m_dir, so it is destroyed first,
// while the folder it was mounted on still exists.
class NightStoreOddFile : public testing::TestWithParam<OddNight> {
protected:
    void SetUp() override {
        m_mount = m_dir.Path() / "state";
        std::filesystem::create_directory(m_mount);
        const std::string problem = m_tmpfs.Mount(m_mount.string(), 256);
        if (!problem.empty())
            GTEST_SKIP() << problem;
        // Made after mounting, so that it lies on the new file system; a folder made earlier would
        // be hidden beneath the mount.
        std::filesystem::create_directory(m_mount / "quizmora");
    }

    CTempDir m_dir;
    std::filesystem::path m_mount;
    CPrivateTmpfs m_tmpfs;
};

TEST_P(NightStoreOddFile, IsRefusedAtOnceAndLeftAsItWas) {
    const CNightStore store((m_mount / "quizmora").string());
    SavedNight night;
    night.boardPath = "/home/host/boards/capitals.qzm";
    night.boardHash = "0011223344556677";
    const std::filesystem::path file = store.FileFor(night.boardPath);
    SpecialFiles::MakeNode(GetParam().node, file, "kept before");
    const SpecialFiles::Shape before = SpecialFiles::ShapeOf(file);
    // Only the link cases have a target beside the file. Its shape is taken too, because a save
    // that followed the link would change the target and leave the link as it was.
    const SpecialFiles::Shape targetBefore =
        SpecialFiles::ShapeOf(SpecialFiles::TargetBeside(file));

    // Opening a pipe for writing can block until a reader comes, which is why the save runs in a
    // child.
    const std::optional<std::string> said = SaveInChild(store, night);
    ASSERT_TRUE(said) << "the save waited for something that never came";
    EXPECT_EQ(*said, GetParam().says);
    EXPECT_EQ(SpecialFiles::ShapeOf(file), before);
    EXPECT_EQ(SpecialFiles::ShapeOf(SpecialFiles::TargetBeside(file)), targetBefore);
    // Content is compared only for the plain file; reading a pipe here could block the test
    // itself.
    if (GetParam().node == SpecialFiles::Node::LinkToPlainFile) {
        std::ifstream target(SpecialFiles::TargetBeside(file));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "kept before");
    }
    // Only the odd thing itself is there: no temporary file was left.
    const std::size_t expected =
        SpecialFiles::ShapeOf(SpecialFiles::TargetBeside(file)).mode ? 2 : 1;
    // Every entry in the folder is counted: two when a link's target lies beside it, otherwise
    // one.
    EXPECT_EQ(static_cast<std::size_t>(
                  std::distance(std::filesystem::directory_iterator(m_mount / "quizmora"), {})),
              expected);
    // And the game still starts: the odd thing is named, never read from.
    EXPECT_FALSE(store.Find(night.boardPath, night.boardHash).night);
}

// A link is refused for being a link, even when it leads to a plain file, so the expected words
// name the link and not its target. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    InPlaceOfTheNight, NightStoreOddFile,
    testing::Values(
        OddNight{"Pipe", SpecialFiles::Node::Pipe, "it is a pipe, not a file"},
        OddNight{"NullDevice", SpecialFiles::Node::NullDevice, "it is a device, not a file"},
        OddNight{"FullDevice", SpecialFiles::Node::FullDevice, "it is a device, not a file"},
        OddNight{"LinkToPipe", SpecialFiles::Node::LinkToPipe, "it is a link, not a file"},
        OddNight{"LinkToNullDevice", SpecialFiles::Node::LinkToNullDevice,
                 "it is a link, not a file"},
        OddNight{"LinkToPlainFile", SpecialFiles::Node::LinkToPlainFile,
                 "it is a link, not a file"},
        OddNight{"Socket", SpecialFiles::Node::Socket, "it is a socket, not a file"}),
    [](const testing::TestParamInfo<OddNight>& info) { return info.param.name; });

} // namespace
