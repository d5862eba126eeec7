// The real quizmora-board on small fixture files: its exit status, what it
// prints, and the files it writes or leaves alone.
#include "BoardToolFixture.h"
#include "TestVerdict.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "PrivateTmpfs.h"
#include "SpecialFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// BoardLines holds a board as 36 texts: four category names, then a clue and a response for each
// of sixteen cells, cell being 4 * column + row. Index n is line n + 1 of the board file, and a
// cell's row in the table is on line cell + 2, after the header. The indexes and expected line
// numbers in the tests below all rest on this.
TEST_F(BoardTool, ToCsvWritesTheHeaderAndSixteenRowsToStandardOutput) {
    const QString board = Fixture(QStringLiteral("good.qzm"), FileOf(BoardLines()));
    const ToolRun run = Board({QStringLiteral("to-csv"), board});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.toStdString(), CsvOf(BoardLines()));
    EXPECT_TRUE(run.err.isEmpty()) << qPrintable(run.err.join('\n'));
    ExpectOnly({QStringLiteral("good.qzm")});
}

// Three runs share one output path: it is absent, then present without --force, then present with
// it. The order matters, as each run starts from what the one before left.
TEST_F(BoardTool, ToCsvWritesAFileAndKeepsAnExistingOneWithoutForce) {
    const QString board = Fixture(QStringLiteral("good.qzm"), FileOf(BoardLines()));
    const QString out = PathOf(QStringLiteral("out.csv"));
    ToolRun run = Board({QStringLiteral("to-csv"), board, QStringLiteral("-o"), out});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(Contents(out).toStdString(), CsvOf(BoardLines()));

    // The table just written is swapped for other bytes first. A run that wrongly wrote the same
    // table again would otherwise leave the same contents and go unnoticed.
    Fixture(QStringLiteral("out.csv"), "mine");
    run = Board({QStringLiteral("to-csv"), board, QStringLiteral("-o"), out});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, QStringList{out + ": error: the file exists; give --force to replace it"});
    EXPECT_EQ(Contents(out), QByteArray("mine"));

    // Here --force stands before the board and the output is given as --output=, so this run also
    // covers options ahead of the operand and the long spelling of -o.
    run = Board({QStringLiteral("to-csv"), QStringLiteral("--force"), board,
                 QStringLiteral("--output=") + out});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Contents(out).toStdString(), CsvOf(BoardLines()));
    ExpectOnly({QStringLiteral("good.qzm"), QStringLiteral("out.csv")});
}

TEST_F(BoardTool, ToCsvWarnsOfCategoriesThatCannotComeBack) {
    std::vector<std::string> lines = BoardLines();
    lines[1] = "";
    lines[3] = "Capitals";
    const QString board = Fixture(QStringLiteral("odd.qzm"), FileOf(lines));
    const ToolRun run = Board({QStringLiteral("to-csv"), board});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.toStdString(), CsvOf(lines));
    EXPECT_EQ(run.err,
              (QStringList{board + ":2: warning: category 2 has no name: its rows cannot be read "
                                   "back",
                           board + ":4: warning: category 4 has the name of category 1, "
                                   "\"Capitals\": their rows cannot be told apart when read "
                                   "back"}));
}

// The texts spreadsheets changed on the way back, and the formulas they run.
const std::vector<std::string> SPREADSHEET_TEXTS = {"007", "3/4", "=2+2",    "1,000",
                                                    "10%", "+1",  "-1 dash", "@SUM(A1)"};

// The texts go into the responses of the first eight cells, so they fill the four values of
// Capitals and then those of Instruments. The list must stay in step with readings, which says for
// each text what the warning claims a spreadsheet makes of it.
TEST_F(BoardTool, ToCsvWarnsOfEveryFieldASpreadsheetWouldNotKeepAsText) {
    std::vector<std::string> lines = BoardLines();
    for (std::size_t i = 0; i < SPREADSHEET_TEXTS.size(); ++i)
        lines[5 + 2 * i] = SPREADSHEET_TEXTS[i];
    const QString board = Fixture(QStringLiteral("numbers.qzm"), FileOf(lines));
    const ToolRun run = Board({QStringLiteral("to-csv"), board});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.contains("Capitals,300,Clue 2,=2+2\r\n"))
        << "the table is written all the same";
    const char* readings[] = {
        "a number", "a date or a time",      "a formula and runs it", "a number",
        "a number", "a formula and runs it", "a formula and runs it", "a formula and runs it"};
    const char* categories[] = {"Capitals", "Instruments"};
    QStringList expected;
    for (std::size_t i = 0; i < SPREADSHEET_TEXTS.size(); ++i)
        expected << QStringLiteral("%1:%2: warning: %3 $%4 response \"%5\" (line %6 of the "
                                   "table): a spreadsheet reads it as %7, not as the text typed; "
                                   "to-xlsx keeps it as text")
                        .arg(board)
                        .arg(6 + 2 * i)
                        .arg(QLatin1String(categories[i / 4]))
                        .arg(100 * (i % 4 + 1))
                        .arg(QString::fromStdString(SPREADSHEET_TEXTS[i]))
                        .arg(i + 2)
                        .arg(QLatin1String(readings[i]));
    EXPECT_EQ(run.err, expected);
}

// Three inputs that must be turned down before any output is opened: a path that does not exist, a
// folder, and a device. The commands share the check, so each must give the same words and status
// 2.
TEST_F(BoardTool, AnInputThatCannotBeReadWritesNothing) {
    const QString missing = PathOf(QStringLiteral("missing.qzm"));
    for (const QString& command :
         {QStringLiteral("to-csv"), QStringLiteral("from-csv"), QStringLiteral("sheet")}) {
        const QString out = PathOf(QStringLiteral("out"));
        ToolRun run = Board({command, missing, QStringLiteral("-o"), out});
        EXPECT_EQ(run.status, 2) << qPrintable(command);
        EXPECT_EQ(run.err, QStringList{missing + ": error: cannot open: no such file"});
        run = Board({command, m_dir.path(), QStringLiteral("-o"), out});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, QStringList{m_dir.path() + ": error: cannot open: it is a folder"});
        // Reading /dev/zero to its end would never finish, so the tool has to refuse it by its
        // kind before it reads.
        run = Board({command, QStringLiteral("/dev/zero"), QStringLiteral("-o"), out});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  QStringList{QStringLiteral("/dev/zero: error: cannot open: it is not a plain "
                                             "file")});
    }
    // None of the runs above may have created "out", not even as an empty file.
    ExpectOnly({});
}

