#pragma once

#include <QSize>

#include <string>
#include <vector>

// What quizmora-check was asked to do.
struct CheckerCommandLine {
    enum class Action { Check, ShowHelp, ShowVersion, BadUsage };

    Action action = Action::Check;
    std::vector<std::string> files;
    // Screens to check the fit on; 1024x768 when none is given.
    std::vector<QSize> screens;
    bool bShowBoard = false;
    std::string problem;

    static CheckerCommandLine Parse(int argc, const char* const* argv);
    static const char* UsageLine();
    static const char* HelpText();
};
