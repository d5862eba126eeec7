#include "CommandLine.h"

namespace {

const char USAGE[] = "usage: quizmora [--help] [--version] [FILE]";

} // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    const CCommandLineParser parser({0, 1, {}, "only one question file can be played at a time"});
    const CCommandLineParser::Result parsed = parser.Parse(argc, argv);
    CommandLine commandLine;
    commandLine.action = parsed.action;
    commandLine.problem = parsed.problem;
    if (parsed.action == Action::Run && !parsed.files.empty())
        commandLine.questionFile = parsed.files.front();
    return commandLine;
}

CCommandLineParser::Texts CommandLine::Texts() {
    return {"quizmora", QUIZMORA_VERSION, USAGE,
            "usage: quizmora [--help] [--version] [FILE]\n"
            "\n"
            "A full-screen quiz board for four teams.\n"
            "\n"
            "Without FILE the game asks for a question file (*.qzm); with FILE it\n"
            "plays that file. Sounds come from Sounds/ in the current folder, and\n"
            "any missing there from the copy installed with the game.\n"
            "\n"
            "  -h, --help     show this help and exit\n"
            "      --version  show the version and exit\n"};
}
