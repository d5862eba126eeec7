// Copies of unsaved changes on the offscreen platform: what a copy holds and
// how a damaged one is told apart, which copies are left behind, the copy
// kept while the host works, and the offer at the next start.
#include "BoardField.h"
#include "BoardForm.h"
#include "EditorTestSupport.h"
#include "EditorWindow.h"
#include "RecoveryKeeper.h"
#include "RecoveryOffer.h"
#include "RecoveryStore.h"
#include "ScreenTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStatusBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace ScreenTest;
using Copy = CRecoveryStore::Copy;

Copy SampleCopy(const QString& path) {
    Copy copy{path, QDateTime::currentDateTime(), {}, {}};
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        copy.lines[static_cast<std::size_t>(line)] = QStringLiteral("Line %1").arg(line + 1);
    return copy;
}

// A file that cannot be opened reads as no bytes, which Decode refuses like any damaged copy. That
// lets OwnCopy() be polled before the first copy has been written.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empties an existing file first. The ASSERT leaves only this helper, not the test that called it,
// and the bytes are on disk on return because the QFile closes as it goes out of scope.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The texts are picked to strain the encoding: a line break, right-to-left letters, a character
// beyond 16 bits, backslashes and quotes, and an empty line. The 400 letters in a clue or response
// are over its limit of 255 bytes, so a copy must not be trimmed as a saved board is.
TEST(RecoveryCopy, HoldsEveryTextAsTyped) {
    Copy copy = SampleCopy(QStringLiteral("/boards/caf\u00e9 \"quoted\".qzm"));
    copy.lines[0] = QStringLiteral("Two\nlines");
    copy.lines[5] = QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \U0001F600 \\ \"{}\"");
    copy.lines[7] = QString(400, QLatin1Char('x'));
    copy.lines[9].clear();
    QString problem;
    const std::optional<Copy> back = CRecoveryStore::Decode(CRecoveryStore::Encode(copy), &problem);
    ASSERT_TRUE(back) << qPrintable(problem);
    EXPECT_EQ(back->boardPath, copy.boardPath);
    EXPECT_EQ(back->lines, copy.lines);
    // Compares the instant to the millisecond instead of the two QDateTime values, so the time
    // zone in which the decoded time is expressed does not matter.
    EXPECT_EQ(back->madeAt.toMSecsSinceEpoch(), copy.madeAt.toMSecsSinceEpoch());
}

// The preview's --fit and --wrap go with the copy; a copy written before
// the editor kept them reads as it did, with both off.
TEST(RecoveryCopy, HoldsHowThePreviewShowedTheRoom) {
    // The two mixed views would show the flags being swapped; a test of both on alone would not.
    // Both off is what the hand-written copy below has to give.
    for (const RoomView view :
         {RoomView{true, false}, RoomView{false, true}, RoomView{true, true}}) {
        Copy copy = SampleCopy(QStringLiteral("/b.qzm"));
        copy.view = view;
        QString problem;
        const std::optional<Copy> back =
            CRecoveryStore::Decode(CRecoveryStore::Encode(copy), &problem);
        ASSERT_TRUE(back) << qPrintable(problem);
        EXPECT_EQ(back->view.bFit, view.bFit);
        EXPECT_EQ(back->view.bWrap, view.bWrap);
    }
    // Written out by hand because Encode can no longer make a copy without the view. The lines are
    // the numbers 1 to 36, so lines[35] must come back as "36".
    QByteArray earlier = "{\"format\": \"quizmora-editor unsaved changes\", \"version\": 1, "
                         "\"board\": \"/b.qzm\", \"madeAt\": \"2026-12-01T20:14:00.000Z\", "
                         "\"lines\": [";
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        earlier += (line > 0 ? ", \"" : "\"") + QByteArray::number(line + 1) + "\"";
    earlier += "]}";
    QString problem;
    const std::optional<Copy> back = CRecoveryStore::Decode(earlier, &problem);
    ASSERT_TRUE(back) << qPrintable(problem);
    EXPECT_EQ(back->lines[35], QStringLiteral("36"));
    EXPECT_FALSE(back->view.bFit);
    EXPECT_FALSE(back->view.bWrap);
}

