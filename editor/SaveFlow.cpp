/*
 * Measures the tracked file on disk against two remembered stamps to decide when the user has to
 * be asked. m_stamp is the state the board is compared with, and m_toldStamp is the last state the
 * user was asked about; Track sets both. Save puts the overwrite question first, then the normal
 * form question, then writes, and stops at the first step that does not pass. CheckDisk deals with
 * changes noticed between saves and only reports a wish to reload, leaving the loading to its
 * caller.
 */
#include "SaveFlow.h"

#include "BoardDocument.h"
#include "EditorBox.h"

#include <QDir>
#include <QFile>

using EditorBox::Ask;

std::string CSaveFlow::NativePath(const QString& path) const {
    return QFile::encodeName(path).toStdString();
}

void CSaveFlow::Track(const QString& path) {
    m_strPath = path;
    m_stamp = path.isEmpty() ? CFileStamp() : CFileStamp::Of(NativePath(path));
    // Both stamps start equal, so CheckDisk stays quiet until the file moves on from this state.
    m_toldStamp = m_stamp;
}

bool CSaveFlow::IsReadOnly() const {
    // Existence comes from the recorded stamp, while writability is asked of the disk on each
    // call. A board with no file, or whose file was absent when stamped, is not read-only.
    return !m_strPath.isEmpty() && m_stamp.Exists() &&
           !CFileStamp::IsWritable(NativePath(m_strPath));
}

bool CSaveFlow::ChangedOnDisk() const {
    return !m_strPath.isEmpty() && !(CFileStamp::Of(NativePath(m_strPath)) == m_stamp);
}

CSaveFlow::Outcome CSaveFlow::Save(const QString& path) {
    // Only a save back to the tracked file can overwrite another program's change unnoticed, so
    // another path skips the question. A file that has since been deleted has no text to lose and
    // is simply written again.
    if (path == m_strPath && ChangedOnDisk() && QFile::exists(path)) {
        const Outcome answer = AskBeforeOverwriting();
        // Saved means here only that the user agreed to overwrite; nothing is written yet.
        // Cancelled and Reload go straight back to the caller.
        if (answer != Outcome::Saved)
            return answer;
    }
    if (!ConfirmNormalForm())
        return Outcome::Cancelled;
    const QString problem = m_document.Save(path);
    if (!problem.isEmpty()) {
        EditorBox::Tell(m_pWindow, QStringLiteral("SaveProblem"), QMessageBox::Warning,
                        QStringLiteral("Cannot Save"),
                        QStringLiteral("%1 cannot be saved: %2.\n\nThe file is as it was before; "
                                       "the board in the editor keeps your changes.")
                            .arg(QDir::toNativeSeparators(path), problem));
        return Outcome::Failed;
    }
    // Runs only after a successful write. On a cancel or a failure the old stamps stay, so a
    // change on disk is still noticed at the next save.
    Track(path);
    return Outcome::Saved;
}

CSaveFlow::Outcome CSaveFlow::AskBeforeOverwriting() {
    // Set before the box opens, so that CheckDisk does not ask about this same change again.
    // m_stamp stays as it was, so another Save does ask again.
    m_toldStamp = CFileStamp::Of(NativePath(m_strPath));
    const auto answer =
        Ask(m_pWindow, QStringLiteral("ChangedOnDisk"), QMessageBox::Warning,
            QStringLiteral("File Changed on Disk"),
            QStringLiteral("%1 has been changed by another program since it was opened or saved "
                           "here. Saving now replaces that program's text with this board.")
                .arg(QDir::toNativeSeparators(m_strPath)),
            {{QMessageBox::Save, QStringLiteral("&Overwrite")},
             {QMessageBox::Reset, QStringLiteral("&Reload")},
             {QMessageBox::Cancel, QStringLiteral("&Cancel")}},
            QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return Outcome::Saved;
    return answer == QMessageBox::Reset ? Outcome::Reload : Outcome::Cancelled;
}

CSaveFlow::DiskCheck CSaveFlow::CheckDisk() {
    if (m_bAsking || !ChangedOnDisk())
        return DiskCheck::Unchanged;
    const CFileStamp now = CFileStamp::Of(NativePath(m_strPath));
    // The file differs from the board's state, but the user has already answered for exactly this
    // state.
    if (now == m_toldStamp)
        return DiskCheck::Unchanged;
    m_toldStamp = now;
    // The box runs its own event loop, in which CheckDisk can be called again; the flag keeps a
    // second box from opening over the first.
    m_bAsking = true;
    const QString name = QDir::toNativeSeparators(m_strPath);
    DiskCheck result = DiskCheck::Kept;
    if (!QFile::exists(m_strPath)) {
        EditorBox::Tell(m_pWindow, QStringLiteral("DeletedOnDisk"), QMessageBox::Warning,
                        QStringLiteral("File Deleted"),
                        QStringLiteral("%1 has been deleted or moved by another program. The "
                                       "board stays open here; saving writes the file again.")
                            .arg(name));
    } else {
        const auto answer =
            Ask(m_pWindow, QStringLiteral("ChangedOnDisk"), QMessageBox::Warning,
                QStringLiteral("File Changed on Disk"),
                QStringLiteral("%1 has been changed by another program since it was opened or "
                               "saved here.\n\nReload it, %2, or keep the board as it is here?")
                    .arg(name, m_document.IsModified()
                                   ? QStringLiteral("losing the changes made here")
                                   : QStringLiteral("showing the other program's text")),
                {{QMessageBox::Reset, QStringLiteral("&Reload")},
                 {QMessageBox::Cancel, QStringLiteral("&Keep This Version")}},
                m_document.IsModified() ? QMessageBox::Cancel : QMessageBox::Reset);
        if (answer == QMessageBox::Reset)
            result = DiskCheck::Reload;
    }
    // After Kept, the state on disk becomes the new base, so the next Save does not ask about
    // overwriting it. After Reload, m_stamp keeps its old value until Track is called.
    if (result == DiskCheck::Kept) {
        // The file no longer holds this board: only a save makes them agree.
        m_document.MarkUnsaved();
        m_stamp = now;
    }
    m_bAsking = false;
    return result;
}

bool CSaveFlow::ConfirmNormalForm() {
    const QStringList changes = m_document.ChangesOnSave();
    if (changes.isEmpty())
        return true;
    return Ask(m_pWindow, QStringLiteral("SaveNotice"), QMessageBox::Information,
               QStringLiteral("Save in the Normal Form"),
               QStringLiteral("Saving writes the board in the normal form of a question file, "
                              "so this changes:\n\n- ") +
                   changes.join(QStringLiteral("\n- ")),
               {{QMessageBox::Save, QStringLiteral("&Save")},
                {QMessageBox::Cancel, QStringLiteral("&Cancel")}},
               QMessageBox::Save) == QMessageBox::Save;
}
