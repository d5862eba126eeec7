#include "EditorCommandLine.h"

namespace {

const char USAGE[] = "usage: quizmora-editor [--help] [--version] [FILE]";

} // namespace

EditorCommandLine EditorCommandLine::Parse(int argc, const char* const* argv) {
    const CCommandLineParser parser({0, 1, {}, "one file at a time"});
    const CCommandLineParser::Result parsed = parser.Parse(argc, argv);
    EditorCommandLine commandLine;
    commandLine.TakeOutcome(parsed);
    if (parsed.action == Action::Run && !parsed.files.empty())
        commandLine.file = parsed.files.front();
    return commandLine;
}

CCommandLineParser::Texts EditorCommandLine::Texts() {
    return {"quizmora-editor", QUIZMORA_VERSION, USAGE,
            "Writes Quizmora question files (*.qzm), checks every line as the game will\n"
            "show it, and previews the projector's screen. With FILE it opens that file.\n"};
}
