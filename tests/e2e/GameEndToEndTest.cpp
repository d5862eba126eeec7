// The real quizmora under a real X server, played only with XTEST keys and
// clicks, read back from the screen and from its exit status.
#include "GameScreens.h"
#include "PixelCount.h"
#include "PrivateTmpfs.h"
#include "PulseServer.h"
#include "ScreenPolling.h"
#include "SessionBus.h"
#include "SoundListener.h"
#include "X11Session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// CellPlayed wants every pixel inside a played cell counted as CELL_BLUE and none as YELLOW, and
// the layout test wants the gap between two columns to be nothing but GROUND_BLUE. A change to a
// colour the game paints with has to be made here too, or those checks fail on a correct board.
const QColor CELL_BLUE(0, 0, 255);
const QColor GROUND_BLUE(100, 100, 255);
const QColor YELLOW(255, 255, 0);
// Silence this long after a sound means the sound is over.
constexpr int QUIET_MS = 500;

// A variable that is set but empty counts as unset, so E2E_SCREEN= still gives the fallback. An
// optional setting uses "" as its fallback, and its caller tests the result with isEmpty().
QString Setting(const char* name, const char* fallback) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString::fromLatin1(fallback) : QString::fromLocal8Bit(value);
}

// Where the board puts things on a screen of a given width.
struct BoardLayout {
    // One fifth of the screen width: four columns of cells and, at 4 * a, the score column. The
    // division drops the remainder, so 1024 gives 204 and leaves four pixels at the right edge.
    // Under 150 the cells, which have a fixed width, would overlap.
    int a;
    // Cells are numbered down each column first, then across. Cell 6 is column 6 / 4 = 1 and row 6
    // % 4 = 2; with a = 204 it starts at x = 204 + (204 - 150) / 2 = 231 and y = 100 + 300 = 400.
    // Valid numbers are 0 to 15.
    QRect Cell(int cell) const {
        const int column = cell / 4;
        const int row = cell % 4;
        return {column * a + (a - 150) / 2, 100 + 150 * row, 150, 150};
    }
    // Ends at y = 99, directly above the first row of cells, and takes the full column width
    // rather than the 150 pixels of a cell.
    QRect Header(int column) const { return {column * a, 25, a, 75}; }
    // Teams count from 0 here, while the keys and captions count from 1: key 2 changes Score(1).
    // Each box is level with the row of cells of the same number.
    QRect Score(int team) const { return {4 * a, 100 + 150 * team, a, 150}; }
};

// Base of every test here. The X session lives as long as the suite, while the three folders, the
// session bus and the game belong to one test. A test starts the game, sends it keys and clicks
// through s_session, and judges the screenshot that WaitFor leaves in m_lastScreen. Most helpers
// assert, and a failed ASSERT returns only from the helper, so a caller that must not go on has to
// ask HasFatalFailure().
class GameEndToEnd : public testing::Test {
protected:
    // Runs once for each fixture class, so the derived fixtures, which inherit these statics, each
    // get a session of their own. Nothing is judged here: whether the session came up is asked in
    // SetUp, where a test can be skipped or failed with the reason.
    static void SetUpTestSuite() {
        const QStringList size = Setting("E2E_SCREEN", "1024x768").split(QLatin1Char('x'));
        // value() gives an empty string for a missing part, so a setting without an "x" ends in a
        // height of 0 instead of an index out of range.
        s_nWidth = size.value(0).toInt();
        s_nHeight = size.value(1).toInt();
        s_session = std::make_unique<CX11Session>(s_nWidth, s_nHeight, Setting("E2E_WM", "none"));
    }
    static void TearDownTestSuite() { s_session.reset(); }

