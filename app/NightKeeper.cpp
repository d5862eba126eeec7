#include "NightKeeper.h"

#include "GameNight.h"
#include "WallClock.h"

#include <cstdio>

CNightKeeper::CNightKeeper(CGameNight& night, const CNightStore& store, std::string boardPath,
                           std::string boardHash)
    : m_night(night), m_store(store), m_strBoardPath(std::move(boardPath)),
      m_strBoardHash(std::move(boardHash)) {
    m_night.AddObserver(this);
}

CNightKeeper::~CNightKeeper() {
    m_night.RemoveObserver(this);
}

SavedNight CNightKeeper::Snapshot() const {
    const CNightHistory& history = m_night.History();
    SavedNight night;
    night.boardPath = m_strBoardPath;
    night.boardHash = m_strBoardHash;
    night.savedAt = WallClock::MillisecondsSinceEpoch() / 1000;
    night.steps = history.Steps();
    night.undone = history.Undone();
    night.startNames = history.StartNames();
    night.tally = history.Tally();
    return night;
}

void CNightKeeper::OnHistoryChanged() {
    if (m_night.Ended())
        return;
    const std::string problem = m_store.Save(Snapshot());
    if (problem.empty() || m_bToldFailure)
        return;
    m_bToldFailure = true;
    std::fprintf(stderr,
                 "quizmora: the game cannot be kept in %s (%s): it is lost if the game "
                 "ends before its result\n",
                 m_store.FileFor(m_strBoardPath).c_str(), problem.c_str());
}

void CNightKeeper::OnGameEnded() {
    m_store.Forget(m_strBoardPath);
}
