// The real quizmora-check on small fixture files: its exit status and the
// lines it prints.
#include "TestVerdict.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::string Board(const std::vector<std::pair<int, std::string>>& changes = {}, int lines = 36) {
    std::vector<std::string> text = {"Capitals", "Instruments", "Rivers", "Planets"};
    for (int i = 0; i < 16; ++i) {
        text.push_back("Clue " + std::to_string(i));
        text.push_back("Response " + std::to_string(i));
    }
    // Changes go in before the file is cut to its length, so a change on a line past the cut
    // leaves no trace.
    for (const auto& [line, bytes] : changes)
        text[static_cast<std::size_t>(line - 1)] = bytes;
    std::string file;
    for (int i = 0; i < lines; ++i)
        file += text[static_cast<std::size_t>(i)] + "\r\n";
    return file;
}

// What one run left behind. status is the exit code, or -1 when the process crashed; out holds the
// lines of stdout without their line ends and without empty lines, while err keeps stderr whole.
struct CheckRun {
    int status;
    QStringList out;
    QString err;
};

// Gives each test a folder for its fixtures and a separate empty home. googletest builds a new
// object per test, so nothing carries over from one test to the next.
class Checker : public testing::Test {
protected:
    // A fatal failure here skips the test's body, so no fixture is written to a folder that could
    // not be made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid() && m_home.isValid()); }