    void SetUp() override {
        // Asked before IsUp(), so that a machine lacking what the session needs skips the tests
        // instead of failing them. GTEST_SKIP returns from SetUp with no bus and no game made, yet
        // TearDown still runs, which is why it tests both pointers.
        if (const QString missing = CX11Session::Unavailable(Setting("E2E_WM", "none"));
            !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        ASSERT_TRUE(s_session->IsUp()) << qPrintable(s_session->Problem());
        ASSERT_TRUE(m_start.isValid() && m_home.isValid() && m_scratch.isValid());
        // The folder the host starts from holds the sounds, and nothing else.
        if (StartFolderHoldsSounds()) {
            // A symbolic link, so no sound is copied, and the folder's listing in TearDown is the
            // single name "Sounds".
            ASSERT_TRUE(QFile::link(QStringLiteral(QUIZMORA_SOURCE_DIR "/Sounds"),
                                    m_start.filePath(QStringLiteral("Sounds"))));
        }
        // At 1024 pixels a is 204, at 1920 it is 384. The tests of the unscaled board take their
        // click points and colour areas from this one number.
        m_layout = {s_nWidth / 5};
        StartSessionBus(QStringLiteral("screensaver"));
    }

    void TearDown() override {
        // True when a test stopped before the game's own end. Such a game is killed below and gets
        // no chance to give back its inhibit, so the release check is left out for it rather than
        // adding a second failure to the first.
        const bool bStillRunning = m_game && m_game->state() != QProcess::NotRunning;
        if (bStillRunning) {
            m_game->kill();
            m_game->waitForFinished(5000);
        }
        // A skipped test judges nothing, its folders included.
        if (IsSkipped())
            return;
        // A test that resets m_bus opts out of this check. A test that kills its game with SIGKILL
        // has to call StartSessionBus afterwards, because the old log holds an Inhibit with no
        // UnInhibit to match it.
        if (!bStillRunning && m_bus)
            ExpectEveryInhibitReleased();
        // The game writes no file but its kept night: the start folder and
        // the home stay as they were.
        EXPECT_EQ(
            QDir(m_start.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            StartFolderHoldsSounds() ? QStringList{QStringLiteral("Sounds")} : QStringList{});
        // QDir::Hidden makes dot files and dot folders count as well; without it a settings folder
        // such as .config would go unnoticed.
        EXPECT_TRUE(
            QDir(m_home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // Read by SetUp, to decide on the link, and by TearDown, to know what the start folder should
    // hold, so an override changes both together. Calling it from SetUp rather than from a
    // constructor is what lets the override take effect.
    virtual bool StartFolderHoldsSounds() const { return true; }

    // Must come before the game is started, since GameEnvironment reads the bus address at that
    // moment. It can be called again within a test to begin a fresh record; a game started earlier
    // still has the old address.
    void StartSessionBus(const QString& service) {
        // The old bus goes first, then its log, then the new bus comes up: that way the new record
        // starts empty and nothing from the old one is written into it.
        m_bus.reset();
        QFile::remove(InhibitLog());
        m_bus =
            std::make_unique<CSessionBus>(QStringLiteral(INHIBIT_RECORDER), service, InhibitLog());
        ASSERT_TRUE(m_bus->IsUp()) << qPrintable(m_bus->Problem());
    }

    // Built anew on each call from the current state of the fixture, so it follows a bus that was
    // replaced or reset. Tests with special needs take this result and change single variables
    // before they start a process by hand.
    QProcessEnvironment GameEnvironment() const {
        QProcessEnvironment environment = s_session->Environment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        // The night is kept here, outside the home that must stay empty.
        environment.insert(QStringLiteral("XDG_STATE_HOME"), StateFolder());
        // SDL's disk driver writes the samples to a file instead of playing them. CSoundListener
        // reads that file, so sounds can be checked on a machine without a sound card.
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"), AudioFile());
        // Removed even when no bus is put in its place: otherwise the game would inherit the
        // address from whoever runs the tests and talk to their desktop.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (m_bus)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->Address());
        // Applies to every program started with this environment, the editor included.
        // ScaledScreen reads the same E2E_SCALE, so the factor it checks is the factor the game
        // was given.
        if (const QString factor = Setting("E2E_SCALE", ""); !factor.isEmpty())
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
        return environment;
    }

    void StartGame(const QStringList& arguments = {},
                   const QString& program = QStringLiteral(QUIZMORA_BINARY)) {
        // Replaces the QProcess of an earlier run. Destroying a QProcess kills a process that
        // still runs, so a test that starts the game twice should first see the earlier one end.
        m_game = std::make_unique<QProcess>();
        m_game->setProcessEnvironment(GameEnvironment());
        m_game->setWorkingDirectory(m_start.path());
        // The game's error output goes straight to the test's own, where it helps to explain a
        // failure. It can then no longer be read through m_game, so a test that judges it must
        // start the game without this mode.
        m_game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_game->start(program, arguments);
        ASSERT_TRUE(m_game->waitForStarted(10000));
    }

    // The editor on board, with a home of its own, focused once it shows.
    void StartEditor(QProcess& editor, const QTemporaryDir& home, const QString& board) {
        QProcessEnvironment environment = GameEnvironment();
        // Whatever the editor leaves in its home must not land in m_home, which TearDown wants
        // empty.
        environment.insert(QStringLiteral("HOME"), home.path());
        editor.setProcessEnvironment(environment);
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.start(QStringLiteral(QUIZMORA_EDITOR), {board});
        ASSERT_TRUE(editor.waitForStarted(10000));
        // The title has to hold the file's name before "Quizmora Editor", so an editor that opened
        // on something else is not taken for this one.
        ASSERT_TRUE(s_session->FocusWindowNamed(QFileInfo(board).fileName() +
                                                QStringLiteral(".*Quizmora Editor")))
            << "the editor did not come up";
        // A short wait between the focus and the first key, as callers start typing as soon as
        // this returns.
        QThread::msleep(300);
    }

    QString InhibitLog() const { return m_scratch.filePath(QStringLiteral("inhibit.log")); }

    // The caret and the word boundary keep the names apart: asking for "Inhibit" does not return
    // the "UnInhibit" lines. Needs a bus, so it must not be called after m_bus.reset().
    QStringList InhibitCalls(const QString& member) const {
        return m_bus->LogLines().filter(QRegularExpression(QLatin1Char('^') + member + "\\b"));
    }

    // The board asks the desktop once to keep the screen on.
    void ExpectOneInhibitHeld() {
        // The wait's result is dropped on purpose: the two checks below judge the log and give the
        // better message. The wait is needed because the call arrives from another process,
        // possibly after the board is already on the screen.
        static_cast<void>(Eventually(
            [this] { return !InhibitCalls(QStringLiteral("Inhibit")).isEmpty(); }, 5000, 50));
        // Exactly one on the current bus. A second game on the same bus would make it two, so a
        // test that comes here for several runs needs a new bus for each.
        EXPECT_EQ(InhibitCalls(QStringLiteral("Inhibit")).size(), 1) << "no inhibit, or several";
        EXPECT_TRUE(InhibitCalls(QStringLiteral("UnInhibit")).isEmpty());
    }

    // However each run ended, what it held has been let go.
    void ExpectEveryInhibitReleased() {
        // Takes the second word of each line, the cookie, and sorts, so releases may come in any
        // order: Inhibit 3 and 7 match UnInhibit 7 and 3. With no inhibit at all both lists are
        // empty and the check passes.
        const auto cookies = [](QStringList calls) {
            for (QString& call : calls)
                call = call.section(QLatin1Char(' '), 1, 1);
            calls.sort();
            return calls;
        };
        EXPECT_EQ(cookies(InhibitCalls(QStringLiteral("UnInhibit"))),
                  cookies(InhibitCalls(QStringLiteral("Inhibit"))))
            << "an inhibit was left held, or another released";
    }

    // Lasts for the whole test and is shared by every game it starts. That is what lets a second
    // run resume the first, and why a test that wants unrelated runs has to remove it in between.
    QString StateFolder() const { return m_scratch.filePath(QStringLiteral("state")); }

    QString AudioFile() const { return m_scratch.filePath(QStringLiteral("audio.raw")); }

    void AnswerChooser(const QString& path) {
        // Typed keys go to whichever window has the focus, so the chooser must be found and
        // focused before the path is typed.
        ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("^Open Question File$")))
            << "the file chooser did not come up";
        ASSERT_TRUE(s_session->Type(path));
        ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    }

    // Without the extension the chooser adds ".qzm" itself.
    void StartWithSampleBoard(const QString& typed = QStringLiteral(QUIZMORA_SOURCE_DIR
                                                                    "/questions/capitals.qzm")) {
        StartGame();
        AnswerChooser(typed);
        ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000))
            << "the board did not come up";
        // Also tells that the request was made once and not yet given back. Its release is checked
        // in TearDown, after the game has ended.
        ExpectOneInhibitHeld();
    }

    // Gives the exit code, -1000 when the game did not end in time, or -2000 when it crashed or
    // was killed by a signal. Neither can be a real exit code, so a failed comparison with 0 tells
    // which happened. Call it once for each run: waitForFinished returns false for a process
    // already known to have finished, and a second call would give -1000.
    int WaitForExit(int timeoutMs = 15000) {
        if (!m_game->waitForFinished(timeoutMs))
            return -1000;
        return m_game->exitStatus() == QProcess::NormalExit ? m_game->exitCode() : -2000;
    }

    // Hands m_lastScreen over to receive the screenshot, so checks after a wait judge the same
    // picture the wait accepted instead of a later one. Each wait overwrites it: a picture needed
    // for a later comparison must be copied first.
    bool WaitFor(const std::function<bool(const QImage&)>& test, int timeoutMs) {
        return s_session->WaitForScreen(test, timeoutMs, &m_lastScreen);
    }

    // Writes m_lastScreen, the picture last judged, and takes no new one. Without E2E_SCREENSHOTS
    // it does nothing. A name used twice overwrites the earlier picture.
    void SaveScreenshot(const char* name) {
        const QString folder = Setting("E2E_SCREENSHOTS", "");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            m_lastScreen.save(folder + QLatin1Char('/') + QLatin1String(name));
        }
    }

    static GameScreens Screens() { return {s_nWidth, s_nHeight}; }
    QRect FullScreen() const { return Screens().FullScreen(); }
    QRect CountdownBand() const { return Screens().CountdownBand(); }
    QRect ResponseBand() const { return Screens().ResponseBand(); }
    QRect ResultBand() const { return Screens().ResultBand(); }

    bool CoversTheScreen(const QImage& image) const { return Screens().CoversTheScreen(image); }
    bool IsBoard(const QImage& image) const { return Screens().IsBoard(image); }
    bool IsClue(const QImage& image) const { return Screens().IsClue(image); }
    bool IsResult(const QImage& image) const { return Screens().IsResult(image); }
    bool ResponseShown(const QImage& image) const { return Screens().ResponseShown(image); }
    // Six pixels are left off on each side, so the border is not judged; the remaining 138 x 138 =
    // 19044 pixels must all be plain cell blue. A single pixel left of the value makes it false.
    bool CellPlayed(const QImage& image, int cell) const {
        const QRect inside = m_layout.Cell(cell).adjusted(6, 6, -6, -6);
        return CountColour(image, inside, YELLOW) == 0 &&
               CountColour(image, inside, CELL_BLUE) == inside.width() * inside.height();
    }
    // Not the exact opposite of CellPlayed: a cell caught half drawn, with between 1 and 300
    // yellow pixels, is neither played nor showing its value.
    bool CellShowsValue(const QImage& image, int cell) const {
        return CountColour(image, m_layout.Cell(cell), YELLOW) > 300;
    }
    // The box is compared as a picture, pixel by pixel, and no number is read from it. Two boxes
    // that differ tell that the score changed, but not by how much.
    QImage ScoreBox(const QImage& image, int team) const {
        return image.copy(m_layout.Score(team));
    }

    // Needs the board on the screen, since the click goes to screen coordinates. For cell 6 on a
    // 1024-pixel screen that is the point (305, 474).
    void OpenCell(int cell) {
        const QPoint centre = m_layout.Cell(cell).center();
        ASSERT_TRUE(s_session->Click(centre.x(), centre.y()));
        ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsClue(image); }, 10000))
            << "no clue screen for cell " << cell;
    }

    // Return and Escape both close a clue. Escape on the board ends the game, so a test that
    // closes with Escape must send it again to quit.
    void CloseClueBackToBoard(const QString& key = QStringLiteral("Return")) {
        ASSERT_TRUE(s_session->Key(key));
        ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000))
            << "the board did not come back";
        // Uncovered, the board may show what it last drew for a moment
        // before the played cell and the scores are drawn anew: what it
        // shows is read once two looks agree.
        QImage previous = m_lastScreen;
        // The first look is compared with the picture that passed IsBoard, each later look with
        // the one before it. Afterwards m_lastScreen holds the second of two equal looks. If the
        // screen does not settle within three seconds the result is ignored, and the caller's own
        // checks decide.
        WaitFor(
            [&previous](const QImage& image) {
                const bool bSettled = image == previous;
                previous = image;
                return bSettled;
            },
            3000);
    }

    static inline std::unique_ptr<CX11Session> s_session;
    static inline int s_nWidth = 0;
    static inline int s_nHeight = 0;

    // GoogleTest makes a new fixture object for each test, so these folders start empty. Members
    // are destroyed in reverse order: the game goes first, then the bus, and the folders both of
    // them use go last.
    QTemporaryDir m_start;
    QTemporaryDir m_home;
    QTemporaryDir m_scratch;
    BoardLayout m_layout{};
    std::unique_ptr<CSessionBus> m_bus;
    std::unique_ptr<QProcess> m_game;
    QImage m_lastScreen;
};

