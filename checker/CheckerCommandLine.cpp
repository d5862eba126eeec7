/*
 * Turns the checker's arguments into a CheckerCommandLine. Declare lists the options once, each
 * with a handler that writes into the object it was given, and both Parse and Texts build their
 * parser from it, so what is accepted and what is described cannot drift apart. Parse then either
 * returns the filled object or, when there is nothing to run, a fresh one that carries only the
 * outcome.
 */
#include "CheckerCommandLine.h"

#include "ScreenLayout.h"
#include "ScreenSize.h"
#include "Translations.h"

#include <limits>
#include <string_view>

namespace {

using InUsage = CCommandLineParser::InUsage;

// The source text must be marked with QT_TRANSLATE_NOOP under this same context where it is
// written: Qt's extraction tool cannot see a literal through this call.
std::string Text(const char* source) {
    return CTranslations::Translate("CheckerCommandLine", source).toStdString();
}

std::string About() {
    return Text(QT_TRANSLATE_NOOP(
        "CheckerCommandLine", "Checks Quizmora question files and says what the game will make of\n"
                              "each line, as FILE:LINE: warning: text.\n"));
}

std::string Closing() {
    return Text(
        QT_TRANSLATE_NOOP("CheckerCommandLine",
                          "Exit status: 0 when every board plays as written, 1 when there is a\n"
                          "warning, 2 when a file cannot be read or the arguments are wrong.\n"));
}

// Every option of the checker, once; `into` takes what the arguments say.
CCommandLineParser Declare(CheckerCommandLine& into) {
    // The handlers added below hold a reference to `into`, so it must outlive the parser. At least
    // one file is required, and there is no upper limit.
    CCommandLineParser parser(
        {"quizmora-check", QUIZMORA_VERSION, About(), Closing()},
        {"FILE...",
         1,
         std::numeric_limits<std::size_t>::max(),
         Text(QT_TRANSLATE_NOOP("CheckerCommandLine", "no question file given")),
         {}});
    //: %1 is a screen size, such as 1024x768.
    const std::string screenHelp =
        CTranslations::Translate("CheckerCommandLine",
                                 "check that every text fits the screen of that size (%1 unless "
                                 "given; may be given more than once)")
            .arg(QString::fromStdString(ScreenSize::Text(ScreenLayout::STANDARD_SCREEN)))
            .toStdString();
    parser.AddValueOption(
        {"screen"}, "WxH",
        Text(QT_TRANSLATE_NOOP("CheckerCommandLine", "a size such as 1920x1080")).c_str(),
        screenHelp.c_str(),
        [&into](std::string_view value) -> std::string {
            QSize size;
            // A returned text is the error to report; an empty one accepts the value. A size that
            // does not parse is never added to the screens.
            if (!ScreenSize::Parse(value, size))
                return CTranslations::Fill(
                    CTranslations::Translate("CheckerCommandLine",
                                             "'%1' is no screen size such as 1920x1080"),
                    value);
            // Each --screen adds to the list, so two of them have every file checked against both
            // sizes.
            into.screens.push_back(size);
            return {};
        },
        InUsage::Repeated);
    parser.AddFlag(
        {"board"},
        Text(QT_TRANSLATE_NOOP("CheckerCommandLine", "print the board as the game will show it"))
            .c_str(),
        [&into] { into.bShowBoard = true; });
    parser.AddFlag({"wrap"},
                   Text(QT_TRANSLATE_NOOP("CheckerCommandLine",
                                          "judge the texts as the game shows them with --wrap: a "
                                          "clue or a response on more lines, a category on two, "
                                          "in smaller type where they must"))
                       .c_str(),
                   [&into] { into.bWrap = true; });
    parser.AddLanguageOption();
    parser.AddHelpAndVersion(InUsage::No);
    return parser;
}

} // namespace

CheckerCommandLine CheckerCommandLine::Parse(int argc, const char* const* argv) {
    CheckerCommandLine commandLine;
    CCommandLineParser::Result parsed = Declare(commandLine).Parse(argc, argv);
    // Options read before the parser stopped may already have been written into commandLine, so
    // the answer starts from an empty object.
    if (parsed.action != Action::Run) {
        CheckerCommandLine answer;
        answer.TakeOutcome(parsed);
        return answer;
    }
    commandLine.files = std::move(parsed.files);
    // The standard screen is filled in only after parsing. Put there beforehand, it would stay in
    // the list beside the sizes asked for: --screen 1920x1080 would check 1024x768 as well.
    if (commandLine.screens.empty())
        commandLine.screens.push_back(ScreenLayout::STANDARD_SCREEN);
    return commandLine;
}

CCommandLineParser::Texts CheckerCommandLine::Texts() {
    // Only gives the handlers something to refer to: nothing is parsed here, so none of them
    // writes to it.
    CheckerCommandLine unused;
    return Declare(unused).MakeTexts();
}
