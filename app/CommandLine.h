#pragma once

#include "CommandLineParser.h"
#include "TeamNames.h"

#include <cstdint>
#include <optional>
#include <string>

// What the game was asked to do by its arguments. With none it asks the
// host for a question file; with one file it plays that file.
struct CommandLine : CCommandLineParser::Outcome {
    using Action = CCommandLineParser::Action;

    std::optional<std::string> questionFile;
    // Lists the screens instead of playing.
    bool bListScreens = false;
    // The room's screen, by name or by place in the list of screens.
    std::optional<std::string> screen;
    // The host's console on one screen, the room's screens on another.
    bool bHostView = false;
    // The room's screens laid out as at 1024x768 and scaled to fill the screen.
    bool bFit = false;
    // Long clues and responses broken onto more lines.
    bool bWrap = false;
    std::optional<TeamNames> teamNames;
    // The teams' phones and game controllers as buzzers, served on this port
    // (0: any free one).
    bool bBuzzers = false;
    std::optional<std::uint16_t> buzzerPort;
    // Whether to take up a saved night of the board without asking: yes
    // (--resume), no (--new), or ask.
    std::optional<bool> resume;

    static CommandLine Parse(int argc, const char* const* argv);
    static CCommandLineParser::Texts Texts();
};
