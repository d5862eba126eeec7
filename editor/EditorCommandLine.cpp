/*
 * Builds the same parser for a run and for its texts, so both come from the one declaration in
 * Declare.
 */
#include "EditorCommandLine.h"

namespace {

const char ABOUT[] =
    "Writes Quizmora question files (*.qzm), checks every line as the game will\n"
    "show it, and previews the projector's screen. With FILE it opens that file.\n";

// Every option of the editor, once.
CCommandLineParser Declare() {
    CCommandLineParser parser({"quizmora-editor", QUIZMORA_VERSION, ABOUT, {}},
                              {"[FILE]", 0, 1, {}, "one file at a time"});
    parser.AddHelpAndVersion(CCommandLineParser::InUsage::Once);
    return parser;
}

} // namespace

EditorCommandLine EditorCommandLine::Parse(int argc, const char* const* argv) {
    const CCommandLineParser::Result parsed = Declare().Parse(argc, argv);
    EditorCommandLine commandLine;
    commandLine.TakeOutcome(parsed);
    // The file is kept only for a plain run; with another action, or with no file named, it stays
    // unset and the outcome alone tells what to do.
    if (parsed.action == Action::Run && !parsed.files.empty())
        commandLine.file = parsed.files.front();
    return commandLine;
}

CCommandLineParser::Texts EditorCommandLine::Texts() {
    return Declare().MakeTexts();
}
