// The real quizmora-editor under a real X server, typed into with XTEST keys
// and then sent the signals a logout, a kill and Ctrl+C send: the typing is
// kept for the next start, which offers it back.
#include "Eventually.h"
#include "X11Session.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

// For what should follow a key press within moments; the polls using it return as soon as their
// condition holds.
constexpr int WAIT_MS = 10000;

class EditorSignals : public testing::Test {
protected:
    // One X server with no window manager serves a whole suite. SessionEnd is a suite of its own,
    // so the server is started anew for it in the same static pointer.
    static void SetUpTestSuite() { s_session = std::make_unique<CX11Session>(1024, 768, "none"); }
    static void TearDownTestSuite() { s_session.reset(); }

    void SetUp() override {
        // Missing programs skip the test, while an X server that did not come up fails it.
        if (const QString missing = CX11Session::Unavailable(QStringLiteral("none"));
            !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            GTEST_SKIP() << "xclip is missing";
        ASSERT_TRUE(s_session->IsUp()) << qPrintable(s_session->Problem());
        ASSERT_TRUE(m_home.isValid() && m_scratch.isValid());
        // The path is not created: the tests open a board that does not exist yet.
        m_strBoard = m_scratch.filePath(QStringLiteral("capitals.qzm"));
    }

    void TearDown() override {
        // There is no editor after a skip, and an ended one after a test that passed.
        if (m_editor && m_editor->state() != QProcess::NotRunning) {
            m_editor->kill();
            m_editor->waitForFinished(5000);
        }
    }

    // Where the copies go when XDG_STATE_HOME is not set.
    QString CopyFolder() const { return m_home.filePath(QStringLiteral(".local/state/quizmora")); }

    // A folder that does not exist yet gives an empty list, the same as no copies.
    QStringList Copies() const {
        return QDir(CopyFolder()).entryList({QStringLiteral("*.json")}, QDir::Files);
    }

    // Uses EXPECT because gtest's ASSERT works only in functions returning void. With no copy it
    // returns an empty object, so the caller's comparisons fail instead of crashing.
    QJsonObject OnlyCopy() const {
        const QStringList copies = Copies();
        EXPECT_EQ(copies.size(), 1) << qPrintable(copies.join(' '));
        if (copies.isEmpty())
            return {};
        QFile file(QDir(CopyFolder()).filePath(copies.first()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    void StartEditor(const QStringList& arguments) {
        QProcessEnvironment environment = s_session->Environment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        // Either variable, if set outside, would lead the editor away from the test's own home,
        // and CopyFolder() would be the wrong place to look.
        environment.remove(QStringLiteral("XDG_STATE_HOME"));
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        // Replaces the QProcess of an earlier start, so a test that starts the editor twice lets
        // the first one end before.
        m_editor = std::make_unique<QProcess>();
        m_editor->setProcessEnvironment(environment);
        m_editor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_editor->start(QStringLiteral(QUIZMORA_EDITOR), arguments);
        ASSERT_TRUE(m_editor->waitForStarted(10000));
    }

    // A new board that saves as capitals.qzm, with the first category typed.
    void TypeIntoNewBoard(const QString& text) {
        // An ASSERT that fails in here leaves this helper but not the test, which is why the tests
        // ask HasFatalFailure() after calling it.
        StartEditor({m_strBoard});
        ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("capitals.qzm - Quizmora Editor")))
            << "the editor did not come up";
        ASSERT_TRUE(s_session->Type(text));
        // The title's mark says the keys have reached the field.
        ASSERT_TRUE(Eventually(
            [] {
                // The name is a pattern, so the star of the title is escaped to stand for itself.
                return s_session->HasVisibleWindowNamed(
                    QStringLiteral("capitals.qzm\\* - Quizmora Editor"));
            },
            WAIT_MS, 50))
            << "the typing did not arrive";
    }

    void Send(int signalNumber) const {
        // A process that has ended has the number 0, and kill(0) would
        // signal this test's own process group.
        const auto pid = static_cast<pid_t>(m_editor->processId());
        ASSERT_GT(pid, 0) << "the editor has ended";
        ASSERT_EQ(::kill(pid, signalNumber), 0);
    }

    void ExpectEndedWithStatus0() const {
        ASSERT_TRUE(m_editor->waitForFinished(10000)) << "the editor is still running";
        // An editor that did not handle the signal would end with CrashExit here, whatever its
        // exit code.
        EXPECT_EQ(m_editor->exitStatus(), QProcess::NormalExit) << "killed by the signal";
        EXPECT_EQ(m_editor->exitCode(), 0);
    }

    // What the clipboard holds after Ctrl+A, Ctrl+C in the focused field.
    QString CopyOfFocusedField() const {
        // Selects the whole field first, so its complete text is compared and not just a part.
        EXPECT_TRUE(s_session->Key(QStringLiteral("ctrl+a")));
        EXPECT_TRUE(s_session->Key(QStringLiteral("ctrl+c")));
        QString held;
        // An empty clipboard is the caller's check to report.
        static_cast<void>(Eventually(
            [&held] {
                // The copy may reach the clipboard a little after the key, so a new xclip reads it
                // each round until it holds something. The editor must still be running, because
                // under X the program that copied hands out the text.
                QProcess reader;
                reader.setProcessEnvironment(s_session->Environment());
                reader.start(QStringLiteral("xclip"),
                             {QStringLiteral("-o"), QStringLiteral("-selection"),
                              QStringLiteral("clipboard")});
                reader.waitForFinished(5000);
                held = QString::fromUtf8(reader.readAllStandardOutput());
                return !held.isEmpty();
            },
            WAIT_MS, 50));
        return held;
    }

    static std::unique_ptr<CX11Session> s_session;
    QTemporaryDir m_home;
    QTemporaryDir m_scratch;
    QString m_strBoard;
    std::unique_ptr<QProcess> m_editor;
};

std::unique_ptr<CX11Session> EditorSignals::s_session;

// A logout sends SIGHUP or SIGTERM; kill sends SIGTERM.
class SessionEnd : public EditorSignals, public testing::WithParamInterface<int> {};

TEST_P(SessionEnd, KeepsTheTypingAndEnds) {
    TypeIntoNewBoard(QStringLiteral("Oslo"));
    if (HasFatalFailure())
        return;
    Send(GetParam());
    ExpectEndedWithStatus0();
    // Read after the editor has ended, so the file is no longer being written.
    const QJsonObject copy = OnlyCopy();
    EXPECT_EQ(copy.value(QStringLiteral("board")).toString(), m_strBoard);
    // The first category is the first line. If the array were empty, at(0) would give an undefined
    // value, which reads as an empty string and fails the check.
    EXPECT_EQ(copy.value(QStringLiteral("lines")).toArray().at(0).toString(),
              QStringLiteral("Oslo"));
    EXPECT_FALSE(QFile::exists(m_strBoard)) << "the board's own file was written";
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEnd, testing::Values(SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             // Gives test names ending in /SIGTERM and /SIGHUP in place of /0 and
                             // /1.
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

// The host had pressed Ctrl+Q and not yet answered when the session ended.
TEST_F(EditorSignals, ALogoutDuringAQuestionStillKeepsTheTyping) {
    TypeIntoNewBoard(QStringLiteral("Oslo"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+q")));
    // Waiting for the dialog makes sure the signal arrives while the question is open, and not
    // before it.
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("Unsaved Changes"), 10000));
    Send(SIGTERM);
    ExpectEndedWithStatus0();
    EXPECT_EQ(OnlyCopy().value(QStringLiteral("lines")).toArray().at(0).toString(),
              QStringLiteral("Oslo"));
}

TEST_F(EditorSignals, CtrlCInTheTerminalAsksAsCtrlQDoes) {
    TypeIntoNewBoard(QStringLiteral("Oslo"));
    if (HasFatalFailure())
        return;
    Send(SIGINT);
    EXPECT_TRUE(s_session->FocusWindowNamed(QStringLiteral("Unsaved Changes"), 10000))
        << "no question";
    // Half a second gives an editor that shows the question but quits anyway time to be caught.
    EXPECT_FALSE(m_editor->waitForFinished(500)) << "the editor ended without asking";
    // A second Ctrl+C while the question is open asks no second time.
    Send(SIGINT);
    // One answer has to be enough: a second question left open would keep the editor running, and
    // the wait for its end would fail.
    ASSERT_TRUE(s_session->Key(QStringLiteral("alt+d")));
    ExpectEndedWithStatus0();
    EXPECT_TRUE(Copies().isEmpty()) << "a copy of discarded changes stayed";
}

TEST_F(EditorSignals, TheNextStartRestoresTheTyping) {
    TypeIntoNewBoard(QStringLiteral("Oslo"));
    if (HasFatalFailure())
        return;
    Send(SIGTERM);
    ExpectEndedWithStatus0();
    ASSERT_EQ(Copies().size(), 1);
    // Noted before the next start, so this very file can be told from a copy the second editor may
    // write itself.
    const QString leftBehind = Copies().first();

    // Started with no board, so the name capitals.qzm in the title below can come only from the
    // copy.
    StartEditor({});
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("Restore Unsaved Changes"), 15000))
        << "the copy was not offered";
    ASSERT_TRUE(s_session->Key(QStringLiteral("alt+r")));
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("capitals.qzm\\* - Quizmora Editor")))
        << "not restored as unsaved changes to capitals.qzm";
    EXPECT_EQ(CopyOfFocusedField(), QStringLiteral("Oslo"));
    // Asks just for the old file to be gone. The restored changes are still unsaved here, so a new
    // copy of them is no failure.
    EXPECT_FALSE(Copies().contains(leftBehind)) << "the copy offered is still there";

    // Discarded on quitting, the changes leave no copy.
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("Unsaved Changes"), 10000));
    ASSERT_TRUE(s_session->Key(QStringLiteral("alt+d")));
    ExpectEndedWithStatus0();
    // Now no copy at all may be left, neither the old one nor one from this second run.
    EXPECT_TRUE(Copies().isEmpty());
}

} // namespace
