#include "BoardTransfer.h"

#include "BoardPaste.h"
#include "BroughtLines.h"
#include "HostSheet.h"
#include "MemoryByteStream.h"
#include "NormalForm.h"
#include "QuestionReader.h"
#include "SheetPaper.h"
#include "TextModeStream.h"
#include "WholeFile.h"
#include "WholeFileWriter.h"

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

QStringList ErrorLines(const std::vector<BoardCsv::Finding>& findings) {
    QStringList lines;
    for (const auto& finding : findings) {
        if (finding.severity != BoardCsv::Severity::Error)
            continue;
        const QString text = QString::fromStdString(finding.text);
        lines << (finding.line > 0 ? QStringLiteral("Line %1: %2").arg(finding.line).arg(text)
                                   : text);
    }
    return lines;
}

// The height text takes when wrapped at width.
int WrappedHeight(const QFontMetrics& metrics, int width, const QString& text) {
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
}

// A message box wraps its text at about half the screen's width, 500 pixels
// at most. The text is measured narrower than that, and room is left for
// the title, the icon and the button, so that the guess errs on the side of
// a smaller box.
constexpr int BOX_WIDTH_MAX = 500;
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
    int room = screen.height() - BOX_SPARE_HEIGHT - WrappedHeight(metrics, width, header) -
               2 * metrics.lineSpacing();
    QStringList shown;
    for (const QString& error : errors) {
        room -= WrappedHeight(metrics, width, error);
        if (room < 0)
            break;
        shown << error;
    }
    const std::size_t more =
        placed.unlistedErrors + static_cast<std::size_t>(errors.size() - shown.size());
    if (more > 0)
        shown << QString::fromStdString(BoardCsv::UnlistedErrorsLine(more));
    return header + QStringLiteral("\n\n") + shown.join(QLatin1Char('\n'));
}

} // namespace

CBoardTransfer::CBoardTransfer(QWidget* parent, CBoardSteps& steps,
                               std::function<CBoardSteps::Lines()> read,
                               std::function<QString()> boardFileName)
    : QObject(parent), m_pParent(parent), m_steps(steps), m_read(std::move(read)),
      m_boardFileName(std::move(boardFileName)), m_chooseFile(&CBoardTransfer::DefaultFileChooser),
      m_print(&CBoardTransfer::DefaultPrinting) {}

QString CBoardTransfer::DefaultFileChooser(QWidget* parent, Kind kind, bool bSave) {
    const bool bCsv = kind == Kind::Csv;
    QFileDialog dialog(parent,
                       bCsv ? (bSave ? QStringLiteral("Export CSV") : QStringLiteral("Import CSV"))
                            : QStringLiteral("Export Host's Sheet"));
    dialog.setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(bSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(bCsv ? QStringLiteral("csv") : QStringLiteral("pdf"));
    dialog.setNameFilter(bCsv ? QStringLiteral("CSV Files (*.csv *.tsv *.txt)")
                              : QStringLiteral("PDF Files (*.pdf)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool CBoardTransfer::DefaultPrinting(QWidget* parent,
                                     const std::function<void(QPagedPaintDevice&)>& print) {
    QPrinter printer(QPrinter::HighResolution);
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
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The board as a save would write it, read back as the game reads it.
BoardText CBoardTransfer::SavedBoard() const {
    NormalForm::Lines lines;
    const CBoardSteps::Lines shown = m_read();
    for (std::size_t line = 0; line < lines.size(); ++line)
        lines[line] = shown[line].toStdString();
    const std::string bytes = NormalForm::Save(lines).bytes;
    CMemoryByteStream raw(bytes);
    CTextModeStream text(raw);
    BoardText board;
    QuestionReader::ReadBoardText(text, board);
    return board;
}

void CBoardTransfer::TellRefusal(const BoardCsv::Placed& placed, const QString& source,
                                 const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::Ok, m_pParent);
    box.setObjectName(QStringLiteral("BoardRefused"));
    box.setTextFormat(Qt::PlainText);
    const QScreen* screen = m_pParent != nullptr ? m_pParent->screen() : box.screen();
    box.setText(RefusalText(source, placed, box.fontMetrics(), screen->availableGeometry()));
    box.exec();
}

bool CBoardTransfer::Bring(const BoardCsv::Placed& placed, const QString& source,
                           const QString& stepName) {
    if (placed.Refused()) {
        TellRefusal(placed, source, stepName);
        return false;
    }
    CBoardSteps::Lines lines;
    for (std::size_t line = 0; line < lines.size(); ++line)
        lines[line] = QString::fromStdString(placed.texts[line]);
    const CBroughtLines brought(lines);
    m_spacedLines = brought.SpacedLines();
    m_steps.Change(brought.Texts(), stepName);
    emit Brought(placed.findings);
    return true;
}

void CBoardTransfer::ImportCsv() {
    const QString path = m_chooseFile(m_pParent, Kind::Csv, false);
    if (path.isEmpty())
        return;
    const WholeFile file =
        ReadWholeFile(QFile::encodeName(path).toStdString(), BoardCsv::MAX_TABLE_BYTES);
    const QString name = QDir::toNativeSeparators(path);
    QString problem;
    if (!file.Opened())
        problem = QStringLiteral("%1 cannot be read.").arg(name);
    else if (!file.readError.empty())
        problem = QStringLiteral("%1 cannot be read: %2.")
                      .arg(name, QString::fromStdString(file.readError));
    else if (file.bLonger)
        problem =
            QStringLiteral("%1 is over %2: it is no board table.").arg(name, TableLimitName());
    if (!problem.isEmpty()) {
        Tell(QStringLiteral("ImportProblem"), QStringLiteral("Cannot Import"), problem);
        return;
    }
    Bring(BoardCsv::FromCsv(file.bytes), name, QStringLiteral("Import CSV"));
}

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
    Bring(pasted.placed, QStringLiteral("The pasted block"), QStringLiteral("Paste Board"));
    return true;
}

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
    const QString path = m_chooseFile(m_pParent, Kind::Csv, true);
    if (path.isEmpty())
        return;
    const BoardText board = SavedBoard();
    if (!WriteWhole(path, BoardCsv::ToCsv(board)))
        return;
    QStringList problems;
    for (const auto& problem : BoardCsv::ToCsvProblems(board))
        problems << QString::fromStdString(problem.text);
    if (!problems.isEmpty())
        Tell(QStringLiteral("ExportNotice"), QStringLiteral("Export CSV"),
             QStringLiteral("The table is written, but Import CSV cannot read it back as this "
                            "board:\n\n- ") +
                 problems.join(QStringLiteral("\n- ")));
}

void CBoardTransfer::ExportSheet() {
    const QString path = m_chooseFile(m_pParent, Kind::Pdf, true);
    if (path.isEmpty())
        return;
    const CHostSheet sheet(SavedBoard(), m_boardFileName(), QDate::currentDate());
    WriteWhole(path, sheet.ToPdf(SheetPaper::ForLocale(SheetPaper::PaperLocale())).toStdString());
}

void CBoardTransfer::PrintSheet() {
    const CHostSheet sheet(SavedBoard(), m_boardFileName(), QDate::currentDate());
    m_print(m_pParent, [&sheet](QPagedPaintDevice& device) { sheet.Paint(device); });
}