TEST_F(GameEndToEnd, CancelledChooserSaysThereIsNoFile) {
    StartGame();
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("^Open Question File$")));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("^Error$"))) << "no message box";
    const QImage screen = s_session->Screenshot();
    // One pixel of the ground colour is enough to fail. The screenshot is taken while the message
    // box is up, before Return closes it.
    EXPECT_EQ(CountColour(screen, FullScreen(), GROUND_BLUE), 0) << "a game screen showed";
    EXPECT_FALSE(s_session->HasVisibleWindowNamed(QStringLiteral("^Quizmora$")));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    EXPECT_EQ(WaitForExit(), 0);
    // Cancelling leaves before the desktop is asked for anything. The tests of a missing file
    // expect the opposite: there a file was named, and one inhibit is held while the error box
    // shows.
    EXPECT_TRUE(m_bus->LogLines().isEmpty()) << "the screen was kept on without a game";
}

TEST_F(GameEndToEnd, MissingFileSaysItCannotBeLoaded) {
    StartGame();
    AnswerChooser(QStringLiteral("/nonexistent/folder/typed.qzm"));
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("^Error$"))) << "no message box";
    // The inhibit is already held when loading fails. That this way out gives it back too is
    // checked in TearDown.
    ExpectOneInhibitHeld();
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(GameEndToEnd, FileArgumentPlaysWithoutTheChooser) {
    StartGame({QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm")});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000))
        << "the board did not come up";
    EXPECT_FALSE(s_session->HasVisibleWindowNamed(QStringLiteral("^Open Question File$")));
    ExpectOneInhibitHeld();
    // Cell 6 is column 1, row 2, off the diagonal, so a mix-up of rows and columns would open cell
    // 9 and leave this one unplayed.
    OpenCell(6);
    ASSERT_TRUE(s_session->Key(QStringLiteral("5")));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return ResponseShown(image); }, 5000));
    CloseClueBackToBoard();
    EXPECT_TRUE(CellPlayed(m_lastScreen, 6));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(GameEndToEnd, MissingFileArgumentSaysItCannotBeLoaded) {
    // A relative name, looked up from the working directory. That is m_start, which holds only the
    // link to the sounds, so the file cannot exist.
    StartGame({QStringLiteral("no such board.qzm")});
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("^Error$"))) << "no message box";
    ExpectOneInhibitHeld();
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(GameEndToEnd, ThePortalIsAskedWhereOneRuns) {
    // Takes the place of the screensaver bus that SetUp started, and must come before StartGame so
    // that the game gets the new address.
    StartSessionBus(QStringLiteral("portal"));
    StartGame({QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/science.qzm")});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    // Leaves time for a second request to arrive, so that the count of one below means one and not
    // merely one so far.
    QThread::msleep(300);
    const QStringList inhibits = InhibitCalls(QStringLiteral("Inhibit"));
    ASSERT_EQ(inhibits.size(), 1);
    // The flags end the line and must be exactly 8; a request with a further bit set, such as
    // flags=12, would fail.
    EXPECT_TRUE(inhibits[0].endsWith(QStringLiteral(" flags=8"))) << qPrintable(inhibits[0]);
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
    // The second word of the line is the handle the request was given. The one Close must name
    // that same handle.
    const QString handle = inhibits[0].section(QLatin1Char(' '), 1, 1);
    EXPECT_EQ(InhibitCalls(QStringLiteral("Close")),
              QStringList{QStringLiteral("Close ") + handle});
    // Keeps TearDown from its release check, which pairs Inhibit with UnInhibit. Here the release
    // is a Close, checked above, and the pairing would find one Inhibit and no UnInhibit.
    m_bus.reset();
}

TEST_F(GameEndToEnd, WithoutASessionBusNothingIsSaid) {
    m_bus.reset();
    // Started by hand because StartGame forwards the error output to the terminal, and then
    // nothing could be read from it at the end. Both channels stay with the QProcess here.
    m_game = std::make_unique<QProcess>();
    QProcessEnvironment environment = GameEnvironment();
    // With no address set, D-Bus clients look for a socket named "bus" in this folder. Pointing it
    // at the scratch folder, which has none, keeps the game off the bus of the user who runs the
    // tests.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_scratch.path());
    m_game->setProcessEnvironment(environment);
    m_game->setWorkingDirectory(m_start.path());
    m_game->start(QStringLiteral(QUIZMORA_BINARY),
                  {QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm")});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_EQ(m_game->readAllStandardError(), QByteArray());
    EXPECT_EQ(m_game->readAllStandardOutput(), QByteArray());
}

// An empty stdoutHas means that standard output must be empty. An empty stderrHas asks nothing,
// because contains("") is true for any output.
struct ArgumentCase {
    QStringList arguments;
    int status;
    const char* stdoutHas;
    const char* stderrHas;
};

TEST_F(GameEndToEnd, ArgumentsThatAreNoGameEndAtOnce) {
    const ArgumentCase cases[] = {
        {{"a.qzm", "b.qzm"}, 2, "", "usage: quizmora"},
        {{"--fullscreen"}, 2, "", "unknown option '--fullscreen'"},
        {{"--help"}, 0, "usage: quizmora", ""},
        {{"--version"}, 0, "quizmora 1.", ""},
    };
    for (const auto& testCase : cases) {
        // A local process with separate channels, so the usage text can be told apart by where it
        // was written. m_game stays null in this test, and TearDown has no game to end.
        QProcess program;
        program.setProcessEnvironment(GameEnvironment());
        program.setWorkingDirectory(m_start.path());
        program.start(QStringLiteral(QUIZMORA_BINARY), testCase.arguments);
        ASSERT_TRUE(program.waitForFinished(10000));
        const QString what = testCase.arguments.join(QLatin1Char(' '));
        EXPECT_EQ(program.exitCode(), testCase.status) << qPrintable(what);
        const QByteArray out = program.readAllStandardOutput();
        const QByteArray err = program.readAllStandardError();
        EXPECT_TRUE(out.contains(testCase.stdoutHas)) << qPrintable(what);
        EXPECT_TRUE(err.contains(testCase.stderrHas)) << qPrintable(what);
        // Ties the two together. For --help, text is expected and the output must not be empty;
        // for two file names, none is expected and standard output must stay empty, as the
        // complaint belongs on standard error.
        EXPECT_EQ(out.isEmpty(), *testCase.stdoutHas == '\0') << qPrintable(what);
    }
    EXPECT_FALSE(s_session->HasVisibleWindowNamed(QStringLiteral("Quizmora|Open Question File")));
    EXPECT_TRUE(m_bus->LogLines().isEmpty());
}

TEST_F(GameEndToEnd, BoardFillsTheScreenAtItsLayout) {
    StartWithSampleBoard();
    // A reference, not a copy: a WaitFor between here and the last use would change the picture
    // under these checks.
    const QImage& board = m_lastScreen;
    for (int cell = 0; cell < 16; ++cell) {
        // On a low screen the bottom row is cut off. With a height of 600 the row starting at y =
        // 550 keeps 50 pixels, and 150 * 50 * 8 / 10 = 6000 of them must be exceeded. The other
        // fifth leaves room for the value and the border. The value itself is asked for only where
        // the cell is whole.
        const QRect area = m_layout.Cell(cell).intersected(FullScreen());
        EXPECT_GT(CountColour(board, area, CELL_BLUE), area.width() * area.height() * 8 / 10)
            << cell;
        if (area.height() == 150) {
            EXPECT_TRUE(CellShowsValue(board, cell)) << cell;
        }
    }
    for (int column = 0; column < 4; ++column)
        EXPECT_GT(CountColour(board, m_layout.Header(column), YELLOW), 100) << column;
    for (int team = 0; team < 4; ++team)
        EXPECT_GT(CountColour(board, m_layout.Score(team), YELLOW), 100) << team;
    // The bands between the columns and above the cells show the ground.
    const int gapLeft = m_layout.Cell(0).right() + 1;
    EXPECT_EQ(CountColour(board, QRect(gapLeft, 100, m_layout.Cell(4).left() - gapLeft, 600),
                          GROUND_BLUE),
              (m_layout.Cell(4).left() - gapLeft) * std::min(600, s_nHeight - 100));
    SaveScreenshot("board.png");

    // The opening tune went to the sound device.
    CSoundListener sound(AudioFile(), CSoundListener::From::Start);
    // Reads the sound file from its start, since the tune began before this listener was made.
    EXPECT_TRUE(Eventually([&sound] { return sound.Heard(); }, 10000, 50))
        << "only silence was played";

    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(GameEndToEnd, AwardRevealsTheResponseAndScores) {
    StartWithSampleBoard();
    // A copy, because OpenCell overwrites m_lastScreen. It is the starting state that the score
    // boxes are compared with.
    const QImage before = m_lastScreen;
    OpenCell(5);
    EXPECT_EQ(CountColour(m_lastScreen, ResponseBand(), YELLOW), 0) << "response seen early";
    // Key 5 shows the response without giving points, so the award comes only from key 2 below.
    // Team 1's unchanged box then shows that neither key touched another team.
    ASSERT_TRUE(s_session->Key(QStringLiteral("5")));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return ResponseShown(image); }, 5000));
    SaveScreenshot("clue.png");
    ASSERT_TRUE(s_session->Key(QStringLiteral("2")));
    CloseClueBackToBoard();
    EXPECT_TRUE(CellPlayed(m_lastScreen, 5));
    // The neighbour in the same column must keep its value: only the cell that was opened may be
    // blanked.
    EXPECT_TRUE(CellShowsValue(m_lastScreen, 4));
    EXPECT_NE(ScoreBox(m_lastScreen, 1), ScoreBox(before, 1)) << "team 2's caption stayed";
    EXPECT_EQ(ScoreBox(m_lastScreen, 0), ScoreBox(before, 0));

    ASSERT_TRUE(s_session->Key(QStringLiteral("x")));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsResult(image); }, 10000));
    SaveScreenshot("result.png");
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(GameEndToEnd, PenaltyAndStopLeaveTheCountStanding) {
    StartWithSampleBoard();
    const QImage before = m_lastScreen;
    OpenCell(0);
    // The board's tune over, what is heard next is the key's.
    CSoundListener opening(AudioFile());
    // Without this wait the end of the opening tune would be taken for the sound of the key
    // pressed below.
    ASSERT_TRUE(Eventually([&opening] { return opening.QuietFor(QUIET_MS); }, 15000, 50));
    // A second listener, made after the silence and before the key, so it hears only what follows.
    // Used later, it could miss the start of the sound.
    CSoundListener sound(AudioFile());
    ASSERT_TRUE(s_session->KeyDown(QStringLiteral("q")));
    ASSERT_TRUE(s_session->KeyUp(QStringLiteral("q")));
    ASSERT_TRUE(s_session->Key(QStringLiteral("space")));
    // The wrong-answer sound holds the screen; once it is over the count stands.
    ASSERT_TRUE(Eventually([&] { return sound.Heard() && sound.QuietFor(QUIET_MS); }, 15000, 50))
        << "the wrong-answer sound was not heard to its end";
    // Taken only after the sound has ended, because until then the band may still change. It is
    // the picture that the following 2.5 seconds are measured against.
    const QImage first = s_session->Screenshot().copy(CountdownBand());
    // Longer than two ticks: a count that goes on changes within it.
    EXPECT_FALSE(PollScreen([this] { return s_session->Screenshot().copy(CountdownBand()); },
                            [&first](const QImage& band) { return band != first; }, 2500, nullptr))
        << "the countdown went on after Space";
    // Neither the penalty nor the stop gives the response away; it stays hidden until it is asked
    // for or the time runs out.
    EXPECT_EQ(CountColour(s_session->Screenshot(), ResponseBand(), YELLOW), 0);
    CloseClueBackToBoard(QStringLiteral("Escape"));
    EXPECT_TRUE(CellPlayed(m_lastScreen, 0));
    EXPECT_NE(ScoreBox(m_lastScreen, 0), ScoreBox(before, 0)) << "no penalty for team 1";
    EXPECT_EQ(ScoreBox(m_lastScreen, 1), ScoreBox(before, 1));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(GameEndToEnd, TimeOutRevealsTheResponse) {
    StartWithSampleBoard();
    QElapsedTimer timer;
    // Started before the click, so the time to open the clue is counted in. The measured time can
    // only be longer than the clue's own, and the lower bound of 16 seconds does not fail because
    // of a slow start.
    timer.start();
    OpenCell(15);
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return ResponseShown(image); }, 30000));
    EXPECT_GE(timer.elapsed(), 16000) << "the buzzer came early";
    CloseClueBackToBoard();
    EXPECT_TRUE(CellPlayed(m_lastScreen, 15));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(GameEndToEnd, WholeGameEndsWithTheResultScreen) {
    StartWithSampleBoard();
    for (int cell = 0; cell < 16; ++cell) {
        OpenCell(cell);
        // The last cell has no board to return to, so its clue stays open and the Return after the
        // loop leads to the result screen.
        if (cell < 15) {
            CloseClueBackToBoard();
            EXPECT_TRUE(CellPlayed(m_lastScreen, cell));
        }
        if (cell == 0) {
            // A played cell does nothing.
            const QPoint centre = m_layout.Cell(0).center();
            ASSERT_TRUE(s_session->Click(centre.x(), centre.y()));
            // Gives a clue time to open if the click did anything. The screen is then looked at
            // afresh, since m_lastScreen still shows the board from before the click.
            QThread::msleep(1000);
            EXPECT_TRUE(IsBoard(s_session->Screenshot()));
        }
    }
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsResult(image); }, 10000))
        << "no result screen after the sixteenth cell";
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

