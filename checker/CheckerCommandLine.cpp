#include "CheckerCommandLine.h"

#include <charconv>
#include <string_view>

namespace {

constexpr int LARGEST_SCREEN_SIDE = 16384;

bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side > 0 &&
           side <= LARGEST_SCREEN_SIDE;
}

// "1920x1080" to a size; nothing else is one.
bool ParseScreen(std::string_view text, QSize& size) {
    const std::size_t x = text.find('x');
    int width = 0;
    int height = 0;
    if (x == std::string_view::npos || !ParseSide(text.substr(0, x), width) ||
        !ParseSide(text.substr(x + 1), height))
        return false;
    size = QSize(width, height);
    return true;
}

CheckerCommandLine BadUsage(std::string problem) {
    CheckerCommandLine commandLine;
    commandLine.action = CheckerCommandLine::Action::BadUsage;
    commandLine.problem = std::move(problem);
    return commandLine;
}

} // namespace

CheckerCommandLine CheckerCommandLine::Parse(int argc, const char* const* argv) {
    CheckerCommandLine commandLine;
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (bOptionsEnded || argument.size() < 2 || argument.front() != '-') {
            commandLine.files.emplace_back(argument);
        } else if (argument == "--") {
            bOptionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            commandLine.action = Action::ShowHelp;
            return commandLine;
        } else if (argument == "--version") {
            commandLine.action = Action::ShowVersion;
            return commandLine;
        } else if (argument == "--board") {
            commandLine.bShowBoard = true;
        } else if (argument == "--screen" || argument.substr(0, 9) == "--screen=") {
            std::string_view value;
            if (argument == "--screen") {
                if (i + 1 >= argc)
                    return BadUsage("--screen needs a size such as 1920x1080");
                value = argv[++i];
            } else {
                value = argument.substr(9);
            }
            QSize size;
            if (!ParseScreen(value, size))
                return BadUsage("'" + std::string(value) + "' is no screen size such as 1920x1080");
            commandLine.screens.push_back(size);
        } else {
            return BadUsage("unknown option '" + std::string(argument) + "'");
        }
    }
    if (commandLine.files.empty())
        return BadUsage("no question file given");
    if (commandLine.screens.empty())
        commandLine.screens.emplace_back(1024, 768);
    return commandLine;
}

const char* CheckerCommandLine::UsageLine() {
    return "usage: quizmora-check [--screen WxH]... [--board] FILE...";
}

const char* CheckerCommandLine::HelpText() {
    return "usage: quizmora-check [--screen WxH]... [--board] FILE...\n"
           "\n"
           "Checks Quizmora question files and says what the game will make of\n"
           "each line, as FILE:LINE: warning: text.\n"
           "\n"
           "  --screen WxH   check that every text fits the screen of that size\n"
           "                 (1024x768 unless given; may be given more than once)\n"
           "  --board        print the board as the game will show it\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "\n"
           "Exit status: 0 when every board plays as written, 1 when there is a\n"
           "warning, 2 when a file cannot be read or the arguments are wrong.\n";
}