    // Compares the folder with m_written name by name and in order. QDir sorts without regard to
    // case and m_written.sort() with it, so fixture names keep to lower case. QDir::System is
    // needed for broken links: without it the link that points to itself would not be listed.
    void TearDown() override {
        // The checker writes nothing: no file beside the fixtures, none at home.
        EXPECT_EQ(
            QDir(m_dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            m_written);
        EXPECT_TRUE(
            QDir(m_home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // Writes a fixture, notes its name for TearDown and returns its full path, which is also how
    // the checker's lines begin when it is given that path. Use each name once in a test: a second
    // call overwrites the file but lists the name twice, and TearDown then fails.
    QString Fixture(const QByteArray& name, const std::string& bytes) {
        const QString path = m_dir.path() + QLatin1Char('/') + QFile::decodeName(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Written by size, so zero bytes in a binary fixture are kept. The file is closed when the
        // function returns, before a checker can be started on it.
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        m_written << QFile::decodeName(name);
        m_written.sort();
        return path;
    }

    // Runs the checker to its end and collects what it said. It works in the fixture folder with
    // HOME set to the empty one, so a file written to either place shows up in TearDown.
    CheckRun Check(const QStringList& arguments) {
        QProcess checker;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No display, and a platform asked for that would need one.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        checker.setProcessEnvironment(environment);
        checker.setWorkingDirectory(m_dir.path());
        checker.start(QStringLiteral(QUIZMORA_CHECK), arguments);
        // False after a minute, and also when the program could not be started at all.
        EXPECT_TRUE(checker.waitForFinished(60000));
        const QString out = QString::fromUtf8(checker.readAllStandardOutput());
        // A crash gives -1, which no expected status equals. Only empty lines are dropped: leading
        // spaces stay, and the board table's test relies on them.
        return {checker.exitStatus() == QProcess::NormalExit ? checker.exitCode() : -1,
                out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                QString::fromUtf8(checker.readAllStandardError())};
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_home;
    // Names, not paths, of what a test put into m_dir; a test that creates a file without Fixture
    // has to add it here itself.
    QStringList m_written;
};

// The whole output is compared, so an extra note on a sound board would fail here too.
TEST_F(Checker, ABoardThatPlaysAsWrittenExitsZero) {
    const QString board = Fixture("good.qzm", Board());
    const CheckRun run = Check({board});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringList{board + QStringLiteral(": plays as written")});
    EXPECT_TRUE(run.err.isEmpty()) << qPrintable(run.err);
}

TEST_F(Checker, ANightChecksEachRoundTheWagerCellsAndTheFinal) {
    const QString first = Fixture("first.qzm", Board());
    const QString second = Fixture("second round.qzm", Board({{7, ""}}));
    const QString night = Fixture("friday.qzn", "Quizmora night\n"
                                                "round first.qzm\n"
                                                "round second round.qzm x2\n"
                                                "wager 2 1 2\n"
                                                "wager 1 2 1\n"
                                                "final-category Ships\n"
                                                "final-clue " +
                                                    std::string(300, 'c') +
                                                    "\n"
                                                    "final-response Titanic\n");
    const CheckRun run = Check({night, QStringLiteral("--screen"), QStringLiteral("1920x1080")});
    // The night's own three warnings make the status 1. Its last line counts just those: the note
    // on the second round is counted in that round's summary. The other wager line, round 1,
    // category 2, row 1, points at a cell that has a clue and so yields nothing.
    EXPECT_EQ(run.status, 1);
    QStringList lines = run.out;
    // How much of the long clue the room sees is the fit's test.
    for (QString& line : lines)
        line = line.section(QStringLiteral(": the room sees only"), 0, 0);
    EXPECT_EQ(lines, (QStringList{
                         first + ": plays as written",
                         second + ":7: note: Capitals $200 clue is empty",
                         second + ": plays as written (1 note)",
                         night + ": warning: final-clue does not fit its box on a 1920x1080 "
                                 "screen",
                         night + ":4: warning: the wager clue at round 2, category 1, row 2 has "
                                 "no clue in second round.qzm: the room sees an empty clue after "
                                 "the wager",
                         night + ":7: warning: the final's text is longer than its room and is "
                                 "cut",
                         night + ": 3 warnings: does not play as written",
                     }))
        << qPrintable(run.out.join('\n'));
}

// Two broken nights in one run show that the first failure does not keep the second from being
// reported. The output is compared whole, so it also proves that first.qzm, though readable, gets
// no line of its own when its night cannot start.
TEST_F(Checker, ANightThatCannotStartSaysWhereAndWhyAndExitsTwo) {
    Fixture("first.qzm", Board());
    const QString missing = Fixture("missing.qzn", "Quizmora night\nround first.qzm\n"
                                                   "# the second round\nround gone.qzm x2\n");
    // One above the highest factor allowed, 10.
    const QString wrong = Fixture("wrong.qzn", "Quizmora night\nround first.qzm x11\n");
    const CheckRun run = Check({missing, wrong});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out,
              (QStringList{missing +
                               ":4: error: The question file \"gone.qzm\" cannot be read "
                               "(looked for at " +
                               m_dir.path() + "/gone.qzm).",
                           missing + ": 1 error: not checked",
                           wrong + ":2: error: A round's values can be multiplied by 1 to 10, not "
                                   "by 11.",
                           wrong + ": 1 error: not checked"}))
        << qPrintable(run.out.join('\n'));
}

TEST_F(Checker, ControlBytesAndCharactersNoFontDrawsAreWarnings) {
    const QString board = Fixture(
        "odd.qzm", Board({{5, "Tab\there"}, {7, "A snowman \xE2\x98\x83 and \xF4\x8F\xBF\xBD"}}));
    const CheckRun run = Check({board});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.contains(
        board + QStringLiteral(":5: warning: Capitals $100 clue has 1 control byte (first at byte "
                               "4: tab): the room sees a box or nothing in its place")))
        << qPrintable(run.out.join('\n'));
    EXPECT_TRUE(run.out.contains(
        board + QStringLiteral(":7: warning: Capitals $200 clue has characters the game's fonts "
                               "cannot draw: \"\U0010FFFD\" (U+10FFFD); the room sees a box in "
                               "their place")))
        << qPrintable(run.out.join('\n'));
}

// A script no installed font knows is drawn as boxes of the toolkit's own,
// which are no font's glyph 0: they count as missing all the same.
TEST_F(Checker, AScriptNoFontKnowsIsAWarning) {
    // Asks fontconfig for fonts that hold U+0928, the first of the two letters in the fixture; the
    // charset is given in hex.
    QProcess fonts;
    fonts.start(QStringLiteral("fc-list"),
                {QStringLiteral(":charset=928"), QStringLiteral("family")});
    ASSERT_TRUE(fonts.waitForFinished(60000)) << "fc-list (fontconfig) is needed";
    // The warning can only be provoked where no such font is installed, so any answer skips the
    // test. A missing fc-list fails it instead, by the assertion above.
    if (!fonts.readAllStandardOutput().trimmed().isEmpty())
        GTEST_SKIP() << "a font for Devanagari is installed";
    const QString board = Fixture("devanagari.qzm", Board({{7, "\xE0\xA4\xA8\xE0\xA4\xAE"}}));
    const CheckRun run = Check({board});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.contains(
        board + QStringLiteral(":7: warning: Capitals $200 clue has characters the game's fonts "
                               "cannot draw: \"\u0928\" (U+0928), \"\u092E\" (U+092E); the room "
                               "sees a box in their place")))
        << qPrintable(run.out.join('\n'));
}

TEST_F(Checker, WarningsNameTheFileAndLineAndExitOne) {
    const QString board = Fixture("short.qzm", Board({{6, std::string(260, 'r')}, {3, ""}}, 34));
    const CheckRun run = Check({board});
    EXPECT_EQ(run.status, 1);
    // The long response is also too wide for the screen; that is another test's.
    QStringList lines = run.out;
    // Removing the width line from the list leaves the checker's own count as it was: the summary
    // below says 3 warnings, two of them listed here and the third the one taken out.
    lines.removeIf([](const QString& line) { return line.contains(QStringLiteral(" px wide")); });
    EXPECT_EQ(lines, (QStringList{
                         board + ":3: note: category 3 has no name",
                         board + ":6: warning: Capitals $100 response is 260 bytes, over the "
                                 "limit of 255: the game shows only the first 255",
                         board + ":34: warning: the file ends here, after 34 line ends of 36: "
                                 "Planets $400 comes up empty",
                         board + ": 3 warnings, 1 note: does not play as written",
                     }))
        << qPrintable(run.out.join('\n'));
}

TEST_F(Checker, FitIsCheckedOnEveryScreenGiven) {
    // Wider than 1024 pixels in the clue font, narrower than 1920.
    const std::string wide = "Wider than a small screen, not a big one";
    const std::string wider(60, 'W');
    const QString board = Fixture("fit.qzm", Board({{5, wide}, {7, wider}}));
    const CheckRun run = Check({QStringLiteral("--screen"), QStringLiteral("1024x768"),
                                QStringLiteral("--screen=1920x1080"), board});
    EXPECT_EQ(run.status, 1);
    const QStringList line5 = run.out.filter(board + ":5: warning:");
    ASSERT_EQ(line5.size(), 1) << qPrintable(run.out.join('\n'));
    EXPECT_TRUE(line5[0].contains(QStringLiteral("Capitals $100 clue is ")));
    EXPECT_TRUE(line5[0].contains(QStringLiteral("its box 1024 px on a 1024x768 screen: the room "
                                                 "sees only \"Wider than a")));
    const QStringList line7 = run.out.filter(board + ":7: warning:");
    // The warnings follow the order in which the screens were given, so index 1 is the 1920x1080
    // one. The assertion has to stop the test on a shorter list, or the index would run past its
    // end.
    ASSERT_EQ(line7.size(), 2);
    EXPECT_TRUE(line7[1].contains(QStringLiteral("its box 1920 px on a 1920x1080 screen")));

    // The default screen is 1024x768 alone.
    const CheckRun byDefault = Check({board});
    // One for each of the two clues: a second default screen would add at least one more for the
    // sixty Ws.
    EXPECT_EQ(byDefault.out.filter(QStringLiteral("px wide")).size(), 2);
}

TEST_F(Checker, WithWrapTextsAreJudgedOnMoreLinesInSmallerType) {
    const std::string wide = "Wider than a small screen, not a big one";
    const std::string endless(255, 'W');
    const QString board =
        Fixture("wrap.qzm", Board({{2, "Instruments of the orchestra"}, {5, wide}, {7, endless}}));
    const CheckRun run =
        Check({QStringLiteral("--wrap"), QStringLiteral("--screen=1024x600"), board});
    EXPECT_EQ(run.status, 1);
    // Filtered by line number without the word "warning", so a note on this line would fail the
    // test as well.
    EXPECT_TRUE(run.out.filter(board + ":5:").isEmpty()) << qPrintable(run.out.join('\n'));
    const QStringList line7 = run.out.filter(board + ":7: warning:");
    ASSERT_EQ(line7.size(), 1) << qPrintable(run.out.join('\n'));
    EXPECT_TRUE(line7[0].contains(QStringLiteral(
        "Capitals $200 clue does not fit its half of a 1024x600 screen even on more lines in "
        "smaller type: the room sees only \"WWW")))
        << qPrintable(line7[0]);
    // A category goes onto two lines of its header.
    EXPECT_TRUE(run.out.filter(board + ":2:").isEmpty()) << qPrintable(run.out.join('\n'));
}

// A category name is judged as the room's header shows it: on one line, or
// with --wrap on two in smaller type, and cut off at its end even so when it
// is longer still.
TEST_F(Checker, CategoriesAreJudgedAsTheirHeadersShowThem) {
    // Of the two names, this one is too wide for one line but fits on two, while the next is too
    // long even for that. Running the same board without and with --wrap tells the two cases
    // apart.
    const std::string orchestra = "Instruments of the orchestra";
    const std::string oceans =
        "Rivers lakes and seas of every land and the great oceans that lie between them";
    const QString board = Fixture("headers.qzm", Board({{2, orchestra}, {3, oceans}}));
    const CheckRun oneLine = Check({board});
    EXPECT_EQ(oneLine.status, 1);
    EXPECT_EQ(oneLine.out.filter(board + ":2: warning: category 2 is ").size(), 1)
        << qPrintable(oneLine.out.join('\n'));
    EXPECT_EQ(oneLine.out.filter(board + ":3: warning: category 3 is ").size(), 1);

    const CheckRun wrapped = Check({QStringLiteral("--wrap"), board});
    EXPECT_EQ(wrapped.status, 1);
    EXPECT_TRUE(wrapped.out.filter(board + ":2:").isEmpty()) << qPrintable(wrapped.out.join('\n'));
    const QStringList line3 = wrapped.out.filter(board + ":3: warning:");
    ASSERT_EQ(line3.size(), 1) << qPrintable(wrapped.out.join('\n'));
    EXPECT_TRUE(line3[0].contains(
        QStringLiteral("category 3 does not fit its header on a 1024x768 screen even on 2 lines "
                       "in smaller type: the room sees only \"Rivers lakes")))
        << qPrintable(line3[0]);
    // What the room sees is the start of the name, never all of it.
    EXPECT_FALSE(line3[0].contains(QStringLiteral("between them\"")));
}

// Category names are measured against their own header, 204 px wide on the default screen, and not
// against the 1024 px a clue has there.
TEST_F(Checker, ANarrowHeaderIsFoundToo) {
    const QString board = Fixture("header.qzm", Board({{2, "Instruments of the orchestra"}}));
    const CheckRun run = Check({board});
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.out.filter(board + ":2: warning: category 2 is ").size(), 1);
    EXPECT_TRUE(run.out.filter(board + ":2:")[0].contains(QStringLiteral("its box 204 px")));
}

// A sound board stands first in the arguments: it is still checked and reported, yet the files
// that cannot be opened decide the exit status.
TEST_F(Checker, UnreadableFilesExitTwoWithAClearMessage) {
    const QString good = Fixture("good.qzm", Board());
    const QString missing = m_dir.path() + QStringLiteral("/missing.qzm");
    const CheckRun run = Check({good, missing, m_dir.path()});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.contains(good + QStringLiteral(": plays as written")));
    EXPECT_TRUE(run.out.contains(missing + QStringLiteral(": error: cannot open: no such file")));
    EXPECT_TRUE(run.out.contains(m_dir.path() + QStringLiteral(": error: cannot open: it is a "
                                                               "folder, not a question file")));
}