TEST(RecoveryCopy, ADamagedCopyIsToldApart) {
    QByteArray valid = CRecoveryStore::Encode(SampleCopy(QStringLiteral("/b.qzm")));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"cut short", valid.left(valid.size() / 2)},
        {"not JSON", QByteArray("\x00\xff garbage", 10)},
        {"another format", QByteArray(valid).replace("quizmora-editor", "somebody-else")},
        {"a later version", QByteArray(valid).replace("\"version\": 1", "\"version\": 2")},
        {"a line missing", QByteArray(valid).replace("\"Line 36\"", "")},
        {"a line not a text", QByteArray(valid).replace("\"Line 3\"", "3")},
        {"no time", QByteArray(valid).replace("madeAt", "madeWhen")},
        {"an array", QByteArray("[1, 2, 3]")},
    };
    // A refusal has to come with words as well, since the offer shows the host why a copy cannot
    // be restored.
    for (const auto& damaged : cases) {
        QString problem;
        EXPECT_FALSE(CRecoveryStore::Decode(damaged.bytes, &problem)) << damaged.what;
        EXPECT_FALSE(problem.isEmpty()) << damaged.what;
    }
}

TEST(RecoveryCopy, TheQuestionNamesTheBoardItsFolderAndTheTime) {
    // The present time is handed to Question so that the wording does not depend on the day of the
    // run. The date is added by calendar day, not by age: 23:59 on the 18th is only 22 hours and 1
    // minute before this, yet it is given with its date.
    const QDateTime now(QDate(2026, 12, 19), QTime(22, 0));
    const struct {
        QString path;
        QDateTime madeAt;
        QString question;
    } cases[] = {
        {QStringLiteral("/home/host/capitals.qzm"), QDateTime(QDate(2026, 12, 19), QTime(21, 14)),
         QStringLiteral("Restore the unsaved changes to capitals.qzm in /home/host from 21:14?")},
        {QString(), QDateTime(QDate(2026, 12, 19), QTime(9, 5)),
         QStringLiteral("Restore the unsaved changes to an untitled board from 09:05?")},
        {QStringLiteral("/boards/old/rivers.qzm"), QDateTime(QDate(2026, 12, 18), QTime(23, 59)),
         QStringLiteral("Restore the unsaved changes to rivers.qzm in /boards/old from 23:59 on "
                        "18 December 2026?")},
        // Saved to where the editor started, as the restored board would be.
        {QStringLiteral("rivers.qzm"), QDateTime(QDate(2026, 12, 19), QTime(8, 0)),
         QStringLiteral("Restore the unsaved changes to rivers.qzm in %1 from 08:00?")
             .arg(QDir::currentPath())},
    };
    for (const auto& question : cases) {
        Copy copy = SampleCopy(question.path);
        copy.madeAt = question.madeAt;
        EXPECT_EQ(CRecoveryOffer::Question(copy, now), question.question);
    }
}

// Gives each test an empty folder of its own. Folder() only names a path two levels down and
// creates nothing: Keep has to make both levels, and a test that puts something there before any
// Keep calls mkpath itself.
class RecoveryFolder : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Folder() const { return m_dir.filePath(QStringLiteral("state/quizmora")); }

    // A copy written by an editor that has since ended without a word.
    QString LeftByAnEndedEditor(const Copy& copy) {
        // The store is local, so it ends as this returns, after the file name has been taken from
        // it. Its copy stays on disk while its hold on the copy goes, which is what makes the copy
        // count as left behind.
        CRecoveryStore other(Folder());
        EXPECT_EQ(other.Keep(copy), QString());
        return other.OwnFile();
    }

    QTemporaryDir m_dir;
};

TEST_F(RecoveryFolder, TheStateFolderFollowsTheBaseDirectoryRules) {
    // The variable belongs to the whole process. Without putting it back at the end, later tests
    // would be pointed at this test's temporary folder, which is deleted with the fixture.
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", m_dir.path().toLocal8Bit());
    EXPECT_EQ(CRecoveryStore::DefaultFolder(), m_dir.filePath(QStringLiteral("quizmora")));
    for (const char* ignored : {"", "relative/state"}) {
        qputenv("XDG_STATE_HOME", ignored);
        EXPECT_EQ(CRecoveryStore::DefaultFolder(),
                  QDir::homePath() + QStringLiteral("/.local/state/quizmora"))
            << ignored;
    }
    qputenv("XDG_STATE_HOME", saved);
}

