// quizmora-board's to-xlsx and from-xlsx as a host runs them: boards come
// back byte for byte, through LibreOffice too, and a file that is no board's
// spreadsheet is refused with its reason, within the read limit.
#include "BoardToolFixture.h"
#include "TestVerdict.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zip.h>

#include <chrono>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The one namespace shared by the workbook, sheet, shared texts and styles built below. Two sheets
// in the refusal cases are written without it, since they are expected to be refused for other
// damage.
const std::string MAIN_NS = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The sheet is named here only by its link id rId1. WorkbookLinks must use the same id, or the
// name leads to no sheet.
std::string Workbook() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + MAIN_NS +
           "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<sheets><sheet name=\"Board\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
}

// The target is relative to the xl folder, so worksheets/sheet1.xml means
// xl/worksheets/sheet1.xml, the entry name SpreadsheetOf uses. The three strings have to be
// changed together.
std::string WorkbookLinks() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
           "2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
}

// Escapes just the two characters that cannot stand as themselves in element content. A quote is
// left alone, so the result does not fit inside an attribute, and _x0009_ or a raw control byte
// passes through unchanged.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

// An inline string carries its text in the cell itself, so a sheet built from these cells needs no
// shared texts entry. The reference is put in unescaped and has to be a plain one such as A2.
std::string InlineCell(const std::string& reference, const std::string& text) {
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + Escaped(text) + "</t></is></c>";
}

// The board's table as a sheet of inline strings, row by row.
std::vector<std::string> SheetRows(const std::vector<std::string>& lines) {
    // The result holds one string per sheet row, so rows[n] is sheet row n + 1: rows[0] is the
    // header and rows[1] is row 2. Tests replace or erase single rows by this index.
    std::vector<std::string> rows = {"<row r=\"1\">" + InlineCell("A1", "Category") +
                                     InlineCell("B1", "Value") + InlineCell("C1", "Clue") +
                                     InlineCell("D1", "Response") + "</row>"};
    // The lines hold four categories, then a clue and a response for each of 16 cells. Cell 5, for
    // example, goes to row 7 with category lines[1], value 200, clue lines[14] and response
    // lines[15].
    for (int cell = 0; cell < 16; ++cell) {
        const std::string row = std::to_string(cell + 2);
        rows.push_back("<row r=\"" + row + "\">" +
                       InlineCell("A" + row, lines[static_cast<std::size_t>(cell / 4)]) +
                       InlineCell("B" + row, std::to_string(100 * (cell % 4 + 1))) +
                       InlineCell("C" + row, lines[static_cast<std::size_t>(4 + 2 * cell)]) +
                       InlineCell("D" + row, lines[static_cast<std::size_t>(5 + 2 * cell)]) +
                       "</row>");
    }
    return rows;
}

// Joins the rows as given, without checking or numbering them. One string may therefore hold many
// rows, as from ManyRows, and a row may be missing or malformed.
std::string SheetOf(const std::vector<std::string>& rows) {
    std::string sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + MAIN_NS +
                        "\"><sheetData>";
    for (const std::string& row : rows)
        sheet += row;
    return sheet + "</sheetData></worksheet>";
}

// The sheet is the entry at index 2. ZipBomb and NestingBomb change it there, so further entries
// belong after it and this order has to stay.
Entries SpreadsheetOf(const std::string& sheet) {
    return {{"xl/workbook.xml", Workbook()},
            {"xl/_rels/workbook.xml.rels", WorkbookLinks()},
            {"xl/worksheets/sheet1.xml", sheet}};
}

class BoardXlsx : public BoardTool {
protected:
    // A zip archive of the entries, deflated as spreadsheets write them.
    QString Zip(const QString& name, const Entries& entries) {
        const QByteArray path = QFile::encodeName(PathOf(name));
        int error = 0;
        // ZIP_TRUNCATE drops whatever an archive of that name held, so the file contains exactly
        // the given entries.
        zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(archive, nullptr);
        // EXPECT_NE records the failure but does not leave the function, so this return keeps the
        // null archive from the calls below. The caller still gets the path, and the test is
        // already marked as failed.
        if (archive == nullptr)
            return PathOf(name);
        for (const auto& [entry, bytes] : entries) {
            // The last argument, 0, leaves the bytes with the caller. libzip does not copy them
            // and reads them only in zip_close, so the entries must outlive that call; a temporary
            // passed as the argument does, as it lives until Zip returns.
            zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
            EXPECT_GE(zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE), 0);
        }
        // Packing and writing happen here, so a full disk or a bad source shows up in this result
        // and not in the calls above.
        EXPECT_EQ(zip_close(archive), 0);
        return PathOf(name);
    }

    // from-xlsx into out.qzm; the question file written, or empty.
    ToolRun FromXlsx(const QString& in) const {
        // The output name is fixed, so tests look for the result under out.qzm after the call.
        return Board({QStringLiteral("from-xlsx"), in, QStringLiteral("-o"),
                      PathOf(QStringLiteral("out.qzm"))});
    }
};

