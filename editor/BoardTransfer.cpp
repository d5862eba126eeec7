#include "BoardTransfer.h"

#include "BoardPaste.h"
#include "HostSheet.h"
#include "NormalForm.h"
#include "QuestionReader.h"
#include "RawFileStream.h"
#include "SheetPaper.h"
#include "TextModeStream.h"
#include "WholeFileWriter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// No board table comes near this; a bigger file is some other file.
constexpr qint64 MAX_TABLE_BYTES = 64 << 20;

class CStringStream final : public IByteStream {
public:
    explicit CStringStream(const std::string& bytes) : m_bytes(bytes) {}
    int ReadByte() override {
        return m_nNext < m_bytes.size() ? static_cast<unsigned char>(m_bytes[m_nNext++])
                                        : END_OF_DATA;
    }

private:
    const std::string& m_bytes;
    std::size_t m_nNext = 0;
};

QString FindingLines(const std::vector<BoardCsv::Finding>& findings) {
    QStringList lines;
    for (const auto& finding : findings) {
        if (finding.severity == BoardCsv::Severity::Error)
            lines << QStringLiteral("Line %1: %2")
                         .arg(finding.line)
                         .arg(QString::fromStdString(finding.text));
    }
    return lines.join(QLatin1Char('\n'));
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
    CStringStream raw(bytes);
    CTextModeStream text(raw);
    BoardText board;
    QuestionReader::ReadBoardText(text, board);
    return board;
}

bool CBoardTransfer::Bring(const BoardCsv::Placed& placed, const QString& source,
                           const QString& stepName) {
    if (placed.Refused()) {
        Tell(QStringLiteral("BoardRefused"), stepName,
             QStringLiteral("%1 does not make one board, so the board is left as it is:\n\n%2")
                 .arg(source, FindingLines(placed.findings)));
        return false;
    }
    CBoardSteps::Lines lines;
    for (std::size_t line = 0; line < lines.size(); ++line)
        lines[line] = QString::fromStdString(placed.texts[line]);
    m_steps.Change(lines, stepName);
    emit Brought(placed.findings);
    return true;
}

void CBoardTransfer::ImportCsv() {
    const QString path = m_chooseFile(m_pParent, Kind::Csv, false);
    if (path.isEmpty())
        return;
    CRawFileStream file;
    file.AcceptPlainFilesOnly();
    if (file.Open(QFile::encodeName(path).toStdString()) != CRawFileStream::OpenResult::Opened) {
        Tell(QStringLiteral("ImportProblem"), QStringLiteral("Cannot Import"),
             QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    std::string bytes;
    for (int byte = file.ReadByte(); byte != IByteStream::END_OF_DATA; byte = file.ReadByte()) {
        if (static_cast<qint64>(bytes.size()) == MAX_TABLE_BYTES) {
            Tell(QStringLiteral("ImportProblem"), QStringLiteral("Cannot Import"),
                 QStringLiteral("%1 is over 64 MiB: it is no board table.")
                     .arg(QDir::toNativeSeparators(path)));
            return;
        }
        bytes += static_cast<char>(byte);
    }
    Bring(BoardCsv::FromCsv(bytes), QDir::toNativeSeparators(path), QStringLiteral("Import CSV"));
}

bool CBoardTransfer::PasteBoard(const QString& text) {
    const BoardPaste::Pasted pasted = BoardPaste::Read(text.toStdString());
    if (pasted.shape == BoardPaste::Shape::NotABoard)
        return false;
    Bring(pasted.placed, QStringLiteral("The pasted block"), QStringLiteral("Paste Board"));
    return true;
}

bool CBoardTransfer::WriteWhole(const QString& path, const std::string& bytes) {
    const CWholeFileWriter::Result result =
        CWholeFileWriter().Write(QFile::encodeName(path).toStdString(), bytes);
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