// Each case is wrong in its arguments alone: no command or an unknown one, too few or too many
// operands, an option without its value, a value out of its set, an option of another command, or
// a missing -o where the command needs one.
TEST_F(BoardTool, BadArgumentsExitTwoWithTheUsage) {
    const std::vector<QStringList> cases = {
        {},
        {QStringLiteral("convert"), QStringLiteral("a.qzm")},
        {QStringLiteral("to-csv")},
        {QStringLiteral("to-csv"), QStringLiteral("a.qzm"), QStringLiteral("b.qzm")},
        {QStringLiteral("to-csv"), QStringLiteral("a.qzm"), QStringLiteral("-o")},
        {QStringLiteral("to-csv"), QStringLiteral("a.qzm"), QStringLiteral("--colour")},
        {QStringLiteral("to-csv"), QStringLiteral("a.qzm"), QStringLiteral("--paper=a4")},
        {QStringLiteral("from-csv"), QStringLiteral("a.csv")},
        {QStringLiteral("sheet"), QStringLiteral("a.qzm")},
        {QStringLiteral("sheet"), QStringLiteral("a.qzm"), QStringLiteral("-o"),
         QStringLiteral("a.pdf"), QStringLiteral("--paper"), QStringLiteral("a5")},
        {QStringLiteral("sheet"), QStringLiteral("a.qzm"), QStringLiteral("-o="),
         QStringLiteral("a.pdf")},
        {QStringLiteral("sheet"), QStringLiteral("a.qzm"), QStringLiteral("-o"),
         QStringLiteral("a.pdf"), QStringLiteral("--screen"), QStringLiteral("big")},
        {QStringLiteral("to-csv"), QStringLiteral("a.qzm"), QStringLiteral("--screen"),
         QStringLiteral("800x600")},
        {QStringLiteral("to-csv"), QStringLiteral("a.qzm"), QStringLiteral("--wrap")},
        {QStringLiteral("to-xlsx"), QStringLiteral("a.qzm"), QStringLiteral("-o"),
         QStringLiteral("a.xlsx"), QStringLiteral("--fit")},
        {QStringLiteral("to-xlsx"), QStringLiteral("a.qzm")},
        {QStringLiteral("from-xlsx"), QStringLiteral("a.xlsx")},
    };
    // The named inputs do not exist in the test's folder. A tool that opened its input before it
    // had checked the arguments would complain of the file, and the checks on the message would
    // fail.
    for (const QStringList& arguments : cases) {
        const ToolRun run = Board(arguments);
        EXPECT_EQ(run.status, 2) << qPrintable(arguments.join(' '));
        // The prefix is 16 characters long, the space after the colon included. It tells a
        // complaint about the arguments from one about a file, which starts with the file's path.
        // Taking value(0) gives an empty string when nothing was printed, where an index would go
        // out of range.
        EXPECT_EQ(run.err.value(0).left(16), QStringLiteral("quizmora-board: "));
        EXPECT_TRUE(run.err.join('\n').contains(QStringLiteral("usage: quizmora-board")));
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Asked for, the usage is a result: it goes to standard output with status 0. After bad
    // arguments the same usage goes to standard error with status 2.
    const ToolRun help = Board({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("usage: quizmora-board to-csv"));
    ExpectOnly({});
}

// The byte-order mark needs a string literal of its own: in one literal with "category", the
// letters c and a would be read as further digits of the \xBF escape.
TEST_F(BoardTool, FromCsvWritesTheBoardInTheNormalForm) {
    // LF line ends, a byte-order mark, semicolons, dollars and rows out of
    // order: what a spreadsheet may write.
    std::string table = "\xEF\xBB\xBF"
                        "category;VALUE;Clue;Response\n";
    const std::vector<std::string> lines = BoardLines();
    // Counting down makes the categories come out as 3, 2, 1, 0, with four rows for each. The
    // second pass below relies on these blocks of four.
    for (int cell = 15; cell >= 0; --cell) {
        // Each category's first row first, so the columns keep their order.
        const int column = cell / 4;
        // Within a category cells 3, 2, 1, 0 give rows 0, 3, 2, 1, so the values are written as
        // $100, $400, $300, $200. The board must come out right although the values are out of
        // order.
        const int row = (cell % 4 + 1) % 4;
        const int placed = 4 * column + row;
        table += lines[static_cast<std::size_t>(column)] + ";$" + std::to_string(100 * (row + 1)) +
                 ";" + lines[static_cast<std::size_t>(4 + 2 * placed)] + ";" +
                 lines[static_cast<std::size_t>(5 + 2 * placed)] + "\n";
    }
    // Reversed, the categories would come last first: put them back.
    std::vector<std::string> rows;
    // Splits the table after its header into rows, each with its line end, so that they can be
    // joined again in another order without change.
    for (std::size_t at = table.find('\n') + 1; at < table.size();) {
        const std::size_t end = table.find('\n', at);
        rows.push_back(table.substr(at, end + 1 - at));
        at = end + 1;
    }
    std::string ordered = table.substr(0, table.find('\n') + 1);
    // Column 0 was written last, as rows 12 to 15, and 4 * (3 - 0) + i finds them there. Only
    // whole blocks move, so the mixed order of the values within a category stays.
    for (int column = 0; column < 4; ++column)
        for (int i = 0; i < 4; ++i)
            ordered += rows[static_cast<std::size_t>(4 * (3 - column) + i)];
    const QString in = Fixture(QStringLiteral("board.csv"), ordered);
    const QString out = PathOf(QStringLiteral("board.qzm"));
    const ToolRun run = Board({QStringLiteral("from-csv"), in, QStringLiteral("-o"), out});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.isEmpty()) << qPrintable(run.err.join('\n'));
    EXPECT_EQ(Contents(out).toStdString(), FileOf(lines));
    ExpectOnly({QStringLiteral("board.csv"), QStringLiteral("board.qzm")});
    // The checker is a separate program. Its status 0 shows that the file is accepted outside
    // quizmora-board too, besides being equal to the expected bytes.
    const ToolRun check = Start(QStringLiteral(QUIZMORA_CHECK), {out});
    EXPECT_EQ(check.status, 0);
}

// A table that from-csv must refuse, with the errors in the order they are printed. The name
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct FromCsvRefusal {
    const char* name;
    std::string table;
    // Each entry is what follows the path and a colon. One about a row starts with its line
    // number, as in "14: error: ...", while one about the whole file starts with a space.
    QStringList errors;
};

class BoardFromCsvRefusal : public BoardTool, public testing::WithParamInterface<FromCsvRefusal> {};

// The whole list of errors is compared, so an extra error, a missing one or a changed order fails.
// The one file left in the folder must be the input, as a refused table yields no board at all.
TEST_P(BoardFromCsvRefusal, PrintsEachReasonAndWritesNothing) {
    const QString in = Fixture(QStringLiteral("in.csv"), GetParam().table);
    const QString out = PathOf(QStringLiteral("out.qzm"));
    const ToolRun run = Board({QStringLiteral("from-csv"), in, QStringLiteral("-o"), out});
    EXPECT_EQ(run.status, 2);
    QStringList expected;
    for (const QString& error : GetParam().errors)
        expected << in + QLatin1Char(':') + error;
    EXPECT_EQ(run.err, expected);
    EXPECT_TRUE(run.out.isEmpty());
    ExpectOnly({QStringLiteral("in.csv")});
}

// Replaces one row of the good table, row 0 being the header and row 16 the last, so row n is on
// line n + 1. The text is given without a line end, as the old one stays; an empty text leaves an
// empty line, and the rows after it keep their line numbers.
std::string TableWithRow(int row, const std::string& text) {
    std::string table = CsvOf(BoardLines());
    std::size_t start = 0;
    // Each step skips one line end of two bytes, so that start ends at the first byte of the
    // wanted row. The table must have that many rows, since a search that finds nothing is not
    // handled.
    for (int i = 0; i < row; ++i)
        start = table.find("\r\n", start) + 2;
    return table.replace(start, table.find("\r\n", start) - start, text);
}

// Many rows made by row, from line 2 on; the errors each makes, by its line.
std::string ManyRows(int count, const std::function<std::string(int)>& row) {
    // Each row is given without its line end, which is added here as the two bytes that end the
    // rows of the table. The number passed to row counts from 0, whatever line the row lands on.
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += row(i) + "\r\n";
    return rows;
}

// Builds one error for each of count lines in a row, the first at firstLine. It pairs with
// ManyRows: the same counter i makes the row and its expected error, so FifthCategory(3) speaks of
// the row that ExtraCategory(3) wrote.
QStringList ErrorsFrom(int firstLine, int count, const std::function<QString(int)>& text) {
    QStringList errors;
    for (int i = 0; i < count; ++i)
        errors << QStringLiteral("%1: error: %2").arg(firstLine + i).arg(text(i));
    return errors;
}

std::string ExtraCategory(int i) {
    return "Lake " + std::to_string(i) + ",100,a,b";
}

// The four names in brackets are those of BoardLines in column order, which are the names the
// table had given before the first extra row.
QString FifthCategory(int i) {
    return QStringLiteral("a fifth category, \"Lake %1\": a board has four (Capitals, "
                          "Instruments, Rivers, Planets)")
        .arg(i);
}

std::string PaddedPastTheLimit() {
    std::string table = CsvOf(BoardLines());
    // One byte more than 1 MiB, the smallest size over the limit. The padding is line ends after a
    // complete table, so the size is the one thing the tool complains of.
    table.resize((std::size_t{1} << 20) + 1, '\n');
    return table;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BoardFromCsvRefusal,
    testing::Values(
        FromCsvRefusal{"Missing",
                       TableWithRow(16, ""),
                       {QStringLiteral("14: error: Planets has no row for $400")}},
        FromCsvRefusal{"Doubled",
                       TableWithRow(2, "Capitals,100,again,again"),
                       {QStringLiteral("2: error: Capitals has no row for $200"),
                        QStringLiteral("3: error: a second row for Capitals $100 (the first is on "
                                       "line 2)")}},
        FromCsvRefusal{"FifthCategory",
                       TableWithRow(16, "Lakes,400,a,b"),
                       {QStringLiteral("14: error: Planets has no row for $400"),
                        QStringLiteral("17: error: a fifth category, \"Lakes\": a board has four "
                                       "(Capitals, Instruments, Rivers, Planets)")}},
        FromCsvRefusal{"ValueOutOfRange",
                       TableWithRow(8, "Instruments,$450,a,b"),
                       {QStringLiteral("6: error: Instruments has no row for $400"),
                        QStringLiteral("9: error: the value \"$450\" is not 100, 200, 300 or "
                                       "400")}},
        FromCsvRefusal{"EmptyCategoryAndValue",
                       TableWithRow(16, ",,a,b"),
                       {QStringLiteral("14: error: Planets has no row for $400"),
                        QStringLiteral("17: error: the row has no category"),
                        QStringLiteral("17: error: the row has no value")}},
        // Twenty errors at most, then how many more: a thousand bad values
        // and no category named.
        FromCsvRefusal{
            "AThousandBadRows",
            CsvHeader() + ManyRows(1000, [](int) { return std::string("Capitals,x,a,b"); }),
            ErrorsFrom(2, 20,
                       [](int) {
                           return QStringLiteral("the value \"x\" is not 100, 200, 300 or 400");
                       }) +
                QStringList{QStringLiteral(" and 981 more")}},
        FromCsvRefusal{
            "TenThousandExtraCategories", CsvOf(BoardLines()) + ManyRows(10000, ExtraCategory),
            ErrorsFrom(18, 20, FifthCategory) + QStringList{QStringLiteral(" and 9,980 more")}},
        FromCsvRefusal{"OverTheLimit",
                       PaddedPastTheLimit(),
                       {QStringLiteral(" error: the file is over 1 MiB: this is no board table")}}),
    [](const auto& info) { return std::string(info.param.name); });

// These flaws do not stop the conversion: the text is changed to fit the file, a warning tells of
// it, and the status is 1. Each warning names both places, the line in the table in front and the
// line in the board within the text.
TEST_F(BoardTool, FromCsvCutsAndWarnsAsTheEditorSaves) {
    const std::string longClue = "A" + std::string(300, 'b');
    std::string table = TableWithRow(2, "Capitals,200,\"two\nlines\",Rome");
    table.replace(table.find("Clue 15"), 7, longClue);
    const QString in = Fixture(QStringLiteral("in.csv"), table);
    const QString out = PathOf(QStringLiteral("out.qzm"));
    const ToolRun run = Board({QStringLiteral("from-csv"), in, QStringLiteral("-o"), out});
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.err.size(), 2) << qPrintable(run.err.join('\n'));
    EXPECT_EQ(run.err[0], in + QStringLiteral(":3: warning: Capitals $200 clue: In line 7, 1 LF "
                                              "byte becomes a space, as the file cannot hold it."));
    EXPECT_TRUE(
        run.err[1].startsWith(in + QStringLiteral(":18: warning: Planets $400 clue: Line "
                                                  "35 is 301 bytes, over its limit of 255")))
        << qPrintable(run.err[1]);
    // Cell 1 is Capitals $200, with its clue at index 6 and its response at index 7. The line end
    // inside the clue has become one space, and the long clue keeps its first 255 bytes.
    std::vector<std::string> expected = BoardLines();
    expected[6] = "two lines";
    expected[7] = "Rome";
    expected[34] = longClue.substr(0, 255);
    EXPECT_EQ(Contents(out).toStdString(), FileOf(expected));
    // The file that was cut and warned about must still be one the checker can read, so its status
    // is 1 for a warning and not a refusal.
    const ToolRun check = Start(QStringLiteral(QUIZMORA_CHECK), {out});
    EXPECT_EQ(check.status, 1) << "only the wide clue does not fit the screen";
}

