/*
 * Reads the arguments of quizmora-board into one BoardCommandLine value. Declare describes the
 * options to a CCommandLineParser, whose handlers write straight into that value. Parse runs the
 * parser, takes the command word and the input file from the plain file names, and then checks
 * that command and options go together. The first rule broken ends Parse with a BadUsage value
 * that carries the message. Texts builds the same parser for its wording, so the help and the
 * accepted options come from one declaration.
 */
#include "BoardCommandLine.h"

#include "ScreenSize.h"
#include "Translations.h"

#include <string_view>

namespace {

using InUsage = CCommandLineParser::InUsage;

// Looks the text up when called. The source arrives in a variable, which Qt's text extraction
// cannot read, so callers mark each literal with QT_TRANSLATE_NOOP under this same context.
std::string Text(const char* source) {
    return CTranslations::Translate("BoardCommandLine", source).toStdString();
}

std::string About() {
    return Text(QT_TRANSLATE_NOOP(
        "BoardCommandLine",
        "Turns Quizmora question files into tables for spreadsheets and back, and\n"
        "makes the host's sheet to read from on the night.\n"
        "\n"
        "  to-csv     write the board as CSV: the header Category,Value,Clue,Response\n"
        "             and sixteen rows (to standard output without -o)\n"
        "  from-csv   make a question file from a CSV table a spreadsheet wrote\n"
        "  to-xlsx    write the board as a spreadsheet file, every cell kept as text:\n"
        "             the way to a spreadsheet that keeps 007, 3/4 and =2+2 as typed\n"
        "  from-xlsx  make a question file from the first sheet of a spreadsheet file\n"
        "  sheet      write the host's sheet as PDF: the board, then a score table\n"
        "  pack       write a night and every file it names into one file (.qzp),\n"
        "             to send to another host\n"
        "  unpack     give back the files of a night packed into one file\n"));
}

std::string Closing() {
    return Text(
        QT_TRANSLATE_NOOP("BoardCommandLine",
                          "Exit status: 0 when done, 1 when done with warnings (a text cut to its\n"
                          "limit, say), 2 when nothing was written.\n"));
}

// Starts from a fresh value, so nothing read before the mistake, such as an output name, travels
// along with the message.
BoardCommandLine BadUsage(std::string problem) {
    BoardCommandLine commandLine;
    commandLine.action = BoardCommandLine::Action::BadUsage;
    commandLine.problem = std::move(problem);
    return commandLine;
}

// Words must match exactly: To-CSV is unknown. On false, command is left as it was.
bool ParseCommand(std::string_view word, BoardCommandLine::Command& command) {
    if (word == "to-csv")
        command = BoardCommandLine::Command::ToCsv;
    else if (word == "from-csv")
        command = BoardCommandLine::Command::FromCsv;
    else if (word == "to-xlsx")
        command = BoardCommandLine::Command::ToXlsx;
    else if (word == "from-xlsx")
        command = BoardCommandLine::Command::FromXlsx;
    else if (word == "sheet")
        command = BoardCommandLine::Command::Sheet;
    else if (word == "pack")
        command = BoardCommandLine::Command::Pack;
    else if (word == "unpack")
        command = BoardCommandLine::Command::Unpack;
    else
        return false;
    return true;
}

// Every option of the board tool, once; `into` takes what the arguments
// say, and `bPaperGiven` whether --paper was among them.
CCommandLineParser Declare(BoardCommandLine& into, bool& bPaperGiven, bool& bScreenGiven) {
    // The command word comes first among the file names.
    CCommandLineParser parser(
        {"quizmora-board", QUIZMORA_VERSION, About(), Closing()},
        {{}, 0, 2, {}, Text(QT_TRANSLATE_NOOP("BoardCommandLine", "one input file at a time"))});
    // The rules these forms show, such as which command needs -o, are checked by hand in
    // BoardCommandLine::Parse, so the two have to change together.
    parser.AddUsageForm("to-csv FILE.qzm [-o OUT.csv] [--force]");
    parser.AddUsageForm("from-csv IN.csv -o OUT.qzm [--force]");
    parser.AddUsageForm("to-xlsx FILE.qzm -o OUT.xlsx [--force]");
    parser.AddUsageForm("from-xlsx IN.xlsx -o OUT.qzm [--force]");
    parser.AddUsageForm("sheet FILE.qzm -o OUT.pdf [--paper a4|letter] "
                        "[--screen WxH] [--fit] [--wrap] [--force]");
    parser.AddUsageForm("pack NIGHT.qzn -o NIGHT.qzp [--force]");
    parser.AddUsageForm("unpack NIGHT.qzp -o FOLDER [--force]");
    parser.AddValueOption(
        {"o", "output"}, "FILE", Text(QT_TRANSLATE_NOOP("BoardCommandLine", "a file name")).c_str(),
        Text(QT_TRANSLATE_NOOP("BoardCommandLine", "the file to write (- for the standard output)"))
            .c_str(),
        [&into](std::string_view value) -> std::string {
            // Parse takes an empty output to mean that -o was not given. An empty name is
            // therefore refused here, or to-csv would accept it as if the option were absent.
            if (value.empty())
                return Text(QT_TRANSLATE_NOOP("BoardCommandLine", "the output file name is empty"));
            into.output = value;
            return {};
        });
    parser.AddFlag(
        {"force"},
        Text(QT_TRANSLATE_NOOP("BoardCommandLine", "replace the file if it exists")).c_str(),
        [&into] { into.bForce = true; });
    parser.AddValueOption(
        {"paper"}, "a4|letter", Text(QT_TRANSLATE_NOOP("BoardCommandLine", "a4 or letter")).c_str(),
        Text(QT_TRANSLATE_NOOP("BoardCommandLine",
                               "the sheet's paper (from the locale unless given)"))
            .c_str(),
        [&into, &bPaperGiven](std::string_view value) -> std::string {
            // Records that the option came, whichever size it names, because Parse refuses --paper
            // with every command but sheet.
            bPaperGiven = true;
            // Compared as typed: A4 in capitals reaches the last branch and is answered with "'A4'
            // is no paper size: give a4 or letter".
            if (value == "a4")
                into.paper = BoardCommandLine::Paper::A4;
            else if (value == "letter")
                into.paper = BoardCommandLine::Paper::Letter;
            else
                return CTranslations::Fill(
                    CTranslations::Translate("BoardCommandLine",
                                             "'%1' is no paper size: give a4 or letter"),
                    value);
            return {};
        });
    // Both help texts below take the size from this constant, so they follow it when it changes.
    const QString standardScreen =
        QString::fromStdString(ScreenSize::Text(ScreenLayout::STANDARD_SCREEN));
    //: %1 is a screen size, such as 1024x768.
    const std::string screenHelp =
        CTranslations::Translate("BoardCommandLine", "mark on the sheet each text that screen's "
                                                     "room sees cut off (%1 unless given)")
            .arg(standardScreen)
            .toStdString();
    //: %1 is a screen size, such as 1024x768.
    const std::string fitHelp =
        CTranslations::Translate("BoardCommandLine",
                                 "judge the texts as the game shows them with --fit: laid out as "
                                 "on a %1 screen and scaled to the screen")
            .arg(standardScreen)
            .toStdString();
    parser.AddValueOption(
        {"screen"}, "WxH",
        Text(QT_TRANSLATE_NOOP("BoardCommandLine", "a size such as 1920x1080")).c_str(),
        screenHelp.c_str(), [&into, &bScreenGiven](std::string_view value) -> std::string {
            bScreenGiven = true;
            if (!ScreenSize::Parse(value, into.roomScreen))
                return CTranslations::Fill(
                    CTranslations::Translate("BoardCommandLine",
                                             "'%1' is no screen size such as 1920x1080"),
                    value);
            return {};
        });
    // The flag's own value tells Parse that it was given, so --fit and --wrap need no separate
    // mark as --paper and --screen do.
    parser.AddFlag({"fit"}, fitHelp.c_str(), [&into] { into.roomView.bFit = true; });
    parser.AddFlag({"wrap"},
                   Text(QT_TRANSLATE_NOOP("BoardCommandLine",
                                          "judge the texts as the game shows them with --wrap: a "
                                          "clue or a response on more lines, a category on two, "
                                          "in smaller type where they must"))
                       .c_str(),
                   [&into] { into.roomView.bWrap = true; });
    parser.AddLanguageOption();
    parser.AddHelpAndVersion(InUsage::No);
    // The handlers hold references to into and both marks, so the caller's variables have to
    // outlive the returned parser.
    return parser;
}

} // namespace

