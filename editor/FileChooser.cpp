/*
 * Works out where a file dialog should start, asks through the replaceable m_ask, and completes
 * the answer. ToOpen hands over a folder, while ToSave hands over a whole suggested path and makes
 * the reply absolute with the right ending. An empty string means that nothing was chosen, from
 * the dialog up to the result of both methods.
 */
#include "FileChooser.h"

#include "PlayLauncher.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString FILTER = QStringLiteral("Quizmora Files (*.qzm)");
const QString SUFFIX = QStringLiteral("qzm");

} // namespace

CFileChooser::CFileChooser() : m_ask(&CFileChooser::AskWithDialog) {}

QString CFileChooser::StartFolder(const QString& currentPath, const QString& lastFolder) {
    // Only the folder has to exist, not the file, so a board that was never written to its path
    // still leads here. A folder that is gone falls through to the next choice.
    if (!currentPath.isEmpty() && QFileInfo(currentPath).absoluteDir().exists())
        return QFileInfo(currentPath).absolutePath();
    if (!lastFolder.isEmpty() && QDir(lastFolder).exists())
        return lastFolder;
    const QString samples =
        QDir(CPlayLauncher::InstalledDataFolder()).filePath(QStringLiteral("questions"));
    if (QDir(samples).exists())
        return samples;
    return QDir::homePath();
}

QString CFileChooser::WithSuffix(const QString& path) {
    // Case is ignored: "A.QZM" stays as it is, while "board.txt" becomes "board.txt.qzm".
    if (path.endsWith(QStringLiteral(".qzm"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".qzm");
}

QString CFileChooser::ToOpen(QWidget* parent, const QString& currentPath,
                             const QString& lastFolder) const {
    return m_ask(parent, false, StartFolder(currentPath, lastFolder));
}

QString CFileChooser::ToSave(QWidget* parent, const QString& currentPath,
                             const QString& lastFolder) const {
    const QString name =
        currentPath.isEmpty() ? QStringLiteral("board.qzm") : QFileInfo(currentPath).fileName();
    const QString chosen =
        m_ask(parent, true, QDir(StartFolder(currentPath, lastFolder)).filePath(name));
    // Without this test a cancelled dialog would come back as a file called ".qzm" in the current
    // folder.
    if (chosen.isEmpty())
        return {};
    return QFileInfo(WithSuffix(chosen)).absoluteFilePath();
}

QString CFileChooser::AskWithDialog(QWidget* parent, bool bSave, const QString& start) {
    QFileDialog dialog(parent, bSave ? QStringLiteral("Save Question File")
                                     : QStringLiteral("Open Question File"));
    dialog.setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(bSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(SUFFIX);
    dialog.setNameFilter(FILTER);
    // For a save, start holds a folder and a file name, so it is split in two; for opening it is
    // the folder itself.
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