// The first run fails on the output alone, as the table is good. The second differs from it by
// --force and nothing else, which ties the refusal to that option.
TEST_F(BoardTool, FromCsvKeepsAnExistingFileWithoutForce) {
    const QString in = Fixture(QStringLiteral("in.csv"), CsvOf(BoardLines()));
    const QString out = Fixture(QStringLiteral("out.qzm"), "my board");
    ToolRun run = Board({QStringLiteral("from-csv"), in, QStringLiteral("-o"), out});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, QStringList{out + ": error: the file exists; give --force to replace it"});
    EXPECT_EQ(Contents(out), QByteArray("my board"));
    run = Board(
        {QStringLiteral("from-csv"), in, QStringLiteral("-o"), out, QStringLiteral("--force")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Contents(out).toStdString(), FileOf(BoardLines()));
    ExpectOnly({QStringLiteral("in.csv"), QStringLiteral("out.qzm")});
}

// The parent of the output does not exist, and the tool must not create it. The system's reason is
// left open, so only the start of the message is compared.
TEST_F(BoardTool, FromCsvIntoAFolderItMayNotWriteSaysWhy) {
    const QString in = Fixture(QStringLiteral("in.csv"), CsvOf(BoardLines()));
    const QString out = PathOf(QStringLiteral("no such folder/out.qzm"));
    const ToolRun run = Board({QStringLiteral("from-csv"), in, QStringLiteral("-o"), out});
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.err.size(), 1);
    EXPECT_TRUE(run.err[0].startsWith(out + QStringLiteral(": error: cannot write: ")))
        << qPrintable(run.err[0]);
    ExpectOnly({QStringLiteral("in.csv")});
}

// Goes from board to table and back with the two boards of the source tree. Status 0 both ways
// also shows that neither sample causes a warning.
TEST_F(BoardTool, SampleBoardsComeBackByteForByteThroughTheirTables) {
    for (const char* sample : {"capitals.qzm", "science.qzm"}) {
        const QString board = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/") + sample;
        const QString csv = PathOf(QStringLiteral("%1.csv").arg(sample));
        // The copy has the sample's own file name but lies in the test's folder, so the sample
        // itself is never written to.
        const QString back = PathOf(QStringLiteral("%1").arg(sample));
        EXPECT_EQ(Board({QStringLiteral("to-csv"), board, QStringLiteral("-o"), csv}).status, 0);
        EXPECT_EQ(Board({QStringLiteral("from-csv"), csv, QStringLiteral("-o"), back}).status, 0);
        EXPECT_EQ(Contents(back), Contents(board)) << sample;
    }
}

// The sheet's text as pdftotext reads it, without any white space: a long
// text wraps on the sheet wherever the line is full.
QString SheetText(const QString& pdf) {
    QProcess process;
    // The dash as the last argument sends the text to standard output, so no text file is left in
    // the test's folder to upset ExpectOnly.
    process.start(QStringLiteral(PDFTOTEXT),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // A failed start also makes waitForFinished return false, so a missing program is reported
    // here. It is an EXPECT because the ASSERT macros return without a value and cannot be used in
    // a function that returns one.
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    // All white space goes, spaces between words too, so the strings looked for must be squeezed
    // in the same way: "Team 1" is found as "Team1".
    return QString::fromUtf8(process.readAllStandardOutput())
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

struct PdfInfo {
    QString pageSize;
    int pages = 0;
};

// Picks two values out of the "name: value" lines that pdfinfo prints. If the program fails or a
// line is absent, the size stays empty and the count 0, which the callers' checks then reject.
PdfInfo InfoOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral(PDFINFO), {pdf});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdfinfo (poppler-utils) is needed";
    PdfInfo info;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QStringLiteral("Page size:")))
            info.pageSize = line.section(QLatin1Char(':'), 1).trimmed();
        if (line.startsWith(QStringLiteral("Pages:")))
            info.pages = line.section(QLatin1Char(':'), 1).trimmed().toInt();
    }
    return info;
}

// Takes white space out just as SheetText does. Both must remove the same characters, or a text
// that is on the sheet would not be found in it.
QString Squeezed(const std::string& text) {
    return QString::fromStdString(text).remove(QRegularExpression(QStringLiteral("\\s")));
}

// Reads a board back into the form BoardLines has. Both line ends are taken: the split is at LF
// and a CR before it is dropped.
std::vector<std::string> LinesOfFile(const QString& path) {
    std::vector<std::string> lines;
    for (const QByteArray& line : Contents(path).split('\n'))
        lines.push_back(line.endsWith('\r') ? line.chopped(1).toStdString() : line.toStdString());
    // A board has 4 + 2 * 16 = 36 lines. The split yields an empty piece after the last line end,
    // which is cut off here; a file with fewer lines is filled up with empty texts.
    lines.resize(36);
    return lines;
}

// Texts of exactly their limits, each its own words, some of them not ASCII.
std::vector<std::string> LongestLines() {
    std::vector<std::string> lines;
    for (int line = 0; line < 36; ++line) {
        // The limits are in bytes, 79 for a category name and 255 for a clue or response.
        const std::size_t limit = line < 4 ? 79 : 255;
        std::string text = "L" + std::to_string(line) + " Z\xC3\xBCrich";
        // Words are added until the limit is reached or passed, so the cut below always has enough
        // to work on. Each word carries the number of its line and its own count, as in w7x12, so
        // one line cannot be mistaken for another.
        for (int word = 0; text.size() < limit; ++word)
            text += " w" + std::to_string(line) + "x" + std::to_string(word);
        // The letter of two bytes is near the start and all that follows is ASCII, so a cut at any
        // of the limits cannot split a character.
        text.resize(limit);
        lines.push_back(text);
    }
    return lines;
}

// The paper is what --paper is given, and the page size is the name in brackets that pdfinfo puts
// after the measures of the page.
struct SheetCase {
    const char* name;
    QString paper;
    QString pageSize;
};

class BoardSheet : public BoardTool, public testing::WithParamInterface<SheetCase> {};