TEST_F(Checker, OtherOpenFailuresAreNamedInTheSystemsWords) {
    const QString loop = m_dir.path() + QStringLiteral("/loop.qzm");
    // A link that points to itself can be created but not opened: following it ends in ELOOP.
    ASSERT_TRUE(QFile::link(loop, loop));
    // Made without Fixture, so it is entered by hand; otherwise TearDown would take it for
    // something the checker wrote.
    m_written << QStringLiteral("loop.qzm");
    const CheckRun run = Check({loop});
    EXPECT_EQ(run.status, 2);
    // The expected words come from strerror in this process. The checker inherits the same locale
    // settings, so both name the error in the same language.
    EXPECT_EQ(run.out.value(0), loop + QStringLiteral(": error: cannot open: ") +
                                    QString::fromLocal8Bit(std::strerror(ELOOP)));
}

// Covers a file that opens but cannot be read, which the checker words as "cannot read" instead of
// "cannot open". The path is resolved by the process that opens it, so the checker meets its own
// memory here, not the test's.
TEST_F(Checker, AReadErrorIsNamedInTheSystemsWordsAndNothingIsChecked) {
    // Its first bytes are not mapped: every read of them fails.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    const CheckRun run = Check({unreadable});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out,
              (QStringList{unreadable + QStringLiteral(": error: cannot read: Input/output error"),
                           unreadable + QStringLiteral(": 1 error: not checked")}));
}