TEST_F(RecoveryFolder, OnlyCopiesNoRunningEditorHoldsAreLeftBehind) {
    CRecoveryStore mine(Folder());
    ASSERT_EQ(mine.Keep(SampleCopy(QStringLiteral("/mine.qzm"))), QString());
    // Held by pointer so that this second editor can be ended halfway through the test, while the
    // first store goes on and does the looking.
    auto running = std::make_unique<CRecoveryStore>(Folder());
    ASSERT_EQ(running->Keep(SampleCopy(QStringLiteral("/running.qzm"))), QString());
    EXPECT_TRUE(mine.LeftBehind().empty()) << "a running editor's copy, or its own";

    // An editor killed outright leaves its lock; the dead process holds nothing.
    Copy older = SampleCopy(QStringLiteral("/killed.qzm"));
    // Written last but dated a minute back, so the order of the results can only come from the
    // time inside the copy, not from the order in which the files were made.
    older.madeAt = older.madeAt.addSecs(-60);
    // The lock has the copy's name with .lock for .json. The text written to it has QLockFile's
    // layout: process id, program and host. The host must be this machine's, as a process id from
    // another machine could not be looked up here.
    const QString killed = LeftByAnEndedEditor(older);
    // Written by a process that no longer runs.
    Write(QString(killed).replace(QStringLiteral(".json"), QStringLiteral(".lock")),
          "999999999\nquizmora-editor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // Ending the store leaves its copy on disk but no longer held, so the file that was passed
    // over above is now found beside the killed editor's.
    running.reset();
    const std::vector<CRecoveryStore::Found> found = mine.LeftBehind();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].copy->boardPath, QStringLiteral("/killed.qzm")) << "oldest first";
    EXPECT_EQ(found[1].copy->boardPath, QStringLiteral("/running.qzm"));

    // Forget deletes the store's own copy alone. The two left behind still wait for the host's
    // answer and must survive it.
    mine.Forget();
    EXPECT_FALSE(QFile::exists(mine.OwnFile()));
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 2);
}