// Every text of three boards must be found in the PDF: the two samples and one with each text at
// its limit, where lost or clipped text would show first.
TEST_P(BoardSheet, HoldsEveryTextOfTheBoardOnThePaperAskedFor) {
    std::vector<std::pair<QString, std::vector<std::string>>> boards;
    for (const char* sample : {"capitals.qzm", "science.qzm"}) {
        const QString path = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/") + sample;
        boards.emplace_back(path, LinesOfFile(path));
    }
    boards.emplace_back(Fixture(QStringLiteral("longest.qzm"), FileOf(LongestLines())),
                        LongestLines());
    for (const auto& [board, lines] : boards) {
        // The PDF is named after the board but goes into the test's folder, as the samples are in
        // the source tree.
        const QString pdf = PathOf(QFileInfo(board).baseName() + QStringLiteral(".pdf"));
        const ToolRun run = Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf,
                                   QStringLiteral("--paper"), GetParam().paper});
        EXPECT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
        const PdfInfo info = InfoOf(pdf);
        // Only the end is compared. The numbers before the name depend on how the page size was
        // rounded when the PDF was written.
        EXPECT_TRUE(info.pageSize.endsWith(GetParam().pageSize)) << qPrintable(info.pageSize);
        const QString text = SheetText(pdf);
        for (const std::string& line : lines)
            EXPECT_TRUE(text.contains(Squeezed(line)))
                << line << " not on the sheet of " << qPrintable(board);
        EXPECT_TRUE(text.contains(QFileInfo(board).fileName()));
        EXPECT_TRUE(text.contains(QDate::currentDate().toString(Qt::ISODate)));
        for (int team = 1; team <= 4; ++team)
            EXPECT_TRUE(text.contains(QStringLiteral("Team%1").arg(team)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Papers, BoardSheet,
    testing::Values(SheetCase{"A4", QStringLiteral("a4"), QStringLiteral("(A4)")},
                    SheetCase{"Letter", QStringLiteral("letter"), QStringLiteral("(letter)")}),
    [](const auto& info) { return std::string(info.param.name); });

// The host should see the whole board without turning the page, so the scores start on the second
// of two pages.
TEST_F(BoardTool, TheSampleBoardFitsThePageBeforeTheScores) {
    const QString pdf = PathOf(QStringLiteral("capitals.pdf"));
    const ToolRun run = Board({QStringLiteral("sheet"),
                               QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm"),
                               QStringLiteral("-o"), pdf, QStringLiteral("--paper=a4")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(InfoOf(pdf).pages, 2);
    QProcess firstPage;
    firstPage.start(QStringLiteral(PDFTOTEXT),
                    {QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(firstPage.waitForFinished(60000));
    const QString page1 = QString::fromUtf8(firstPage.readAllStandardOutput());
    // Jupiter must be on page one and the score table's first team must not. This text is not
    // squeezed, so "Team 1" is written with its space.
    EXPECT_TRUE(page1.contains(QStringLiteral("Jupiter")));
    EXPECT_FALSE(page1.contains(QStringLiteral("Team 1")));
}

// Every word of the board's texts is set at 14 points or more, to be read
// at arm's length: a word's box in the PDF is at least its font's size high.
TEST_F(BoardTool, TheBoardsTextsAreLargeEnoughToReadAtArmsLength) {
    const QString board = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");
    const QString pdf = PathOf(QStringLiteral("capitals.pdf"));
    ASSERT_EQ(Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf}).status, 0);
    QProcess boxes;
    boxes.start(QStringLiteral(PDFTOTEXT), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                            QStringLiteral("1"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(boxes.waitForFinished(60000));
    QStringList words;
    // The words are split at spaces as the PDF's words are, so each box can be looked up by its
    // text. A word that occurs twice is also listed twice, which the count at the end needs.
    for (const std::string& line : LinesOfFile(board))
        words << QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)<"));
    int measured = 0;
    auto found = word.globalMatch(QString::fromUtf8(boxes.readAllStandardOutput()));
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        // The page also has words that are not the board's, such as those of its header. They may
        // be smaller and are not measured.
        if (!words.contains(match.captured(3)))
            continue;
        ++measured;
        EXPECT_GE(match.captured(2).toDouble() - match.captured(1).toDouble(), 14.0)
            << qPrintable(match.captured(3));
    }
    // Without this count the test would pass if no word matched at all. At least as many boxes as
    // the board has words must have been measured on page one, repeats included.
    EXPECT_GE(measured, words.size());
}

// The lines of one page as pdftotext lays them out, without the empty ones.
QStringList PageLines(const QString& pdf, int page) {
    QProcess process;
    process.start(QStringLiteral(PDFTOTEXT),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                   QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
                   QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    QStringList lines;
    // Trimming also removes the form feed that pdftotext puts at the end of a page, which would
    // otherwise count as a line of its own.
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

// A board of everyday texts, some long enough to wrap on paper.
std::vector<std::string> OrdinaryLines() {
    std::vector<std::string> lines = {"Capitals", "Spaces at both ends", "Rivers", "Planets"};
    const char* clues[] = {"This city on the Tiber was the seat of an empire that ruled the "
                           "whole Mediterranean for centuries",
                           "Known for its canals", "The longest river in Africa, flowing north",
                           "The red planet, named after a god of war"};
    // The four clues repeat in each category, so the cell's number is added to keep the texts
    // apart. With the names above this makes the full 36 lines.
    for (int cell = 0; cell < 16; ++cell) {
        lines.push_back(clues[cell % 4] + std::string(" (") + std::to_string(cell) + ")");
        lines.push_back("Response " + std::to_string(cell) + " in a few words");
    }
    return lines;
}

class BoardSheetPages : public BoardTool, public testing::WithParamInterface<SheetCase> {};

// A category that runs onto the next page carries its heading there; each
// page after the first begins with a heading, the last with the scores.
TEST_P(BoardSheetPages, EveryPageBeginsWithAHeading) {
    std::vector<std::pair<QString, std::vector<std::string>>> boards = {
        {Fixture(QStringLiteral("ordinary.qzm"), FileOf(OrdinaryLines())), OrdinaryLines()},
        {Fixture(QStringLiteral("longest.qzm"), FileOf(LongestLines())), LongestLines()}};
    for (const auto& [board, lines] : boards) {
        // Both boards are written to the same path, one after the other, which is why --force is
        // among the arguments below.
        const QString pdf = PathOf(QStringLiteral("sheet.pdf"));
        const ToolRun run =
            Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf,
                   QStringLiteral("--force"), QStringLiteral("--paper"), GetParam().paper});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
        const int pages = InfoOf(pdf).pages;
        // With only two pages there would be just the board and the scores, and the case of a
        // category running over a page would go untested.
        ASSERT_GE(pages, 3) << "the categories should run over a page: " << qPrintable(board);
        QStringList headings;
        for (int column = 0; column < 4; ++column) {
            const QString name = QString::fromStdString(lines[static_cast<std::size_t>(column)]);
            // A page may start with a new category or in the midst of one, so each name is
            // accepted plain and with ", continued".
            headings << name << name + QStringLiteral(", continued");
        }
        for (int page = 2; page <= pages; ++page) {
            // The page's header: the file's name, then what the sheet is.
            const QStringList text = PageLines(pdf, page);
            // The header is looked up as a whole line with today's date and the page's own number,
            // so a wrong page number fails here. What follows it is the start of the page's
            // content.
            const qsizetype header =
                text.indexOf(QStringLiteral("Host's sheet, made %1, page %2")
                                 .arg(QDate::currentDate().toString(Qt::ISODate))
                                 .arg(page));
            ASSERT_GE(header, 0) << qPrintable(text.join('\n'));
            // The line after the header is used below, in the check and in its message, so there
            // must be one.
            ASSERT_GT(text.size(), header + 1);
            // A long heading wraps over lines of its own.
            // A category's mark stands between its heading and its first cell.
            const QString first = Squeezed(text.mid(header + 1).join(' ').toStdString())
                                      .remove(QStringLiteral("Cutoffat1024x768:readitaloud"));
            // The sheet ends with the score table on a page of its own, so the last page starts
            // with "Scores" in place of a category.
            if (page == pages)
                EXPECT_TRUE(first.startsWith(QStringLiteral("Scores")));
            else
                EXPECT_TRUE(std::any_of(headings.begin(), headings.end(),
                                        [&](const QString& heading) {
                                            return first.startsWith(
                                                Squeezed(heading.toStdString()) +
                                                QStringLiteral("$"));
                                        }))
                    << "page " << page << " of " << qPrintable(board) << " begins with "
                    << qPrintable(text[header + 1]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Papers, BoardSheetPages,
    testing::Values(SheetCase{"A4", QStringLiteral("a4"), QStringLiteral("(A4)")},
                    SheetCase{"Letter", QStringLiteral("letter"), QStringLiteral("(letter)")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTool, TheScoreTableLabelsEachRowWithItsCategoryAndValue) {
    const QString board = Fixture(QStringLiteral("good.qzm"), FileOf(BoardLines()));
    const QString pdf = PathOf(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf}).status, 0);
    // The scores are on the last page, whichever number that is, so the count is asked from the
    // PDF.
    const QStringList scores = PageLines(pdf, InfoOf(pdf).pages);
    QStringList labels;
    // The rest of the page, such as the header and the teams' names, has neither a dollar sign nor
    // just the word Total, so the labels alone remain, in the order they are printed.
    for (const QString& line : scores)
        if (line.contains(QLatin1Char('$')) || line == QStringLiteral("Total"))
            labels << line;
    QStringList expected;
    // Sixteen rows, category by category with rising values, then the total. As the lists are
    // compared whole, a label that wrapped onto two lines would fail as well.
    for (const char* category : {"Capitals", "Instruments", "Rivers", "Planets"})
        for (int value = 100; value <= 400; value += 100)
            expected << QStringLiteral("%1 $%2").arg(QLatin1String(category)).arg(value);
    expected << QStringLiteral("Total");
    EXPECT_EQ(labels, expected);
}

// What the checker says the room sees cut off on a screen, with the
// checker's options given: the role of each text it warns about.
QStringList CutOffRoles(const QString& board, const QString& screen,
                        const QStringList& options = {}) {
    QProcess process;
    // The checker reports on standard output, where quizmora-board uses standard error, so it is
    // run here directly and its output read from there.
    process.start(QStringLiteral(QUIZMORA_CHECK),
                  QStringList{QStringLiteral("--screen"), screen} + options + QStringList{board});
    EXPECT_TRUE(process.waitForFinished(60000));
    QStringList roles;
    // Other warnings of the checker are passed over: the line must speak of a width in pixels or
    // of a text that does not fit. The first group takes in the whole role, such as "Instruments
    // $200 clue" or "category 2".
    const QRegularExpression fit(QStringLiteral(":\\d+: warning: (.* (clue|response)|category \\d) "
                                                "(is \\d+ px wide|does not fit its)"));
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch match = fit.match(line);
        if (match.hasMatch())
            roles << match.captured(1);
    }
    return roles;
}

// The sheet and the checker judge by the same screen, so the marks must agree with the warnings.
// The checker's roles are asserted first, so a change in what fits is told apart from a fault in
// the marks.
TEST_F(BoardTool, TheSheetMarksEachTextTheRoomSeesCutOff) {
    std::vector<std::string> lines = BoardLines();
    // Cell 5 is column 5 / 4 = 1 and row 5 % 4 = 1, so this is the clue of Instruments $200. In
    // the same way cell 9 is Rivers $200.
    lines[4 + 2 * 5] = "A clue that is far too long to be shown on one line of the room's screen";
    lines[5 + 2 * 9] = "A response that runs on and on well past the edge of the screen box";
    // A single wide letter fits easily and must not be marked, so the count below stays at two.
    lines[4 + 2 * 14] = "W";
    const QString board = Fixture(QStringLiteral("wide.qzm"), FileOf(lines));
    const QString pdf = PathOf(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf}).status, 0);
    const QString mark = QStringLiteral("Cutoffat1024x768:readitaloud");
    const QStringList cutOff = CutOffRoles(board, QStringLiteral("1024x768"));
    ASSERT_EQ(cutOff, (QStringList{QStringLiteral("Instruments $200 clue"),
                                   QStringLiteral("Rivers $200 response")}));
    const QString text = SheetText(pdf);
    // Without --screen the sheet judges for 1024x768, which the mark's own words show.
    EXPECT_EQ(text.count(mark), 2);

    // On a wider screen the room sees more, as the checker judges it too.
    ASSERT_EQ(
        Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf, QStringLiteral("--force"),
               QStringLiteral("--screen"), QStringLiteral("2240x1080")})
            .status,
        0);
    // The wider screen has room for the response but not for the clue, so one of the two marks
    // goes.
    const QStringList wideCutOff = CutOffRoles(board, QStringLiteral("2240x1080"));
    EXPECT_EQ(wideCutOff, QStringList{QStringLiteral("Instruments $200 clue")});
    EXPECT_EQ(SheetText(pdf).count(QStringLiteral("Cutoffat2240x1080:readitaloud")),
              wideCutOff.size());
    // The same file was written over, so a mark that still names the old screen would mean that
    // the option had reached only some of the texts.
    EXPECT_FALSE(SheetText(pdf).contains(mark));

    // A board on which nothing is cut off must carry no mark at all, whatever screen it names.
    const QString sample = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");
    ASSERT_EQ(Board({QStringLiteral("sheet"), sample, QStringLiteral("-o"), pdf,
                     QStringLiteral("--force")})
                  .status,
              0);
    EXPECT_TRUE(CutOffRoles(sample, QStringLiteral("1024x768")).isEmpty());
    EXPECT_FALSE(SheetText(pdf).contains(QStringLiteral("Cutoff")));
}

// The marks judge the texts as the game shows them with --fit and --wrap:
// the clue and the response below are cut off on one line at 1024x768 but
// whole on more lines, the response fits one line at 2240x1080, and the
// 255 bytes of wide words are cut off even on more lines.
TEST_F(BoardTool, TheSheetMarksTextsAsTheRoomSeesThemFittedAndWrapped) {
    std::vector<std::string> lines = BoardLines();
    lines[4 + 2 * 5] = "A clue that is far too long to be shown on one line of the room's screen";
    lines[5 + 2 * 9] = "A response that runs on and on well past the edge of the screen box";
    std::string wideWords = "WWWWWWW";
    // Each step adds a space and seven letters, so the length goes 7, 15, 23 and on to 7 + 31 * 8
    // = 255. The text ends on a whole word at exactly the limit and is not cut.
    while (wideWords.size() + 8 <= 255)
        wideWords += " WWWWWWW";
    lines[4 + 2 * 14] = wideWords;
    const QString board = Fixture(QStringLiteral("long.qzm"), FileOf(lines));
    const QString pdf = PathOf(QStringLiteral("sheet.pdf"));
    const QString wide = QStringLiteral("2240x1080");
    const struct {
        QStringList options;
        QString screen;
        int marks;
    } cases[] = {
        {{}, QStringLiteral("1024x768"), 3},
        {{QStringLiteral("--wrap")}, QStringLiteral("1024x768"), 1},
        {{QStringLiteral("--fit")}, QStringLiteral("1024x768"), 3},
        {{QStringLiteral("--screen"), wide}, wide, 2},
        // Fitted, every screen sees what 1024x768 sees.
        {{QStringLiteral("--screen"), wide, QStringLiteral("--fit")}, wide, 3},
        {{QStringLiteral("--screen"), wide, QStringLiteral("--fit"), QStringLiteral("--wrap")},
         wide,
         1},
    };
    // From three long texts, --wrap leaves just the one of wide words. On the wide screen without
    // --fit the response fits and two are left; with --fit there are three again.
    for (const auto& sheetCase : cases) {
        SCOPED_TRACE(qPrintable(sheetCase.options.join(' ')));
        ASSERT_EQ(Sheet(board, pdf, sheetCase.options), 0);
        const QString text = SheetText(pdf);
        // The mark names the screen asked for. With --fit this is still 2240x1080, though the
        // texts are cut where they would be at 1024x768.
        EXPECT_EQ(text.count(QStringLiteral("Cutoffat%1:readitaloud").arg(sheetCase.screen)),
                  sheetCase.marks);
        // Counts the marks for any screen. If it is more than the count above, some mark names a
        // screen that was not asked for.
        EXPECT_EQ(text.count(QStringLiteral("Cutoff")), sheetCase.marks);
    }
    // The one mark left when wrapped is where the checker warns with --wrap.
    EXPECT_EQ(CutOffRoles(board, QStringLiteral("1024x768"), {QStringLiteral("--wrap")}),
              QStringList{QStringLiteral("Planets $300 clue")});
}

// A category is marked under its heading as a clue is under its text, as
// the room shows it: the first name is cut off on one line of its header
// but whole on two with --wrap, the second is cut off even so.
TEST_F(BoardTool, TheSheetMarksACategoryTheRoomSeesCutOff) {
    const std::string orchestra = "Instruments of the orchestra";
    // This name is 78 bytes long, within the 79 a category may have, so it is shown as written and
    // is not shortened in the file first.
    const std::string oceans =
        "Rivers lakes and seas of every land and the great oceans that lie between them";
    std::vector<std::string> lines = BoardLines();
    lines[1] = orchestra;
    lines[2] = oceans;
    const QString board = Fixture(QStringLiteral("categories.qzm"), FileOf(lines));
    const QString pdf = PathOf(QStringLiteral("sheet.pdf"));
    const QString wide = QStringLiteral("2240x1080");
    // The %1 is left open here and filled in for each case with its screen, so that the same
    // pattern serves both sizes.
    const QString mark = QStringLiteral("Cutoffat%1:readitaloud");
    const QStringList both = {QStringLiteral("category 2"), QStringLiteral("category 3")};
    const QStringList longest = {QStringLiteral("category 3")};
    const struct {
        QStringList options;
        QString screen;
        QStringList cutOff;
    } cases[] = {
        {{}, QStringLiteral("1024x768"), both},
        {{QStringLiteral("--wrap")}, QStringLiteral("1024x768"), longest},
        {{QStringLiteral("--screen"), wide, QStringLiteral("--fit")}, wide, both},
        {{QStringLiteral("--screen"), wide, QStringLiteral("--fit"), QStringLiteral("--wrap")},
         wide,
         longest},
    };
    for (const auto& sheetCase : cases) {
        SCOPED_TRACE(qPrintable(sheetCase.options.join(' ')));
        ASSERT_EQ(Sheet(board, pdf, sheetCase.options), 0);
        const QString text = SheetText(pdf);
        const QString marked = mark.arg(sheetCase.screen);
        // The count covers the whole sheet, so no clue or response may be marked and no category
        // may be marked twice.
        EXPECT_EQ(text.count(marked), sheetCase.cutOff.size());
        // With white space gone, the heading and its mark touch. This shows that the mark stands
        // directly below its own heading, which a mere count would not.
        EXPECT_TRUE(text.contains(Squeezed(oceans) + marked)) << qPrintable(text);
        // The shorter name is marked exactly when both are expected, so this line checks that the
        // mark is there without --wrap and also that it is gone with it.
        EXPECT_EQ(text.contains(Squeezed(orchestra) + marked), sheetCase.cutOff.size() == 2);
    }
    // The checker warns of the same categories.
    EXPECT_EQ(CutOffRoles(board, QStringLiteral("1024x768")), both);
    EXPECT_EQ(CutOffRoles(board, QStringLiteral("1024x768"), {QStringLiteral("--wrap")}), longest);
}

struct WordBox {
    QRectF box;
    QString word;
};

// Each word on a page of the PDF with its box, in points.
std::vector<WordBox> WordBoxes(const QString& pdf, int page) {
    QProcess process;
    process.start(QStringLiteral(PDFTOTEXT),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)<"));
    std::vector<WordBox> boxes;
    auto found = word.globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        // The box is built from its two corners, as pdftotext gives the least and the greatest
        // coordinates and not a width. Its y grows downwards from the top of the page, as in an
        // image.
        boxes.push_back(
            {QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                    QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())),
             match.captured(5)});
    }
    return boxes;
}