// The room sees one window from the chooser's end to the result: every
// screen of the night is a page of it, never a window of its own.
TEST_F(GameEndToEnd, OneRoomWindowFromTheChooserToTheResult) {
    const QString gameClass = QStringLiteral("quizmora");
    StartWithSampleBoard();
    const QStringList room = s_session->VisibleWindowsOfClass(gameClass);
    ASSERT_EQ(room.size(), 1) << qPrintable(room.join(' '));
    // Compares the whole list with the one taken on the first board, not just its length, so one
    // window exchanged for another is noticed as well as an additional one.
    const auto expectTheRoomWindowAlone = [&](const char* what) {
        EXPECT_EQ(s_session->VisibleWindowsOfClass(gameClass), room) << what;
    };
    OpenCell(4);
    expectTheRoomWindowAlone("on the clue");
    ASSERT_TRUE(s_session->Key(QStringLiteral("1")));
    CloseClueBackToBoard();
    expectTheRoomWindowAlone("back on the board");
    ASSERT_TRUE(s_session->Key(QStringLiteral("x")));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsResult(image); }, 10000));
    expectTheRoomWindowAlone("on the result");
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(GameEndToEnd, ShiftXAtTheStartGoesToTheResult) {
    // Typed without its extension, so the name the chooser completes is tried here as well.
    StartWithSampleBoard(QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/science"));
    ASSERT_TRUE(s_session->Key(QStringLiteral("shift+x")));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsResult(image); }, 10000));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    EXPECT_EQ(WaitForExit(), 0);
}

// What a desktop that logs out, a shutdown, kill and Ctrl+C send, and a
// terminal that goes away: each ends the game on whatever screen shows, as
// Escape on the board does, with status 0 and the screen no longer kept on.
const int ENDING_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

TEST_F(GameEndToEnd, SignalsEndTheGameOnEveryScreen) {
    // Each entry tells how to get from a fresh board to its screen. The board needs no step,
    // because StartWithSampleBoard already ends there. With three signals this makes nine runs.
    const struct {
        const char* screen;
        std::function<void()> reach;
    } screens[] = {
        {"board", [] {}},
        {"clue", [this] { OpenCell(9); }},
        {"result",
         [this] {
             ASSERT_TRUE(s_session->Key(QStringLiteral("x")));
             ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsResult(image); }, 10000));
         }},
    };
    for (const auto& screen : screens) {
        for (const int signalNumber : ENDING_SIGNALS) {
            SCOPED_TRACE(testing::Message() << screen.screen << ", signal " << signalNumber);
            // A new bus for each run: StartWithSampleBoard expects exactly one Inhibit in the log,
            // and the lines of an earlier run would be counted too.
            StartSessionBus(QStringLiteral("screensaver"));
            // The clue a signal ended is kept as played; each run is a new
            // night, not asked to resume the one before.
            QDir(StateFolder()).removeRecursively();
            StartWithSampleBoard();
            screen.reach();
            // An ASSERT that fails inside reach or a helper returns only from there. Without this
            // check the signal would be sent on the wrong screen.
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_EQ(::kill(static_cast<pid_t>(m_game->processId()), signalNumber), 0);
            EXPECT_EQ(WaitForExit(5000), 0);
            // Still running means that WaitForExit gave up. The game is killed so that its window
            // does not cover the one of the next run.
            if (m_game->state() != QProcess::NotRunning) {
                m_game->kill();
                m_game->waitForFinished(5000);
            }
            // Checked after each run, as TearDown sees only the log of the last bus.
            ExpectEveryInhibitReleased();
        }
    }
}