// A run of the tool as this process's own child, so that its peak of memory
// can be read when it ends; a run past the time limit is killed. The peak
// counts this process's own up to the start, since the child shares its
// memory until it runs the tool: the tests make their files with little.
struct MeasuredRun {
    // Stays -1 when the tool could not be started, and is set to -1 when it ended by a signal, so
    // it never equals an exit status the tests expect.
    int status = -1;
    // Set only when the time limit ended the run. A crash leaves it false and shows as status -1.
    bool bKilled = false;
    double seconds = 0;
    long peakMebibytes = 0;
    QStringList err;
};

// Starts the tool without a shell, polls until it ends or the limit passes, and fills the result
// from what wait4 reports. wait4 gives the resource use of this one child, whereas getrusage for
// children would mix in earlier runs.
MeasuredRun RunMeasured(const QStringList& arguments, const QString& errFile, int limitSeconds) {
    std::vector<std::string> texts = {BOARD.toStdString()};
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    std::vector<char*> argv;
    // Pointers are taken only once texts is complete. Adding another string could move the short
    // ones, whose characters lie inside the string object, and leave argv pointing at freed
    // memory.
    for (std::string& text : texts)
        argv.push_back(text.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const std::string err = errFile.toStdString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to /dev/null and errors to a file, not to pipes. Nobody reads while the child
    // runs, and a full pipe would block it and look like a hang.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    MeasuredRun run;
    pid_t pid = 0;
    // A steady clock keeps a change of the system time from cutting the limit short or stretching
    // it.
    const auto start = std::chrono::steady_clock::now();
    // posix_spawn does not search PATH, so the first argument must be a path to the tool.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    // Without a child there is nothing to wait for. The result keeps its defaults: status -1, no
    // error lines and a peak of 0.
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    // With WNOHANG, wait4 returns 0 while the child runs. It returns the pid once the child has
    // ended, which also fills status and usage, or -1 on an error; either ends the loop.
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(limitSeconds)) {
            // The child has not been waited for yet, so its pid cannot have passed to another
            // process, even if it ended just before this line.
            kill(pid, SIGKILL);
            // This wait blocks until the killed child is gone. It fills usage for the killed run
            // too, and leaves no zombie behind.
            wait4(pid, &status, 0, &usage);
            run.bKilled = true;
            break;
        }
        // Polling every 10 ms costs little, but the measured time can be over by about that much.
        // That does not matter against a limit of a minute.
        usleep(10000);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // WEXITSTATUS means something only after a normal exit, so a child ended by a signal gets -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Linux gives ru_maxrss in KiB, so dividing by 1024 gives MiB, rounded down.
    run.peakMebibytes = usage.ru_maxrss / 1024;
    run.err = QString::fromUtf8(Contents(errFile)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

// The texts spreadsheets changed on the way back from CSV, the formulas they
// run, and texts a sheet's XML must escape.
std::vector<std::string> SpreadsheetTextLines() {
    std::vector<std::string> lines = BoardLines();
    const std::vector<std::string> texts = {
        "007",     "3/4",      "=2+2", "1,000",    "10%",         "+1",
        "-1 dash", "@SUM(A1)", "TRUE", "<b>&amp;", " both ends ", "\xC3\xBC\xE2\x82\xAC"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        lines[4 + i] = texts[i];
    lines[16] = "a tab\there";
    // A sheet's XML writes odd characters as _xHHHH_, and _x0041_ would be read as A. The text
    // survives only if the writer escapes its underscore.
    lines[17] = "_x0041_ is no A";
    // Index 3 is the fourth category, so a text that looks like a formula is also tried in column
    // A, where it repeats over four rows.
    lines[3] = "=1+1";
    return lines;
}

TEST_F(BoardXlsx, BoardsComeBackByteForByte) {
    std::vector<QString> boards = {
        QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm"),
        QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/science.qzm"),
        Fixture(QStringLiteral("texts.qzm"), FileOf(SpreadsheetTextLines()))};
    for (const QString& board : boards) {
        const QString xlsx = PathOf(QStringLiteral("board.xlsx"));
        const QString back = PathOf(QStringLiteral("back.qzm"));
        // The boards share the same two file names, so from the second one on the outputs already
        // exist. Without --force the files of the round before would be in the way.
        ToolRun run = Board({QStringLiteral("to-xlsx"), board, QStringLiteral("-o"), xlsx,
                             QStringLiteral("--force")});
        EXPECT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
        EXPECT_TRUE(run.err.isEmpty()) << "a spreadsheet file keeps every text as text";
        // PK opens a zip archive. This shows that a real spreadsheet file was written and not,
        // say, a text table under that name.
        EXPECT_TRUE(Contents(xlsx).startsWith("PK"));
        run = Board({QStringLiteral("from-xlsx"), xlsx, QStringLiteral("-o"), back,
                     QStringLiteral("--force")});
        EXPECT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
        // The comparison is with the board's own bytes and not with a parsed form, so a change in
        // line ends or spacing fails as well.
        EXPECT_EQ(Contents(back), Contents(board)) << qPrintable(board);
    }
}

TEST_F(BoardXlsx, ReadsSharedAndInlineStringsAndNumbersAsTheSheetShowsThem) {
    const std::vector<std::string> lines = BoardLines();
    std::vector<std::string> rows = SheetRows(lines);
    // Row 2: the category from the shared texts in two runs with a phonetic
    // hint, the value a number, the clue with an escaped tab, the response
    // a number in its cell's exponent form.
    rows[1] = "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\"><v>1E2</v></c>"
              "<c r=\"C2\" t=\"s\"><v>1</v></c><c r=\"D2\" t=\"n\"><v>0.5</v></c></row>";
    // Row 3 has its cells out of reach of a plain count: D3 before the rest.
    rows[2] = "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>Capitals</t></is></c>"
              "<c r=\"B3\" t=\"str\"><v>200</v></c><c r=\"C3\" t=\"b\"><v>1</v></c>"
              "<c r=\"D3\" t=\"e\"><v>#DIV/0!</v></c></row>";
    // Cells of type s hold an index into this list. Text 0 is Capi and tals joined to Capitals,
    // and the x in rPh is a reading aid that must not end up in the category. Text 1 carries its
    // tab as _x0009_.
    const std::string shared = "<?xml version=\"1.0\"?><sst xmlns=\"" + MAIN_NS +
                               "\"><si><r><t>Capi</t></r><r><t>tals</t></r><rPh><t>x</t></rPh>"
                               "</si><si><t>Tab_x0009_here</t></si></sst>";
    Entries entries = SpreadsheetOf(SheetOf(rows));
    // WorkbookLinks names only the sheet, so the test also expects the shared texts to be found by
    // their path alone.
    entries.push_back({"xl/sharedStrings.xml", shared});
    const QString in = Zip(QStringLiteral("in.xlsx"), entries);
    const ToolRun run = FromXlsx(in);
    EXPECT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
    std::vector<std::string> expected = lines;
    expected[4] = "Tab\there";
    expected[5] = "0.5";
    // The cell stores 1 with type b, and a sheet shows that as TRUE. The error cell below likewise
    // keeps the text it shows.
    expected[6] = "TRUE";
    expected[7] = "#DIV/0!";
    EXPECT_EQ(Contents(PathOf(QStringLiteral("out.qzm"))).toStdString(), FileOf(expected));
}

// What a cell's control bytes become, as the manual says: a tab and the
// other control bytes a question file holds are kept as they are, with no
// warning; a line break, a NUL or a Ctrl-Z becomes a space, with a warning.
struct ControlByte {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits.
    const char* name;
    // The clue as the sheet's XML writes it.
    std::string written;
    std::string kept;
    // Goes with the warning below: 0 when nothing is said, 1 when a byte was replaced. The board
    // is written in both cases.
    int status;
    // What the warning says after the file's name, or nothing.
    std::string warning;
};

// GoogleTest finds this overload by the argument's type and prints the name on a failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const ControlByte& byte, std::ostream* out) {
    *out << byte.name;
}

class BoardXlsxControlByte : public BoardXlsx, public testing::WithParamInterface<ControlByte> {};

TEST_P(BoardXlsxControlByte, IsKeptOrBecomesASpaceAsTheManualSays) {
    std::vector<std::string> lines = BoardLines();
    std::vector<std::string> rows = SheetRows(lines);
    // Row 2 is written by hand because its clue is already in the sheet's own notation and has to
    // reach the XML as it is. The other three cells stay those of the good board, so only the clue
    // can cause a difference.
    rows[1] = "<row r=\"2\">" + InlineCell("A2", lines[0]) + InlineCell("B2", "100") +
              "<c r=\"C2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + GetParam().written +
              "</t></is></c>" + InlineCell("D2", lines[5]) + "</row>";
    const ToolRun run = FromXlsx(Zip(QStringLiteral("in.xlsx"), SpreadsheetOf(SheetOf(rows))));
    EXPECT_EQ(run.status, GetParam().status) << qPrintable(run.err.join('\n'));
    lines[4] = GetParam().kept;
    // Checked for the cases with a warning too: status 1 still means a complete file, with a space
    // in place of the byte.
    EXPECT_EQ(Contents(PathOf(QStringLiteral("out.qzm"))).toStdString(), FileOf(lines));
    if (GetParam().warning.empty()) {
        EXPECT_TRUE(run.err.isEmpty()) << qPrintable(run.err.join('\n'));
    } else {
        // ASSERT and not EXPECT, because the next line reads err[0], which must not happen on an
        // empty list.
        ASSERT_EQ(run.err.size(), 1) << qPrintable(run.err.join('\n'));
        EXPECT_TRUE(run.err[0].endsWith(QString::fromStdString(GetParam().warning)))
            << qPrintable(run.err[0]);
    }
}

// XML 1.0 can hold a tab, a line feed and a carriage return but no other control byte, hence the
// _xHHHH_ forms. The carriage return is escaped as well, since an XML parser turns a raw one into
// a line feed. The Escape text is split in two because \x1bb would be read as a single hex number.
INSTANTIATE_TEST_SUITE_P(
    Bytes, BoardXlsxControlByte,
    testing::Values(ControlByte{"Tab", "a\tb", "a\tb", 0, ""},
                    ControlByte{"EscapedTab", "a_x0009_b", "a\tb", 0, ""},
                    ControlByte{"Bell", "a_x0007_b", "a\ab", 0, ""},
                    ControlByte{"Escape", "a_x001B_b",
                                "a\x1b"
                                "b",
                                0, ""},
                    ControlByte{"LineFeed", "a\nb", "a b", 1,
                                "1 LF byte becomes a space, as the file cannot hold it."},
                    ControlByte{"CarriageReturn", "a_x000D_b", "a b", 1,
                                "1 CR byte becomes a space, as the file cannot hold it."},
                    ControlByte{"CtrlZ", "a_x001A_b", "a b", 1,
                                "1 Ctrl-Z byte becomes a space, as the file cannot hold it."},
                    ControlByte{"Nul", "a_x0000_b", "a b", 1,
                                "1 NUL byte becomes a space, as the file cannot hold it."}),
    [](const testing::TestParamInfo<ControlByte>& info) { return std::string(info.param.name); });

struct XlsxRefusal {
    const char* name;
    // A function and not the entries themselves, so that a sheet of tens of megabytes exists only
    // while its own test runs and not from the moment the tests are registered.
    std::function<Entries()> entries;
    // What the one error line says after the file's name.
    std::string error;
};

class BoardXlsxRefusal : public BoardXlsx, public testing::WithParamInterface<XlsxRefusal> {};

// The error is compared as the start of the first line, since a case such as DamagedXml gives only
// the part before the parser's own words. The directory must then hold the input alone, so neither
// an output nor a leftover temporary file passes.
TEST_P(BoardXlsxRefusal, SaysWhyAndWritesNothing) {
    const QString in = Zip(QStringLiteral("in.xlsx"), GetParam().entries());
    const ToolRun run = FromXlsx(in);
    EXPECT_EQ(run.status, 2);
    ASSERT_FALSE(run.err.isEmpty());
    EXPECT_TRUE(run.err[0].startsWith(in + QString::fromStdString(GetParam().error)))
        << qPrintable(run.err.join('\n'));
    ExpectOnly({QStringLiteral("in.xlsx")});
}

// Rows start at 18 because the header and the 16 cells take rows 1 to 17. Column E lies beside the
// four columns of the board, so the added text makes the table larger without changing any of its
// cells.
std::string ManyRows(std::size_t count, const std::string& text) {
    std::string rows;
    for (std::size_t row = 18; row < 18 + count; ++row)
        rows += "<row r=\"" + std::to_string(row) + "\">" +
                InlineCell("E" + std::to_string(row), text) + "</row>";
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BoardXlsxRefusal,
    testing::Values(
        XlsxRefusal{"NoWorkbook",
                    [] {
                        // A sound zip archive, so this case gets past the check for a zip and
                        // fails on the missing workbook.
                        return Entries{{"hello.txt", "hello"}};
                    },
                    ": error: cannot read: it holds no xl/workbook.xml: it is no spreadsheet "
                    "file"},
        XlsxRefusal{"ZipBomb",
                    [] {
                        Entries entries = SpreadsheetOf(SheetOf(SheetRows(BoardLines())));
                        // Spaces after the closing tag are still valid XML, so size is the only
                        // thing wrong here. 65 << 20 is 65 MiB, just over the limit of 64, and it
                        // packs to very little.
                        entries[2].second.append(std::size_t{65} << 20, ' ');
                        return entries;
                    },
                    ": error: cannot read: xl/worksheets/sheet1.xml unpacks to over 64 MiB: "
                    "this is no board table"},
        XlsxRefusal{"HugeSheet",
                    [] {
                        std::vector<std::string> rows = SheetRows(BoardLines());
                        // 5000 texts of 255 bytes make 1,275,000 bytes, over the 1,048,576 of 1
                        // MiB, while the sheet stays far below the 64 MiB limit on unpacking.
                        rows.push_back(ManyRows(5000, std::string(255, 'x')));
                        return SpreadsheetOf(SheetOf(rows));
                    },
                    ": error: cannot read: the table is over 1 MiB: this is no board table"},
        XlsxRefusal{"MillionEmptyCells",
                    [] {
                        std::vector<std::string> rows = SheetRows(BoardLines());
                        // XFD is column 16,384, so one short cell there implies 16,383 empty ones
                        // before it. Rows 30 to 199 are 170 such rows, or about 2.8 million cells
                        // from a few kilobytes of XML.
                        rows.push_back("<row r=\"30\"><c r=\"XFD30\"><v>1</v></c></row>");
                        for (int row = 31; row < 200; ++row)
                            rows.push_back("<row r=\"" + std::to_string(row) + "\"><c r=\"XFD" +
                                           std::to_string(row) + "\"><v>1</v></c></row>");
                        return SpreadsheetOf(SheetOf(rows));
                    },
                    ": error: cannot read: the table is over 1 MiB: this is no board table"},
        XlsxRefusal{"DocumentType",
                    [] {
                        // The declared entity is not used anywhere: the declaration alone must be
                        // enough for the refusal, before any entity could be expanded.
                        return SpreadsheetOf("<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a "
                                             "\"aaaaaaaaaa\">]><worksheet><sheetData/>"
                                             "</worksheet>");
                    },
                    ": error: cannot read: its sheet is damaged: it declares a document type, "
                    "which no spreadsheet writes"},
        XlsxRefusal{"DamagedXml",
                    [] { return SpreadsheetOf("<worksheet><sheetData><row r=\"1\"></sheetData>"); },
                    ": error: cannot read: its sheet is damaged: "},
        XlsxRefusal{"SharedTextMissing",
                    [] {
                        std::vector<std::string> rows = SheetRows(BoardLines());
                        // The entries hold no shared texts at all, so index 7 points at nothing.
                        // The error must name the cell and the index.
                        rows[3] = "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>7</v></c></row>";
                        return SpreadsheetOf(SheetOf(rows));
                    },
                    ": error: cannot read: its cell A4 names shared text 7, which the file does "
                    "not hold"},
        XlsxRefusal{"MissingRow",
                    [] {
                        std::vector<std::string> rows = SheetRows(BoardLines());
                        // rows[4] is sheet row 5, the $400 cell of the first category. The later
                        // rows keep their own numbers, and the error is expected at row 2, where
                        // Capitals begins.
                        rows.erase(rows.begin() + 4);
                        return SpreadsheetOf(SheetOf(rows));
                    },
                    ":2: error: Capitals has no row for $400"},
        XlsxRefusal{"FifthCategory",
                    [] {
                        std::vector<std::string> rows = SheetRows(BoardLines());
                        // Rows 18 to 39 do not exist, yet the error must say 40. The line it gives
                        // is the sheet's row number and not a count of the rows read.
                        rows.push_back("<row r=\"40\">" + InlineCell("A40", "Lakes") +
                                       InlineCell("B40", "100") + "</row>");
                        return SpreadsheetOf(SheetOf(rows));
                    },
                    ":40: error: a fifth category, \"Lakes\": a board has four"}),
    [](const auto& info) { return std::string(info.param.name); });

// A number format of 200,000 colour tags, used by half a million numbers.
Entries FormatBomb() {
    std::string code;
    // Each tag is 5 bytes, so the format code is a million bytes long. It is stored once, but
    // working through it anew for each number would multiply that by half a million.
    for (int i = 0; i < 200000; ++i)
        code += "[Red]";
    const std::string styles = "<?xml version=\"1.0\"?><styleSheet xmlns=\"" + MAIN_NS +
                               "\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"" +
                               code +
                               "0\"/></numFmts><cellXfs count=\"2\"><xf numFmtId=\"0\"/>"
                               "<xf numFmtId=\"164\"/></cellXfs></styleSheet>";
    const std::vector<std::string> lines = BoardLines();
    std::vector<std::string> rows = SheetRows(lines);
    std::string numbers;
    // Style 1 is the second xf in cellXfs, which points to the long format. With 31,250 such cells
    // in each of 16 rows, 500,000 numbers use it. They carry no reference and follow column D.
    for (int i = 0; i < 31250; ++i)
        numbers += "<c s=\"1\"><v>1</v></c>";
    for (int cell = 0; cell < 16; ++cell) {
        const std::string row = std::to_string(cell + 2);
        // The values in column B use the long format too, so the board comes back only if a number
        // with that format still reads as 100 to 400.
        rows[static_cast<std::size_t>(cell + 1)] =
            "<row r=\"" + row + "\">" +
            InlineCell("A" + row, lines[static_cast<std::size_t>(cell / 4)]) + "<c r=\"B" + row +
            "\" s=\"1\"><v>" + std::to_string(100 * (cell % 4 + 1)) + "</v></c>" +
            InlineCell("C" + row, lines[static_cast<std::size_t>(4 + 2 * cell)]) +
            InlineCell("D" + row, lines[static_cast<std::size_t>(5 + 2 * cell)]) + numbers +
            "</row>";
    }
    Entries entries = SpreadsheetOf(SheetOf(rows));
    entries.push_back({"xl/styles.xml", styles});
    return entries;
}

// 21 million elements, each inside the one before: 63 MB made once, in the
// entry itself.
Entries NestingBomb() {
    Entries entries = SpreadsheetOf({});
    // The sheet is built in place, because a second copy of 63 MB would raise this process's own
    // peak, which counts in the measured one.
    std::string& sheet = entries[2].second;
    sheet = "<?xml version=\"1.0\"?><worksheet xmlns=\"" + MAIN_NS + "\"><sheetData>";
    // Each tag is 3 bytes, so the sheet comes to about 63,000,000 bytes, under the 67,108,864 of
    // the unpacking limit. That way the nesting is refused and not the size. Reserving first
    // avoids holding an old and a new buffer while the string grows.
    sheet.reserve(sheet.size() + 3 * 21000000);
    for (int i = 0; i < 21000000; ++i)
        sheet += "<a>";
    return entries;
}

// Files small when packed that could hold a reader for minutes or make it
// take gigabytes: each is read, or refused, in a fraction of what a hang
// would take and of what its nesting could take. The limits are far above
// what a sound read takes, even with the sanitizers: they catch the stall,
// not the speed.
constexpr int BOMB_SECONDS = 60;
// Compared with a peak that includes what the test process itself used to build the file, so
// larger test data eats into this limit.
constexpr long BOMB_MEBIBYTES = 1024;

struct XlsxBomb {
    const char* name;
    // Called within the test, and its result is gone once the archive is written, before the tool
    // starts.
    std::function<Entries()> entries;
    // What the one error line says after the file's name; empty for a file
    // that gives the board.
    std::string error;
};

void PrintTo(const XlsxBomb& bomb, std::ostream* out) {
    *out << bomb.name;
}

class BoardXlsxBomb : public BoardXlsx, public testing::WithParamInterface<XlsxBomb> {};

TEST_P(BoardXlsxBomb, IsReadInBoundsOfTimeAndMemory) {
    const QString in = Zip(QStringLiteral("in.xlsx"), GetParam().entries());
    // Guards the test itself: a file that no longer packs small would not show that a small file
    // can cost much to read.
    EXPECT_LT(QFileInfo(in).size(), 100 * 1024) << "the file is small packed";
    const QString out = PathOf(QStringLiteral("out.qzm"));
    const MeasuredRun run =
        RunMeasured({QStringLiteral("from-xlsx"), in, QStringLiteral("-o"), out},
                    PathOf(QStringLiteral("err.txt")), BOMB_SECONDS);
    std::printf("%s: %.2f s, %ld MiB at the peak\n", GetParam().name, run.seconds,
                run.peakMebibytes);
    // Checked first, since a killed run has status -1 and perhaps half its output, and the checks
    // below would only add noise.
    ASSERT_FALSE(run.bKilled) << "from-xlsx still read after " << BOMB_SECONDS << " s";
    EXPECT_LT(run.peakMebibytes, BOMB_MEBIBYTES);
    // Bounds on time and memory hold for both kinds of file. From here a file with no expected
    // error must give the unchanged board, and the others must fail with exactly the one text.
    if (GetParam().error.empty()) {
        EXPECT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
        EXPECT_EQ(Contents(out).toStdString(), FileOf(BoardLines()));
        return;
    }
    EXPECT_EQ(run.status, 2);
    ASSERT_FALSE(run.err.isEmpty());
    EXPECT_EQ(run.err[0].toStdString(), in.toStdString() + GetParam().error);
    // Only the output is looked for, as err.txt from the measured run lies in the same directory.
    EXPECT_FALSE(QFile::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BoardXlsxBomb,
    testing::Values(
        // Too long for any spreadsheet, the format reads as General.
        XlsxBomb{"FormatOfColourTags", FormatBomb, ""},
        XlsxBomb{"NestedElements", NestingBomb,
                 ": error: cannot read: its sheet is damaged: its elements are nested over 256 "
                 "deep on line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardXlsx, AFileThatIsNoZipIsRefused) {
    // A CSV table under the name .xlsx: the content must decide, not the ending.
    const QString in = Fixture(QStringLiteral("in.xlsx"), "Category,Value,Clue,Response\r\n");
    const ToolRun run = FromXlsx(in);
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.err.size(), 1);
    EXPECT_TRUE(run.err[0].startsWith(
        in + QStringLiteral(": error: cannot read: it is no spreadsheet file (.xlsx is a zip "
                            "archive)")))
        << qPrintable(run.err[0]);
    ExpectOnly({QStringLiteral("in.xlsx")});
}

TEST_F(BoardXlsx, ToXlsxNeedsAnOutputAndKeepsAnExistingFile) {
    const QString board = Fixture(QStringLiteral("good.qzm"), FileOf(BoardLines()));
    // Without -o there is no place for the spreadsheet, and the command must end as an error.
    EXPECT_EQ(Board({QStringLiteral("to-xlsx"), board}).status, 2);
    const QString xlsx = Fixture(QStringLiteral("mine.xlsx"), "mine");
    const ToolRun run = Board({QStringLiteral("to-xlsx"), board, QStringLiteral("-o"), xlsx});
    // No --force here, so an existing file is an error, and the next check shows that its bytes
    // were left alone.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Contents(xlsx), QByteArray("mine"));
}

// LibreOffice as a host's spreadsheet: it opens what to-xlsx wrote and saves
// it as .xlsx again, in a profile and a home of its own.
TEST_F(BoardXlsx, BoardsComeBackByteForByteThroughLibreOffice) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // Skipped and not failed, so the tests can run on a machine without LibreOffice.
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice (libreoffice-calc-nogui) is not installed";
    const QString board = Fixture(QStringLiteral("texts.qzm"), FileOf(SpreadsheetTextLines()));
    const QString xlsx = PathOf(QStringLiteral("texts.xlsx"));
    ASSERT_EQ(Board({QStringLiteral("to-xlsx"), board, QStringLiteral("-o"), xlsx}).status, 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("saved")));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("home")));
    // A running LibreOffice with the same profile would take over the request, and a user's
    // settings could change the result. The profile of its own in the test directory prevents
    // both.
    const ToolRun office =
        Start(soffice,
              {QStringLiteral("-env:UserInstallation=file://") + PathOf(QStringLiteral("profile")),
               QStringLiteral("--headless"), QStringLiteral("--norestore"),
               QStringLiteral("--convert-to"), QStringLiteral("xlsx"), QStringLiteral("--outdir"),
               PathOf(QStringLiteral("saved")), xlsx},
              {QStringLiteral("HOME=") + PathOf(QStringLiteral("home"))});
    ASSERT_EQ(office.status, 0) << qPrintable(office.err.join('\n'));
    const QString saved = PathOf(QStringLiteral("saved/texts.xlsx"));
    // The exit status alone does not show that a file was converted, so its existence is checked
    // before it is read.
    ASSERT_TRUE(QFile::exists(saved)) << qPrintable(office.out);
    // If the saved file equalled the one given, the round trip would prove nothing about what
    // LibreOffice writes.
    EXPECT_NE(Contents(saved), Contents(xlsx)) << "LibreOffice wrote its own file";
    const QString back = PathOf(QStringLiteral("back.qzm"));
    const ToolRun run = Board({QStringLiteral("from-xlsx"), saved, QStringLiteral("-o"), back});
    EXPECT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
    EXPECT_EQ(Contents(back), Contents(board));
}