// Pixels of a strong red, as the sheet's marks are drawn, in a box.
int RedPixels(const QImage& image, const QRectF& box) {
    int red = 0;
    // The box is widened to whole pixels, then kept within the image, as a pixel outside it cannot
    // be read. A box that lies wholly outside leaves an empty rectangle, the loops do not run and
    // the result is 0.
    const QRect pixels = box.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Black text fails on the red part, white paper on the green and blue. The pale edge
            // of a red letter fails too, so the count is of full strokes rather than of all the
            // pixels a letter touches.
            red += colour.red() > 120 && colour.green() < 70 && colour.blue() < 70 ? 1 : 0;
        }
    return red;
}

// A mark is read at arm's length in a dim room: as large as the text it
// marks, upright, and red where the texts are black.
TEST_F(BoardTool, TheCutOffMarksReadAtArmsLength) {
    std::vector<std::string> lines = BoardLines();
    // One category and the clue of the first cell are too long, so that a mark under a heading and
    // one under a clue are both on page one.
    lines[0] = "Instruments of the orchestra";
    lines[4] = "A clue that is far too long to be shown on one line of the room's screen";
    const QString board = Fixture(QStringLiteral("marks.qzm"), FileOf(lines));
    const QString pdf = PathOf(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf}).status, 0);

    const std::vector<WordBox> boxes = WordBoxes(pdf, 1);
    std::vector<QRectF> marks;
    std::vector<QRectF> clueWords;
    for (const WordBox& word : boxes) {
        if (word.word == QStringLiteral("Cut"))
            marks.push_back(word.box);
        // The other clues start with a capital, as in "Clue 2", so the small letter finds just the
        // long clue, the very text that is marked.
        if (word.word == QStringLiteral("clue"))
            clueWords.push_back(word.box);
    }
    ASSERT_EQ(marks.size(), 2u);
    ASSERT_FALSE(clueWords.empty());
    // The heights come from text with few decimals, so two words of one size may differ slightly.
    // The 0.01 point allows for that.
    for (const QRectF& mark : marks)
        EXPECT_GE(mark.height(), clueWords.front().height() - 0.01);

    QProcess fonts;
    fonts.start(QStringLiteral(PDFFONTS), {pdf});
    ASSERT_TRUE(fonts.waitForFinished(60000)) << "pdffonts (poppler-utils) is needed";
    const QString fontList = QString::fromUtf8(fonts.readAllStandardOutput());
    // A slanted face shows in the name of the font. The list covers the whole PDF, so no other
    // text on the sheet may be slanted either.
    EXPECT_FALSE(fontList.contains(QStringLiteral("Oblique")) ||
                 fontList.contains(QStringLiteral("Italic")))
        << qPrintable(fontList);

    // At 72 dots an inch a pixel is a point, as the boxes are.
    const QString png = PathOf(QStringLiteral("page"));
    QProcess render;
    // With -singlefile pdftoppm adds no page number to the name, so the image is page.png, as it
    // is opened below.
    render.start(QStringLiteral(PDFTOPPM),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                  QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                  QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, png});
    ASSERT_TRUE(render.waitForFinished(60000)) << "pdftoppm (poppler-utils) is needed";
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // More than twenty pixels of strong red are asked for, since a stray dot would not make a
    // readable word. The clue's word must have none at all, which also shows that the test can
    // tell red from black.
    for (const QRectF& mark : marks)
        EXPECT_GT(RedPixels(page, mark), 20);
    EXPECT_EQ(RedPixels(page, clueWords.front()), 0);
}

