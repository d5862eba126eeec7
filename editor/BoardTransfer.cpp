/*
 * Carries the board to and from CSV, XLSX, pasted blocks and the host's sheet. Imports and pastes
 * end in Bring, which either shows why the table was refused or puts it on the board as one undo
 * step. Exports and the sheet start from SavedBoard, so they hold what a saved file would give
 * back and not the raw fields. Files are written through WriteWhole, which tells the host of a
 * failure itself, so callers just stop. The dialogs for files, sheet and printing are replaceable
 * functions.
 */
#include "BoardTransfer.h"

#include "BoardPaste.h"
#include "BroughtLines.h"
#include "HostSheet.h"
#include "MemoryByteStream.h"
#include "NormalForm.h"
#include "QuestionReader.h"
#include "SheetExportDialog.h"
#include "SheetPaper.h"
#include "SpreadsheetGuess.h"
#include "TextModeStream.h"
#include "WholeFile.h"
#include "WholeFileWriter.h"
#include "Wording.h"
#include "XlsxBoard.h"
#include "XlsxReader.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace {

QString TableLimitName() {
    return QString::fromStdString(BoardCsv::TableLimitName());
}

// Keeps the errors only: warnings do not stop an import and are left to the findings list.
QStringList ErrorLines(const std::vector<Finding>& findings) {
    QStringList lines;
    for (const auto& finding : findings) {
        if (finding.severity != Severity::Error)
            continue;
        const QString text = QString::fromStdString(finding.text);
        lines << (finding.line > 0 ? QStringLiteral("Line %1: %2").arg(finding.line).arg(text)
                                   : text);
    }
    return lines;
}

// The height text takes when wrapped at width.
int WrappedHeight(const QFontMetrics& metrics, int width, const QString& text) {
    // The rectangle is over a million pixels tall, so only the width shapes the result.
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
}

// A message box wraps its text at about half the screen's width, 500 pixels
// at most. The text is measured narrower than that, and room is left for
// the title, the icon and the button, so that the guess errs on the side of
// a smaller box.
constexpr int BOX_WIDTH_MAX = 500;
// Keeps the measuring width usable on a narrow screen: 640 pixels would give 320 - 150 = 170,
// which is raised to 200. A screen 1920 wide gives 500 - 150 = 350.
constexpr int BOX_TEXT_WIDTH_MIN = 200;
constexpr int BOX_SPARE_WIDTH = 150;
constexpr int BOX_SPARE_HEIGHT = 240;

// What the box says, with as many of the errors as leave it within the
// screen, and how many more there are after them.
QString RefusalText(const QString& source, const BoardCsv::Placed& placed,
                    const QFontMetrics& metrics, const QRect& screen) {
    const int width =
        std::max(std::min(screen.width() / 2, BOX_WIDTH_MAX) - BOX_SPARE_WIDTH, BOX_TEXT_WIDTH_MIN);
    const QString header =
        QStringLiteral("%1 does not make one board, so the board is left as it is:")
            .arg(metrics.elidedText(source, Qt::ElideMiddle, width));
    const QStringList errors = ErrorLines(placed.findings);
    // Two lines are held back, enough for the blank line under the header and the closing count.
    // With 1040 pixels of height, a header of 40 and a line spacing of 20, 1040 - 240 - 40 - 40
    // leaves 720, or 36 errors of one line each.
    int room = screen.height() - BOX_SPARE_HEIGHT - WrappedHeight(metrics, width, header) -
               2 * metrics.lineSpacing();
    QStringList shown;
    // Stops at the first error that does not fit, even if a shorter one follows, so the errors
    // shown are an unbroken run from the start and the count below is of those after them.
    for (const QString& error : errors) {
        room -= WrappedHeight(metrics, width, error);
        if (room < 0)
            break;
        shown << error;
    }
    // Adds the errors that placed only counted to those cut here: with 50 listed, 36 shown and 10
    // unlisted, 24 more are reported.
    const std::size_t more =
        placed.unlistedErrors + static_cast<std::size_t>(errors.size() - shown.size());
    if (more > 0)
        shown << QString::fromStdString(BoardCsv::UnlistedErrorsLine(more));
    return header + QStringLiteral("\n\n") + shown.join(QLatin1Char('\n'));
}

} // namespace

