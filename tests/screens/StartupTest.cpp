#include "BoardDlg.h"
#include "GameApp.h"
#include "RandomGenerator.h"
#include "ScreenTestSupport.h"
#include "WorkingDirectory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <thread>

namespace {

using namespace ScreenTest;

const QString SAMPLE_BOARD = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");

// A chooser that wanders into another folder and takes its time, as a host
// browsing for a file does.
CGameApp::FileChooser BrowsingChooser(std::optional<QString> answer, int milliseconds,
                                      QString wanderTo = QDir::tempPath()) {
    return [=]() -> std::optional<QString> {
        WorkingDirectory::Set(wanderTo.toStdString());
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return answer;
    };
}

// Ends the board as soon as it runs, noting the current directory then.
void EscapeTheBoard(QString* directoryDuringGame) {
    WhenModal<CBoardDlg>([directoryDuringGame](CBoardDlg* board) {
        *directoryDuringGame = QDir::currentPath();
        PressKey(board, Qt::Key_Escape);
    });
}

// Both end the game as the host's Escape would; main then returns 0.
TEST(Startup, NoFileChosenSaysSoAndEnds) {
    CTestRoom room;
    CGameApp app(room.m_room);
    CMessageBoxAnswerer answerer;
    app.SetFileChooser(BrowsingChooser(std::nullopt, 0));
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(
        answerer.m_answered,
        QStringList{QStringLiteral("Error|Can't start game without a file!|critical|buttons=1")});
    EXPECT_EQ(answerer.m_directories, QStringList{QDir::currentPath()});
}

TEST(Startup, MissingFileSaysSoAndEnds) {
    CTestRoom room;
    CGameApp app(room.m_room);
    CMessageBoxAnswerer answerer;
    app.SetFileChooser(BrowsingChooser(QStringLiteral("/nonexistent/typed name.qzm"), 0));
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(answerer.m_answered,
              QStringList{QStringLiteral("Error|Unable to load file|none|buttons=1")});
}

TEST(Startup, RestoresTheStartDirectoryAndRunsTheBoard) {
    CTestRoom room;
    CGameApp app(room.m_room);
    const CCueRecorder& cues = room.m_cues;
    const QString start = QDir::currentPath();
    QTemporaryDir elsewhere;
    QString directoryDuringGame;
    app.SetFileChooser(BrowsingChooser(SAMPLE_BOARD, 0, elsewhere.path()));
    EscapeTheBoard(&directoryDuringGame);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(directoryDuringGame, start);
    EXPECT_EQ(QDir::currentPath(), start);
    EXPECT_EQ(cues.Count(SoundCue::BoardOpening), 1);
}

TEST(Startup, SeedGrowsWithTheTimeSpentInTheChooser) {
    QString ignored;
    std::uint32_t seeds[2] = {};
    const int waits[2] = {50, 400};
    for (int run = 0; run < 2; ++run) {
        CTestRoom room;
        CGameApp app(room.m_room);
        app.SetFileChooser(BrowsingChooser(SAMPLE_BOARD, waits[run]));
        EscapeTheBoard(&ignored);
        app.InitInstance();
        seeds[run] = CRandomGenerator::Process().SeedUsed();
    }
    // The seed is wall-clock milliseconds since start, read after the chooser.
    EXPECT_GE(seeds[1], seeds[0] + 350);
    EXPECT_GE(seeds[0], 50u);
}

} // namespace
