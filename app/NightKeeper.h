#pragma once

#include "GameNightObserver.h"
#include "NightStore.h"

#include <string>

class CGameNight;

// Writes the night to its store after every step (a clue closed, an undo, a
// score or a name changed), so that a crash or a flat battery loses at most
// the clue being played; forgets it once the night has reached its result.
class CNightKeeper final : private IGameNightObserver {
public:
    CNightKeeper(CGameNight& night, const CNightStore& store, std::string boardPath,
                 std::string boardHash);
    ~CNightKeeper() override;
    CNightKeeper(const CNightKeeper&) = delete;
    CNightKeeper& operator=(const CNightKeeper&) = delete;

    SavedNight Snapshot() const;

private:
    void OnHistoryChanged() override;
    void OnGameEnded() override;

    CGameNight& m_night;
    const CNightStore& m_store;
    std::string m_strBoardPath;
    std::string m_strBoardHash;
    // A failure is told once, not after every clue.
    bool m_bToldFailure = false;
};
