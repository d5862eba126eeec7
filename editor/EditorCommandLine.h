#pragma once

#include "CommandLineParser.h"

#include <optional>
#include <string>

// What quizmora-editor was asked to do: open one file, or start empty.
struct EditorCommandLine : CCommandLineParser::Outcome {
    using Action = CCommandLineParser::Action;

    std::optional<std::string> file;

    static EditorCommandLine Parse(int argc, const char* const* argv);
    static CCommandLineParser::Texts Texts();
};