TEST_F(Checker, AFileNobodyMayReadIsNamedSo) {
    const QString locked = Fixture("locked.qzm", Board());
    // An empty set of permissions is mode 000, which stops the owner too. TearDown can still list
    // the file, as that takes rights on the folder alone.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    QStringList arguments = {locked};
    QString program = QStringLiteral(QUIZMORA_CHECK);
    // Root reads every file, so the check runs as nobody then.
    if (::geteuid() == 0) {
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            GTEST_SKIP() << "setpriv (util-linux) is not installed, and root reads every file";
        // QTemporaryDir makes its folder for the owner only. With these rights, full for the owner
        // and read and enter for group and others, user 65534 gets as far as the file, so the
        // refusal comes from the file itself.
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));
        // This must come before program is reassigned: the checker's path has to stand after
        // setpriv's options as the command to run.
        arguments =
            QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + arguments;
        program = QStringLiteral("setpriv");
    }
    // Started directly because the program may be setpriv, which Check cannot run. setpriv
    // replaces itself with the checker, so the exit code and output below are the checker's own.
    QProcess checker;
    checker.start(program, arguments);
    ASSERT_TRUE(checker.waitForFinished(60000));
    EXPECT_EQ(checker.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(checker.readAllStandardOutput()),
              locked + QStringLiteral(": error: cannot open: permission denied\n") + locked +
                  QStringLiteral(": 1 error: not checked\n"));
}

