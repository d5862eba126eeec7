#include "CommandLine.h"

namespace {

const char USAGE[] =
    "usage: quizmora [--help] [--version] [--list-screens] [--screen NAME|N] [--host-view] [FILE]";

} // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine commandLine;
    CCommandLineParser parser({0, 1, {}, "only one question file can be played at a time"});
    parser.AddFlag("--list-screens", [&commandLine] { commandLine.bListScreens = true; });
    parser.AddFlag("--host-view", [&commandLine] { commandLine.bHostView = true; });
    parser.AddValueOption("--screen", "--screen needs a screen's name or number",
                          [&commandLine](std::string_view value) -> std::string {
                              if (value.empty())
                                  return "--screen needs a screen's name or number";
                              commandLine.screen = std::string(value);
                              return {};
                          });
    const CCommandLineParser::Result parsed = parser.Parse(argc, argv);
    commandLine.TakeOutcome(parsed);
    if (parsed.action == Action::Run && !parsed.files.empty())
        commandLine.questionFile = parsed.files.front();
    return commandLine;
}

CCommandLineParser::Texts CommandLine::Texts() {
    return {"quizmora", QUIZMORA_VERSION, USAGE,
            "A full-screen quiz board for four teams.\n"
            "\n"
            "Without FILE the game asks for a question file (*.qzm); with FILE it\n"
            "plays that file. Sounds come from Sounds/ in the current folder, and\n"
            "any missing there from the copy installed with the game.\n"
            "\n"
            "  -h, --help         show this help and exit\n"
            "      --version      show the version and exit\n"
            "      --list-screens list the screens (place, name, size, position) and exit\n"
            "      --screen NAME|N\n"
            "                     show the game on that screen, named or by its place\n"
            "                     in the list (default: the primary screen)\n"
            "      --host-view    the game on a screen other than the primary one (the\n"
            "                     largest, or the one --screen names) and, on the\n"
            "                     primary one, a console for the host that shows each\n"
            "                     response before the room sees it\n"};
}
