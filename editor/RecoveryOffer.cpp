#include "RecoveryOffer.h"

#include "EditorBox.h"
#include "EditorWindow.h"
#include "RecoveryKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

bool CRecoveryOffer::Make() {
    for (const CRecoveryStore::Found& found : m_store.LeftBehind()) {
        if (!found.copy) {
            TellDamaged(found);
            continue;
        }
        if (Offer(found) == Answer::Restored)
            return true;
    }
    return false;
}

QString CRecoveryOffer::Question(const CRecoveryStore::Copy& copy, const QDateTime& now) {
    const QString board = copy.boardPath.isEmpty() ? QStringLiteral("an untitled board")
                                                   : QFileInfo(copy.boardPath).fileName();
    const QDateTime madeAt = copy.madeAt.toLocalTime();
    QString when = madeAt.toString(QStringLiteral("HH:mm"));
    if (madeAt.date() != now.toLocalTime().date())
        when += QStringLiteral(" on ") +
                QLocale(QLocale::English).toString(madeAt.date(), QStringLiteral("d MMMM yyyy"));
    return QStringLiteral("Restore the unsaved changes to %1 from %2?").arg(board, when);
}

CRecoveryOffer::Answer CRecoveryOffer::Offer(const CRecoveryStore::Found& found) {
    const auto answer =
        EditorBox::Ask(&m_window, QStringLiteral("RestoreUnsaved"), QMessageBox::Question,
                       QStringLiteral("Restore Unsaved Changes"), Question(*found.copy),
                       {{QMessageBox::Yes, QStringLiteral("&Restore")},
                        {QMessageBox::No, QStringLiteral("&Discard")},
                        {QMessageBox::Cancel, QStringLiteral("&Later")}},
                       QMessageBox::Yes);
    // Later, Escape, or a box the ending editor closed: the host has not chosen.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return Answer::Later;
    if (answer == QMessageBox::Yes) {
        m_window.RestoreUnsaved(found.copy->boardPath, found.copy->lines);
        // This editor's own copy is made before the old one goes.
        m_keeper.KeepNow();
    }
    CRecoveryStore::Remove(found.file);
    return answer == QMessageBox::Yes ? Answer::Restored : Answer::Discarded;
}

void CRecoveryOffer::TellDamaged(const CRecoveryStore::Found& found) {
    const QString aside = CRecoveryStore::SetAside(found.file);
    EditorBox::Tell(&m_window, QStringLiteral("DamagedCopy"), QMessageBox::Warning,
                    QStringLiteral("Cannot Restore"),
                    QStringLiteral("A copy of unsaved changes cannot be restored: %1. It is kept "
                                   "as %2 and will not be offered again.")
                        .arg(found.problem, QDir::toNativeSeparators(aside)));
}