TEST_F(RecoveryFolder, WhatIsNotAPlainFileIsNotRead) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString folder = QDir(Folder()).filePath(QStringLiteral("unsaved-1-1.json"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder bears a name like a copy's, so a look through the state folder could come upon
    // it. Read has to give a problem for it instead of a copy.
    const CRecoveryStore::Found found = CRecoveryStore::Read(folder);
    EXPECT_FALSE(found.copy);
    EXPECT_FALSE(found.problem.isEmpty());
}

mode_t ModeOf(const QString& path) {
    // Zeroed so that a path stat cannot look at gives mode 0, which matches none of the expected
    // modes. The mask takes the file type off: a plain file's 0100600 becomes 0600.
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST_F(RecoveryFolder, CopiesAreTheUsersAloneWhateverTheUmask) {
    // Under this mask the usual modes would come out as 0755 for a folder and 0644 for a file, so
    // 0700 and 0600 show that the store sets its own. The mask is the whole process's and is put
    // back at the end.
    const mode_t mask = ::umask(022);
    CRecoveryStore mine(Folder());
    EXPECT_EQ(mine.Keep(SampleCopy(QStringLiteral("/b.qzm"))), QString());
    EXPECT_EQ(ModeOf(Folder()), 0700u);
    EXPECT_EQ(ModeOf(mine.OwnFile()), 0600u);
    EXPECT_EQ(
        ModeOf(QString(mine.OwnFile()).replace(QStringLiteral(".json"), QStringLiteral(".lock"))),
        0600u);
    // A folder left open to all by an older editor is closed.
    ::chmod(QFile::encodeName(Folder()).constData(), 0755);
    // The folder exists by now, so this shows that each Keep sees to its mode, not just the one
    // that creates it.
    EXPECT_EQ(mine.Keep(SampleCopy(QStringLiteral("/c.qzm"))), QString());
    EXPECT_EQ(ModeOf(Folder()), 0700u);
    ::umask(mask);
}

// Runs what may hang on a pipe, for at most three seconds; a pipe that held
// it is opened then, at both ends at once, which wakes a reader or a writer
// waiting for the other, so the run ends and the test fails.
template <typename Result>
std::optional<Result> WithinSeconds(const std::function<Result()>& run, const QString& pipe) {
    // The async policy is needed for a thread of its own. A deferred run would never become ready
    // during the wait, and would then block this thread on the pipe.
    std::future<Result> result = std::async(std::launch::async, run);
    if (result.wait_for(std::chrono::seconds(3)) == std::future_status::ready)
        return result.get();
    ::close(::open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK));
    // The run uses the caller's store by reference, so it must have ended before this returns and
    // the store is destroyed.
    result.wait();
    return std::nullopt;
}

TEST_F(RecoveryFolder, APipeOrALinkInPlaceOfACopyIsRefusedAtOnce) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // The store comes first because only it knows the name of its own file. The pipe or link is
    // then put at that name before Keep runs, so Keep meets it where it would write.
    const auto keepAt = [this](const std::function<void(const QString& own)>& make) {
        CRecoveryStore mine(Folder());
        make(mine.OwnFile());
        return WithinSeconds<QString>(
            [&mine] { return mine.Keep(SampleCopy(QStringLiteral("/b.qzm"))); }, mine.OwnFile());
    };
    const std::optional<QString> pipe = keepAt([](const QString& own) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(own).constData(), 0600), 0);
    });
    // The optional is empty when time ran out; otherwise it holds what Keep said, where an empty
    // text would mean success. So it must be checked before it is opened.
    ASSERT_TRUE(pipe) << "the copy waited for the pipe to be read";
    EXPECT_EQ(*pipe, QStringLiteral("it is a pipe, not a file"));
    // Writing through a link to /dev/null would seem to succeed while the copy was lost, so the
    // link itself has to be refused.
    const std::optional<QString> link = keepAt(
        [](const QString& own) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), own)); });
    ASSERT_TRUE(link);
    EXPECT_EQ(*link, QStringLiteral("it is a link, not a file"));
}

TEST_F(RecoveryFolder, APipeInPlaceOfALockHoldsNoEditorUp) {
    const QString left = LeftByAnEndedEditor(SampleCopy(QStringLiteral("/left.qzm")));
    const QString lock = QString(left).replace(QStringLiteral(".json"), QStringLiteral(".lock"));
    // mkfifo fails on a name that is taken. The result of the removal is not checked, since the
    // lock may have gone with the editor that ended.
    QFile::remove(lock);
    ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    CRecoveryStore mine(Folder());
    const std::optional<std::size_t> found =
        WithinSeconds<std::size_t>([&mine] { return mine.LeftBehind().size(); }, lock);
    ASSERT_TRUE(found) << "looking for copies waited for the pipe";
    // A pipe is no sign of a running editor, so the copy beside it still counts as left behind.
    EXPECT_EQ(*found, 1u);
}

