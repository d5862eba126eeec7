#include "CommandLine.h"

#include <string_view>

namespace {

CommandLine BadUsage(std::string problem) {
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::BadUsage;
    commandLine.problem = std::move(problem);
    return commandLine;
}

} // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine commandLine;
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (!bOptionsEnded && argument == "--") {
            bOptionsEnded = true;
            continue;
        }
        if (!bOptionsEnded && argument.size() > 1 && argument.front() == '-') {
            if (argument == "--help" || argument == "-h") {
                commandLine.action = Action::ShowHelp;
                return commandLine;
            }
            if (argument == "--version") {
                commandLine.action = Action::ShowVersion;
                return commandLine;
            }
            return BadUsage("unknown option '" + std::string(argument) + "'");
        }
        if (commandLine.questionFile)
            return BadUsage("only one question file can be played at a time");
        commandLine.questionFile = std::string(argument);
    }
    return commandLine;
}

const char* CommandLine::UsageLine() {
    return "usage: quizmora [--help] [--version] [FILE]";
}

const char* CommandLine::HelpText() {
    return "usage: quizmora [--help] [--version] [FILE]\n"
           "\n"
           "A full-screen quiz board for four teams.\n"
           "\n"
           "Without FILE the game asks for a question file (*.qzm); with FILE it\n"
           "plays that file. Sounds come from Sounds/ in the current folder, and\n"
           "any missing there from the copy installed with the game.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n";
}
