/*
 * Turns the program's arguments into a CommandLine and supplies the texts that describe its
 * options. Declare builds a parser whose handlers write straight into the CommandLine it is given.
 * Parse runs that parser over the arguments, takes over the outcome and then picks the question
 * file, while Texts asks the same declaration for its texts without parsing, so the two cannot
 * drift apart. A value handler returns an empty string to accept a value and a message for the
 * user to refuse it. The handlers hold a reference, so the CommandLine has to outlive the parser.
 */
#include "CommandLine.h"

#include "BuzzService.h"
#include "ScreenLayout.h"
#include "ScreenSize.h"
#include "Translations.h"

namespace {

using InUsage = CCommandLineParser::InUsage;

std::string Utf8(const QString& text) {
    return text.toStdString();
}

std::string About() {
    return Utf8(CTranslations::Translate(
        "CommandLine", "A full-screen quiz board for four teams.\n"
                       "\n"
                       "Without FILE the game asks for a question file (*.qzm); with FILE it\n"
                       "plays that file. Sounds come from Sounds/ in the current folder, and\n"
                       "any missing there from the copy installed with the game.\n"));
}

// The argument is looked up at run time, so Qt's extraction tool cannot see the literal through
// this call; each caller marks its text with QT_TRANSLATE_NOOP in the same "CommandLine" context,
// or the text would never reach the translators.
std::string Text(const char* source) {
    return Utf8(CTranslations::Translate("CommandLine", source));
}

// Every option of the game, once; `into` takes what the arguments say.
CCommandLineParser Declare(CommandLine& into) {
    CCommandLineParser parser(
        {"quizmora", QUIZMORA_VERSION, About(), {}},
        {"[FILE]",
         0,
         1,
         {},
         Utf8(CTranslations::Translate("CommandLine",
                                       "only one question file can be played at a time"))});
    parser.AddHelpAndVersion(InUsage::Once);
    // The help text is a temporary string that lives until this call ends, so its c_str() is good
    // for the length of the call and no longer.
    parser.AddFlag(
        {"list-screens"},
        Text(QT_TRANSLATE_NOOP("CommandLine",
                               "list the screens (place, name, size, position) and exit"))
            .c_str(),
        [&into] { into.bListScreens = true; });
    parser.AddValueOption(
        {"screen"}, "NAME|N",
        Text(QT_TRANSLATE_NOOP("CommandLine", "a screen's name or number")).c_str(),
        Text(QT_TRANSLATE_NOOP("CommandLine",
                               "show the game on that screen, named or by its place in the list "
                               "(default: the primary screen)"))
            .c_str(),
        [&into](std::string_view value) -> std::string {
            // Only an empty value is refused here. Whether a screen of that name or number exists
            // is not checked, and the value stays text, so "2" and a name arrive in the same
            // field.
            if (value.empty())
                return Text(
                    QT_TRANSLATE_NOOP("CommandLine", "--screen needs a screen's name or number"));
            into.screen = std::string(value);
            return {};
        });
    parser.AddFlag(
        {"host-view"},
        Text(QT_TRANSLATE_NOOP("CommandLine",
                               "the game on a screen other than the primary one (the largest, or "
                               "the one --screen names) and, on the primary one, a console for the "
                               "host that shows each response before the room sees it"))
            .c_str(),
        [&into] { into.bHostView = true; });
    //: %1 is a screen size, such as 1024x768.
    const std::string fitHelp =
        Utf8(CTranslations::Translate("CommandLine",
                                      "lay the room's screens out as on a %1 screen and scale "
                                      "them, type and all, to fill the whole screen; another "
                                      "shape is centred with bars")
                 .arg(QString::fromStdString(ScreenSize::Text(ScreenLayout::STANDARD_SCREEN))));
    parser.AddFlag({"fit"}, fitHelp.c_str(), [&into] { into.bFit = true; });
    parser.AddFlag(
        {"wrap"},
        Text(QT_TRANSLATE_NOOP("CommandLine", "break a clue or a response too wide for the screen "
                                              "onto more lines, in smaller type where it must"))
            .c_str(),
        [&into] { into.bWrap = true; });
    parser.AddValueOption(
        {"teams"}, "NAMES",
        Text(QT_TRANSLATE_NOOP("CommandLine", "the teams' names, such as \"Owls,Foxes\"")).c_str(),
        Text(QT_TRANSLATE_NOOP("CommandLine",
                               "the teams' names, in order and separated by commas (at most 40 "
                               "bytes each); an empty one stays \"Team n\""))
            .c_str(),
        [&into](std::string_view value) -> std::string {
            std::string problem;
            // The list is stored even when ParseList reports a problem; it is the text returned
            // below, with the option's name put before it, that marks the value as refused.
            into.teamNames = TeamNaming::ParseList(value, problem);
            return problem.empty() ? std::string() : "--teams: " + problem;
        });
    parser.AddFlag(
        {"buzzers"},
        Text(QT_TRANSLATE_NOOP("CommandLine", "the teams' phones and game controllers as buzzers: "
                                              "prints the address the phones open, and shows it "
                                              "with a QR code before the board and on J"))
            .c_str(),
        [&into] { into.bBuzzers = true; });
    //: %1 is the port number the game takes unless told.
    const std::string portHelp =
        Utf8(CTranslations::Translate(
                 "CommandLine", "the port the buzzers are served on (default: %1; 0 takes any "
                                "free port)")
                 .arg(BuzzService::DEFAULT_PORT));
    parser.AddValueOption(
        {"buzzer-port"}, "N",
        Text(QT_TRANSLATE_NOOP("CommandLine", "a port number, 0 for any free one")).c_str(),
        portHelp.c_str(), [&into](std::string_view value) -> std::string {
            std::uint32_t port = 0;
            // The length is checked before converting, so std::stoul can neither overflow nor
            // throw: five digits give 99999 at most. The digit test also turns away the signs and
            // spaces that std::stoul would accept, such as "+80" or "-1".
            const bool bDigits = !value.empty() && value.size() <= 5 &&
                                 value.find_first_not_of("0123456789") == std::string_view::npos;
            if (bDigits)
                port = static_cast<std::uint32_t>(std::stoul(std::string(value)));
            // The range is checked on the 32-bit number, before it is narrowed: "65535" passes,
            // "65536" has five digits but is refused here, and "123456" has already failed on its
            // length.
            if (!bDigits || port > 65535)
                return Text(QT_TRANSLATE_NOOP("CommandLine",
                                              "--buzzer-port needs a port number from 0 to 65535"));
            // 0 is stored like any other port, so a reader has to test whether the optional is
            // set, not whether the number is zero.
            into.buzzerPort = static_cast<std::uint16_t>(port);
            return {};
        });
    parser.AddFlag({"resume"},
                   Text(QT_TRANSLATE_NOOP("CommandLine",
                                          "go on with the saved game of the board without asking"))
                       .c_str(),
                   [&into] { into.resume = true; });
    // Writes the same field as --resume, so whichever of the two is handled last stands; with
    // neither, the field stays empty.
    parser.AddFlag({"new"},
                   Text(QT_TRANSLATE_NOOP("CommandLine",
                                          "start a new game without asking, keeping the saved one "
                                          "until the first clue closes"))
                       .c_str(),
                   [&into] { into.resume = false; });
    parser.AddLanguageOption();
    return parser;
}

} // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine commandLine;
    // The handlers fill commandLine while the arguments are parsed, and the parser is gone at the
    // end of this statement; only the result is kept.
    const CCommandLineParser::Result parsed = Declare(commandLine).Parse(argc, argv);
    commandLine.TakeOutcome(parsed);
    // The file is taken only when the game is to run, so any other action leaves questionFile
    // empty. The declaration allows one file at most, which makes the first the only one.
    if (parsed.action == Action::Run && !parsed.files.empty())
        commandLine.questionFile = parsed.files.front();
    return commandLine;
}

CCommandLineParser::Texts CommandLine::Texts() {
    // The declaration needs an object for its handlers to refer to; no arguments are parsed here,
    // so nothing is read back from it.
    CommandLine unused;
    return Declare(unused).MakeTexts();
}