// Sets up a window, a store and a keeper as one running editor, while LeftByAnEndedEditor plays
// the editors before it. The keeper is handed both of the others and so is made last. The scratch
// settings come before the window, which takes up remembered settings as it is built.
class RecoveryInTheEditor : public RecoveryFolder {
protected:
    void SetUp() override {
        RecoveryFolder::SetUp();
        EditorTest::UseScratchSettings(m_dir.path());
        m_pWindow = std::make_unique<CEditorWindow>();
        m_pStore = std::make_unique<CRecoveryStore>(Folder());
        m_pKeeper = std::make_unique<CRecoveryKeeper>(*m_pWindow, *m_pStore);
        m_pWindow->resize(1200, 800);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    // Runs in the reverse of the order of making: the keeper was given the window and the store,
    // so it must be gone before either of them.
    void TearDown() override {
        m_pKeeper.reset();
        m_pStore.reset();
        m_pWindow.reset();
    }

    void TypeInto(int line, const QString& text) {
        EditorTest::TypeInto(m_pWindow->Form()->Field(line)->Edit(), text);
    }

    QString FieldText(int line) const { return m_pWindow->Form()->Field(line)->Text(); }

    // Reads the file anew at each call, and gives nothing while it is missing or cannot be
    // decoded. Tests can therefore wait on it while the keeper writes.
    std::optional<Copy> OwnCopy() const {
        QString problem;
        return CRecoveryStore::Decode(Read(m_pStore->OwnFile()), &problem);
    }

    // Makes a fresh offer each time, as a new start would. It is true only when a copy was
    // restored; discarding, putting off and damaged copies all give false.
    bool Offer() { return CRecoveryOffer(*m_pWindow, *m_pStore, *m_pKeeper).Make(); }

    std::unique_ptr<CEditorWindow> m_pWindow;
    std::unique_ptr<CRecoveryStore> m_pStore;
    std::unique_ptr<CRecoveryKeeper> m_pKeeper;
};

TEST_F(RecoveryInTheEditor, UnsavedChangesAreCopiedUntilSavedOrDiscarded) {
    const QString board = m_dir.filePath(QStringLiteral("capitals.qzm"));
    m_pWindow->StartWithFile(board);
    // The interval is short so that the keeper's turn comes round several times within the wait
    // below. Otherwise the missing copy would prove nothing about a board without changes.
    m_pKeeper->SetInterval(20);
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(m_pStore->OwnFile())) << "a copy of a board with no changes";

    TypeInto(0, QStringLiteral("Oslo"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return OwnCopy().has_value(); })) << "no copy kept";
    EXPECT_EQ(OwnCopy()->lines[0], QStringLiteral("Oslo"));
    EXPECT_EQ(OwnCopy()->boardPath, board);
    TypeInto(1, QStringLiteral("Bergen"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return OwnCopy() && OwnCopy()->lines[1] == "Bergen"; }))
        << "the copy did not follow the typing";

    ASSERT_TRUE(m_pWindow->Save());
    // Checked without waiting: the copy must be gone by the time Save returns, not at the keeper's
    // next turn, or an editor ending in between would leave an offer of changes already saved.
    EXPECT_FALSE(QFile::exists(m_pStore->OwnFile())) << "the copy outlived the save";

    TypeInto(0, QStringLiteral("Rome"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return OwnCopy().has_value(); }));
    // The answer is set up before the call that brings the question, because NewBoard does not
    // return until the box has been closed.
    AnswerBox(QStringLiteral("UnsavedChanges"), QMessageBox::Discard);
    m_pWindow->NewBoard();
    EXPECT_FALSE(QFile::exists(m_pStore->OwnFile())) << "the copy outlived the discarding";
}

TEST_F(RecoveryInTheEditor, TheHostHearsWhenNoCopyCanBeKept) {
    // A file where the state folder should be.
    Write(m_dir.filePath(QStringLiteral("state")), "not a folder");
    m_pKeeper->SetInterval(20);
    TypeInto(0, QStringLiteral("Oslo"));
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return m_pWindow->statusBar()->currentMessage().startsWith(
            QStringLiteral("No copy of the unsaved changes can be kept for a crash: "));
    })) << qPrintable(m_pWindow->statusBar()->currentMessage());
    // KeepForTheNextStart returns the problem in words and an empty text on success, so text is
    // expected here, where the folder cannot be made.
    EXPECT_FALSE(m_pKeeper->KeepForTheNextStart().isEmpty());
}

TEST_F(RecoveryInTheEditor, ACopyForTheNextStartOutlivesTheWindingUp) {
    TypeInto(0, QStringLiteral("Oslo"));
    // No interval has been set and nothing is waited for: this call writes the copy itself, at
    // once.
    EXPECT_EQ(m_pKeeper->KeepForTheNextStart(), QString());
    ASSERT_TRUE(OwnCopy());
    EXPECT_EQ(OwnCopy()->lines[0], QStringLiteral("Oslo"));
    EXPECT_TRUE(OwnCopy()->boardPath.isEmpty());
    // The keeper's Forget normally clears the copy away, but after KeepForTheNextStart it must
    // leave it, or nothing would be there to offer at the next start.
    m_pKeeper->Forget();
    EXPECT_TRUE(QFile::exists(m_pStore->OwnFile()));
}

