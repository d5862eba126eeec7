#pragma once

#include "CommandLineParser.h"

#include <QSize>

#include <string>
#include <vector>

// What quizmora-check was asked to do.
struct CheckerCommandLine : CCommandLineParser::Outcome {
    using Action = CCommandLineParser::Action;

    std::vector<std::string> files;
    // Screens to check the fit on; 1024x768 when none is given.
    std::vector<QSize> screens;
    bool bShowBoard = false;
    // Texts judged as the game shows them with --wrap.
    bool bWrap = false;

    static CheckerCommandLine Parse(int argc, const char* const* argv);
    static CCommandLineParser::Texts Texts();
};