// The parent both owns this object and carries its dialogs. The steps are held by reference and
// must outlive any import or paste. The last three members start as the real dialogs until a
// setter replaces them.
CBoardTransfer::CBoardTransfer(QWidget* parent, CBoardSteps& steps,
                               std::function<CBoardSteps::Lines()> read,
                               std::function<QString()> boardPath,
                               std::function<QSize()> roomScreen,
                               std::function<RoomView()> roomView)
    : QObject(parent), m_pParent(parent), m_steps(steps), m_read(std::move(read)),
      m_boardPath(std::move(boardPath)), m_roomScreen(std::move(roomScreen)),
      m_roomView(std::move(roomView)), m_chooseFile(&CBoardTransfer::DefaultFileChooser),
      m_chooseSheet(&CSheetExportDialog::Ask), m_print(&CBoardTransfer::DefaultPrinting) {}

// For saving, start is a full file path, split below into folder and name; for reading it is the
// folder itself. An empty result means that the host cancelled.
QString CBoardTransfer::DefaultFileChooser(QWidget* parent, Kind kind, bool bSave,
                                           const QString& start) {
    const bool bCsv = kind == Kind::Csv;
    QFileDialog dialog(
        parent, bCsv ? (bSave ? QStringLiteral("Export CSV") : QStringLiteral("Import CSV"))
                     : (bSave ? QStringLiteral("Export XLSX") : QStringLiteral("Import XLSX")));
    dialog.setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(bSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt adds this suffix to a name typed without one.
    dialog.setDefaultSuffix(bCsv ? QStringLiteral("csv") : QStringLiteral("xlsx"));
    dialog.setNameFilter(bCsv ? QStringLiteral("CSV Files (*.csv *.tsv *.txt)")
                              : QStringLiteral("Spreadsheets (*.xlsx)"));
    if (bSave) {
        dialog.setDirectory(QFileInfo(start).absolutePath());
        dialog.selectFile(QFileInfo(start).fileName());
    } else {
        dialog.setDirectory(start);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool CBoardTransfer::DefaultPrinting(QWidget* parent,
                                     const std::function<void(QPagedPaintDevice&)>& print) {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that the locale's paper is what it offers; the host can
    // still change it there.
    printer.setPageSize(SheetPaper::ForLocale(SheetPaper::PaperLocale()));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Host's Sheet"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    print(printer);
    return true;
}

void CBoardTransfer::Tell(const QString& name, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, m_pParent);
    box.setObjectName(name);
    // Texts here contain file names and messages from elsewhere. Qt's automatic format could take
    // a "<b>" in them for markup and hide it.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The board as a save would write it, read back as the game reads it.
BoardText CBoardTransfer::SavedBoard() const {
    NormalForm::Lines lines;
    const CBoardSteps::Lines shown = m_read();
    for (std::size_t line = 0; line < lines.size(); ++line)
        lines[line] = shown[line].toStdString();
    // Passing through the saved bytes brings in whatever a save changes in a line, such as line
    // breaks turned into spaces. Copying the shown lines straight into a BoardText would let an
    // export differ from the board file.
    const std::string bytes = NormalForm::Save(lines).bytes;
    CMemoryByteStream raw(bytes);
    CTextModeStream text(raw);
    BoardText board;
    QuestionReader::ReadBoardText(text, board);
    return board;
}

void CBoardTransfer::TellRefusal(const BoardCsv::Placed& placed, const QString& source,
                                 const QString& title) {
    // The box is made without text because RefusalText needs its font to measure what fits; the
    // text is set afterwards.
    QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::Ok, m_pParent);
    box.setObjectName(QStringLiteral("BoardRefused"));
    box.setTextFormat(Qt::PlainText);
    // The parent's screen sets the room for the text; without a parent the box's own screen does.
    const QScreen* screen = m_pParent != nullptr ? m_pParent->screen() : box.screen();
    box.setText(RefusalText(source, placed, box.fontMetrics(), screen->availableGeometry()));
    box.exec();
}

bool CBoardTransfer::Bring(const BoardCsv::Placed& placed, const QString& source,
                           const QString& stepName) {
    // A refusal returns before anything is touched: the board, the history and SpacedLines() stay
    // as they were, and Brought is not emitted.
    if (placed.Refused()) {
        TellRefusal(placed, source, stepName);
        return false;
    }
    CBoardSteps::Lines lines;
    for (std::size_t line = 0; line < lines.size(); ++line)
        lines[line] = QString::fromStdString(placed.texts[line]);
    // Breaks become spaces before the texts reach the board, so it shows what a save would keep.
    const CBroughtLines brought(lines);
    // Set before Change, which applies the lines at once, so that SpacedLines() already fits the
    // new board by then.
    m_spacedLines = brought.SpacedLines();
    // The result is not needed: a table equal to the board adds no undo step but still counts as
    // brought in, with its findings.
    m_steps.Change(brought.Texts(), stepName);
    emit Brought(placed.findings);
    return true;
}

// The file's bytes up to limit, or nothing when it cannot be read or is
// bigger, and the host has been told why.
std::optional<std::string> CBoardTransfer::ReadImport(const QString& path, std::size_t limit,
                                                      const QString& limitName) {
    // QFile::encodeName gives the path in the encoding that the system uses for file names.
    WholeFile file = ReadWholeFile(QFile::encodeName(path).toStdString(), limit);
    const QString name = QDir::toNativeSeparators(path);
    QString problem;
    // The first problem that applies is the one told. A file over the limit is refused whole, as
    // its first part alone could pass for a complete table.
    if (!file.Opened())
        problem = QStringLiteral("%1 cannot be read.").arg(name);
    else if (!file.readError.empty())
        problem = QStringLiteral("%1 cannot be read: %2.")
                      .arg(name, QString::fromStdString(file.readError));
    else if (file.bLonger)
        problem = QStringLiteral("%1 is over %2: it is no board table.").arg(name, limitName);
    if (!problem.isEmpty()) {
        Tell(QStringLiteral("ImportProblem"), QStringLiteral("Cannot Import"), problem);
        return std::nullopt;
    }
    return std::move(file.bytes);
}

void CBoardTransfer::ImportCsv() {
    const QString path = ChooseFile(Kind::Csv, false);
    if (path.isEmpty())
        return;
    const std::optional<std::string> bytes =
        ReadImport(path, BoardCsv::MAX_TABLE_BYTES, TableLimitName());
    // Tests whether there was a result, not whether the text is empty: an empty file goes on to
    // FromCsv. ReadImport has already told the host of any failure.
    if (!bytes)
        return;
    const BoardCsv::Placed placed = BoardCsv::FromCsv(*bytes);
    // ImportedText counts what is on the board, so it must run after Bring has put the table
    // there.
    if (Bring(placed, QDir::toNativeSeparators(path), QStringLiteral("Import CSV")))
        emit Told(ImportedText(path, placed));
}

void CBoardTransfer::ImportXlsx() {
    const QString path = ChooseFile(Kind::Xlsx, false);
    if (path.isEmpty())
        return;
    // The file is packed: its contents are held to the table limit as they
    // are unpacked.
    const std::optional<std::string> bytes =
        ReadImport(path, CXlsxReader::MAX_FILE_BYTES,
                   QString::fromStdString(Wording::MebibytesOf(CXlsxReader::MAX_FILE_BYTES)));
    if (!bytes)
        return;
    const CXlsxReader::Sheet sheet = CXlsxReader::Read(*bytes);
    // A packed file can be read from disk and still not unpack as a sheet. That is told here,
    // before there are any rows to place.
    if (!sheet.problem.empty()) {
        Tell(QStringLiteral("ImportProblem"), QStringLiteral("Cannot Import"),
             QStringLiteral("%1 cannot be read: %2.")
                 .arg(QDir::toNativeSeparators(path), QString::fromStdString(sheet.problem)));
        return;
    }
    // From here the rows take the same way as a CSV table, with the same refusal box, undo step
    // and status line.
    const BoardCsv::Placed placed = BoardCsv::FromRecords(sheet.rows);
    if (Bring(placed, QDir::toNativeSeparators(path), QStringLiteral("Import XLSX")))
        emit Told(ImportedText(path, placed));
}

// "Imported 4 categories, 16 clues and 16 responses from capitals.xlsx."
QString CBoardTransfer::ImportedText(const QString& path, const BoardCsv::Placed& placed) const {
    const CBoardSteps::Lines lines = m_read();
    // Indexed by the value of BoardLines::Kind, so the three kinds must have the values 0 to 2;
    // another kind would need a larger array.
    int counts[3] = {0, 0, 0};
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        // Empty lines are not counted, so a board with one clue missing reports 15 clues and not
        // 16.
        if (!lines[static_cast<std::size_t>(line)].isEmpty())
            ++counts[static_cast<int>(BoardLines::KindOfLine(line))];
    }
    const auto counted = [](int count, const char* one, const char* many) {
        return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
    };
    QString text =
        QStringLiteral("Imported %1, %2 and %3 from %4.")
            .arg(counted(counts[static_cast<int>(BoardLines::Kind::Category)], "category",
                         "categories"),
                 counted(counts[static_cast<int>(BoardLines::Kind::Clue)], "clue", "clues"),
                 counted(counts[static_cast<int>(BoardLines::Kind::Response)], "response",
                         "responses"),
                 QFileInfo(path).fileName());
    const auto warnings =
        std::count_if(placed.findings.begin(), placed.findings.end(),
                      [](const Finding& finding) { return finding.severity == Severity::Warning; });
    // One warning reads "1 warning is in the problem list.", three read "3 warnings are in the
    // problem list."
    if (warnings > 0)
        text += QStringLiteral(" %1 in the problem list.")
                    .arg(warnings == 1 ? QStringLiteral("1 warning is")
                                       : QStringLiteral("%1 warnings are").arg(warnings));
    return text;
}

// True means that the paste has been dealt with, not that the board changed. It is also the answer
// for a block that is too big or refused, so that the field does not insert the whole block as
// text after the host has seen the box.
bool CBoardTransfer::PasteBoard(const QString& text) {
    // Each UTF-16 unit is at least one byte of UTF-8: a text longer than the
    // limit is too big unconverted.
    const BoardPaste::Pasted pasted =
        static_cast<std::size_t>(text.size()) > BoardCsv::MAX_TABLE_BYTES
            ? BoardPaste::Pasted{BoardPaste::Shape::TooBig, {}}
            : BoardPaste::Read(text.toStdString());
    if (pasted.shape == BoardPaste::Shape::NotABoard)
        return false;
    if (pasted.shape == BoardPaste::Shape::TooBig) {
        Tell(QStringLiteral("PasteProblem"), QStringLiteral("Paste Board"),
             QStringLiteral("The pasted block is over %1: it is no board.").arg(TableLimitName()));
        return true;
    }
    // The result is dropped because Bring has shown any refusal itself. Unlike an import, a paste
    // emits no Told.
    Bring(pasted.placed, QStringLiteral("The pasted block"), QStringLiteral("Paste Board"));
    return true;
}

// Both the CSV and XLSX tables and the sheet's PDF are written here. On false the host has already
// seen the reason, and callers must not report success.
bool CBoardTransfer::WriteWhole(const QString& path, const std::string& bytes) {
    CWholeFileWriter writer;
    // The window must not hang on a pipe that no program reads.
    writer.SetPipeReader(CWholeFileWriter::PipeReader::Refuse);
    const CWholeFileWriter::Result result =
        writer.Write(QFile::encodeName(path).toStdString(), bytes);
    if (result.Written())
        return true;
    Tell(QStringLiteral("ExportProblem"), QStringLiteral("Cannot Export"),
         QStringLiteral("%1 cannot be written: %2")
             .arg(QDir::toNativeSeparators(path), QString::fromStdString(result.Reason())));
    return false;
}

void CBoardTransfer::ExportCsv() {
    const QString path = ChooseFile(Kind::Csv, true);
    if (path.isEmpty())
        return;
    // Read once, so the file and the notes below describe the same board.
    const BoardText board = SavedBoard();
    if (!WriteWhole(path, BoardCsv::ToCsv(board)))
        return;
    // These checks do not hold back the export: the file is already written, and the host learns
    // what reading it back would meet.
    QStringList problems;
    for (const auto& problem : BoardCsv::ToCsvProblems(board))
        problems << QString::fromStdString(problem.text);
    QStringList changed;
    for (const auto& guess : SpreadsheetGuess::Findings(board))
        changed << QString::fromStdString(guess.text);
    // Either note can stand alone or both can appear, parted by a blank line. With neither, the
    // export ends without a box.
    QStringList notes;
    if (!problems.isEmpty())
        notes << QStringLiteral("Import CSV cannot read it back as this board:\n\n- ") +
                     problems.join(QStringLiteral("\n- "));
    if (!changed.isEmpty())
        notes << QStringLiteral("A spreadsheet that opens it changes these; Export XLSX keeps "
                                "them as typed:\n\n- ") +
                     changed.join(QStringLiteral("\n- "));
    if (!notes.isEmpty())
        Tell(QStringLiteral("ExportNotice"), QStringLiteral("Export CSV"),
             QStringLiteral("The table is written, but:\n\n") + notes.join(QStringLiteral("\n\n")));
}

void CBoardTransfer::ExportXlsx() {
    const QString path = ChooseFile(Kind::Xlsx, true);
    if (path.isEmpty())
        return;
    const BoardText board = SavedBoard();
    const XlsxBoard::Written written = XlsxBoard::ToXlsx(board);
    // Checked before WriteWhole, so a board that cannot become a spreadsheet leaves the chosen
    // file alone.
    if (!written.problem.empty()) {
        Tell(QStringLiteral("ExportProblem"), QStringLiteral("Cannot Export"),
             QString::fromStdString(written.problem));
        return;
    }
    if (!WriteWhole(path, written.bytes))
        return;
    // The CSV check serves here too, since Import XLSX also places its rows through BoardCsv. The
    // notes on what a spreadsheet changes are left out, as they concern opening a CSV.
    QStringList problems;
    for (const auto& problem : BoardCsv::ToCsvProblems(board))
        problems << QString::fromStdString(problem.text);
    if (!problems.isEmpty())
        Tell(QStringLiteral("ExportNotice"), QStringLiteral("Export XLSX"),
             QStringLiteral("The spreadsheet is written, but Import XLSX cannot read it back as "
                            "this board:\n\n- ") +
                 problems.join(QStringLiteral("\n- ")));
}

// The name for the host's sheet, with the file's suffix kept.
QString CBoardTransfer::BoardName() const {
    const QString path = m_boardPath();
    return path.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(path).fileName();
}

// In the home folder for a board never saved.
QString CBoardTransfer::SuggestedPath(const QString& suffix) const {
    const QString path = m_boardPath();
    if (path.isEmpty())
        return QDir::home().filePath(QStringLiteral("Untitled") + suffix);
    const QFileInfo board(path);
    // completeBaseName drops only the last suffix: "round.1.txt" with ".csv" becomes
    // "round.1.csv".
    return board.dir().filePath(board.completeBaseName() + suffix);
}

// A table to write is offered beside the board with its name, as the sheet
// is; one to read is looked for in the board's folder.
QString CBoardTransfer::ChooseFile(Kind kind, bool bSave) const {
    // For a board at /home/a/capitals.txt, a CSV export is offered /home/a/capitals.csv and an
    // import starts in /home/a. A board never saved gives the home folder in both cases.
    const QString suggested =
        SuggestedPath(kind == Kind::Csv ? QStringLiteral(".csv") : QStringLiteral(".xlsx"));
    return m_chooseFile(m_pParent, kind, bSave,
                        bSave ? suggested : QFileInfo(suggested).absolutePath());
}

void CBoardTransfer::ExportSheet() {
    const std::optional<SheetChoice> choice =
        m_chooseSheet(m_pParent, SuggestedPath(QStringLiteral(".pdf")),
                      SheetPaper::ForLocale(SheetPaper::PaperLocale()));
    // Leaves before the sheet is made when the host cancels or gives no path.
    if (!choice || choice->path.isEmpty())
        return;
    // The sheet uses the room's screen and view as they are at this moment, so it must be made
    // anew for each export.
    const CHostSheet sheet(SavedBoard(), BoardName(), QDate::currentDate(), m_roomScreen(),
                           m_roomView());
    if (!WriteWhole(choice->path, sheet.ToPdf(choice->paper).toStdString()))
        return;
    QString text = QStringLiteral("The host's sheet is saved on %1 paper as\n%2")
                       .arg(choice->paper.name(), QDir::toNativeSeparators(choice->path));
    QStringList warnings;
    // Characters that print as boxes do not stop the export; they are listed once the file is
    // written.
    for (const auto& finding : sheet.Findings())
        warnings << QString::fromStdString(finding.text);
    if (!warnings.isEmpty())
        text += QStringLiteral("\n\nSome characters print as boxes:\n\n- ") +
                warnings.join(QStringLiteral("\n- "));
    // Tell always shows a warning icon, so this box is built here to report a clean save as
    // information.
    QMessageBox box(warnings.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                    QStringLiteral("Export Host's Sheet"), text, QMessageBox::Ok, m_pParent);
    box.setObjectName(QStringLiteral("SheetSaved"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The sheet is made before the dialog opens, so it shows the board as it was when printing was
// asked for.
void CBoardTransfer::PrintSheet() {
    const CHostSheet sheet(SavedBoard(), BoardName(), QDate::currentDate(), m_roomScreen(),
                           m_roomView());
    // The sheet is captured by reference and lives only until this method returns, so a
    // replacement set with SetPrinting must call print before it returns and not keep it. A
    // cancelled print needs no message, so the result is dropped.
    m_print(m_pParent, [&sheet](QPagedPaintDevice& device) { sheet.Paint(device); });
}
