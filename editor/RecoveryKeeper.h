#pragma once

#include "RecoveryStore.h"

#include <QObject>
#include <QTimer>

#include <optional>

class CEditorWindow;

// Keeps a copy of the board's unsaved changes where the next editor finds
// them: every half minute while there are any, so a crash or a power cut
// loses at most that much, and at once when the session ends the editor.
// Once the board is saved or its changes are discarded, the copy goes.
class CRecoveryKeeper final : public QObject {
    Q_OBJECT

public:
    static constexpr int INTERVAL_MS = 30000;

    CRecoveryKeeper(CEditorWindow& window, CRecoveryStore& store, QObject* parent = nullptr);

    void SetInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    // Brings the copy up to date: written when the board has changes the
    // copy lacks, removed when the board has none. Returns why a copy could
    // not be written, or an empty text.
    QString KeepNow();
    // For an editor that ends without the host: the copy is made now and
    // stays for the next start, whatever happens while the editor winds up.
    QString KeepForTheNextStart();
    void Forget();

private:
    struct Kept {
        QString path;
        CRecoveryStore::Lines lines;
        bool bFit = false;
        bool bWrap = false;
        bool operator==(const Kept&) const = default;
    };
    std::optional<Kept> Unsaved() const;
    void KeepOnTime();

    CEditorWindow& m_window;
    CRecoveryStore& m_store;
    QTimer m_timer;
    // What the copy on disk holds, when there is one.
    std::optional<Kept> m_kept;
    bool m_bEnding = false;
    QString m_strToldProblem;
};
