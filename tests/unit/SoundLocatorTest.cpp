#include "SoundLocator.h"
#include "CuePlayer.h"
#include "TempDir.h"
#include "WaveRecorder.h"
#include "WorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A start folder and an installed data folder, each with or without a file;
// the test runs from the start folder, as the game does.
class SoundLocatorTest : public testing::Test {
protected:
    void SetUp() override {
        m_strSaved = WorkingDirectory::Current();
        fs::create_directories(m_start.Path() / "Sounds");
        fs::create_directories(m_installed.Path() / "Sounds");
        ASSERT_TRUE(WorkingDirectory::Set(m_start.Path().string()));
    }
    void TearDown() override { WorkingDirectory::Set(m_strSaved); }

    void Place(const CTempDir& folder, const char* name) {
        folder.WriteFile(std::string("Sounds/") + name, "RIFF");
    }

    CTempDir m_start;
    CTempDir m_installed;
    std::string m_strSaved;
};

TEST_F(SoundLocatorTest, StartFolderFirstThenTheInstalledCopy) {
    Place(m_start, "doh.wav");
    Place(m_installed, "doh.wav");
    Place(m_installed, "haha.wav");
    const CSoundLocator locator(m_installed.Path().string());

    EXPECT_EQ(locator.Locate("Sounds/doh.wav"), "Sounds/doh.wav") << "the host's own sound";
    EXPECT_EQ(locator.Locate("Sounds/haha.wav"), (m_installed.Path() / "Sounds/haha.wav").string())
        << "missing in the start folder";
    EXPECT_EQ(locator.Locate("Sounds/USA.wav"), "Sounds/USA.wav") << "in neither: stays silent";
}

TEST_F(SoundLocatorTest, WithoutAnInstalledCopyPathsStayRelative) {
    const CSoundLocator locator("");
    EXPECT_EQ(locator.Locate("Sounds/doh.wav"), "Sounds/doh.wav");
}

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
    CCuePlayer player(
        wave, [] { return 0; }, [&](std::string_view path) { return locator.Locate(path); });
    player.PlayCue(SoundCue::TimeOut);
    ASSERT_EQ(wave.m_played.size(), 1u);
    EXPECT_EQ(wave.m_played[0].path, (m_installed.Path() / "Sounds/buzzer2.wav").string());
    EXPECT_TRUE(wave.m_played[0].bWait);
}

TEST(SoundLocator, InstalledRootLiesBesideTheProgramsFolder) {
    EXPECT_EQ(CSoundLocator::InstalledRootBeside("/usr/bin"), "/usr/share/quizmora");
    EXPECT_EQ(CSoundLocator::InstalledRootBeside("/tmp/root/usr/bin"),
              "/tmp/root/usr/share/quizmora");
    EXPECT_EQ(CSoundLocator::InstalledRootBeside(""), "");
}

} // namespace
