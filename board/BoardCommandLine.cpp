#include "BoardCommandLine.h"

#include <string_view>

namespace {

const char USAGE[] =
    "usage: quizmora-board to-csv FILE.qzm [-o OUT.csv] [--force]\n"
    "       quizmora-board from-csv IN.csv -o OUT.qzm [--force]\n"
    "       quizmora-board sheet FILE.qzm -o OUT.pdf [--paper a4|letter] [--force]";

BoardCommandLine BadUsage(std::string problem) {
    BoardCommandLine commandLine;
    commandLine.action = BoardCommandLine::Action::BadUsage;
    commandLine.problem = std::move(problem);
    return commandLine;
}

bool ParseCommand(std::string_view word, BoardCommandLine::Command& command) {
    if (word == "to-csv")
        command = BoardCommandLine::Command::ToCsv;
    else if (word == "from-csv")
        command = BoardCommandLine::Command::FromCsv;
    else if (word == "sheet")
        command = BoardCommandLine::Command::Sheet;
    else
        return false;
    return true;
}

} // namespace

BoardCommandLine BoardCommandLine::Parse(int argc, const char* const* argv) {
    BoardCommandLine commandLine;
    bool bPaperGiven = false;
    // The command word comes first among the file names.
    CCommandLineParser parser({0, 2, {}, "one input file at a time"});
    parser.AddFlag("--force", [&commandLine] { commandLine.bForce = true; });
    const auto takeOutput = [&commandLine](std::string_view value) -> std::string {
        if (value.empty())
            return "the output file name is empty";
        commandLine.output = value;
        return {};
    };
    parser.AddValueOption("-o", "-o needs a file name", takeOutput);
    parser.AddValueOption("--output", "--output needs a file name", takeOutput);
    parser.AddValueOption(
        "--paper", "--paper needs a4 or letter", [&](std::string_view value) -> std::string {
            bPaperGiven = true;
            if (value == "a4")
                commandLine.paper = Paper::A4;
            else if (value == "letter")
                commandLine.paper = Paper::Letter;
            else
                return "'" + std::string(value) + "' is no paper size: give a4 or letter";
            return {};
        });
    CCommandLineParser::Result parsed = parser.Parse(argc, argv);
    if (parsed.action != Action::Run) {
        commandLine.TakeOutcome(parsed);
        return commandLine;
    }
    if (parsed.files.empty())
        return BadUsage("no command given: to-csv, from-csv or sheet");
    if (!ParseCommand(parsed.files[0], commandLine.command))
        return BadUsage("unknown command '" + parsed.files[0] +
                        "': give to-csv, from-csv or sheet");
    if (parsed.files.size() < 2)
        return BadUsage("no input file given");
    commandLine.input = parsed.files[1];
    if (commandLine.command != Command::ToCsv && commandLine.output.empty())
        return BadUsage("-o OUT is needed: the file to write");
    if (commandLine.command != Command::Sheet && bPaperGiven)
        return BadUsage("--paper is for the sheet only");
    return commandLine;
}

CCommandLineParser::Texts BoardCommandLine::Texts() {
    return {"quizmora-board", QUIZMORA_VERSION, USAGE,
            "Turns Quizmora question files into tables for spreadsheets and back, and\n"
            "makes the host's sheet to read from on the night.\n"
            "\n"
            "  to-csv     write the board as CSV: the header Category,Value,Clue,Response\n"
            "             and sixteen rows (to standard output without -o)\n"
            "  from-csv   make a question file from a CSV table a spreadsheet wrote\n"
            "  sheet      write the host's sheet as PDF: the board, then a score table\n"
            "\n"
            "  -o, --output FILE  the file to write\n"
            "  --force            replace the file if it exists\n"
            "  --paper a4|letter  the sheet's paper (from the locale unless given)\n"
            "  -h, --help         show this help and exit\n"
            "      --version      show the version and exit\n"
            "\n"
            "Exit status: 0 when done, 1 when done with warnings (a text cut to its\n"
            "limit, say), 2 when nothing was written.\n"};
}