// Before a game has begun too: the chooser closes, and no message waits.
TEST_F(GameEndToEnd, ASignalEndsTheChooser) {
    StartGame();
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("^Open Question File$")));
    ASSERT_EQ(::kill(static_cast<pid_t>(m_game->processId()), SIGTERM), 0);
    EXPECT_EQ(WaitForExit(5000), 0);
    EXPECT_TRUE(m_bus->LogLines().isEmpty()) << "the screen was kept on without a game";
}

// With the sound server stopped, SDL's close of the device never returns;
// the game ends all the same, at every ending, and on a signal.
TEST_F(GameEndToEnd, EveryEndingEndsTheProcessThoughTheSoundServerIsFrozen) {
    if (!CPulseServer::Installed())
        GTEST_SKIP() << "pulseaudio is not installed";
    struct EndingCase {
        const char* name;
        QStringList keys;
        int signalNumber;
    };
    const EndingCase endings[] = {
        {"Escape on the board", {QStringLiteral("Escape")}, 0},
        {"the result screen after X", {QStringLiteral("x"), QStringLiteral("Return")}, 0},
        {"SIGTERM on the board", {}, SIGTERM},
    };
    // Numbers the folders pulse0, pulse1 and pulse2, so that no server meets what an earlier one
    // left behind.
    int run = 0;
    for (const EndingCase& ending : endings) {
        SCOPED_TRACE(ending.name);
        const auto runtime = std::filesystem::path(m_scratch.path().toStdString()) /
                             ("pulse" + std::to_string(run++));
        CPulseServer server(runtime);
        ASSERT_TRUE(server.Start());
        QProcessEnvironment environment = GameEnvironment();
        // Overrides the disk driver that GameEnvironment chose: only a real client connection can
        // get stuck on a stopped server.
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QString::fromStdString(server.Address()));
        // The server's home, where its cookie is: a sound client without one
        // writes one into its home.
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(runtime.string()));
        m_game = std::make_unique<QProcess>();
        m_game->setProcessEnvironment(environment);
        m_game->setWorkingDirectory(m_start.path());
        m_game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_game->start(QStringLiteral(QUIZMORA_BINARY),
                      {QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm")});
        ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
        // The opening tune plays through the server when it stops.
        QThread::msleep(500);
        // Frozen before the first key, so that the whole way out, closing the device included,
        // runs against a server that does not answer.
        server.Freeze();
        for (const QString& key : ending.keys) {
            ASSERT_TRUE(s_session->Key(key));
            // The result has to be up before the next key is sent; a Return sent at once could
            // still reach the board.
            if (key == QStringLiteral("x")) {
                ASSERT_TRUE(
                    WaitFor([this](const QImage& image) { return IsResult(image); }, 10000));
            }
        }
        // 0 stands for no signal: such an ending is reached by its keys alone. The SIGTERM case
        // has no keys and is ended here.
        if (ending.signalNumber != 0) {
            ASSERT_EQ(::kill(static_cast<pid_t>(m_game->processId()), ending.signalNumber), 0);
        }
        // Far more than closing may take, far less than a stuck close lasts.
        EXPECT_EQ(WaitForExit(10000), 0) << "the game waited on the sound server";
        server.Stop();
    }
}

// A pipe, a device or a socket is no question file: the game says it cannot
// load it and never opens it, however the name reached it.
TEST_F(GameEndToEnd, WhatIsNoPlainFileCannotBeLoaded) {
    const QString fifo = m_scratch.filePath(QStringLiteral("pipe.qzm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zeros = m_scratch.filePath(QStringLiteral("zeros.qzm"));
    // The link is a second way in: its name looks like a board, but reading what it points to
    // would never come to an end.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeros));
    const struct {
        const char* what;
        QString path;
        bool bTyped;
    } cases[] = {
        {"a pipe named on the command line", fifo, false},
        {"a pipe typed into the chooser", fifo, true},
        {"a link to /dev/zero", zeros, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        if (testCase.bTyped) {
            StartGame();
            AnswerChooser(testCase.path);
        } else {
            StartGame({testCase.path});
        }
        ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("^Error$"))) << "no message box";
        // A writer finds no reader: the game did not open the pipe.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        EXPECT_EQ(writer, -1);
        EXPECT_EQ(errno, ENXIO);
        if (writer >= 0)
            ::close(writer);
        ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
        EXPECT_EQ(WaitForExit(), 0);
    }
}

// The editor as a host uses it: opened on a file, one field changed with real
// keys, saved with Ctrl+S; the game then plays what was saved.
TEST_F(GameEndToEnd, AnEditedBoardIsSavedAndPlayed) {
    const QString board = m_scratch.filePath(QStringLiteral("board.qzm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm"), board));
    // QFile::copy takes over the permissions of the source, so a copy from a read-only source tree
    // could not be saved by the editor.
    QFile::setPermissions(board, QFile::permissions(board) | QFileDevice::WriteOwner);
    QFile original(board);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    StartGame({board});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    // How the old name looks. The same area is compared after the edit, since the test reads no
    // text from the screen.
    const QImage headerBefore = m_lastScreen.copy(m_layout.Header(0));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    ASSERT_EQ(WaitForExit(), 0);

    QTemporaryDir editorHome;
    QProcess editor;
    StartEditor(editor, editorHome, board);
    // StartEditor asserts, but that returns only from StartEditor. Without this the keys below
    // would go to whatever window has the focus.
    if (HasFatalFailure())
        return;
    // No field is clicked first: this relies on the editor opening with the first column's name in
    // focus. Selecting all makes the typed word replace the old name.
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(s_session->Type(QStringLiteral("Cities")));
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+s")));

    QByteArray after;
    // Saving happens in the other process, so the file is read again until it differs. If it never
    // does, the comparison below fails and shows both contents.
    static_cast<void>(Eventually(
        [&] {
            QFile saved(board);
            if (saved.open(QIODevice::ReadOnly))
                after = saved.readAll();
            return after != before;
        },
        10000, 100));
    // Only the first line may change. mid() keeps everything from the first line break on, byte
    // for byte, so a save that altered line ends or another field would fail.
    EXPECT_EQ(after, QByteArray("Cities") + before.mid(before.indexOf("\r\n")));
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+q")));
    // The board was saved, so Ctrl+Q must end the editor without a question; a question would keep
    // it running until this wait fails.
    ASSERT_TRUE(editor.waitForFinished(10000)) << "the editor asked something on quit";
    EXPECT_EQ(editor.exitCode(), 0);

    StartGame({board});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    EXPECT_NE(m_lastScreen.copy(m_layout.Header(0)), headerBefore) << "the old name still shows";
    EXPECT_GT(CountColour(m_lastScreen, m_layout.Header(0), YELLOW), 100);
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

// A save onto a full disk, with real keys: the error box names the reason,
// the file keeps every byte, and quitting still asks.
TEST_F(GameEndToEnd, AFailedSaveKeepsTheFileAndQuittingAsks) {
    const QString disk = m_scratch.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    // Declared before the editor's process, so the file system is still there when that process is
    // destroyed. Where mounting is not possible the test is skipped, with the reason.
    CPrivateTmpfs tmpfs;
    const std::string problem = tmpfs.Mount(QFile::encodeName(disk).toStdString(), 64);
    if (!problem.empty())
        GTEST_SKIP() << problem;
    const QString board = QDir(disk).filePath(QStringLiteral("board.qzm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm"), board));
    QFile::setPermissions(board, QFile::permissions(board) | QFileDevice::WriteOwner);
    const auto readBoard = [&board] {
        QFile file(board);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = readBoard();
    // Only after the board has been copied and read, as the copy itself needs the space. The
    // editor's home lies elsewhere and is not affected.
    tmpfs.Fill();

    QTemporaryDir editorHome;
    QProcess editor;
    StartEditor(editor, editorHome, board);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(s_session->Type(QStringLiteral("Cities")));
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+s")));

    EXPECT_TRUE(s_session->FocusWindowNamed(QStringLiteral("Cannot Save"), 10000))
        << "no error box";
    // Read while the error box is still up, so it shows what the failed save itself left, before
    // anything else can touch the file.
    EXPECT_EQ(readBoard(), before) << "the file lost bytes";
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));

    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("board.qzm.*Quizmora Editor")));
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+q")));
    EXPECT_TRUE(s_session->FocusWindowNamed(QStringLiteral("Unsaved Changes"), 10000))
        << "quitting did not ask";
    // Here a wait that times out is the wanted result: the editor still runs half a second later
    // and is waiting for an answer.
    EXPECT_FALSE(editor.waitForFinished(500)) << "the editor quit without asking";
    // Discard, by its mnemonic.
    ASSERT_TRUE(s_session->Key(QStringLiteral("alt+d")));
    ASSERT_TRUE(editor.waitForFinished(10000));
    EXPECT_EQ(editor.exitCode(), 0);
    // Discarding must not write either: the file is the same at the end as before the first key.
    EXPECT_EQ(readBoard(), before);
}