TEST_F(RecoveryInTheEditor, ARestoredCopyIsUnsavedChangesToItsBoard) {
    const QString board = m_dir.filePath(QStringLiteral("capitals.qzm"));
    // The file on disk differs from the copy in every line, so each text checked below can only
    // have come from the copy, and the last check shows that restoring did not write to the board.
    Write(board, QByteArray("On disk\r\n").repeated(BoardLines::LINE_COUNT));
    Copy copy = SampleCopy(board);
    copy.lines[0] = QStringLiteral("Typed before the logout");
    const QString left = LeftByAnEndedEditor(copy);

    QString question;
    AnswerBox(QStringLiteral("RestoreUnsaved"), QMessageBox::Yes, &question);
    EXPECT_TRUE(Offer());
    EXPECT_EQ(question, CRecoveryOffer::Question(copy));
    EXPECT_EQ(m_pWindow->CurrentPath(), board);
    EXPECT_EQ(FieldText(0), QStringLiteral("Typed before the logout"));
    EXPECT_EQ(FieldText(35), QStringLiteral("Line 36"));
    EXPECT_TRUE(m_pWindow->isWindowModified());
    EXPECT_TRUE(m_pWindow->windowTitle().startsWith(QStringLiteral("capitals.qzm[*]")));
    EXPECT_FALSE(QFile::exists(left)) << "the copy offered stayed";
    // Asked for without waiting, as the copy that was offered is already gone: a crash right after
    // the restoring must still find the changes on disk.
    ASSERT_TRUE(OwnCopy()) << "the restored changes have no copy of their own";
    EXPECT_EQ(OwnCopy()->lines, copy.lines);
    EXPECT_EQ(Read(board), QByteArray("On disk\r\n").repeated(BoardLines::LINE_COUNT));
}

TEST_F(RecoveryInTheEditor, ARestoredCopyShowsTheRoomAsItsPreviewDid) {
    auto* fit = m_pWindow->findChild<QCheckBox*>(QStringLiteral("FitChoice"));
    auto* wrap = m_pWindow->findChild<QCheckBox*>(QStringLiteral("WrapChoice"));
    ASSERT_TRUE(fit != nullptr && wrap != nullptr);
    m_pKeeper->SetInterval(20);
    wrap->setChecked(true);
    TypeInto(0, QStringLiteral("Oslo"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return OwnCopy().has_value(); })) << "no copy kept";
    EXPECT_TRUE(OwnCopy()->view.bWrap);
    EXPECT_FALSE(OwnCopy()->view.bFit);
    // Only the check box changes here, with no typing, so a change of view alone has to renew the
    // copy.
    fit->setChecked(true);
    EXPECT_TRUE(QTest::qWaitFor([this] { return OwnCopy() && OwnCopy()->view.bFit; }))
        << "the copy did not follow the check box";

    AnswerBox(QStringLiteral("UnsavedChanges"), QMessageBox::Discard);
    m_pWindow->NewBoard();
    // Both boxes are cleared so that finding them checked after the offer proves that the copy set
    // them, not that they were left over from above.
    fit->setChecked(false);
    wrap->setChecked(false);
    Copy copy = SampleCopy(QString());
    // Too wide for one line of a 1024x768 screen, whole on more lines.
    copy.lines[4] = QStringLiteral("A clue far too long to be shown on one line of the room's "
                                   "screen at all");
    copy.view = {true, true};
    LeftByAnEndedEditor(copy);
    AnswerBox(QStringLiteral("RestoreUnsaved"), QMessageBox::Yes);
    EXPECT_TRUE(Offer());
    EXPECT_TRUE(fit->isChecked());
    EXPECT_TRUE(wrap->isChecked());
    EXPECT_FALSE(m_pWindow->Form()->Field(4)->HasProblem())
        << "the clue is judged on one line: " << qPrintable(m_pWindow->Form()->Field(4)->Problem());
}

TEST_F(RecoveryInTheEditor, ACopyForAnUntitledBoardRestoresUntitled) {
    LeftByAnEndedEditor(SampleCopy(QString()));
    AnswerBox(QStringLiteral("RestoreUnsaved"), QMessageBox::Yes);
    EXPECT_TRUE(Offer());
    EXPECT_TRUE(m_pWindow->CurrentPath().isEmpty());
    EXPECT_EQ(FieldText(4), QStringLiteral("Line 5"));
    EXPECT_TRUE(m_pWindow->isWindowModified());
}

