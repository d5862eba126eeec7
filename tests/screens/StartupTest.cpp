#include "BoardDlg.h"
#include "GameApp.h"
#include "RandomGenerator.h"
#include "ScreenTestSupport.h"
#include "Translations.h"
#include "WorkingDirectory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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

// In the host's language the boxes that end the start speak it too.
TEST(Startup, TheBoxesThatEndItSayWhyInTheHostsLanguage) {
    ASSERT_TRUE(CTranslations::Process().Load(QStringLiteral("de")));
    CTranslations::Process().Install();
    const struct {
        std::optional<QString> chosen;
        QString box;
    } cases[] = {
        {std::nullopt, QStringLiteral("Fehler|Ohne Datei kann das Spiel nicht beginnen!|critical")},
        {QStringLiteral("/nonexistent/typed name.qzm"),
         QStringLiteral("Fehler|Datei kann nicht geladen werden|none")},
    };
    for (const auto& testCase : cases) {
        CTestRoom room;
        CGameApp app(room.m_room);
        CMessageBoxAnswerer answerer;
        app.SetFileChooser(BrowsingChooser(testCase.chosen, 0));
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(answerer.m_answered, QStringList{testCase.box + QStringLiteral("|buttons=1")});
    }
    CTranslations::Process().Load(QStringLiteral("en"));
}

// A night typed into the chooser is read as a night: what stops it is named
// by its line, in the box that ends the game as an unreadable file does.
TEST(Startup, ANightTypedIntoTheChooserSaysWhatStopsIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(SAMPLE_BOARD, folder.filePath(QStringLiteral("capitals.qzm"))));
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const struct {
        QString path;
        QString says;
    } cases[] = {
        {write("faulty.qzn", "Quizmora night\nround capitals.qzm\nwager 1 5 1\n"),
         QStringLiteral("Line 3: The category of a wager clue must be from 1 to 4 (from the "
                        "left), not 5.")},
        {write("sound.QZN", "Quizmora night\r\nround capitals.qzm x2\r\n"),
         QStringLiteral("This night file is sound, but this version of Quizmora cannot play a "
                        "night of rounds yet. Its question files play one at a time.")},
        {write("board.qzm", "Quizmora night\nround capitals.qzm\n"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        CTestRoom room;
        CGameApp app(room.m_room);
        CMessageBoxAnswerer answerer;
        app.SetFileChooser(BrowsingChooser(c.path, 0));
        QString directoryDuringGame;
        if (c.says.isEmpty())
            EscapeTheBoard(&directoryDuringGame);
        EXPECT_FALSE(app.InitInstance());
        if (c.says.isEmpty()) {
            // A question file whose first line reads so is still a question file.
            EXPECT_TRUE(answerer.m_answered.isEmpty())
                << answerer.m_answered.join('\n').toStdString();
            EXPECT_STREQ(room.m_room.Night().Board().categories[0], "Quizmora night");
        } else {
            EXPECT_EQ(answerer.m_answered,
                      QStringList{QStringLiteral("Error|%1|none|buttons=1").arg(c.says)});
        }
    }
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
