#pragma once

#include "CommandLineParser.h"

#include <optional>
#include <string>

// What quizmora-editor was asked to do: open one file, or start empty.
struct EditorCommandLine {
    using Action = CCommandLineParser::Action;

    Action action = Action::Run;
    std::optional<std::string> file;
    std::string problem;

    static EditorCommandLine Parse(int argc, const char* const* argv);
    static CCommandLineParser::Texts Texts();
};