// Whether any installed font has the character, by fontconfig's word.
bool SomeFontHas(char32_t code) {
    QProcess process;
    // The character is given as hexadecimal digits, the form fontconfig uses in a charset pattern.
    // The list of families is empty when no font has it.
    process.start(QStringLiteral("fc-list"),
                  {QStringLiteral(":charset=%1").arg(static_cast<uint>(code), 0, 16),
                   QStringLiteral("family")});
    EXPECT_TRUE(process.waitForFinished(60000)) << "fc-list (fontconfig) is needed";
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

// The text is in UTF-8, and the package is the one the warning has to suggest for its script.
struct ScriptCase {
    const char* name;
    const char* text;
    const char* package;
};

class BoardSheetScripts : public BoardTool, public testing::WithParamInterface<ScriptCase> {};

TEST_P(BoardSheetScripts, WarnsOfCharactersNoFontDrawsAndNamesThePackage) {
    std::vector<std::string> lines = BoardLines();
    lines[4 + 2 * 6] = std::string("Say ") + GetParam().text;
    const QString board = Fixture(QStringLiteral("script.qzm"), FileOf(lines));
    const QString pdf = PathOf(QStringLiteral("sheet.pdf"));
    const ToolRun run = Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf});
    const QString text = QString::fromUtf8(GetParam().text);
    QStringList missing;
    // What is expected depends on the fonts of the machine, so it is worked out here for each
    // character. The number is padded to four digits and may be longer: U+4E2D, but U+1F984.
    // Turning the whole entry to capitals affects the hexadecimal digits alone.
    for (const char32_t code : text.toUcs4())
        if (!SomeFontHas(code))
            missing << QStringLiteral("\"%1\" (U+%2)")
                           .arg(QString::fromUcs4(&code, 1))
                           .arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'))
                           .toUpper();
    EXPECT_TRUE(Contents(pdf).startsWith("%PDF-")) << "the sheet is written all the same";
    // With fonts for the whole text there is nothing to warn of, so the run must be silent with
    // status 0 and the rest of the test does not apply.
    if (missing.isEmpty()) {
        EXPECT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
        EXPECT_TRUE(run.err.isEmpty());
        return;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              QStringList{board +
                          QStringLiteral(":17: warning: Instruments $300 clue has "
                                         "characters no installed font can "
                                         "draw: ") +
                          missing.join(QStringLiteral(", ")) +
                          QStringLiteral("; the sheet shows a box in their place (") +
                          QLatin1String(GetParam().package) + QStringLiteral(" would draw them)")});
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BoardSheetScripts,
    testing::Values(ScriptCase{"Chinese", "\xE4\xB8\xAD\xE6\x96\x87", "fonts-noto-cjk"},
                    ScriptCase{"Japanese", "\xE3\x81\x8B\xE3\x81\xAA", "fonts-noto-cjk"},
                    ScriptCase{"Devanagari", "\xE0\xA4\xA8\xE0\xA4\xAE", "fonts-noto-core"},
                    ScriptCase{"Thai", "\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2", "fonts-noto-core"},
                    ScriptCase{"Emoji", "\xF0\x9F\xA6\x84\xF0\x9F\xA5\xA8",
                               "fonts-noto-color-emoji"}),
    [](const auto& info) { return std::string(info.param.name); });

