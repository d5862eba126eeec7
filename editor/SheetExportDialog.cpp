/*
 * Lets the user pick a PDF path and a paper size, and hands both back as one SheetChoice. Ask runs
 * the dialog modally; pressing Save leads to accept, which closes the dialog only if MayWrite
 * agrees to the path. Choice is the one place where the typed text becomes a path, so the file
 * asked about and the file returned are the same. The field shows native separators, while the
 * paths passed around inside use Qt's forward slashes.
 */
#include "SheetExportDialog.h"

#include "EditorBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CSheetExportDialog::CSheetExportDialog(QWidget* parent, const QString& path, const QPageSize& paper)
    : QDialog(parent), m_pPath(new QLineEdit(QDir::toNativeSeparators(path), this)),
      m_pPaper(new QComboBox(this)) {
    setObjectName(QStringLiteral("SheetExport"));
    setWindowTitle(QStringLiteral("Export Host's Sheet"));
    m_pPath->setMinimumWidth(360);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    connect(browse, &QPushButton::clicked, this, &CSheetExportDialog::Browse);
    auto* where = new QHBoxLayout;
    where->addWidget(m_pPath);
    where->addWidget(browse);
    // Each item carries its page size id as data, which Choice reads back, so the texts can change
    // freely.
    m_pPaper->addItem(QStringLiteral("A4"), static_cast<int>(QPageSize::A4));
    m_pPaper->addItem(QStringLiteral("Letter"), static_cast<int>(QPageSize::Letter));
    // Any paper other than Letter is shown as A4, the item at index 0.
    m_pPaper->setCurrentIndex(paper.id() == QPageSize::Letter ? 1 : 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this connection reaches the override below and its question about
    // replacing a file.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    // A row of a layout gets no buddy of its own: without one the label
    // shows its ampersand instead of a mnemonic.
    auto* saveAs = new QLabel(QStringLiteral("&Save as:"), this);
    saveAs->setObjectName(QStringLiteral("SaveAsLabel"));
    saveAs->setBuddy(m_pPath);
    form->addRow(saveAs, where);
    form->addRow(QStringLiteral("&Paper:"), m_pPaper);
    form->addRow(buttons);
}

void CSheetExportDialog::Browse() {
    // The dialog asks about a file that is there when Save is pressed.
    const QString chosen = QFileDialog::getSaveFileName(
        this, windowTitle(), QDir::fromNativeSeparators(m_pPath->text()),
        QStringLiteral("PDF Files (*.pdf)"), nullptr, QFileDialog::DontConfirmOverwrite);
    // An empty result means that the file dialog was cancelled; the path already in the field then
    // stays.
    if (!chosen.isEmpty())
        m_pPath->setText(QDir::toNativeSeparators(chosen));
}

void CSheetExportDialog::accept() {
    // When the user declines to replace the file, the dialog stays open with its fields untouched.
    if (MayWrite(Choice().path))
        QDialog::accept();
}

// As a save asks: a sheet already there is replaced only when the host says
// so, and otherwise the host may pick another name.
bool CSheetExportDialog::MayWrite(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    // The qualification is needed: a plain Ask would find this class's own static Ask first.
    return EditorBox::Ask(this, QStringLiteral("ReplaceSheet"), QMessageBox::Warning,
                          QStringLiteral("Replace the Sheet?"),
                          QStringLiteral("%1 already exists. Do you want to replace it?")
                              .arg(QDir::toNativeSeparators(path)),
                          {{QMessageBox::Yes, QStringLiteral("&Replace")},
                           {QMessageBox::Cancel, QStringLiteral("&Cancel")}},
                          QMessageBox::Cancel) == QMessageBox::Yes;
}

CBoardTransfer::SheetChoice CSheetExportDialog::Choice() const {
    QString path = QDir::fromNativeSeparators(m_pPath->text().trimmed());
    // The ending is added before the check for an existing file, so typing "quiz" asks about
    // "quiz.pdf". The test ignores case, so "quiz.PDF" is left alone, and an empty field stays
    // empty instead of turning into ".pdf".
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return {path, QPageSize(static_cast<QPageSize::PageSizeId>(m_pPaper->currentData().toInt()))};
}

std::optional<CBoardTransfer::SheetChoice>
CSheetExportDialog::Ask(QWidget* parent, const QString& path, const QPageSize& paper) {
    CSheetExportDialog dialog(parent, path, paper);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read while the dialog still exists, since the choice is taken from its widgets.
    return dialog.Choice();
}
