#include "NightStore.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class NightStoreTest : public testing::Test {
protected:
    NightStoreTest() : m_store((m_dir.Path() / "state" / "quizmora").string()) {}

    SavedNight Night(int clues) const {
        SavedNight night;
        night.boardPath = m_board;
        night.boardHash = "0011223344556677";
        night.savedAt = 1766179440;
        for (int cell = 0; cell < clues; ++cell) {
            NightStep step;
            step.cell = cell;
            step.value = CellValue(cell);
            step.awardedTeam = cell % TEAM_COUNT;
            night.steps.push_back(step);
            NightSteps::Apply(step, night.tally);
        }
        return night;
    }

    void WriteKept(const std::string& bytes) const {
        std::filesystem::create_directories(m_dir.Path() / "state" / "quizmora");
        std::ofstream(m_store.FileFor(m_board), std::ios::binary) << bytes;
    }

    CTempDir m_dir;
    std::string m_board = "/home/host/boards/capitals.qzm";
    CNightStore m_store;
};

TEST_F(NightStoreTest, KeepsANightAndFindsItForTheSameBoard) {
    EXPECT_FALSE(m_store.Find(m_board, "0011223344556677").night);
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
    setenv("TZ", "UTC", 1);
    tzset();
    // 1766179440 is 21:24 UTC.
    EXPECT_EQ(CNightStore::ResumeQuestion(Night(9)),
              "Resume the game of 21:24 (9 of 16 clues played)?");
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
         "reads 1); a new game starts."},
    };
    for (const ProblemCase& c : cases) {
        WriteKept(c.kept);
        const CNightStore::Found found = m_store.Find(m_board, c.hash);
        EXPECT_FALSE(found.night) << c.name;
        EXPECT_EQ(found.problem, c.says) << c.name;
    }
}

TEST_F(NightStoreTest, AnUnreadableNightIsNamedInTheSystemsWords) {
    std::filesystem::create_directories(m_store.FileFor(m_board));
    const CNightStore::Found found = m_store.Find(m_board, "0011223344556677");
    EXPECT_FALSE(found.night);
    EXPECT_EQ(found.problem, "The saved game of this board, " + m_store.FileFor(m_board) +
                                 ", cannot be read (it is a folder); a new game starts.");
}

TEST_F(NightStoreTest, TheFolderFollowsXdgStateHome) {
    setenv("XDG_STATE_HOME", "/var/state-of-host", 1);
    EXPECT_EQ(CNightStore::DefaultFolder(), "/var/state-of-host/quizmora");
    unsetenv("XDG_STATE_HOME");
    setenv("HOME", "/home/host", 1);
    EXPECT_EQ(CNightStore::DefaultFolder(), "/home/host/.local/state/quizmora");
}

TEST_F(NightStoreTest, TheBoardsFingerprintFollowsItsBytes) {
    const auto board = m_dir.WriteFile("b.qzm", "Capitals\n");
    EXPECT_EQ(CNightStore::HashOfFile(board.string()), SavedNightFormat::HashOf("Capitals\n"));
    EXPECT_FALSE(CNightStore::HashOfFile((m_dir.Path() / "none.qzm").string()));
}

} // namespace
