// The hosts' programs speak the locale's language, or --language's, and
// under C, POSIX and English locales say exactly what they always said.
#include "TestVerdict.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include <string>
#include <sys/wait.h>

namespace {

// Keeps the output as raw bytes, so two runs are equal only if they agree to the byte, line ends
// and encoding included.
struct ToolRun {
    int status;
    QByteArray out;
    QByteArray err;

    // Includes stderr: a complaint about a locale there makes two runs differ even when their
    // stdout is the same.
    bool operator==(const ToolRun& other) const {
        return status == other.status && out == other.out && err == other.err;
    }
};

// Lets googletest print a run in readable form when a comparison fails. It has to stay in the
// namespace of ToolRun, or it would not be found.
std::ostream& operator<<(std::ostream& stream, const ToolRun& run) {
    return stream << "status " << run.status << "\n"
                  << run.out.toStdString() << "--- stderr\n"
                  << run.err.toStdString();
}

// The locale settings to run with; every other one is taken away.
using Locale = std::vector<std::pair<QString, QString>>;

// The generated locales are shared by all tests of the suite, since making them is slow work done
// by another program; the folder with the board is new for each test.
class ToolLanguages : public testing::Test {
protected:
    // The locales the runs name, generated into a folder of the test's own,
    // so that the C library finds them and says nothing on stderr.
    static void SetUpTestSuite() {
        s_pLocales = new QTemporaryDir;
        // These are the locales the tests expect to take effect. pt_BR is missing because it is
        // only asked for with --language, and nl_NL because the tests want English for it.
        for (const char* locale : {"de_DE", "en_GB", "pl_PL", "fr_FR"}) {
            // The output path contains a slash, so localedef writes a folder there and leaves the
            // system's locale archive alone. -c makes it write its output in spite of warnings.
            const std::string command = "localedef -i " + std::string(locale) + " -f UTF-8 -c " +
                                        s_pLocales->path().toStdString() + "/" + locale +
                                        ".UTF-8 >/dev/null 2>&1";
            // localedef warns of the sources' own quirks with status 1.
            const int status = std::system(command.c_str());
            // system() returns a wait status, hence WEXITSTATUS. Other codes, such as the shell's
            // 127 for a missing localedef, end the setup.
            ASSERT_TRUE(status == 0 || WEXITSTATUS(status) == 1) << command;
        }
    }

    static void TearDownTestSuite() {
        delete s_pLocales;
        s_pLocales = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QFile board(m_dir.filePath(QStringLiteral("board.qzm")));
        ASSERT_TRUE(board.open(QIODevice::WriteOnly));
        // Two notes (an empty clue, a trailing space) and one warning (a tab).
        board.write("Capitals\r\nInstruments\r\nRivers\r\nPlanets\r\n");
        for (int i = 0; i < 16; ++i) {
            const QByteArray clue =
                i == 0 ? QByteArray() : QByteArray(i == 1 ? "Tab\there" : "Clue");
            board.write(clue + "\r\nResponse" + (i == 2 ? " " : "") + "\r\n");
        }
    }

