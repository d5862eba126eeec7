#pragma once

#include <optional>
#include <string>

// What the program was asked to do by its arguments. With none it asks the
// host for a question file; with one file it plays that file.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, BadUsage };

    Action action = Action::Play;
    std::optional<std::string> questionFile;
    // What was wrong, for BadUsage.
    std::string problem;

    static CommandLine Parse(int argc, const char* const* argv);
    static const char* UsageLine();
    static const char* HelpText();
};
