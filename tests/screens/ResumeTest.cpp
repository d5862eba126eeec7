/*
 * These tests store a half-played night for a copied board, run the whole game on that board and
 * compare what the host is asked, and the scores the board opens with, against what was stored.
 * The fixture gives each test its own temporary folder for the board and the state, so a night has
 * to be kept first and the game played second. The game blocks while its dialogs are up, so the
 * answers to them are set up beforehand and the findings are copied into the fixture while the
 * board still shows.
 */
#include "BoardDlg.h"
#include "ColorEdit.h"
#include "GameApp.h"
#include "GameNight.h"
#include "NightStore.h"
#include "ResultDlg.h"
#include "ScreenTestSupport.h"
#include "Translations.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace ScreenTest;

// Answers the first message box with the given button, noting its text.
class CBoxAnswer final : public QObject {
public:
    explicit CBoxAnswer(QMessageBox::StandardButton answer) : m_answer(answer) {
        // The timer keeps running after an answer, so a second box would be noted and answered
        // too. That is what lets a list of one text mean that exactly one box came up.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(ActiveModal());
            // A box without the wanted button is left open and not noted, so the answer a test
            // passes also states which button the box must offer.
            if (box == nullptr || box->button(m_answer) == nullptr)
                return;
            m_texts << box->text();
            box->button(m_answer)->click();
        });
        m_timer.start(20);
    }

    QStringList m_texts;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

class ResumeTest : public testing::Test {
protected:
    ResumeTest() {
        // The expected texts say 21:14. The saved time 1766178840 leaves 76440 seconds after its
        // last whole day, which is 21 hours 14 minutes in UTC only, so the zone is fixed before
        // any time is formatted.
        setenv("TZ", "UTC", 1);
        tzset();
        // The game runs on a copy because one test appends to the board, which must not reach the
        // source tree.
        QFile::copy(QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm"), Board());
    }

    QString Board() const { return m_folder.filePath(QStringLiteral("capitals.qzm")); }
    std::string StateFolder() const {
        return m_folder.filePath(QStringLiteral("state")).toStdString();
    }

    // A night of two clues kept for the board as it is now, saved at 21:14.
    void KeepANight() const {
        const std::string path = QFileInfo(Board()).absoluteFilePath().toStdString();
        SavedNight night;
        night.boardPath = path;
        // The hash is of the board's bytes at this moment, so a test that wants a changed board
        // has to alter it after this call.
        night.boardHash = *CNightStore::HashOfFile(path);
        night.savedAt = 1766178840;
        // Both clues cost the first team their value once and pay it to the second. The two values
        // add up to 300, which gives the -300, 300, 0, 0 the tests look for.
        for (const int cell : {0, 5}) {
            NightStep step;
            step.cell = cell;
            step.value = CellValue(cell);
            step.awardedTeam = 1;
            step.penalties = {1, 0, 0, 0};
            night.steps.push_back(step);
            // Each step is also applied to the tally, so that the saved scores and the saved
            // history agree.
            NightSteps::Apply(step, night.tally);
        }
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(CNightStore(StateFolder()).Save(night), "");
    }

    // Runs the game on the board; the board is ended as soon as it shows,
    // with the night as it then stands.
    void Play(QMessageBox::StandardButton answer, std::optional<bool> resume = std::nullopt) {
        CGameApp app(m_room.m_room);
        app.SetQuestionFile(Board());
        app.SetNightFolder(StateFolder());
        app.SetResumeAnswer(resume);
        // The box answers and the board's callback must be in place before InitInstance, which
        // returns only when the game is over.
        CBoxAnswer boxes(answer);
        WhenModal<CBoardDlg>([this](CBoardDlg* board) {
            m_scores = m_room.m_night.Scores();
            m_bCell5Played = m_room.m_night.IsCellPlayed(5);
            m_strCaption = board->m_editScore[1]->Text();
            PressKey(board, Qt::Key_Escape);
        });
        app.InitInstance();
        m_boxTexts = boxes.m_texts;
    }

    QTemporaryDir m_folder;
    CTestRoom m_room;
    TeamScores m_scores{};
    bool m_bCell5Played = false;
    QString m_strCaption;
    QStringList m_boxTexts;
};

TEST_F(ResumeTest, YesGoesOnWithTheKeptNight) {
    KeepANight();
    Play(QMessageBox::Yes);
    EXPECT_EQ(m_boxTexts,
              QStringList{QStringLiteral("Resume the game of 21:14 (2 of 16 clues played)?")});
    EXPECT_EQ(m_scores, (TeamScores{-300, 300, 0, 0}));
    EXPECT_TRUE(m_bCell5Played);
    EXPECT_EQ(m_strCaption, QStringLiteral("Team 2\r\n$300"));
    EXPECT_EQ(m_room.m_night.History().Steps().size(), 2u) << "the history for undo came back";
}

TEST_F(ResumeTest, AsksInTheHostsLanguage) {
    ASSERT_TRUE(CTranslations::Process().Load(QStringLiteral("de")));
    CTranslations::Process().Install();
    KeepANight();
    Play(QMessageBox::Yes);
    // The translations belong to the process, not to the fixture, so English is set again for the
    // tests that follow.
    CTranslations::Process().Load(QStringLiteral("en"));
    EXPECT_EQ(m_boxTexts,
              QStringList{QStringLiteral(
                  "Das um 21:14 gespeicherte Spiel fortsetzen (2 von 16 Fragen gespielt)?")});
    EXPECT_EQ(m_scores, (TeamScores{-300, 300, 0, 0}));
}

TEST_F(ResumeTest, NoStartsAfreshAndKeepsTheOldNight) {
    KeepANight();
    Play(QMessageBox::No);
    EXPECT_EQ(m_boxTexts.size(), 1);
    EXPECT_EQ(m_scores, (TeamScores{0, 0, 0, 0}));
    EXPECT_FALSE(m_bCell5Played);
    const std::string path = QFileInfo(Board()).absoluteFilePath().toStdString();
    EXPECT_TRUE(
        CNightStore(StateFolder()).Find(path, *CNightStore::HashOfFile(path)).night.has_value())
        << "no clue closed, so the old night is still kept";
}

TEST_F(ResumeTest, ResumeAndNewAnswerWithoutAsking) {
    KeepANight();
    // Each run is given the box answer opposite to its setting. Here the kept scores appear
    // although a box would have been told No.
    Play(QMessageBox::No, true);
    EXPECT_TRUE(m_boxTexts.isEmpty());
    EXPECT_EQ(m_scores, (TeamScores{-300, 300, 0, 0}));
    Play(QMessageBox::Yes, false);
    EXPECT_TRUE(m_boxTexts.isEmpty());
}

TEST_F(ResumeTest, AChangedBoardIsNotResumedAndTheMessageSaysWhy) {
    KeepANight();
    QFile board(Board());
    ASSERT_TRUE(board.open(QIODevice::Append));
    board.write("an extra line\n");
    // Closing writes the extra line out, so the game reads a file whose path is the same but whose
    // hash no longer matches the night's.
    board.close();
    Play(QMessageBox::Ok);
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral(
                              "The board has changed since its game of 21:14 was saved, so that "
                              "game cannot be resumed; a new game starts.")});
    EXPECT_EQ(m_scores, (TeamScores{0, 0, 0, 0}));
}