// Arabic letters join, and lam and alef become the one letter they must be:
// pdftotext reads that back as the presentation form U+FEFB (U+FEFC joined).
TEST_F(BoardTool, TheSheetDrawsArabicShaped) {
    std::vector<std::string> lines = BoardLines();
    // Standing alone, the pair takes the separate form, U+FEFB. In the response below the letter
    // before the lam joins to it, which calls for the other form, U+FEFC.
    lines[2] = "\xD9\x84\xD8\xA7";                         // lam alef
    lines[5 + 2 * 8] = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"; // salam
    const QString board = Fixture(QStringLiteral("arabic.qzm"), FileOf(lines));
    const QString pdf = PathOf(QStringLiteral("sheet.pdf"));
    const ToolRun run = Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
    const QString text = SheetText(pdf);
    EXPECT_TRUE(text.contains(QChar(0xFEFB))) << "lam alef drawn as two letters";
    EXPECT_TRUE(text.contains(QChar(0xFEFC))) << "salam's lam alef drawn as two letters";
    // These are the lam and the alef as two glyphs that merely touch. The letters would look
    // joined, but the required single form would be missing.
    EXPECT_FALSE(text.contains(QStringLiteral("\uFEDF\uFE8E")));
}

struct LocaleCase {
    const char* locale;
    const char* pageSize;
};

class BoardSheetLocale : public BoardTool, public testing::WithParamInterface<LocaleCase> {};

// No --paper is given, so the size must come from the environment. LC_ALL is used because it
// overrides LANG and the other LC_ variables the tests may have been started with.
TEST_P(BoardSheetLocale, PaperFollowsTheLocaleWhenNotGiven) {
    const QString board = Fixture(QStringLiteral("good.qzm"), FileOf(BoardLines()));
    const QString pdf = PathOf(QStringLiteral("sheet.pdf"));
    const ToolRun run = Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf},
                              {QStringLiteral("LC_ALL=") + GetParam().locale});
    EXPECT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
    EXPECT_TRUE(InfoOf(pdf).pageSize.endsWith(QLatin1String(GetParam().pageSize)))
        << qPrintable(InfoOf(pdf).pageSize);
}

// The United States, Canada and Mexico get letter, the others A4. The C locale names no country
// and must fall to A4 too.
INSTANTIATE_TEST_SUITE_P(
    Locales, BoardSheetLocale,
    testing::Values(LocaleCase{"en_US.UTF-8", "(letter)"}, LocaleCase{"fr_CA.UTF-8", "(letter)"},
                    LocaleCase{"es_MX.UTF-8", "(letter)"}, LocaleCase{"en_GB.UTF-8", "(A4)"},
                    LocaleCase{"de_DE.UTF-8", "(A4)"}, LocaleCase{"C.UTF-8", "(A4)"}));

// A PDF takes the same path as the tables here: the file is refused and untouched without --force,
// and afterwards it starts with the bytes of a PDF.
TEST_F(BoardTool, SheetKeepsAnExistingFileWithoutForce) {
    const QString board = Fixture(QStringLiteral("good.qzm"), FileOf(BoardLines()));
    const QString pdf = Fixture(QStringLiteral("sheet.pdf"), "mine");
    ToolRun run = Board({QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Contents(pdf), QByteArray("mine"));
    run = Board(
        {QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf, QStringLiteral("--force")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Contents(pdf).startsWith("%PDF-"));
    ExpectOnly({QStringLiteral("good.qzm"), QStringLiteral("sheet.pdf")});
}

// The three commands write text, a board and a PDF, so binary output is covered as well. No
// --force is given although a file of that name exists, and none may be needed.
TEST_F(BoardTool, ADashForTheOutputIsTheStandardOutput) {
    const QString board = Fixture(QStringLiteral("good.qzm"), FileOf(BoardLines()));
    const QString table = Fixture(QStringLiteral("good.csv"), CsvOf(BoardLines()));
    // A file named "-" is no output file: it stays as it is.
    Fixture(QStringLiteral("-"), "mine");
    const ToolRun csv =
        Board({QStringLiteral("to-csv"), board, QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(csv.status, 0) << qPrintable(csv.err.join('\n'));
    EXPECT_EQ(csv.out.toStdString(), CsvOf(BoardLines()));
    const ToolRun file =
        Board({QStringLiteral("from-csv"), table, QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(file.status, 0) << qPrintable(file.err.join('\n'));
    EXPECT_EQ(file.out.toStdString(), FileOf(BoardLines()));
    const ToolRun sheet = Board({QStringLiteral("sheet"), board, QStringLiteral("--output=-")});
    EXPECT_EQ(sheet.status, 0) << qPrintable(sheet.err.join('\n'));
    EXPECT_TRUE(sheet.out.startsWith("%PDF-"));
    EXPECT_EQ(Contents(PathOf(QStringLiteral("-"))), QByteArray("mine"));
    ExpectOnly({QStringLiteral("-"), QStringLiteral("good.csv"), QStringLiteral("good.qzm")});
}

// This path is a plain file and opens without trouble, so it passes the checks on the kind of
// input. The failure comes with the first read, which tests a later step than the missing file,
// the folder and the device do.
TEST_F(BoardTool, AReadErrorIsNamedInTheSystemsWords) {
    // Its first bytes are not mapped: every read of them fails.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    for (const QString& command :
         {QStringLiteral("to-csv"), QStringLiteral("from-csv"), QStringLiteral("sheet")}) {
        const ToolRun run =
            Board({command, unreadable, QStringLiteral("-o"), PathOf(QStringLiteral("out"))});
        EXPECT_EQ(run.status, 2) << qPrintable(command);
        EXPECT_EQ(run.err, QStringList{unreadable + QStringLiteral(": error: cannot read: "
                                                                   "Input/output error")})
            << qPrintable(command);
    }
    ExpectOnly({});
}

using SpecialFiles::Node;

// quizmora-board's output, whatever the path names: a plain file (or the one
// a link leads to) is replaced, a pipe or a character device written into,
// and the rest refused and left as it was. On a tmpfs of this test alone,
// as root and as nobody.
class BoardToolOnPrivateDisk : public BoardTool {
protected:
    // The order of the steps counts. The folder must exist before the mount, the owner is set
    // after it so that it applies to the mounted disk and not to the folder beneath, and the input
    // files are written last so that they lie on the disk.
    void SetUp() override {
        BoardTool::SetUp();
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("disk")));
        const std::string problem =
            m_tmpfs.Mount(QFile::encodeName(PathOf(QStringLiteral("disk"))).toStdString(), 1024);
        // Where a private disk cannot be mounted the test is skipped with the reason. A skip in
        // SetUp also keeps the test's body from running.
        if (!problem.empty())
            GTEST_SKIP() << problem;
        // Nobody may reach the disk, and write in it.
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755)));
        // User 65534 is the one RunAs changes to, so as owner it can create and rename files on
        // the disk.
        ASSERT_EQ(
            ::chown(QFile::encodeName(PathOf(QStringLiteral("disk"))).constData(), 65534, 65534),
            0);
        // Both inputs are on the disk too, next to the output, where the other user can reach them
        // by the same path.
        m_board = Fixture(QStringLiteral("disk/good.qzm"), FileOf(BoardLines()));
        m_table = Fixture(QStringLiteral("disk/good.csv"), CsvOf(BoardLines()));
    }

    ToolRun RunAs(bool bAsNobody, const QStringList& arguments) const {
        if (!bAsNobody)
            return Board(arguments);
        // The change of user is made by setpriv, which then becomes the tool itself, so the status
        // and the output are the tool's own. Root's extra groups are cleared, since they could
        // still grant access that the plain user lacks.
        return Start(QStringLiteral("setpriv"),
                     QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                 QStringLiteral("--clear-groups"), BOARD} +
                         arguments);
    }

    // No hidden temporary file is left on the disk.
    void ExpectNoTemporaryFile() const {
        // The tool's temporary files start with a dot, and such names are left out of a listing
        // unless hidden files are asked for. System entries are included so that a leftover of an
        // unusual kind is seen as well.
        EXPECT_EQ(QDir(PathOf(QStringLiteral("disk")))
                      .entryList(QStringList{QStringLiteral(".*")},
                                 QDir::Files | QDir::Hidden | QDir::System),
                  QStringList());
    }

    // As a member of the derived class it is destroyed before the inherited m_dir, so the disk
    // goes before the folder it is mounted in.
    CPrivateTmpfs m_tmpfs;
    QString m_board;
    QString m_table;
};

class BoardToolOutput
    : public BoardToolOnPrivateDisk,
      public testing::WithParamInterface<std::tuple<SpecialFiles::WriteCase, bool>> {};