// Two kinds of name: one with spaces and a letter outside ASCII, which is printed as it is, and
// one that is not valid UTF-8.
TEST_F(Checker, OddFileNamesAreReadAndShownSafely) {
    const QString spaced = Fixture("with spaces ö.qzm", Board());
    const CheckRun run = Check({spaced});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringList{spaced + QStringLiteral(": plays as written")});

    // A name that is no UTF-8 is printed with the stray byte spelled out.
    {
        // Written with the standard library because a QString cannot hold the lone byte E9 and
        // give it back unchanged.
        const std::string raw = QFile::encodeName(m_dir.path()).toStdString() + "/caf\xE9.qzm";
        std::ofstream file(raw, std::ios::binary);
        file << Board();
    }
    // The list is read back from the folder, so the odd name appears as QDir itself decodes it and
    // TearDown can compare the two. Whatever the run below might add would still be noticed.
    m_written = QDir(m_dir.path()).entryList(QDir::Files);
    QProcess checker;
    checker.setWorkingDirectory(m_dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    checker.setProcessEnvironment(environment);
    // Through a shell, so the argument keeps its raw byte; the program's
    // path comes in as $0, never as part of the script.
    checker.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$(printf 'caf\\351.qzm')\""),
                   QStringLiteral(QUIZMORA_CHECK)});
    ASSERT_TRUE(checker.waitForFinished(60000));
    EXPECT_EQ(checker.exitCode(), 0);
    // Octal 351 in the script is hex E9. The output is compared as raw bytes, so the byte must
    // arrive as the four plain characters \xE9.
    EXPECT_EQ(checker.readAllStandardOutput(), QByteArray("caf\\xE9.qzm: plays as written\n"));
}

