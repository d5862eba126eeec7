#pragma once

#include "RecoveryStore.h"

#include <QDateTime>
#include <QString>

#include <vector>

class CEditorWindow;
class CRecoveryKeeper;

// At the editor's start, offers each copy of unsaved changes that an editor
// left behind, one at a time, until the host restores one; the others wait
// for the next start. A copy is deleted once the host has chosen. Copies that
// cannot be read are set aside and told of together, in one box.
class CRecoveryOffer final {
public:
    CRecoveryOffer(CEditorWindow& window, CRecoveryStore& store, CRecoveryKeeper& keeper)
        : m_window(window), m_store(store), m_keeper(keeper) {}

    // Returns whether a copy was restored.
    bool Make();

    // "Restore the unsaved changes to capitals.qzm in /home/host from 21:14?"
    static QString Question(const CRecoveryStore::Copy& copy,
                            const QDateTime& now = QDateTime::currentDateTime());

private:
    enum class Answer { Restored, Discarded, Later };
    Answer Offer(const CRecoveryStore::Found& found);
    void TellDamaged(const std::vector<CRecoveryStore::Found>& damaged);

    CEditorWindow& m_window;
    CRecoveryStore& m_store;
    CRecoveryKeeper& m_keeper;
};