// One body serves every kind of node. The case says through its reason whether the write succeeds,
// and through its node what must be true of the path afterwards.
TEST_P(BoardToolOutput, ReplacesOnlyAPlainFile) {
    const auto& [writeCase, bAsNobody] = GetParam();
    const QString out = PathOf(QStringLiteral("disk/out"));
    const std::filesystem::path outPath = QFile::encodeName(out).toStdString();
    SpecialFiles::MakeNode(writeCase.node, outPath, "mine");
    // The state of the node and of the file a link may lead to is taken before the run, as the
    // checks at the end compare against both.
    const SpecialFiles::Shape before = SpecialFiles::ShapeOf(outPath);
    const SpecialFiles::Shape targetBefore =
        SpecialFiles::ShapeOf(SpecialFiles::TargetBeside(outPath));
    // Opening a pipe to write waits until something has it open to read, so the reader must be
    // there before the tool starts or the run would hang. For other nodes the optional stays
    // empty.
    std::optional<SpecialFiles::CPipeReader> reader;
    if (SpecialFiles::IsPipe(writeCase.node))
        reader.emplace(outPath);
    const ToolRun run = RunAs(bAsNobody, {QStringLiteral("to-csv"), m_board, QStringLiteral("-o"),
                                          out, QStringLiteral("--force")});
    // An empty reason stands for a write that must succeed. Otherwise it is the text that has to
    // follow "cannot write: ", with --force given and no help.
    if (writeCase.reason[0] == '\0') {
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.err.isEmpty()) << qPrintable(run.err.join('\n'));
    } else {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, QStringList{out + QStringLiteral(": error: cannot write: ") +
                                       QString::fromUtf8(writeCase.reason)});
    }
    if (reader) {
        EXPECT_EQ(reader->Bytes(), CsvOf(BoardLines())) << "the pipe gets the table";
    }
    if (SpecialFiles::IsPlain(writeCase.node)) {
        // Through a link the table goes to the file it leads to, so that is where the contents are
        // looked for.
        const std::filesystem::path written =
            writeCase.node == Node::PlainFile ? outPath : SpecialFiles::TargetBeside(outPath);
        EXPECT_EQ(Contents(QFile::decodeName(written.c_str())).toStdString(), CsvOf(BoardLines()));
        // The link must survive. A tool that renamed its new file over the link's own name would
        // pass the check on the contents but turn the link into a plain file.
        EXPECT_EQ(std::filesystem::is_symlink(outPath), writeCase.node == Node::LinkToPlainFile);
    } else {
        // This covers refused nodes and also pipes and devices that were written into: taking in
        // the table must not change what the node is.
        EXPECT_EQ(SpecialFiles::ShapeOf(outPath), before) << "left as it was";
        EXPECT_EQ(SpecialFiles::ShapeOf(SpecialFiles::TargetBeside(outPath)), targetBefore)
            << "what a link leads to is left as it was";
    }
    ExpectNoTemporaryFile();
}

// Each kind of node is run twice, as root and as nobody, as the permissions that stop one user
// need not stop the other.
INSTANTIATE_TEST_SUITE_P(EachKind, BoardToolOutput,
                         testing::Combine(testing::ValuesIn(SpecialFiles::WriteCases()),
                                          testing::Bool()),
                         [](const auto& info) { return SpecialFiles::WriteCaseName(info.param); });

class BoardToolCommands : public BoardToolOnPrivateDisk,
                          public testing::WithParamInterface<bool> {};

// Each command, and no --force needed for a device: nothing is replaced.
TEST_P(BoardToolCommands, WriteIntoADeviceAndRefuseABlockDevice) {
    const bool bAsNobody = GetParam();
    const QString null = PathOf(QStringLiteral("disk/null"));
    const QString block = PathOf(QStringLiteral("disk/block"));
    // The two nodes are made by the test itself on its own disk, so a tool that replaced or
    // damaged one would not harm the devices of the machine.
    SpecialFiles::MakeNode(Node::NullDevice, QFile::encodeName(null).toStdString(), {});
    SpecialFiles::MakeNode(Node::BlockDevice, QFile::encodeName(block).toStdString(), {});
    const std::vector<QStringList> commands = {{QStringLiteral("to-csv"), m_board},
                                               {QStringLiteral("from-csv"), m_table},
                                               {QStringLiteral("sheet"), m_board}};
    for (const QStringList& command : commands) {
        // The first run omits --force although the path exists, and the second gives it although
        // the path must still be refused. The option therefore decides about replacing a file and
        // nothing else.
        const ToolRun written = RunAs(bAsNobody, command + QStringList{QStringLiteral("-o"), null});
        EXPECT_EQ(written.status, 0) << qPrintable(written.err.join('\n'));
        const ToolRun refused = RunAs(bAsNobody, command + QStringList{QStringLiteral("-o"), block,
                                                                       QStringLiteral("--force")});
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err, QStringList{block + QStringLiteral(": error: cannot write: it is a "
                                                                  "block device, not a file")});
    }
    // The null device is looked at again after three writes. Replacing it by a renamed file would
    // also have ended with status 0 and would show only here.
    EXPECT_TRUE(std::filesystem::is_character_file(QFile::encodeName(null).toStdString()));
    EXPECT_TRUE(std::filesystem::is_block_file(QFile::encodeName(block).toStdString()));
    ExpectNoTemporaryFile();
}

INSTANTIATE_TEST_SUITE_P(EachUser, BoardToolCommands, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "AsNobody" : "AsRoot");
});

// Killed by a signal mid-write (strace sends it as the bytes are synced),
// quizmora-board removes its temporary file first; the old file stays.
struct SignalCase {
    // The signal without its SIG, which is put in front for strace. The short form also serves as
    // the name of the test.
    const char* name;
    const char* command;
};

class BoardToolKilledMidWrite : public BoardTool, public testing::WithParamInterface<SignalCase> {};

TEST_P(BoardToolKilledMidWrite, LeavesNoTemporaryFile) {
    // The build gives an empty path for strace where it was not found. The signal cannot then be
    // timed to the write, so the test is skipped and not failed.
    if (QStringLiteral(STRACE).isEmpty())
        GTEST_SKIP() << "strace is needed to send the signal mid-write";
    const QString board = Fixture(QStringLiteral("good.qzm"), FileOf(BoardLines()));
    const QString table = Fixture(QStringLiteral("good.csv"), CsvOf(BoardLines()));
    // The old contents differ from anything the tool writes, so they show whether the kill came
    // before the file was replaced.
    const QString out = Fixture(QStringLiteral("out"), "mine");
    const QString command = QString::fromUtf8(GetParam().command);
    // The trace goes into a folder of its own, as one more file in the test's folder would make
    // ExpectOnly fail.
    QTemporaryDir traceDir;
    const QString trace = traceDir.filePath(QStringLiteral("trace"));
    const QString signal = QStringLiteral("SIG") + QString::fromUtf8(GetParam().name);
    const ToolRun run =
        Start(QStringLiteral(STRACE),
              {QStringLiteral("-o"), trace, QStringLiteral("-y"), QStringLiteral("-e"),
               QStringLiteral("trace=fsync"), QStringLiteral("-e"),
               QStringLiteral("inject=fsync:signal=") + signal, BOARD, command,
               command == QStringLiteral("from-csv") ? table : board, QStringLiteral("-o"), out,
               QStringLiteral("--force")});
    const QString traced = QString::fromUtf8(Contents(trace));
    // With -y strace prints the path behind each file descriptor. The name starts with .out., so
    // the file being synced was the temporary one and the signal did come in the middle of the
    // write.
    EXPECT_TRUE(traced.contains(QRegularExpression(QStringLiteral("fsync\\(\\d+</.*/\\.out\\."))))
        << "the signal comes as the temporary file is synced:\n"
        << qPrintable(traced);
    // Removing the temporary file must not hide the signal: the tool has to die of it, so that a
    // shell or script that started it sees that it was stopped.
    EXPECT_TRUE(traced.contains(QStringLiteral("+++ killed by ") + signal + QStringLiteral(" +++")))
        << qPrintable(traced);
    // When its child is killed, strace ends itself by the same signal. The run therefore has no
    // exit status of its own, which is reported as -1.
    EXPECT_EQ(run.status, -1) << "the signal still ends it";
    EXPECT_EQ(Contents(out), QByteArray("mine"));
    ExpectOnly({QStringLiteral("good.csv"), QStringLiteral("good.qzm"), QStringLiteral("out")});
}

// Each signal is paired with a different command, so three runs cover three signals and all three
// kinds of output, though not every combination.
INSTANTIATE_TEST_SUITE_P(EachSignal, BoardToolKilledMidWrite,
                         testing::Values(SignalCase{"TERM", "to-csv"},
                                         SignalCase{"INT", "from-csv"}, SignalCase{"HUP", "sheet"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    // The application object is made first and lives until the last test has ended, as Qt expects
    // one while its classes are in use.
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return TestVerdict::Of(RUN_ALL_TESTS());
}