TEST_F(Checker, TerminalControlsInAFileArePrintedAsEscapes) {
    const QString board = Fixture("escape.qzm", Board({{1, "\x1B[2J\x1B]0;owned\x07"}}));
    const CheckRun run = Check({QStringLiteral("--board"), board});
    EXPECT_FALSE(run.out.join('\n').contains(QChar(0x1B)));
    // An entry must match as a whole line. This also covers the closing byte 07, which the search
    // for the escape character above does not.
    EXPECT_TRUE(run.out.contains(QStringLiteral("  [1] \\x1B[2J\\x1B]0;owned\\x07")))
        << qPrintable(run.out.join('\n'));
}

TEST_F(Checker, BinaryAndHugeFilesGetAClearWarning) {
    // The literal is split because E is a hex digit: in one piece, \x7F would swallow it. The size
    // 7 counts the byte 7F, the three letters and the three bytes after them.
    std::string binary("\x7F"
                       "ELF\x02\x01\x01",
                       7);
    // Adds up to the 304 in the message: 7F, 02, 01 and 01 make 4, then come 200 zero bytes and
    // 100 bytes of 01. The line feed between them is not counted.
    binary += std::string(200, '\0') + "\n" + std::string(100, '\x01');
    const QString elf = Fixture("program.qzm", binary);
    CheckRun run = Check({elf});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.contains(elf + QStringLiteral(": warning: this looks like a binary file, "
                                                      "not a question file (304 control bytes "
                                                      "in its first lines)")))
        << qPrintable(run.out.join('\n'));

    const QString huge = Fixture("huge.qzm", std::string(70u << 20, 'a'));
    run = Check({huge});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.contains(huge + QStringLiteral(":1: warning: the file runs on for more "
                                                       "than 64 MiB before its line 36; this is "
                                                       "no question file, and the check stops "
                                                       "here")))
        << qPrintable(run.out.join('\n'));
}

TEST_F(Checker, TheBoardTableShowsEveryCell) {
    const QString board = Fixture("good.qzm", Board());
    const CheckRun run = Check({QStringLiteral("--board"), board});
    EXPECT_EQ(run.status, 0);
    const int top = static_cast<int>(run.out.indexOf(board + ": the board as the game shows it"));
    // indexOf gives -1 when the heading is missing; going on would compare the first three lines
    // of the output and fail with a misleading message.
    ASSERT_GE(top, 0);
    EXPECT_EQ(run.out.mid(top + 1, 3),
              (QStringList{"  [1] Capitals", "      $100  clue:     Clue 0",
                           "            response: Response 0"}));
    EXPECT_TRUE(run.out.contains(QStringLiteral("  [4] Planets")));
    // Category 4, row 4 is cell 3 * 4 + 3 = 15, the last of the board, so the table runs to its
    // end.
    EXPECT_TRUE(run.out.contains(QStringLiteral("      $400  clue:     Clue 15")));
}

TEST_F(Checker, BadArgumentsExitTwoWithAUsageLine) {
    // In turn: no file, an option without its value, a value that is no size, a width of zero and
    // an unknown option.
    const std::vector<QStringList> cases = {
        {},
        {QStringLiteral("--screen")},
        {QStringLiteral("--screen"), QStringLiteral("big"), QStringLiteral("a.qzm")},
        {QStringLiteral("--screen=0x768"), QStringLiteral("a.qzm")},
        {QStringLiteral("--colour"), QStringLiteral("a.qzm")},
    };
    for (const QStringList& arguments : cases) {
        const CheckRun run = Check(arguments);
        EXPECT_EQ(run.status, 2) << qPrintable(arguments.join(' '));
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage: quizmora-check")))
            << qPrintable(run.err);
        // a.qzm does not exist, and a file that cannot be opened is reported on stdout. Empty
        // output therefore shows that the arguments are refused before a file is tried.
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Help that was asked for goes to stdout with status 0, while the same usage line after a
    // mistake goes to stderr.
    const CheckRun help = Check({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.value(0).startsWith(QStringLiteral("usage: quizmora-check")));
}

} // namespace

int main(int argc, char** argv) {
    // Stands before the tests and outlives them, so the Qt classes they use have an application
    // object throughout.
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return TestVerdict::Of(RUN_ALL_TESTS());
}
