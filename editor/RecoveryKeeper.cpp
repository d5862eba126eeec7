/*
 * Compares the board with m_kept, the last copy written, and goes to the store only when they
 * differ. The timer leads to KeepNow, while a board without changes and the closing of the last
 * window lead to Forget. Once KeepForTheNextStart has run, Forget does nothing, so the final copy
 * outlasts those signals.
 */
#include "RecoveryKeeper.h"

#include "EditorWindow.h"

#include <QApplication>
#include <QStatusBar>

CRecoveryKeeper::CRecoveryKeeper(CEditorWindow& window, CRecoveryStore& store, QObject* parent)
    : QObject(parent), m_window(window), m_store(store) {
    m_timer.setInterval(INTERVAL_MS);
    connect(&m_timer, &QTimer::timeout, this, &CRecoveryKeeper::KeepOnTime);
    m_timer.start();
    connect(&window, &CEditorWindow::ModifiedChanged, this, [this](bool bModified) {
        if (!bModified)
            Forget();
    });
    // The window closes only once the host has saved or discarded.
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &CRecoveryKeeper::Forget);
}

std::optional<CRecoveryKeeper::Kept> CRecoveryKeeper::Unsaved() const {
    const CBoardDocument& document = m_window.Document();
    if (!document.IsModified())
        return std::nullopt;
    const RoomView view = m_window.ChosenRoomView();
    Kept unsaved{m_window.CurrentPath(), {}, view.bFit, view.bWrap};
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        unsaved.lines[static_cast<std::size_t>(line)] = document.Line(line);
    return unsaved;
}

QString CRecoveryKeeper::KeepNow() {
    const std::optional<Kept> unsaved = Unsaved();
    if (!unsaved) {
        Forget();
        return {};
    }
    // The room view is compared too, so switching only fit or wrap writes a new copy.
    if (unsaved == m_kept)
        return {};
    const QString problem = m_store.Keep({unsaved->path, QDateTime::currentDateTime(),
                                          unsaved->lines, RoomView{unsaved->bFit, unsaved->bWrap}});
    // Recorded only after a successful write, so a failed one is tried again at the next tick.
    if (problem.isEmpty())
        m_kept = unsaved;
    return problem;
}

// The host hears when a crash would lose the changes, once for each reason.
void CRecoveryKeeper::KeepOnTime() {
    const QString problem = KeepNow();
    // A success stores the empty text here, so the same failure is told again if it returns later.
    if (problem == m_strToldProblem)
        return;
    m_strToldProblem = problem;
    if (!problem.isEmpty())
        m_window.statusBar()->showMessage(
            QStringLiteral("No copy of the unsaved changes can be kept for a crash: %1. Save "
                           "the board to keep them.")
                .arg(problem));
}

QString CRecoveryKeeper::KeepForTheNextStart() {
    m_timer.stop();
    const QString problem = KeepNow();
    // Set only after KeepNow, which may itself need Forget to delete a copy that is out of date.
    m_bEnding = true;
    return problem;
}

void CRecoveryKeeper::Forget() {
    if (m_bEnding)
        return;
    m_store.Forget();
    // Reset along with the file; otherwise the same changes made again would compare equal and not
    // be written.
    m_kept.reset();
}
