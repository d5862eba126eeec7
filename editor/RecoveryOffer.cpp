/*
 * Deals with the copies that the store finds left behind: unreadable ones first, then the rest one
 * by one. Make separates them, TellDamaged renames the unreadable ones and reports them in a
 * single box, and Offer asks about each readable one until one is restored. A restored copy goes
 * into the window and then through the keeper, which writes it under this editor's own file name.
 */
#include "RecoveryOffer.h"

#include "EditorBox.h"
#include "EditorWindow.h"
#include "RecoveryKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// A box taller than this would not fit a small screen.
constexpr std::size_t MAX_LISTED = 30;

} // namespace

bool CRecoveryOffer::Make() {
    // The store sorts by the time of making, so the oldest readable copy is offered first.
    const std::vector<CRecoveryStore::Found> left = m_store.LeftBehind();
    std::vector<CRecoveryStore::Found> damaged;
    std::copy_if(left.begin(), left.end(), std::back_inserter(damaged),
                 [](const CRecoveryStore::Found& found) { return !found.copy; });
    TellDamaged(damaged);
    // The window holds one board, so the first restored copy ends the loop; after Discard or Later
    // the next one is offered. Damaged copies alone give false.
    for (const CRecoveryStore::Found& found : left) {
        if (found.copy && Offer(found) == Answer::Restored)
            return true;
    }
    return false;
}

QString CRecoveryOffer::Question(const CRecoveryStore::Copy& copy, const QDateTime& now) {
    // The folder too: a board of the same name may be kept in several, and
    // the restored changes are saved to this one.
    const QFileInfo file(copy.boardPath);
    const QString board =
        copy.boardPath.isEmpty()
            ? QStringLiteral("an untitled board")
            : QStringLiteral("%1 in %2")
                  .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
    // Copies are stored in UTC. Both times are made local before their days are compared, so a
    // copy from 23:50 offered at 00:10 gets its date added, and one from earlier the same day
    // shows the time alone.
    const QDateTime madeAt = copy.madeAt.toLocalTime();
    QString when = madeAt.toString(QStringLiteral("HH:mm"));
    if (madeAt.date() != now.toLocalTime().date())
        when += QStringLiteral(" on ") +
                QLocale(QLocale::English).toString(madeAt.date(), QStringLiteral("d MMMM yyyy"));
    // Both texts go in with one arg call, so a file name that contains "%2" is not taken for a
    // place to fill.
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
        // The lines arrive as unsaved changes, which is what gives KeepNow something to write.
        m_window.RestoreUnsaved(found.copy->boardPath, found.copy->lines, found.copy->view);
        // This editor's own copy is made before the old one goes.
        m_keeper.KeepNow();
    }
    // Restore and Discard both end here; Later has already returned, and its file stays for the
    // next start.
    CRecoveryStore::Remove(found.file);
    return answer == QMessageBox::Yes ? Answer::Restored : Answer::Discarded;
}

void CRecoveryOffer::TellDamaged(const std::vector<CRecoveryStore::Found>& damaged) {
    if (damaged.empty())
        return;
    // Renaming comes before the box is shown, because the text names the files as they are
    // afterwards. The entries follow the order of damaged, so one index serves both lists.
    QStringList asides;
    for (const CRecoveryStore::Found& found : damaged)
        asides.append(QDir::toNativeSeparators(CRecoveryStore::SetAside(found.file)));
    QString text;
    if (damaged.size() == 1) {
        text = QStringLiteral("A copy of unsaved changes cannot be restored: %1. It is kept as %2 "
                              "and will not be offered again.")
                   .arg(damaged.front().problem, asides.front());
    } else {
        text = QStringLiteral("%1 copies of unsaved changes cannot be restored. They are kept as "
                              "these files and will not be offered again:\n")
                   .arg(damaged.size());
        // With 42 damaged copies, 30 are listed and the closing line says "and 12 more beside
        // them."; the renaming above has still gone through all 42.
        for (std::size_t i = 0; i < damaged.size() && i < MAX_LISTED; ++i)
            text += QStringLiteral("\n%1: %2")
                        .arg(asides[static_cast<qsizetype>(i)], damaged[i].problem);
        if (damaged.size() > MAX_LISTED)
            text += QStringLiteral("\nand %1 more beside them.").arg(damaged.size() - MAX_LISTED);
    }
    EditorBox::Tell(&m_window, QStringLiteral("DamagedCopy"), QMessageBox::Warning,
                    QStringLiteral("Cannot Restore"), text);
}