TEST_F(ResumeTest, ADamagedKeptNightGivesOneMessageAndAFreshGame) {
    KeepANight();
    const std::string path = QFileInfo(Board()).absoluteFilePath().toStdString();
    QFile kept(QString::fromStdString(CNightStore(StateFolder()).FileFor(path)));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kept.write("Quizmora saved game 1\nscores 1 2 3\n");
    kept.close();
    Play(QMessageBox::Ok);
    ASSERT_EQ(m_boxTexts.size(), 1);
    EXPECT_TRUE(m_boxTexts[0].contains(QStringLiteral("is damaged (line 2:")))
        << qPrintable(m_boxTexts[0]);
    EXPECT_EQ(m_scores, (TeamScores{0, 0, 0, 0}));
}

TEST_F(ResumeTest, ANightThatReachedItsResultIsNotOfferedAgain) {
    KeepANight();
    // Play is not used here because it leaves the board with Escape, while this game has to go on
    // to its result.
    CGameApp app(m_room.m_room);
    app.SetQuestionFile(Board());
    app.SetNightFolder(StateFolder());
    app.SetResumeAnswer(true);
    WhenModal<CResultDlg>([](CResultDlg* result) { PressKey(result, Qt::Key_Return); });
    WhenModal<CBoardDlg>([](CBoardDlg* board) { TypeKey(board, Qt::Key_X); });
    app.InitInstance();
    const std::string path = QFileInfo(Board()).absoluteFilePath().toStdString();
    const CNightStore::Found found =
        CNightStore(StateFolder()).Find(path, *CNightStore::HashOfFile(path));
    // No night together with no problem means the night is gone, rather than there but unreadable.
    EXPECT_FALSE(found.night);
    EXPECT_EQ(found.problem, "");
}

TEST_F(ResumeTest, WithoutAKeptNightNothingIsAsked) {
    Play(QMessageBox::Yes);
    EXPECT_TRUE(m_boxTexts.isEmpty());
    EXPECT_EQ(m_scores, (TeamScores{0, 0, 0, 0}));
}

} // namespace
