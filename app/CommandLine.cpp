#include "CommandLine.h"

#include "BuzzService.h"
#include "ScreenLayout.h"
#include "ScreenSize.h"

namespace {

using InUsage = CCommandLineParser::InUsage;

const char ABOUT[] = "A full-screen quiz board for four teams.\n"
                     "\n"
                     "Without FILE the game asks for a question file (*.qzm); with FILE it\n"
                     "plays that file. Sounds come from Sounds/ in the current folder, and\n"
                     "any missing there from the copy installed with the game.\n";

// Every option of the game, once; `into` takes what the arguments say.
CCommandLineParser Declare(CommandLine& into) {
    CCommandLineParser parser(
        {"quizmora", QUIZMORA_VERSION, ABOUT, {}},
        {"[FILE]", 0, 1, {}, "only one question file can be played at a time"});
    parser.AddHelpAndVersion(InUsage::Once);
    parser.AddFlag({"list-screens"}, "list the screens (place, name, size, position) and exit",
                   [&into] { into.bListScreens = true; });
    parser.AddValueOption({"screen"}, "NAME|N", "a screen's name or number",
                          "show the game on that screen, named or by its place in the list "
                          "(default: the primary screen)",
                          [&into](std::string_view value) -> std::string {
                              if (value.empty())
                                  return "--screen needs a screen's name or number";
                              into.screen = std::string(value);
                              return {};
                          });
    parser.AddFlag({"host-view"},
                   "the game on a screen other than the primary one (the largest, or the one "
                   "--screen names) and, on the primary one, a console for the host that shows "
                   "each response before the room sees it",
                   [&into] { into.bHostView = true; });
    const std::string fitHelp = "lay the room's screens out as on a " +
                                ScreenSize::Text(ScreenLayout::STANDARD_SCREEN) +
                                " screen and scale them, type and all, to fill the whole "
                                "screen; another shape is centred with bars";
    parser.AddFlag({"fit"}, fitHelp.c_str(), [&into] { into.bFit = true; });
    parser.AddFlag({"wrap"},
                   "break a clue or a response too wide for the screen onto more lines, in "
                   "smaller type where it must",
                   [&into] { into.bWrap = true; });
    parser.AddValueOption({"teams"}, "NAMES", "the teams' names, such as \"Owls,Foxes\"",
                          "the teams' names, in order and separated by commas (at most 40 bytes "
                          "each); an empty one stays \"Team n\"",
                          [&into](std::string_view value) -> std::string {
                              std::string problem;
                              into.teamNames = TeamNaming::ParseList(value, problem);
                              return problem.empty() ? std::string() : "--teams: " + problem;
                          });
    parser.AddFlag({"buzzers"},
                   "the teams' phones and game controllers as buzzers: prints the address "
                   "the phones open, and shows it with a QR code before the board and on J",
                   [&into] { into.bBuzzers = true; });
    const std::string portHelp = "the port the buzzers are served on (default: " +
                                 std::to_string(BuzzService::DEFAULT_PORT) +
                                 "; 0 takes any free port)";
    parser.AddValueOption({"buzzer-port"}, "N", "a port number, 0 for any free one",
                          portHelp.c_str(), [&into](std::string_view value) -> std::string {
                              std::uint32_t port = 0;
                              const bool bDigits =
                                  !value.empty() && value.size() <= 5 &&
                                  value.find_first_not_of("0123456789") == std::string_view::npos;
                              if (bDigits)
                                  port = static_cast<std::uint32_t>(std::stoul(std::string(value)));
                              if (!bDigits || port > 65535)
                                  return "--buzzer-port needs a port number from 0 to 65535";
                              into.buzzerPort = static_cast<std::uint16_t>(port);
                              return {};
                          });
    parser.AddFlag({"resume"}, "go on with the saved game of the board without asking",
                   [&into] { into.resume = true; });
    parser.AddFlag({"new"},
                   "start a new game without asking, keeping the saved one until the "
                   "first clue closes",
                   [&into] { into.resume = false; });
    return parser;
}

} // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine commandLine;
    const CCommandLineParser::Result parsed = Declare(commandLine).Parse(argc, argv);
    commandLine.TakeOutcome(parsed);
    if (parsed.action == Action::Run && !parsed.files.empty())
        commandLine.questionFile = parsed.files.front();
    return commandLine;
}

CCommandLineParser::Texts CommandLine::Texts() {
    CommandLine unused;
    return Declare(unused).MakeTexts();
}
