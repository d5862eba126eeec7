#include "CheckerCommandLine.h"

#include "ScreenLayout.h"
#include "ScreenSize.h"

#include <limits>
#include <string_view>

namespace {

using InUsage = CCommandLineParser::InUsage;

const char ABOUT[] = "Checks Quizmora question files and says what the game will make of\n"
                     "each line, as FILE:LINE: warning: text.\n";

const char CLOSING[] = "Exit status: 0 when every board plays as written, 1 when there is a\n"
                       "warning, 2 when a file cannot be read or the arguments are wrong.\n";

// Every option of the checker, once; `into` takes what the arguments say.
CCommandLineParser Declare(CheckerCommandLine& into) {
    CCommandLineParser parser(
        {"quizmora-check", QUIZMORA_VERSION, ABOUT, CLOSING},
        {"FILE...", 1, std::numeric_limits<std::size_t>::max(), "no question file given", {}});
    const std::string screenHelp = "check that every text fits the screen of that size (" +
                                   ScreenSize::Text(ScreenLayout::STANDARD_SCREEN) +
                                   " unless given; may be given more than once)";
    parser.AddValueOption(
        {"screen"}, "WxH", "a size such as 1920x1080", screenHelp.c_str(),
        [&into](std::string_view value) -> std::string {
            QSize size;
            if (!ScreenSize::Parse(value, size))
                return "'" + std::string(value) + "' is no screen size such as 1920x1080";
            into.screens.push_back(size);
            return {};
        },
        InUsage::Repeated);
    parser.AddFlag({"board"}, "print the board as the game will show it",
                   [&into] { into.bShowBoard = true; });
    parser.AddFlag({"wrap"},
                   "judge the texts as the game shows them with --wrap: a clue or a response "
                   "on more lines, a category on two, in smaller type where they must",
                   [&into] { into.bWrap = true; });
    parser.AddHelpAndVersion(InUsage::No);
    return parser;
}

} // namespace

CheckerCommandLine CheckerCommandLine::Parse(int argc, const char* const* argv) {
    CheckerCommandLine commandLine;
    CCommandLineParser::Result parsed = Declare(commandLine).Parse(argc, argv);
    if (parsed.action != Action::Run) {
        CheckerCommandLine answer;
        answer.TakeOutcome(parsed);
        return answer;
    }
    commandLine.files = std::move(parsed.files);
    if (commandLine.screens.empty())
        commandLine.screens.push_back(ScreenLayout::STANDARD_SCREEN);
    return commandLine;
}

CCommandLineParser::Texts CheckerCommandLine::Texts() {
    CheckerCommandLine unused;
    return Declare(unused).MakeTexts();
}