// A board copied from a spreadsheet, as xclip puts it on the X clipboard,
// pasted into a new board with Ctrl+V, saved with Ctrl+S and played.
TEST_F(GameEndToEnd, APastedBoardIsSavedAndPlayed) {
    const QStringList names = {QStringLiteral("Oceans"), QStringLiteral("Metals"),
                               QStringLiteral("Poets"), QStringLiteral("Moons")};
    // rows is what the spreadsheet puts on the clipboard, expected is the file the editor should
    // write from it. The file holds the four names and then a clue and a response for each cell, 4
    // + 32 = 36 lines.
    QByteArray rows;
    QByteArray expected;
    for (const QString& name : names)
        expected += name.toUtf8() + "\r\n";
    for (int cell = 0; cell < 16; ++cell) {
        const QByteArray clue = "Clue " + QByteArray::number(cell) + ", with \"quotes\"";
        const QByteArray response = "Response " + QByteArray::number(cell);
        // For cell 5 the row is Metals, $200 and "Clue 5, with ""quotes""" in quotes, then
        // Response 5, parted by tabs. The quotes inside are doubled as spreadsheets do, and the
        // saved file must have them single again. The copy of clue is needed because replace()
        // changes the array it is called on, and clue is used once more below.
        rows += names[cell / 4].toUtf8() + "\t$" + QByteArray::number(100 * (cell % 4 + 1)) +
                "\t\"" + QByteArray(clue).replace("\"", "\"\"") + "\"\t" + response + "\n";
        expected += clue + "\r\n" + response + "\r\n";
    }

    // xclip serves the clipboard until it is stopped, in the foreground.
    QProcess clipboard;
    clipboard.setProcessEnvironment(s_session->Environment());
    clipboard.start(QStringLiteral("xclip"),
                    {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                     QStringLiteral("clipboard"), QStringLiteral("-i")});
    ASSERT_TRUE(clipboard.waitForStarted(10000)) << "xclip is needed";
    clipboard.write(rows);
    ASSERT_TRUE(clipboard.waitForBytesWritten(10000));
    // xclip reads its input to the end before it offers it, so the channel has to be closed for
    // the clipboard to be filled.
    clipboard.closeWriteChannel();
    // Pasting waits until the clipboard holds the block.
    QByteArray held;
    static_cast<void>(Eventually(
        [&] {
            QProcess reader;
            reader.setProcessEnvironment(s_session->Environment());
            reader.start(
                QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
            reader.waitForFinished(5000);
            held = reader.readAllStandardOutput();
            return held == rows;
        },
        10000, 0));
    ASSERT_EQ(held, rows) << "xclip did not take the clipboard";

    // Nothing creates this file first: the editor is opened on a name that does not exist yet, and
    // the save makes it.
    const QString board = m_scratch.filePath(QStringLiteral("pasted.qzm"));
    QTemporaryDir editorHome;
    QProcess editor;
    StartEditor(editor, editorHome, board);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+v")));
    QThread::msleep(300);
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+s")));

    QByteArray saved;
    static_cast<void>(Eventually(
        [&] {
            QFile file(board);
            if (file.open(QIODevice::ReadOnly))
                saved = file.readAll();
            return saved == expected;
        },
        10000, 100));
    // Stopped only after the save, because xclip hands over the text when the editor asks for it.
    // Stopped earlier, the paste would find nothing.
    clipboard.kill();
    clipboard.waitForFinished(5000);
    EXPECT_EQ(saved, expected);
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(editor.waitForFinished(10000)) << "the editor asked something on quit";
    EXPECT_EQ(editor.exitCode(), 0);

    StartGame({board});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    for (int column = 0; column < 4; ++column)
        EXPECT_GT(CountColour(m_lastScreen, m_layout.Header(column), YELLOW), 100) << column;
    // The last cell in file order, so a line lost or added anywhere before it would show up in the
    // clue played here.
    OpenCell(15);
    ASSERT_TRUE(s_session->Key(QStringLiteral("5")));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return ResponseShown(image); }, 5000));
    SaveScreenshot("pasted-clue.png");
    CloseClueBackToBoard();
    EXPECT_TRUE(CellPlayed(m_lastScreen, 15));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

// The Debian package unpacked into a scratch root, started from a folder that
// holds no sounds: the installed ones play.
// The width of the yellow in a band of the screen: how long the text is.
int YellowWidth(const QImage& image, const QRect& band) {
    // Looks at one pixel column at a time and remembers the first and the last that hold any
    // yellow, so gaps between letters count as part of the width. Yellow from column 10 to column
    // 59 gives 59 - 10 + 1 = 50. A band without yellow gives 0.
    int first = -1;
    int last = -1;
    for (int x = band.left(); x <= band.right(); ++x) {
        if (CountColour(image, QRect(x, band.top(), 1, band.height()), YELLOW) == 0)
            continue;
        first = first < 0 ? x : first;
        last = x;
    }
    return first < 0 ? 0 : last - first + 1;
}

TEST_F(GameEndToEnd, TeamNamesShowOnTheBoardAndInTheResult) {
    const QString board = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");
    // The top third of a score box, 50 of its 150 pixels, holds the name; the score below it would
    // otherwise be measured too.
    const auto nameLine = [this](int team) {
        const QRect box = m_layout.Score(team);
        return QRect(box.left(), box.top(), box.width(), box.height() / 3);
    };
    // One clue to team 1, then the result: how wide the texts are with
    // and without names.
    struct Widths {
        int first;
        int last;
        int result;
    };
    // Uses EXPECT throughout, since an ASSERT cannot return from a lambda that gives back a value.
    // A run that goes wrong therefore continues and returns widths that mean little; the first
    // failure is the one to read.
    const auto play = [&](const QStringList& arguments, const char* shot) -> Widths {
        StartGame(arguments + QStringList{board});
        EXPECT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
        OpenCell(0);
        EXPECT_TRUE(s_session->Key(QStringLiteral("1")));
        CloseClueBackToBoard();
        SaveScreenshot((std::string(shot) + "-board.png").c_str());
        // Measured before the x key, because the wait for the result replaces m_lastScreen.
        Widths widths{YellowWidth(m_lastScreen, nameLine(0)),
                      YellowWidth(m_lastScreen, nameLine(3)), 0};
        EXPECT_TRUE(s_session->Key(QStringLiteral("x")));
        EXPECT_TRUE(WaitFor([this](const QImage& image) { return IsResult(image); }, 10000));
        SaveScreenshot((std::string(shot) + "-result.png").c_str());
        widths.result = YellowWidth(m_lastScreen, ResultBand());
        EXPECT_TRUE(s_session->Key(QStringLiteral("Return")));
        EXPECT_EQ(WaitForExit(), 0);
        return widths;
    };
    const Widths unnamed = play({}, "unnamed");
    const Widths named =
        play({QStringLiteral("--teams"), QStringLiteral("Owls,Foxes,Bears,Wolves")}, "named");
    EXPECT_GT(named.first, 0);
    EXPECT_NE(named.first, unnamed.first) << "team 1's box still reads \"Team 1\"";
    EXPECT_GT(named.last, named.first) << "\"Wolves\" is wider than \"Owls\"";
    // "Owls Win!" is shorter than "Team 1 Wins!" by three letters and more.
    EXPECT_GT(unnamed.result, 0);
    // A margin of 100 pixels, so that a small difference in drawing does not pass for the shorter
    // text.
    EXPECT_LT(named.result + 100, unnamed.result);
}