// The table of a host who typed into LibreOffice, or opened a CSV table in
// it: its cells are numbers and dates now, and from-xlsx reads each as the
// sheet shows it, as the host saw it.
TEST_F(BoardXlsx, ReadsNumbersAsLibreOfficeShowsThem) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice (libreoffice-calc-nogui) is not installed";
    std::vector<std::string> lines = BoardLines();
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"007", "7"}, {"3/4", "03/04/26"}, {"=2+2", "4"}, {"1,000", "1000"}, {"10%", "10.00%"}};
    for (std::size_t i = 0; i < shown.size(); ++i)
        lines[5 + 2 * i] = shown[i].first;
    const QString board = Fixture(QStringLiteral("typed.qzm"), FileOf(lines));
    const QString csv = PathOf(QStringLiteral("typed.csv"));
    // Status 1 is the expected outcome, a written file with warnings, so the test can go on with
    // the table.
    ASSERT_EQ(Board({QStringLiteral("to-csv"), board, QStringLiteral("-o"), csv}).status, 1)
        << "to-csv warns of each";
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("saved")));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("home")));
    // The locale is fixed because it decides how LibreOffice recognises a typed date or number and
    // in which form it shows it. Under another one, 3/4 could show with the day first.
    const ToolRun office = Start(
        soffice,
        {QStringLiteral("-env:UserInstallation=file://") + PathOf(QStringLiteral("profile")),
         QStringLiteral("--headless"), QStringLiteral("--norestore"),
         QStringLiteral("--infilter=CSV:44,34,76"), QStringLiteral("--convert-to"),
         QStringLiteral("xlsx"), QStringLiteral("--outdir"), PathOf(QStringLiteral("saved")), csv},
        {QStringLiteral("HOME=") + PathOf(QStringLiteral("home")),
         QStringLiteral("LC_ALL=en_US.UTF-8")});
    ASSERT_EQ(office.status, 0) << qPrintable(office.err.join('\n'));
    const ToolRun run = FromXlsx(PathOf(QStringLiteral("saved/typed.xlsx")));
    EXPECT_EQ(run.status, 0) << qPrintable(run.err.join('\n'));
    // The same five lines now take the shown texts, and the rest of the board must come back
    // unchanged.
    for (std::size_t i = 0; i < shown.size(); ++i)
        lines[5 + 2 * i] = shown[i].second;
    EXPECT_EQ(Contents(PathOf(QStringLiteral("out.qzm"))).toStdString(), FileOf(lines));
}

} // namespace

// The application object is made before any test runs and lives until the last has ended, as Qt
// expects. It keeps a reference to argc, which is why both calls work on main's own variables;
// InitGoogleTest then takes its own flags out of them.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return TestVerdict::Of(RUN_ALL_TESTS());
}
