/*
 * Checks which path CSoundLocator gives for a relative sound path. The fixture makes three
 * temporary folders and moves the process into the first, so that a relative path means the start
 * folder. A test then places small files, builds a locator with the installed root, may name the
 * question folder, and compares what Locate returns. The last tests join the locator to a cue
 * player and check how the installed root is derived from the program's folder.
 */
#include "SoundLocator.h"
#include "CuePlayer.h"
#include "TempDir.h"
#include "WaveRecorder.h"
#include "WorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A start folder, the folder of the question file and an installed data
// folder, each with or without a file; the test runs from the start folder,
// as the game does.
class SoundLocatorTest : public testing::Test {
protected:
    // The working directory is saved before it is changed. The Sounds folders are made here
    // because WriteFile creates no folders.
    void SetUp() override {
        m_strSaved = WorkingDirectory::Current();
        fs::create_directories(m_start.Path() / "Sounds");
        fs::create_directories(m_installed.Path() / "Sounds");
        fs::create_directories(m_board.Path() / "Sounds");
        ASSERT_TRUE(WorkingDirectory::Set(m_start.Path().string()));
    }
    // Runs before the fixture's members are destroyed, so the process has left m_start when that
    // folder is removed.
    void TearDown() override { WorkingDirectory::Set(m_strSaved); }

    // Four bytes are enough here: Locate has to find the file, not play it.
    void Place(const CTempDir& folder, const char* name) {
        folder.WriteFile(std::string("Sounds/") + name, "RIFF");
    }

    CTempDir m_start;
    CTempDir m_board;
    CTempDir m_installed;
    std::string m_strSaved;
};

// The order matters: the values index the expected paths in the test below.
enum class Found { StartFolder, BoardFolder, Installed, Nowhere };

struct LookupCase {
    bool bInStart;
    bool bBesideBoard;
    bool bInstalled;
    Found found;
};

// Each step of the order, and each fall-through to the next.
TEST_F(SoundLocatorTest, StartFolderThenBesideTheBoardThenInstalled) {
    const LookupCase cases[] = {
        {true, true, true, Found::StartFolder},   {true, false, false, Found::StartFolder},
        {true, false, true, Found::StartFolder},  {false, true, true, Found::BoardFolder},
        {false, true, false, Found::BoardFolder}, {false, false, true, Found::Installed},
        {false, false, false, Found::Nowhere},
    };
    int nCase = 0;
    for (const LookupCase& testCase : cases) {
        // The folders are shared by all rows, so each row needs a name of its own; a file left by
        // an earlier row would otherwise be found.
        const std::string name = "cue" + std::to_string(++nCase) + ".wav";
        if (testCase.bInStart)
            Place(m_start, name.c_str());
        if (testCase.bBesideBoard)
            Place(m_board, name.c_str());
        if (testCase.bInstalled)
            Place(m_installed, name.c_str());
        CSoundLocator locator(m_installed.Path().string());
        locator.SetQuestionFolder(m_board.Path().string());
        const std::string relative = "Sounds/" + name;
        // In the order of Found. A sound in the start folder and one found nowhere both give the
        // relative path back. Row 4 has no file in the start folder, so index 1, the board's copy,
        // is expected.
        const std::string expected[] = {relative, (m_board.Path() / relative).string(),
                                        (m_installed.Path() / relative).string(), relative};
        EXPECT_EQ(locator.Locate(relative), expected[static_cast<int>(testCase.found)])
            << "case " << nCase;
    }
}

// The board's copy exists but is passed over, as SetQuestionFolder was not called.
TEST_F(SoundLocatorTest, WithoutAQuestionFolderTheInstalledCopyFollowsTheStartFolder) {
    Place(m_board, "doh.wav");
    Place(m_installed, "doh.wav");
    const CSoundLocator locator(m_installed.Path().string());
    EXPECT_EQ(locator.Locate("Sounds/doh.wav"), (m_installed.Path() / "Sounds/doh.wav").string());
}

// An empty root stands for no installed copy; the question folder still counts once it is set.
TEST_F(SoundLocatorTest, WithoutAnInstalledCopyPathsStayRelative) {
    const CSoundLocator locator("");
    EXPECT_EQ(locator.Locate("Sounds/doh.wav"), "Sounds/doh.wav");
    Place(m_board, "haha.wav");
    CSoundLocator besideBoard("");
    besideBoard.SetQuestionFolder(m_board.Path().string());
    EXPECT_EQ(besideBoard.Locate("Sounds/haha.wav"), (m_board.Path() / "Sounds/haha.wav").string());
    EXPECT_EQ(besideBoard.Locate("Sounds/doh.wav"), "Sounds/doh.wav");
}

// A directory in the start folder does not end the search, which goes on to the installed file.
TEST_F(SoundLocatorTest, AFolderOfTheSoundsNameIsNoSound) {
    fs::create_directories(m_start.Path() / "Sounds/doh.wav");
    Place(m_installed, "doh.wav");
    const CSoundLocator locator(m_installed.Path().string());
    EXPECT_EQ(locator.Locate("Sounds/doh.wav"), (m_installed.Path() / "Sounds/doh.wav").string());
}

TEST_F(SoundLocatorTest, CuePlayerPlaysWhatTheLocatorFinds) {
    Place(m_installed, "buzzer2.wav");
    const CSoundLocator locator(m_installed.Path().string());
    CWaveRecorder wave;
    // The lambda holds the locator by reference, so the locator must outlive the player.
    CCuePlayer player(
        wave, [] { return 0; }, [&](std::string_view path) { return locator.Locate(path); });
    player.PlayCue(SoundCue::TimeOut);
    ASSERT_EQ(wave.m_played.size(), 1u);
    EXPECT_EQ(wave.m_played[0].path, (m_installed.Path() / "Sounds/buzzer2.wav").string());
    EXPECT_TRUE(wave.m_played[0].bWait);
}

// The last folder of the path gives way to share/quizmora: /usr/bin becomes /usr/share/quizmora.
// An empty path stays empty, which the constructor takes as no installed copy.
TEST(SoundLocator, InstalledRootLiesBesideTheProgramsFolder) {
    EXPECT_EQ(CSoundLocator::InstalledRootBeside("/usr/bin"), "/usr/share/quizmora");
    EXPECT_EQ(CSoundLocator::InstalledRootBeside("/tmp/root/usr/bin"),
              "/tmp/root/usr/share/quizmora");
    EXPECT_EQ(CSoundLocator::InstalledRootBeside(""), "");
}

} // namespace