TEST_F(RecoveryInTheEditor, DiscardDeletesLaterKeeps) {
    const QString discarded = LeftByAnEndedEditor(SampleCopy(QStringLiteral("/a.qzm")));
    // Makes sure the copy was there, so that its absence after the answer is the work of No, which
    // deletes it.
    EXPECT_TRUE(QFile::exists(discarded));
    AnswerBox(QStringLiteral("RestoreUnsaved"), QMessageBox::No);
    EXPECT_FALSE(Offer());
    EXPECT_FALSE(QFile::exists(discarded));
    EXPECT_FALSE(m_pWindow->isWindowModified());
    EXPECT_EQ(FieldText(0), QString());

    const QString later = LeftByAnEndedEditor(SampleCopy(QStringLiteral("/b.qzm")));
    AnswerBox(QStringLiteral("RestoreUnsaved"), QMessageBox::Cancel);
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(QFile::exists(later)) << "the host has not chosen yet";
}

TEST_F(RecoveryInTheEditor, ADamagedCopyIsToldOfOnceAndSetAside) {
    const QString left = LeftByAnEndedEditor(SampleCopy(QStringLiteral("/a.qzm")));
    // Read has finished before Write opens and empties the same file, as arguments are worked out
    // before the call. The first 100 bytes stay: a copy cut short.
    Write(left, Read(left).left(100));
    QString told;
    AnswerBox(QStringLiteral("DamagedCopy"), QMessageBox::Ok, &told);
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(told.startsWith(QStringLiteral("A copy of unsaved changes cannot be restored")))
        << qPrintable(told);
    EXPECT_TRUE(told.contains(left + QStringLiteral(".damaged"))) << qPrintable(told);
    EXPECT_TRUE(QFile::exists(left + QStringLiteral(".damaged")));
    EXPECT_FALSE(m_pWindow->isWindowModified());
    // Nothing is asked at the next start.
    EXPECT_FALSE(Offer());
    EXPECT_EQ(ActiveModal(), nullptr);
}

TEST_F(RecoveryInTheEditor, ManyDamagedCopiesAreToldOfInOneBox) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QStringList copies;
    for (int i = 0; i < 25; ++i) {
        // The names run from unsaved-100-1.json to unsaved-124-1.json. None has a lock beside it,
        // and they must be taken as left behind all the same.
        copies.append(QDir(Folder()).filePath(QStringLiteral("unsaved-%1-1.json").arg(i + 100)));
        Write(copies.back(), "damaged " + QByteArray::number(i));
    }
    // A readable copy is still offered after them.
    LeftByAnEndedEditor(SampleCopy(QStringLiteral("/a.qzm")));
    QStringList names;
    QStringList texts;
    // A repeating timer, since more than one box is expected and their order is part of the test.
    // It fires inside each box's own event loop, notes the name and text, and closes the box so
    // that Offer can go on.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(ActiveModal());
        if (box == nullptr || !box->isVisible())
            return;
        names.append(box->objectName());
        texts.append(box->text());
        box->button(names.back() == QStringLiteral("DamagedCopy") ? QMessageBox::Ok
                                                                  : QMessageBox::Cancel)
            ->click();
    });
    answerer.start(5);
    EXPECT_FALSE(Offer());
    answerer.stop();
    // The whole sequence is compared: one box for all the damaged copies, then the question. A box
    // for each would give 26 names. It is an ASSERT because texts[0] is read next.
    ASSERT_EQ(names.join(QStringLiteral(", ")).toStdString(), "DamagedCopy, RestoreUnsaved");
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("25 copies of unsaved changes cannot be "
                                                   "restored.")))
        << qPrintable(texts[0]);
    for (const QString& copy : copies) {
        EXPECT_TRUE(texts[0].contains(copy + QStringLiteral(".damaged: it is not a copy")))
            << qPrintable(copy);
        EXPECT_TRUE(QFile::exists(copy + QStringLiteral(".damaged")));
    }
}

} // namespace