// Under C.UTF-8 and with no locale at all the room reads as it always has,
// pixel for pixel; asked for Polish it reads "Drużyna 1" and "Wygrywa drużyna
// 1!", both wider than their English.
TEST_F(GameEndToEnd, TheRoomSpeaksTheLanguageAskedForAndEnglishAsBefore) {
    const QString board = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");
    struct Room {
        QImage nameLine;
        QImage result;
    };
    const QRect score = m_layout.Score(0);
    const QRect nameLine(score.left(), score.top(), score.width(), score.height() / 3);
    const auto play = [&](const QStringList& arguments, const QString& lang,
                          const char* shot) -> Room {
        QProcessEnvironment environment = GameEnvironment();
        // Each of these can choose the language of a program. All are cleared so that the settings
        // of whoever runs the tests have no say, and only lang and the arguments differ between
        // the runs.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        // An empty lang leaves LANG unset altogether, which is the run with no locale.
        if (!lang.isEmpty())
            environment.insert(QStringLiteral("LANG"), lang);
        m_game = std::make_unique<QProcess>();
        m_game->setProcessEnvironment(environment);
        m_game->setWorkingDirectory(m_start.path());
        m_game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_game->start(QStringLiteral(QUIZMORA_BINARY), arguments + QStringList{board});
        EXPECT_TRUE(m_game->waitForStarted(10000));
        EXPECT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
        OpenCell(0);
        EXPECT_TRUE(s_session->Key(QStringLiteral("1")));
        CloseClueBackToBoard();
        SaveScreenshot((std::string(shot) + "-board.png").c_str());
        Room room{m_lastScreen.copy(nameLine), {}};
        EXPECT_TRUE(s_session->Key(QStringLiteral("x")));
        EXPECT_TRUE(WaitFor([this](const QImage& image) { return IsResult(image); }, 10000));
        SaveScreenshot((std::string(shot) + "-result.png").c_str());
        room.result = m_lastScreen.copy(ResultBand());
        EXPECT_TRUE(s_session->Key(QStringLiteral("Return")));
        EXPECT_EQ(WaitForExit(), 0);
        return room;
    };
    const Room c = play({}, QStringLiteral("C.UTF-8"), "language-c");
    const Room none = play({}, QString(), "language-none");
    // Compared as whole pictures, so a shift of one pixel fails too. This works because both runs
    // play the same clue and give the same award.
    EXPECT_EQ(none.nameLine, c.nameLine);
    EXPECT_EQ(none.result, c.result);
    const Room polish = play({QStringLiteral("--language"), QStringLiteral("pl")},
                             QStringLiteral("C.UTF-8"), "language-pl");
    // The pictures were cut out of the screen and start at (0, 0), so the areas to measure take
    // only the size of the original ones, not their place.
    const QRect all(QPoint(0, 0), nameLine.size());
    EXPECT_GT(YellowWidth(polish.nameLine, all), YellowWidth(c.nameLine, all) + 20);
    const QRect band(QPoint(0, 0), ResultBand().size());
    EXPECT_GT(YellowWidth(polish.result, band), YellowWidth(c.result, band) + 200);
}

