/*
 * Feeds hand-built argument arrays to the command lines of the game, checker, editor and board
 * tool, and compares the results with expected ones. The table-driven parsing tests put the
 * program's name before a row's arguments, call Parse and name the row in any failure message.
 * ParseFor brings three of the programs to one Parsed shape, so that a single table can hold their
 * cases side by side. Further tests drive CCommandLineParser itself: the usage and help it builds
 * from declared options, and the text and exit status of Answer. The tests share no state, and
 * every parser result is built afresh from its own argv.
 */
#include "CommandLine.h"
#include "BoardCommandLine.h"
#include "CheckerCommandLine.h"
#include "CommandLineParser.h"
#include "EditorCommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Action = CCommandLineParser::Action;

// What one program made of one command line, in the same terms for all three.
struct Parsed {
    Action action;
    // Holds at most one entry for the game and the editor, whose own results keep an optional
    // file; the checker's list is taken over whole.
    std::vector<std::string> files;
    std::string problem;
};

enum class Program { Game, Checker, Editor };

// Builds argv the way main receives it: the name first, a null pointer last. One argument "a.qzm"
// gives three entries and an argc of 2. The arguments are borrowed pointers, so they must live
// until the call returns.
Parsed ParseFor(Program program, const std::vector<const char*>& arguments) {
    std::vector<const char*> argv = {"program"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back(nullptr);
    // The closing null is in the vector but must not be counted, or the parser would be told that
    // it is an argument.
    const int argc = static_cast<int>(argv.size()) - 1;
    switch (program) {
    case Program::Game: {
        const CommandLine line = CommandLine::Parse(argc, argv.data());
        std::vector<std::string> files;
        // An absent file becomes an empty list, so that "no file" and "one file" compare with the
        // same kind of expected value as the checker's many.
        if (line.questionFile)
            files.push_back(*line.questionFile);
        return {line.action, files, line.problem};
    }
    case Program::Checker: {
        const CheckerCommandLine line = CheckerCommandLine::Parse(argc, argv.data());
        return {line.action, line.files, line.problem};
    }
    case Program::Editor: {
        const EditorCommandLine line = EditorCommandLine::Parse(argc, argv.data());
        std::vector<std::string> files;
        if (line.file)
            files.push_back(*line.file);
        return {line.action, files, line.problem};
    }
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enum; it ends the function with an empty Parsed.
    return {};
}

// Gives the name that starts a row's failure message. It has no influence on parsing, as ParseFor
// passes "program" for all three.
const char* NameOf(Program program) {
    switch (program) {
    case Program::Game:
        return "quizmora";
    case Program::Checker:
        return "quizmora-check";
    case Program::Editor:
        // The editor leaves the switch for the return at the end, which gives the function a value
        // on every path.
        break;
    }
    return "quizmora-editor";
}

struct ArgumentCase {
    Program program;
    std::vector<const char*> arguments;
    Action action;
    // Compared only when the action is Run, so the rows for help, version and bad usage leave it
    // empty.
    std::vector<std::string> files;
    // A part of the problem, for BadUsage.
    const char* problem = "";
};

// The rows fix the order of decisions as well as the results. Arguments are judged from left to
// right: "--version --bogus" shows the version, while "--bogus --version" is bad usage, and a
// second game file is refused even with "--help" after it. A "--" makes the rest file names, so
// "-- --help" opens a file called "--help", and the checker's "-- --" yields one file called "--".
// A lone "-" counts as a file.
TEST(CommandLine, ArgumentsDecideWhatEachProgramDoes) {
    const ArgumentCase cases[] = {
        // The game: no file or one.
        {Program::Game, {}, Action::Run, {}},
        {Program::Game, {"board.qzm"}, Action::Run, {"board.qzm"}},
        {Program::Game, {"/tmp/with space/ö.qzm"}, Action::Run, {"/tmp/with space/ö.qzm"}},
        {Program::Game, {"-"}, Action::Run, {"-"}},
        {Program::Game, {"--", "-odd-name.qzm"}, Action::Run, {"-odd-name.qzm"}},
        {Program::Game, {"--", "--help"}, Action::Run, {"--help"}},
        {Program::Game, {"a.qzm", "b.qzm"}, Action::BadUsage, {}, "only one question file"},
        {Program::Game, {"--", "a.qzm", "b.qzm"}, Action::BadUsage, {}, "only one"},
        {Program::Game, {"a.qzm", "b.qzm", "--help"}, Action::BadUsage, {}, "only one"},
        {Program::Game, {"--fullscreen"}, Action::BadUsage, {}, "unknown option '--fullscreen'"},
        {Program::Game, {"-platform", "xcb"}, Action::BadUsage, {}, "unknown option '-platform'"},
        {Program::Game, {"board.qzm", "--bogus"}, Action::BadUsage, {}, "'--bogus'"},
        {Program::Game, {"--board"}, Action::BadUsage, {}, "unknown option '--board'"},
        {Program::Game, {"--screen", "HDMI-1", "a.qzm"}, Action::Run, {"a.qzm"}},
        {Program::Game, {"--screen=2", "--host-view"}, Action::Run, {}},
        {Program::Game, {"--list-screens"}, Action::Run, {}},
        {Program::Game, {"--screen"}, Action::BadUsage, {}, "--screen needs a screen's"},
        {Program::Game, {"--screen="}, Action::BadUsage, {}, "--screen needs a screen's"},
        {Program::Game, {"--screens"}, Action::BadUsage, {}, "unknown option '--screens'"},
        {Program::Game, {"--host-view=1"}, Action::BadUsage, {}, "unknown option"},
        {Program::Game, {"--help"}, Action::ShowHelp, {}},
        {Program::Game, {"-h"}, Action::ShowHelp, {}},
        {Program::Game, {"board.qzm", "--help"}, Action::ShowHelp, {}},
        {Program::Game, {"--version"}, Action::ShowVersion, {}},
        {Program::Game, {"--version", "--bogus"}, Action::ShowVersion, {}},
        {Program::Game, {"--bogus", "--version"}, Action::BadUsage, {}, "'--bogus'"},
        // The checker: one file or more, and its own options.
        {Program::Checker, {"a.qzm"}, Action::Run, {"a.qzm"}},
        {Program::Checker, {"a.qzm", "b.qzm", "-"}, Action::Run, {"a.qzm", "b.qzm", "-"}},
        {Program::Checker, {"--board", "a.qzm"}, Action::Run, {"a.qzm"}},
        {Program::Checker, {"a.qzm", "--", "--board"}, Action::Run, {"a.qzm", "--board"}},
        {Program::Checker, {"--screen", "800x600", "a.qzm"}, Action::Run, {"a.qzm"}},
        {Program::Checker, {"--screen=800x600", "a.qzm"}, Action::Run, {"a.qzm"}},
        {Program::Checker, {}, Action::BadUsage, {}, "no question file given"},
        {Program::Checker, {"--board"}, Action::BadUsage, {}, "no question file given"},
        {Program::Checker, {"--", "--"}, Action::Run, {"--"}},
        {Program::Checker, {"--screen"}, Action::BadUsage, {}, "--screen needs a size"},
        {Program::Checker, {"--screen", "big", "a.qzm"}, Action::BadUsage, {}, "'big' is no"},
        {Program::Checker, {"--screen=0x768", "a.qzm"}, Action::BadUsage, {}, "'0x768' is no"},
        {Program::Checker, {"--screen=", "a.qzm"}, Action::BadUsage, {}, "'' is no screen"},
        {Program::Checker, {"--screenx", "a.qzm"}, Action::BadUsage, {}, "unknown option"},
        {Program::Checker, {"--boards", "a.qzm"}, Action::BadUsage, {}, "unknown option"},
        {Program::Checker, {"a.qzm", "--bogus"}, Action::BadUsage, {}, "'--bogus'"},
        {Program::Checker, {"--help"}, Action::ShowHelp, {}},
        {Program::Checker, {"a.qzm", "-h"}, Action::ShowHelp, {}},
        {Program::Checker, {"--version"}, Action::ShowVersion, {}},
        // The editor: no file or one.
        {Program::Editor, {}, Action::Run, {}},
        {Program::Editor, {"new.qzm"}, Action::Run, {"new.qzm"}},
        {Program::Editor, {"--", "-x.qzm"}, Action::Run, {"-x.qzm"}},
        {Program::Editor, {"a.qzm", "b.qzm"}, Action::BadUsage, {}, "one file at a time"},
        {Program::Editor, {"--board", "a.qzm"}, Action::BadUsage, {}, "unknown option"},
        {Program::Editor, {"-h"}, Action::ShowHelp, {}},
        {Program::Editor, {"--version"}, Action::ShowVersion, {}},
    };
    for (const auto& testCase : cases) {
        std::string what = NameOf(testCase.program);
        // The message repeats the whole command line, as in "quizmora board.qzm --bogus", because
        // a failure inside the loop would otherwise not tell which row it came from.
        for (const char* argument : testCase.arguments)
            what += std::string(" ") + argument;
        const Parsed parsed = ParseFor(testCase.program, testCase.arguments);
        EXPECT_EQ(parsed.action, testCase.action) << what;
        if (testCase.action == Action::Run) {
            EXPECT_EQ(parsed.files, testCase.files) << what;
        }
        // A part of the text is enough, so the wording around it may change. A row that leaves its
        // problem empty would match any message, since an empty string is found in every string.
        if (testCase.action == Action::BadUsage) {
            EXPECT_NE(parsed.problem.find(testCase.problem), std::string::npos)
                << what << ": " << parsed.problem;
        }
    }
}

// Both spellings of --screen are used, with a file and --board between them, to show that the
// sizes keep their order and that the options need not come before the file.
TEST(CommandLine, CheckerTakesEveryScreenInOrderAndBoardAnywhere) {
    const char* const argv[] = {"quizmora-check", "--screen",           "800x600", "a.qzm",
                                "--board",        "--screen=1920x1080", nullptr};
    // The array has seven entries, of which the last is the null, hence 6.
    const CheckerCommandLine line = CheckerCommandLine::Parse(6, argv);
    ASSERT_EQ(line.action, Action::Run);
    EXPECT_TRUE(line.bShowBoard);
    EXPECT_EQ(line.screens, (std::vector<QSize>{{800, 600}, {1920, 1080}}));

    // Without options the checker still has one size to work with, 1024 by 768, so screens is not
    // empty here.
    const char* const plain[] = {"quizmora-check", "a.qzm", nullptr};
    const CheckerCommandLine byDefault = CheckerCommandLine::Parse(2, plain);
    EXPECT_FALSE(byDefault.bShowBoard);
    EXPECT_EQ(byDefault.screens, std::vector<QSize>{QSize(1024, 768)});
}

// With an argc of 0 even the program's name is missing and argv[0] is null, so Parse must not take
// it for a string. The game and the editor run without a file; the checker reports bad usage, as
// it does whenever it gets no file.
TEST(CommandLine, NoArgumentsAtAllIsNoArgumentBesidesTheName) {
    const char* const argv[] = {nullptr};
    EXPECT_EQ(CommandLine::Parse(0, argv).action, Action::Run);
    EXPECT_FALSE(CommandLine::Parse(0, argv).questionFile);
    EXPECT_EQ(EditorCommandLine::Parse(0, argv).action, Action::Run);
    EXPECT_EQ(CheckerCommandLine::Parse(0, argv).action, Action::BadUsage);
    // Qt reads argv[0] whenever argc says there is one.
    const std::pair<int, int> toolkit[] = {{0, 0}, {1, 1}, {2, 1}, {7, 1}};
    // The count is capped at 1, so 7 becomes 1 and the toolkit sees the name but none of the
    // arguments. Zero has to stay zero, because then there is no name to read.
    for (const auto& [argc, shown] : toolkit)
        EXPECT_EQ(CCommandLineParser::ToolkitArgc(argc), shown) << argc;
}

// Expected screen options for one command line of the game. The arguments must not be empty, as
// the test uses the first one to name the row.
struct ScreenCase {
    std::vector<const char*> arguments;
    bool bListScreens;
    const char* screen; // nullptr: none asked for
    bool bHostView;
};

// The screen is kept as the text that was given, so "2" stays a string beside names such as
// "HDMI-1". After "--", "--host-view" is a file name and leaves the option off.
TEST(CommandLine, GameScreenOptionsNameTheRoomsScreenAndTheHostsView) {
    const ScreenCase cases[] = {
        {{"board.qzm"}, false, nullptr, false},
        {{"--list-screens"}, true, nullptr, false},
        {{"--screen", "HDMI-1"}, false, "HDMI-1", false},
        {{"--screen=HEADLESS-2", "board.qzm"}, false, "HEADLESS-2", false},
        {{"--screen", "2", "--host-view"}, false, "2", true},
        {{"--host-view"}, false, nullptr, true},
        {{"--", "--host-view"}, false, nullptr, false},
    };
    for (const auto& testCase : cases) {
        std::vector<const char*> argv = {"quizmora"};
        argv.insert(argv.end(), testCase.arguments.begin(), testCase.arguments.end());
        // No null is added to argv here, so its size is already argc and the parser has to stop by
        // the count.
        const CommandLine line = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
        const std::string what = testCase.arguments[0];
        EXPECT_EQ(line.action, Action::Run) << what;
        EXPECT_EQ(line.bListScreens, testCase.bListScreens) << what;
        // An assertion rather than an expectation, because the next step dereferences the optional
        // and must not run when it is empty.
        ASSERT_EQ(line.screen.has_value(), testCase.screen != nullptr) << what;
        if (testCase.screen != nullptr) {
            EXPECT_EQ(*line.screen, testCase.screen) << what;
        }
        EXPECT_EQ(line.bHostView, testCase.bHostView) << what;
    }
}

// Expected results of one game command line. The options are compared only for Run and the problem
// only for the other actions, so a refused row fills its options with placeholders.
struct NightCase {
    std::vector<const char*> arguments;
    Action action;
    bool bFit;
    bool bWrap;
    std::optional<TeamNames> names;
    // Has three states: true for --resume, false for --new, and empty when neither was given and
    // the question is still open.
    std::optional<bool> resume;
    // Compared as a whole, unlike the part that ArgumentCase looks for.
    std::string problem;
};

TEST(CommandLine, GameNightOptionsFitWrapNameTheTeamsAndAnswerTheResumeQuestion) {
    // One byte more than a team's name may have. The expected message shows the first 40 bytes,
    // then "...", and gives the length as 41.
    const std::string longName(41, 'x');
    // Needs a name of its own because a row keeps the pointer from c_str(); a temporary string
    // would be gone before the loop reads it.
    const std::string longTeams = "Owls," + longName;
    // A list of names is filled up to four teams: "Owls,,Bears" becomes "Owls", "", "Bears", "",
    // where the second is blank because nothing stands between the commas and the fourth because
    // the list ended. Five names are refused instead of being cut.
    const NightCase cases[] = {
        {{"board.qzm"}, Action::Run, false, false, std::nullopt, std::nullopt, {}},
        {{"--fit", "--wrap", "board.qzm"}, Action::Run, true, true, std::nullopt, std::nullopt, {}},
        {{"--teams", "Owls,Foxes,Bears,Wolves"},
         Action::Run,
         false,
         false,
         TeamNames{"Owls", "Foxes", "Bears", "Wolves"},
         std::nullopt,
         {}},
        {{"--teams=Owls,,Bears", "--host-view"},
         Action::Run,
         false,
         false,
         TeamNames{"Owls", "", "Bears", ""},
         std::nullopt,
         {}},
        {{"--teams", longTeams.c_str()},
         Action::BadUsage,
         false,
         false,
         std::nullopt,
         std::nullopt,
         "--teams: a team's name can be at most 40 bytes long, \"" + std::string(40, 'x') +
             "...\" is 41"},
        {{"--teams", "A,B,C,D,E"},
         Action::BadUsage,
         false,
         false,
         std::nullopt,
         std::nullopt,
         "--teams: there are only 4 teams to name"},
        {{"--resume"}, Action::Run, false, false, std::nullopt, true, {}},
        {{"--new", "board.qzm"}, Action::Run, false, false, std::nullopt, false, {}},
    };
    for (const auto& testCase : cases) {
        std::vector<const char*> argv = {"quizmora"};
        argv.insert(argv.end(), testCase.arguments.begin(), testCase.arguments.end());
        const CommandLine line = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
        const std::string what = testCase.arguments[0];
        EXPECT_EQ(line.action, testCase.action) << what << ": " << line.problem;
        if (testCase.action != Action::Run) {
            EXPECT_EQ(line.problem, testCase.problem) << what;
            // A refused line promises nothing about its options, so they are not looked at.
            continue;
        }
        EXPECT_EQ(line.bFit, testCase.bFit) << what;
        EXPECT_EQ(line.bWrap, testCase.bWrap) << what;
        EXPECT_EQ(line.teamNames, testCase.names) << what;
        EXPECT_EQ(line.resume, testCase.resume) << what;
    }
}

// Tries both ends of the range and the first value past each: 0 and 65535 are taken, -1 and 65536
// refused. "-1" in a word of its own is read as the port's value, not as an unknown option, since
// it brings the port message.
TEST(CommandLine, BuzzersTakeAPortFromZeroTo65535) {
    struct Case {
        std::vector<const char*> arguments;
        Action action;
        bool bBuzzers;
        // Empty when no port was asked for, which differs from an explicit 0.
        std::optional<std::uint16_t> port;
    };
    const Case cases[] = {
        {{"board.qzm"}, Action::Run, false, std::nullopt},
        {{"--buzzers", "board.qzm"}, Action::Run, true, std::nullopt},
        {{"--buzzers", "--buzzer-port", "0"}, Action::Run, true, 0},
        {{"--buzzers", "--buzzer-port=65535"}, Action::Run, true, 65535},
        {{"--buzzer-port", "65536"}, Action::BadUsage, false, std::nullopt},
        {{"--buzzer-port", "-1"}, Action::BadUsage, false, std::nullopt},
        {{"--buzzer-port", "80a"}, Action::BadUsage, false, std::nullopt},
        {{"--buzzer-port="}, Action::BadUsage, false, std::nullopt},
    };
    for (const Case& testCase : cases) {
        std::vector<const char*> argv = {"quizmora"};
        argv.insert(argv.end(), testCase.arguments.begin(), testCase.arguments.end());
        const CommandLine line = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
        // The last argument names the row, because the refused rows all start with the port option
        // and differ in its value.
        const std::string what = testCase.arguments.back();
        ASSERT_EQ(line.action, testCase.action) << what << ": " << line.problem;
        if (testCase.action != Action::Run) {
            // Text that is no number, a missing value after "=" and a number out of range all get
            // this one message.
            EXPECT_EQ(line.problem, "--buzzer-port needs a port number from 0 to 65535") << what;
            continue;
        }
        EXPECT_EQ(line.bBuzzers, testCase.bBuzzers) << what;
        EXPECT_EQ(line.buzzerPort, testCase.port) << what;
    }
}

// Returns all that was written to the file. The rewind is needed twice over: the position stands
// at the end after writing, and C requires a repositioning or a flush before a stream goes from
// writing to reading.
std::string ReadBack(std::FILE* file) {
    std::rewind(file);
    std::string text;
    // The byte stays an int until it has been compared, as a char could not tell the byte 0xFF
    // from EOF on every platform.
    for (int byte = std::fgetc(file); byte != EOF; byte = std::fgetc(file))
        text += static_cast<char>(byte);
    return text;
}

// What Answer must return and print for one action. Both streams are given in every row, so text
// on the wrong one is noticed.
struct AnswerCase {
    Action action;
    int status; // -1: the program runs
    const char* out;
    const char* err;
};

// Help and version go to the output with status 0, a usage error goes to the error stream with
// status 2, and Run prints nothing and returns no status, which tells the caller to carry on.
TEST(CommandLine, AnswersHelpVersionAndUsageErrorsWithoutRunning) {
    const CCommandLineParser::Texts texts{"prog", "9.8.7", "usage: prog [FILE]", "the help\n"};
    const AnswerCase cases[] = {
        {Action::ShowHelp, 0, "usage: prog [FILE]\n\nthe help\n", ""},
        {Action::ShowVersion, 0, "prog 9.8.7\n", ""},
        {Action::BadUsage, 2, "", "prog: what went wrong\nusage: prog [FILE]\n"},
        {Action::Run, -1, "", ""},
    };
    for (const auto& testCase : cases) {
        // Each row gets its own pair of files, so what one row printed cannot appear in the next.
        // A temporary file is removed when it is closed.
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_NE(out, nullptr);
        ASSERT_NE(err, nullptr);
        // The problem is passed with every action to show that it is printed for BadUsage alone.
        const auto status =
            CCommandLineParser::Answer({testCase.action, "what went wrong"}, texts, out, err);
        // An empty status becomes -1, the mark the table uses for a program that runs.
        EXPECT_EQ(status.value_or(-1), testCase.status) << testCase.out;
        EXPECT_EQ(ReadBack(out), testCase.out);
        EXPECT_EQ(ReadBack(err), testCase.err);
        std::fclose(out);
        std::fclose(err);
    }
}

TEST(CommandLine, EachProgramNamesItselfInItsTexts) {
    const std::pair<CCommandLineParser::Texts, std::string> programs[] = {
        {CommandLine::Texts(), "quizmora"},
        {CheckerCommandLine::Texts(), "quizmora-check"},
        {EditorCommandLine::Texts(), "quizmora-editor"},
    };
    for (const auto& [texts, name] : programs) {
        EXPECT_EQ(texts.program, name);
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // The " [" after the name keeps "usage: quizmora-check [" from passing for "quizmora".
        EXPECT_EQ(std::string(texts.usage).rfind("usage: " + name + " [", 0), 0u) << name;
        // The help prints the usage itself; the rest must not repeat it.
        EXPECT_EQ(std::string(texts.about).find("usage:"), std::string::npos) << name;
    }
}

// One declaration line of a made-up program, and what it must make of the
// usage line, the help and the parsing.
struct DeclarationCase {
    const char* what;
    // Adds the options to the parser. Their callbacks append to seen, which must therefore outlive
    // the parser.
    std::function<void(CCommandLineParser&, std::string& seen)> declare;
    const char* usage;
    // One whole line of the help, with its indent and the gap before the description.
    const char* helpLine;
    std::vector<const char*> arguments;
    const char* seen;
};

TEST(CommandLine, EachDeclarationMakesTheUsageTheHelpAndTheParsing) {
    using InUsage = CCommandLineParser::InUsage;
    // Makes a value callback that records what it was given. It returns an empty string, with
    // which the value counts as accepted and the parse ends in Run.
    const auto takeInto = [](std::string& seen) {
        return [&seen](std::string_view value) -> std::string {
            seen += "value=" + std::string(value);
            return {};
        };
    };
    // The fourth parameter decides how the usage shows an option: Repeated adds "..." after it,
    // and No leaves it out while the help and the parsing still know it. In the last row "--help"
    // is followed by five spaces, not two, so that its description lines up with that of the
    // longer "--version".
    const DeclarationCase cases[] = {
        {"a flag",
         [](CCommandLineParser& parser, std::string& seen) {
             parser.AddFlag({"quiet"}, "say nothing", [&seen] { seen += "quiet"; });
         },
         "usage: prog [--quiet] [FILE]",
         "      --quiet  say nothing",
         {"--quiet"},
         "quiet"},
        {"a value with a short name",
         [&takeInto](CCommandLineParser& parser, std::string& seen) {
             parser.AddValueOption({"o", "output"}, "FILE", "a file name", "the file to write",
                                   takeInto(seen));
         },
         "usage: prog [--output FILE] [FILE]",
         "  -o, --output FILE  the file to write",
         {"-o", "out.txt"},
         "value=out.txt"},
        {"a value given more than once",
         [&takeInto](CCommandLineParser& parser, std::string& seen) {
             parser.AddValueOption({"size"}, "WxH", "a size", "the size", takeInto(seen),
                                   InUsage::Repeated);
         },
         "usage: prog [--size WxH]... [FILE]",
         "      --size WxH  the size",
         {"--size=1x2", "--size", "3x4"},
         "value=1x2value=3x4"},
        {"an option the usage leaves out",
         [](CCommandLineParser& parser, std::string& seen) {
             parser.AddFlag(
                 {"x", "extra"}, "more", [&seen] { seen += "extra"; }, InUsage::No);
         },
         "usage: prog [FILE]",
         "  -x, --extra  more",
         {"-x"},
         "extra"},
        {"help and version",
         [](CCommandLineParser& parser, std::string&) { parser.AddHelpAndVersion(InUsage::Once); },
         "usage: prog [--help] [--version] [FILE]",
         "  -h, --help     show this help and exit",
         {"file"},
         ""},
    };
    for (const auto& testCase : cases) {
        // Declared before the parser, because the callbacks the parser holds refer to this string.
        std::string seen;
        CCommandLineParser parser({"prog", "1.2", "About prog.\n", {}},
                                  {"[FILE]", 0, 1, {}, "one"});
        testCase.declare(parser, seen);
        const CCommandLineParser::Texts texts = parser.MakeTexts();
        EXPECT_EQ(texts.usage, testCase.usage) << testCase.what;
        EXPECT_EQ(texts.about.rfind("About prog.\n\n", 0), 0u) << testCase.what;
        // The line breaks on both sides make the match cover a complete line, so extra text before
        // or after it fails the row.
        EXPECT_NE(texts.about.find(std::string("\n") + testCase.helpLine + "\n"), std::string::npos)
            << testCase.what << ":\n"
            << texts.about;

        std::vector<const char*> argv = {"prog"};
        argv.insert(argv.end(), testCase.arguments.begin(), testCase.arguments.end());
        const auto parsed = parser.Parse(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(parsed.action, Action::Run) << testCase.what << ": " << parsed.problem;
        EXPECT_EQ(seen, testCase.seen) << testCase.what;
        const char* const undeclared[] = {"prog", "--undeclared"};
        // The same parser is used again with a name no row declares, to show that it knows only
        // what was added to it.
        EXPECT_EQ(parser.Parse(2, undeclared).problem, "unknown option '--undeclared'")
            << testCase.what;
    }
}

// The first form follows "usage: " and later ones are indented by seven spaces, the width of that
// word and its space, so the program's names stand below each other.
TEST(CommandLine, SeveralUsageFormsEachNameTheProgram) {
    CCommandLineParser parser({"prog", "1.2", "About.\n", {}}, {{}, 0, 2, {}, "too many"});
    parser.AddUsageForm("make IN -o OUT");
    parser.AddUsageForm("show IN");
    EXPECT_EQ(parser.Usage(), "usage: prog make IN -o OUT\n       prog show IN");
}

// The long name an option's help line starts with, as in "  -o, --output FILE".
std::string NamesOf(std::string line) {
    // A line of spaces only has no such position; the erase then takes everything and the result
    // is an empty name.
    line.erase(0, line.find_first_not_of(' '));
    // The size is tested first so that the indexes are in range. "-o, --output FILE" loses its
    // first four characters and becomes "--output FILE"; a line that starts with "--" is left as
    // it is.
    if (line.size() > 4 && line[0] == '-' && line[1] != '-' && line.substr(2, 2) == ", ")
        line.erase(0, 4);
    return line.substr(0, line.find(' '));
}

// A new option must be added to its program's list here to be covered, since the test looks up the
// listed names and does not collect them from the help.
TEST(CommandLine, EveryProgramsHelpFitsEightyColumnsAndNamesEachOptionOnce) {
    const std::pair<CCommandLineParser::Texts, std::vector<std::string>> programs[] = {
        {CommandLine::Texts(),
         {"--help", "--version", "--list-screens", "--screen", "--host-view", "--fit", "--wrap",
          "--teams", "--buzzers", "--buzzer-port", "--resume", "--new"}},
        {CheckerCommandLine::Texts(), {"--help", "--version", "--screen", "--board", "--wrap"}},
        {BoardCommandLine::Texts(), {"--help", "--version", "--output", "--force", "--paper"}},
        {EditorCommandLine::Texts(), {"--help", "--version"}},
    };
    for (const auto& [texts, options] : programs) {
        std::istringstream help(texts.about);
        std::vector<std::string> lines;
        for (std::string line; std::getline(help, line);) {
            // Allows at most 79 bytes. The size counts bytes, so a character outside ASCII weighs
            // more than one column.
            EXPECT_LT(line.size(), 80u) << texts.program << ": " << line;
            lines.push_back(line);
        }
        for (const std::string& option : options) {
            const auto starts =
                std::count_if(lines.begin(), lines.end(),
                              [&](const std::string& l) { return NamesOf(l) == option; });
            // Zero means the help leaves the option out, and two or more that it is described
            // twice.
            EXPECT_EQ(starts, 1) << texts.program << " " << option;
        }
    }
}

// Expected result for the board tool; the output is compared only for Run.
struct BoardCase {
    std::vector<const char*> arguments;
    Action action;
    std::string output;
};

// "-o out.pdf", "-oout.pdf" and "-o=out.pdf" all give "out.pdf", so one "=" after the letter is
// dropped. Letters can share a word: "-ho" shows the help, and "-xo" is refused for its unknown x.
// Names with bytes that are not valid UTF-8 must arrive unchanged, as a file name may hold them.
TEST(CommandLine, ShortOptionsTakeTheirValueInTheSameWordOrTheNext) {
    const BoardCase cases[] = {
        {{"sheet", "a.qzm", "-o", "out.pdf"}, Action::Run, "out.pdf"},
        {{"sheet", "a.qzm", "-oout.pdf"}, Action::Run, "out.pdf"},
        {{"sheet", "a.qzm", "-o=out.pdf"}, Action::Run, "out.pdf"},
        {{"sheet", "a.qzm", "--output=out.pdf"}, Action::Run, "out.pdf"},
        {{"sheet", "a.qzm", "--output", "-"}, Action::Run, "-"},
        {{"sheet", "a.qzm", "-o", "\xff\xfe.pdf"}, Action::Run, "\xff\xfe.pdf"},
        {{"sheet", "a.qzm", "--output=\xff.pdf"}, Action::Run, "\xff.pdf"},
        {{"sheet", "a.qzm", "-o\xff.pdf"}, Action::Run, "\xff.pdf"},
        {{"sheet", "a.qzm", "-o", "x.pdf", "-h"}, Action::ShowHelp, ""},
        {{"sheet", "a.qzm", "-ho", "x.pdf"}, Action::ShowHelp, ""},
        {{"sheet", "a.qzm", "-xo", "x.pdf"}, Action::BadUsage, ""},
    };
    for (const auto& testCase : cases) {
        std::vector<const char*> argv = {"quizmora-board"};
        argv.insert(argv.end(), testCase.arguments.begin(), testCase.arguments.end());
        const BoardCommandLine line =
            BoardCommandLine::Parse(static_cast<int>(argv.size()), argv.data());
        const std::string what = testCase.arguments.back();
        EXPECT_EQ(line.action, testCase.action) << what << ": " << line.problem;
        if (testCase.action == Action::Run) {
            EXPECT_EQ(line.output, testCase.output) << what;
        }
    }
    // The input file's name has to keep its raw bytes too, not only the value of an option.
    const char* const file[] = {"quizmora-board", "to-csv", "\xff\xfe.qzm"};
    EXPECT_EQ(BoardCommandLine::Parse(3, file).input, "\xff\xfe.qzm");
}

} // namespace
