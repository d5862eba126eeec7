#pragma once

#include "CommandLineParser.h"
#include "RoomView.h"
#include "ScreenLayout.h"

#include <QSize>

#include <string>

// What quizmora-board was asked to do.
struct BoardCommandLine : CCommandLineParser::Outcome {
    enum class Command { ToCsv, FromCsv, ToXlsx, FromXlsx, Sheet, Pack, Unpack };
    enum class Paper { FromLocale, A4, Letter };
    using Action = CCommandLineParser::Action;

    Command command = Command::ToCsv;
    std::string input;
    // Empty for standard output, where the command allows it.
    std::string output;
    bool bForce = false;
    Paper paper = Paper::FromLocale;
    // The room's screen the sheet marks cut-off texts for.
    QSize roomScreen = ScreenLayout::STANDARD_SCREEN;
    // As the game shows the room with --fit and --wrap.
    RoomView roomView;

    static BoardCommandLine Parse(int argc, const char* const* argv);
    static CCommandLineParser::Texts Texts();
};