TEST_F(GameEndToEnd, CtrlZAfterAPenaltyBringsTheScoreBack) {
    StartGame({QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm")});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    const QImage before = ScoreBox(m_lastScreen, 0);
    OpenCell(0);
    ASSERT_TRUE(s_session->Key(QStringLiteral("q")));
    CloseClueBackToBoard();
    // Both are required before the undo: if the penalty had changed nothing, a score equal to the
    // old one would prove nothing.
    ASSERT_TRUE(CellPlayed(m_lastScreen, 0));
    ASSERT_NE(ScoreBox(m_lastScreen, 0), before) << "no penalty for team 1";
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+z")));
    // All three must hold in the same screenshot, so a board that has its score back but still
    // shows the cell as played is waited out, not accepted.
    EXPECT_TRUE(WaitFor(
        [&](const QImage& image) {
            return IsBoard(image) && ScoreBox(image, 0) == before && CellShowsValue(image, 0);
        },
        5000))
        << "the score and the cell did not come back";
    // Done again, the penalty and the played cell are back.
    ASSERT_TRUE(s_session->Key(QStringLiteral("ctrl+shift+z")));
    EXPECT_TRUE(WaitFor(
        [&](const QImage& image) {
            return IsBoard(image) && ScoreBox(image, 0) != before && CellPlayed(image, 0);
        },
        5000));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(GameEndToEnd, AKilledGameResumesAsOfItsLastClosedClue) {
    const QString board = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");
    StartGame({board});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    OpenCell(5);
    ASSERT_TRUE(s_session->Key(QStringLiteral("2")));
    CloseClueBackToBoard();
    OpenCell(0);
    ASSERT_TRUE(s_session->Key(QStringLiteral("q")));
    CloseClueBackToBoard();
    // The state to come back to: cells 5 and 0 closed, an award to team 2 and a penalty for team
    // 1.
    const QImage closed = m_lastScreen;
    // Killed in the middle of a clue, with an award made on it.
    OpenCell(10);
    ASSERT_TRUE(s_session->Key(QStringLiteral("3")));
    ::kill(static_cast<pid_t>(m_game->processId()), SIGKILL);
    ASSERT_TRUE(m_game->waitForFinished(10000));
    // One file for the night, although two clues were closed: the second was kept in place of the
    // first, not beside it.
    EXPECT_EQ(QDir(StateFolder() + QStringLiteral("/quizmora"))
                  .entryList({QStringLiteral("night-*")}, QDir::Files)
                  .size(),
              1);
    // A killed game cannot let go of its inhibit; the desktop drops it with
    // the connection. The next run starts with a bus of its own.
    StartSessionBus(QStringLiteral("screensaver"));

    StartGame({QStringLiteral("--resume"), board});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    SaveScreenshot("resumed-board.png");
    // All four boxes are compared. Team 3's is the telling one: its award was made on the clue
    // that was still open, and must not come back.
    for (int team = 0; team < 4; ++team)
        EXPECT_EQ(ScoreBox(m_lastScreen, team), ScoreBox(closed, team)) << "team " << team + 1;
    EXPECT_TRUE(CellPlayed(m_lastScreen, 5));
    EXPECT_TRUE(CellPlayed(m_lastScreen, 0));
    EXPECT_TRUE(CellShowsValue(m_lastScreen, 10)) << "the clue killed mid-play is not played";
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

// The night is written a few milliseconds after the board is drawn, on a
// thread of its own: a game killed the moment the board is back still
// resumes with that clue played.
TEST_F(GameEndToEnd, AGameKilledAsTheBoardComesBackResumesWithThatClue) {
    const QString board = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");
    StartGame({board});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    OpenCell(5);
    ASSERT_TRUE(s_session->Key(QStringLiteral("2")));
    // Closed by hand rather than with CloseClueBackToBoard, which waits for two equal looks; the
    // kill would then come too late to test this.
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    // The board can show for a frame before the played cell is drawn on it:
    // the kill comes the moment the room sees the cell played.
    const bool bRedrawn = WaitFor(
        [this](const QImage& image) { return IsBoard(image) && CellPlayed(image, 5); }, 15000);
    ::kill(static_cast<pid_t>(m_game->processId()), SIGKILL);
    const QImage killed = m_lastScreen;
    ASSERT_TRUE(m_game->waitForFinished(10000));
    // Placed before the ASSERT below on purpose. If that one ends the test, TearDown finds a fresh
    // log and does not add a failure about the inhibit the killed game could not release.
    StartSessionBus(QStringLiteral("screensaver"));
    ASSERT_TRUE(bRedrawn) << "the board was not redrawn after the clue";

    StartGame({QStringLiteral("--resume"), board});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    // Given a frame to draw its cells in, the resumed board has the clue played.
    EXPECT_TRUE(WaitFor([this](const QImage& image) { return CellPlayed(image, 5); }, 3000))
        << "the clue closed before the kill was lost";
    for (int team = 0; team < 4; ++team)
        EXPECT_EQ(ScoreBox(m_lastScreen, team), ScoreBox(killed, team)) << "team " << team + 1;
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

// A pipe where the night is kept is never opened: the game says so in the
// room when the first clue closes, once, and plays on.
TEST_F(GameEndToEnd, APipeWhereTheNightIsKeptIsToldInTheRoomAndTheGamePlaysOn) {
    const QString board = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");
    // A first game keeps a night, which names the place.
    StartGame({board});
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    OpenCell(0);
    CloseClueBackToBoard();
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    ASSERT_EQ(WaitForExit(), 0);
    const QDir kept(StateFolder() + QStringLiteral("/quizmora"));
    // The name is looked up, not assumed; only the folder and the beginning of the name are taken
    // as known. The pipe is then made at exactly the path the next game will use.
    const QStringList nights = kept.entryList({QStringLiteral("night-*")}, QDir::Files);
    ASSERT_EQ(nights.size(), 1);
    const QByteArray pipe = QFile::encodeName(kept.filePath(nights[0]));
    ASSERT_TRUE(QFile::remove(kept.filePath(nights[0])));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    StartSessionBus(QStringLiteral("screensaver"));

    StartGame({board});
    // The kept night cannot be read: a new game starts, as the box says.
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("^Quizmora$")));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
    OpenCell(1);
    // Not CloseClueBackToBoard, because the message comes up first and the board is waited for
    // only once it has been closed.
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    ASSERT_TRUE(s_session->FocusWindowNamed(QStringLiteral("the game is not kept")))
        << "the room was not told";
    // No reader waits at the pipe: the game never opened it.
    const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
    // The same test as for a board that is a pipe: the open fails as long as nobody reads. If it
    // did succeed, the descriptor is closed again below.
    EXPECT_EQ(writer, -1);
    if (writer >= 0)
        ::close(writer);
    ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000))
        << "Enter did not close the message";
    // A second clue is closed so that keeping the night fails once more; this time the room must
    // hear nothing of it.
    OpenCell(2);
    CloseClueBackToBoard();
    QThread::msleep(300);
    EXPECT_FALSE(s_session->HasVisibleWindowNamed(QStringLiteral("the game is not kept")))
        << "told twice";
    EXPECT_TRUE(CellPlayed(m_lastScreen, 1));
    EXPECT_TRUE(CellPlayed(m_lastScreen, 2));
    struct stat status {};
    // lstat looks at the entry itself and follows no link. A save that wrote a new file and
    // renamed it over the old name would have put a plain file here.
    ASSERT_EQ(::lstat(pipe.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe was replaced";
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

// The start folder stays empty here, so a sound that is heard cannot have come from it. TearDown
// then expects that folder to be empty as well.
class UnpackedPackage : public GameEndToEnd {
protected:
    bool StartFolderHoldsSounds() const override { return false; }
};

TEST_F(UnpackedPackage, PlaysOneClueWithTheInstalledSounds) {
    const QString root = Setting("QUIZMORA_UNPACKED_ROOT", "");
    if (root.isEmpty())
        GTEST_SKIP() << "set QUIZMORA_UNPACKED_ROOT to an unpacked package";
    StartGame({root + QStringLiteral("/usr/share/quizmora/questions/capitals.qzm")},
              root + QStringLiteral("/usr/bin/quizmora"));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000))
        << "the board did not come up";
    OpenCell(0);
    ASSERT_TRUE(s_session->Key(QStringLiteral("1")));
    ASSERT_TRUE(WaitFor([this](const QImage& image) { return ResponseShown(image); }, 15000));
    CloseClueBackToBoard();
    EXPECT_TRUE(CellPlayed(m_lastScreen, 0));
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
    // Read after the game has ended, when no more samples are added to the file.
    QFile audio(AudioFile());
    ASSERT_TRUE(audio.open(QIODevice::ReadOnly));
    const QByteArray samples = audio.readAll();
    // At least one byte must differ from zero. An empty file fails as well, because 0 is not less
    // than 0.
    EXPECT_LT(samples.count('\0'), samples.size()) << "no installed sound was heard";
}

// Started from a folder without sounds, as a file manager starts the game in
// the home folder: a board folder's own Sounds/ plays.
class StartedElsewhere : public GameEndToEnd {
protected:
    bool StartFolderHoldsSounds() const override { return false; }

    // Shows the board and listens from then on, for at most listenMs, then
    // ends the game: true when any sound came out.
    bool OpeningHeard(const QString& board, int listenMs) {
        StartGame({board});
        EXPECT_TRUE(WaitFor([this](const QImage& image) { return IsBoard(image); }, 15000));
        // Listens from the moment the board has been seen. What was played before that is not
        // counted, so the result depends on the tune still sounding then.
        CSoundListener sound(AudioFile());
        const bool bHeard =
            static_cast<bool>(Eventually([&sound] { return sound.Heard(); }, listenMs, 50));
        EXPECT_TRUE(s_session->Key(QStringLiteral("Escape")));
        EXPECT_EQ(WaitForExit(), 0);
        // Looks once more after the game has ended, for a sound written between the last poll and
        // the exit.
        return bHeard || sound.Heard();
    }
};

TEST_F(StartedElsewhere, SoundsBesideTheBoardPlay) {
    // The folder's name has a space in it, so a path that is split or escaped on its way to the
    // sounds would fail here.
    const QString folder = m_scratch.filePath(QStringLiteral("board folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm"),
                            folder + QStringLiteral("/capitals.qzm")));
    ASSERT_TRUE(QFile::link(QStringLiteral(QUIZMORA_SOURCE_DIR "/Sounds"),
                            folder + QStringLiteral("/Sounds")));
    EXPECT_TRUE(OpeningHeard(folder + QStringLiteral("/capitals.qzm"), 15000))
        << "the board folder's tune was not heard";
}

TEST_F(StartedElsewhere, WithSoundsNowhereTheGameIsSilent) {
    // The tune starts as the board shows: beside the board it is heard
    // within a second, so a longer silence says there is none.
    EXPECT_FALSE(OpeningHeard(QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm"), 4000))
        << "a sound came from somewhere";
}

// A 3840x2160 screen with QT_SCALE_FACTOR=2, as the README tells a host: the
// board is laid out as on a 1920x1080 screen, each of its pixels two by two.
class ScaledScreen : public GameEndToEnd {};

TEST_F(ScaledScreen, BoardIsLaidOutAsOnAScreenOfTheLogicalSize) {
    const int factor = Setting("E2E_SCALE", "0").toInt();
    // Unset gives 0 and so skips. A factor of 1 skips too, as the board would then be no different
    // from the unscaled one.
    if (factor < 2)
        GTEST_SKIP() << "set E2E_SCALE to a scale factor";
    const GameScreens logical{s_nWidth / factor, s_nHeight / factor};
    const auto shrunk = [&logical](const QImage& image) {
        // Takes single pixels without blending them. Smooth scaling would mix neighbouring
        // colours, and the colour counts below would miss the mixed ones.
        return image.scaled(logical.width, logical.height, Qt::IgnoreAspectRatio,
                            Qt::FastTransformation);
    };
    StartGame({QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm")});
    ASSERT_TRUE(WaitFor(
        [&](const QImage& image) {
            // Both are needed: the full picture must cover the real screen, and shrunk it must
            // look like a board of the logical size. A board drawn small in one corner fails the
            // first.
            return CoversTheScreen(image) && logical.IsBoard(shrunk(image));
        },
        20000))
        << "no board laid out for " << logical.width << "x" << logical.height;
    SaveScreenshot("scaled-board.png");
    const QImage board = shrunk(m_lastScreen);
    for (int cell = 0; cell < 16; ++cell) {
        // Four pixels are left off on each side, so 142 x 142 = 20164 are looked at, and more than
        // half of them must be the cell's blue. The rest is room for the value.
        EXPECT_GT(
            CountColour(board, logical.Cell(cell).adjusted(4, 4, -4, -4), GameScreens::CELL_BLUE),
            142 * 142 / 2)
            << "cell " << cell << " is not where a 1920x1080 board has it";
    }
    for (int column = 0; column < 4; ++column) {
        EXPECT_GT(CountColour(board, logical.Header(column), GameScreens::YELLOW), 50) << column;
    }
    for (int team = 0; team < 4; ++team) {
        EXPECT_GT(CountColour(board, logical.Score(team), GameScreens::YELLOW), 50) << team;
    }
    // Where an unscaled board would show only the ground.
    const QRect last = logical.Cell(15);
    // Measured on the real picture, not the shrunk one. With a factor of 2 the cell is 300 pixels
    // wide; 20 are left off on each side, so more than half of 260 x 260 = 67600 must be blue.
    EXPECT_GT(CountColour(m_lastScreen,
                          QRect(factor * last.left() + 20, factor * last.top() + 20,
                                factor * 150 - 40, factor * 150 - 40),
                          GameScreens::CELL_BLUE),
              (factor * 150 - 40) * (factor * 150 - 40) / 2)
        << "the last cell is not at its logical place times the factor";
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

} // namespace