    // Runs a program to its end under the given locale. The inherited settings are removed first
    // and the given ones added after, so the developer's own language cannot leak in. The working
    // folder is m_dir, which lets calls name board.qzm without a path and keeps the temporary
    // folder out of the expected texts.
    ToolRun Start(const char* program, const QStringList& arguments, const Locale& locale) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LOCPATH"), s_pLocales->path());
        for (const auto& [name, value] : locale)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_dir.path());
        process.start(QString::fromUtf8(program), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QTemporaryDir m_dir;
    static QTemporaryDir* s_pLocales;
};

QTemporaryDir* ToolLanguages::s_pLocales = nullptr;

struct Call {
    const char* program;
    QStringList arguments;
};

// Help, a wrong argument and a real check, from each program.
std::vector<Call> Calls() {
    // A call added here must end by itself without a display, as Start removes the display
    // settings and waits a minute at most. It must also print the same bytes on every run, since
    // its outputs are compared with each other.
    return {
        {QUIZMORA_CHECK, {QStringLiteral("--help")}},
        {QUIZMORA_CHECK, {QStringLiteral("--bogus")}},
        {QUIZMORA_CHECK, {QStringLiteral("--screen")}},
        {QUIZMORA_CHECK, {QStringLiteral("board.qzm"), QStringLiteral("missing.qzm")}},
        {QUIZMORA_CHECK,
         {QStringLiteral("--board"), QStringLiteral("--wrap"), QStringLiteral("--screen=320x240"),
          QStringLiteral("board.qzm")}},
        {QUIZMORA_BOARD, {QStringLiteral("--help")}},
        {QUIZMORA_BOARD, {QStringLiteral("to-pdf"), QStringLiteral("board.qzm")}},
        {QUIZMORA_BOARD, {QStringLiteral("sheet"), QStringLiteral("board.qzm")}},
        {QUIZMORA_GAME, {QStringLiteral("--help")}},
        {QUIZMORA_GAME, {QStringLiteral("--buzzer-port=x")}},
    };
}

// The empty entry runs with none of the settings Start removes. In the fifth, LC_ALL has to win
// over a German LANG.
const Locale ENGLISH_LOCALES[] = {
    {},
    {{QStringLiteral("LANG"), QStringLiteral("C")}},
    {{QStringLiteral("LANG"), QStringLiteral("POSIX")}},
    {{QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8")}},
    {{QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")},
     {QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}},
    // A language the game lacks: English, without a word about it.
    {{QStringLiteral("LANG"), QStringLiteral("nl_NL.UTF-8")}},
};

// Takes the run under C.UTF-8 as the yardstick and compares the others with it: ten calls, each
// under six locales and once more with --language=en.
TEST_F(ToolLanguages, SayTodaysTextsUnderCAndEnglishLocales) {
    for (const Call& call : Calls()) {
        const ToolRun plain = Start(call.program, call.arguments,
                                    {{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}});
        for (const Locale& locale : ENGLISH_LOCALES)
            EXPECT_EQ(Start(call.program, call.arguments, locale), plain)
                << call.arguments.join(' ').toStdString();
        // The option goes in front, before a subcommand such as to-pdf, and has to beat the German
        // locale.
        QStringList english = call.arguments;
        english.prepend(QStringLiteral("--language=en"));
        EXPECT_EQ(
            Start(call.program, english, {{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}}),
            plain);
    }
}

// A language asked for but lacking leads to English, not back to the locale's German. That is why
// the first run uses a German locale and the one it is compared with does not.
TEST_F(ToolLanguages, TakeALanguageTheyLackForEnglishAndAnEmptyOneForAMistake) {
    const Locale german = {{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}};
    const Locale c = {{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
    for (const char* program : {QUIZMORA_CHECK, QUIZMORA_BOARD, QUIZMORA_GAME}) {
        EXPECT_EQ(
            Start(program,
                  {QStringLiteral("--language"), QStringLiteral("nl"), QStringLiteral("--help")},
                  german),
            Start(program, {QStringLiteral("--help")}, c))
            << program;
        const ToolRun empty = Start(program, {QStringLiteral("--language=")}, c);
        EXPECT_EQ(empty.status, 2) << empty;
        EXPECT_TRUE(empty.err.contains(": --language needs a language code such as de or pt_BR\n"))
            << empty;
    }
}

// The comparisons above hold even if a text changes for all locales at once; the literal texts
// here would catch that.
TEST_F(ToolLanguages, SayTodaysWordsInEnglish) {
    const Locale c = {{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
    const ToolRun check = Start(QUIZMORA_CHECK, {QStringLiteral("board.qzm")}, c);
    EXPECT_EQ(check.status, 1);
    EXPECT_TRUE(check.out.endsWith("board.qzm: 1 warning, 2 notes: does not play as written\n"))
        << check;
    EXPECT_TRUE(Start(QUIZMORA_CHECK, {QStringLiteral("--help")}, c)
                    .out.startsWith("usage: quizmora-check [--screen WxH]... [--board] [--wrap] "
                                    "[--language CODE] FILE...\n"));
    const ToolRun bad = Start(QUIZMORA_GAME, {QStringLiteral("--screen")}, c);
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.startsWith("quizmora: --screen needs a screen's name or number\nusage: "))
        << bad;
}

// One case: the locale to set, the arguments for the checker, and how its stdout must end.
struct Translated {
    Locale locale;
    QStringList arguments;
    const char* expected;
};

TEST_F(ToolLanguages, SpeakTheLocalesLanguageOrTheOneAskedFor) {
    // The cases differ in where the language comes from: LANG alone, LANGUAGE over an English
    // LANG, LC_MESSAGES over LANG, and --language under C.UTF-8. The board is the same, so the
    // counts are too; Polish uses "uwagi" for two and another form from five on.
    const Translated cases[] = {
        {{{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}},
         {QStringLiteral("board.qzm")},
         "board.qzm: 1 Warnung, 2 Hinweise: spielt nicht wie geschrieben\n"},
        {{{QStringLiteral("LANGUAGE"), QStringLiteral("pl")},
          {QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8")}},
         {QStringLiteral("board.qzm")},
         "board.qzm: 1 ostrzeżenie, 2 uwagi: nie gra tak, jak zapisano\n"},
        {{{QStringLiteral("LC_MESSAGES"), QStringLiteral("fr_FR.UTF-8")},
          {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}},
         {QStringLiteral("board.qzm")},
         "board.qzm: 1 avertissement, 2 remarques : ne se joue pas tel qu'écrit\n"},
        {{{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}},
         {QStringLiteral("--language"), QStringLiteral("pt_BR"), QStringLiteral("board.qzm")},
         "board.qzm: 1 aviso, 2 observações: não joga como está escrito\n"},
    };
    for (const Translated& translated : cases) {
        const ToolRun run = Start(QUIZMORA_CHECK, translated.arguments, translated.locale);
        // The language changes the words alone: the one warning gives status 1 in each of them.
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.endsWith(translated.expected)) << run;
        EXPECT_TRUE(run.err.isEmpty()) << run;
    }
    const ToolRun help = Start(QUIZMORA_GAME, {QStringLiteral("--help")},
                               {{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Aufruf: quizmora [--help]")) << help;
    EXPECT_TRUE(help.out.contains("diese Hilfe zeigen und beenden")) << help;
    EXPECT_TRUE(help.err.isEmpty()) << help;
    const ToolRun bad = Start(QUIZMORA_BOARD, {QStringLiteral("--bogus")},
                              {{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.startsWith("quizmora-board: unbekannte Option '--bogus'\nAufruf: ")) << bad;
}

} // namespace

// Does without a QCoreApplication: Start blocks in waitForFinished, which needs no event loop.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return TestVerdict::Of(RUN_ALL_TESTS());
}