BoardCommandLine BoardCommandLine::Parse(int argc, const char* const* argv) {
    BoardCommandLine commandLine;
    bool bPaperGiven = false;
    bool bScreenGiven = false;
    // The parser lasts for this statement only, while the variables its handlers fill live on.
    // Options are then in commandLine and the marks; the plain words are in parsed.files, in the
    // order the checks below rely on.
    CCommandLineParser::Result parsed =
        Declare(commandLine, bPaperGiven, bScreenGiven).Parse(argc, argv);
    // Any other outcome leaves before the checks, which would otherwise complain of a missing
    // command when, say, only --help was asked for.
    if (parsed.action != Action::Run) {
        commandLine.TakeOutcome(parsed);
        return commandLine;
    }
    if (parsed.files.empty())
        return BadUsage(Text(
            QT_TRANSLATE_NOOP("BoardCommandLine",
                              "no command given: to-csv, from-csv, to-xlsx, from-xlsx or sheet")));
    // files[0] exists because the empty list was turned away just above; files[1] likewise waits
    // for the size check below.
    if (!ParseCommand(parsed.files[0], commandLine.command))
        return BadUsage(CTranslations::Fill(
            CTranslations::Translate(
                "BoardCommandLine",
                "unknown command '%1': give to-csv, from-csv, to-xlsx, from-xlsx or sheet"),
            parsed.files[0]));
    if (parsed.files.size() < 2)
        return BadUsage(Text(QT_TRANSLATE_NOOP("BoardCommandLine", "no input file given")));
    commandLine.input = parsed.files[1];
    // Only to-csv may go without -o, its table then going to the standard output. For example,
    // "to-xlsx quiz.qzm" passes the command and input checks and stops here, as output is still
    // empty.
    if (commandLine.command != Command::ToCsv && commandLine.output.empty())
        return BadUsage(
            Text(QT_TRANSLATE_NOOP("BoardCommandLine", "-o OUT is needed: the file to write")));
    // The other commands let - through here; unpack needs a folder to put its files in.
    if (commandLine.command == Command::Unpack && commandLine.output == "-")
        return BadUsage(Text(QT_TRANSLATE_NOOP(
            "BoardCommandLine", "unpack writes into a folder, not to the standard output")));
    // Options that matter to the sheet alone are refused with other commands rather than silently
    // ignored. The checks run in a fixed order, whatever the order typed: "pack a.qzn -o a.qzp
    // --wrap --fit" is told about --fit.
    if (commandLine.command != Command::Sheet && bPaperGiven)
        return BadUsage(CTranslations::Fill(
            CTranslations::Translate("BoardCommandLine", "%1 is for the sheet only"), "--paper"));
    if (commandLine.command != Command::Sheet && bScreenGiven)
        return BadUsage(CTranslations::Fill(
            CTranslations::Translate("BoardCommandLine", "%1 is for the sheet only"), "--screen"));
    if (commandLine.command != Command::Sheet && commandLine.roomView.bFit)
        return BadUsage(CTranslations::Fill(
            CTranslations::Translate("BoardCommandLine", "%1 is for the sheet only"), "--fit"));
    if (commandLine.command != Command::Sheet && commandLine.roomView.bWrap)
        return BadUsage(CTranslations::Fill(
            CTranslations::Translate("BoardCommandLine", "%1 is for the sheet only"), "--wrap"));
    return commandLine;
}

CCommandLineParser::Texts BoardCommandLine::Texts() {
    // No arguments are parsed here, so throwaway variables will do, and one bool can serve as both
    // marks. They still have to live until MakeTexts returns, as the handlers refer to them.
    BoardCommandLine unused;
    bool bUnused = false;
    return Declare(unused, bUnused, bUnused).MakeTexts();
}
