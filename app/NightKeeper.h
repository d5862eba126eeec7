#pragma once

#include "GameNightObserver.h"
#include "NightSaveThread.h"
#include "NightStore.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CGameNight;

// Writes the night to its store after every step (a clue closed, an undo, a
// score or a name changed), so that a crash or a flat battery loses at most
// the clue being played; forgets it once the night has reached its result.
// The writing is done on a thread of its own, a few milliseconds after the
// step, so the room's screen is never kept waiting for the disk.
class CNightKeeper final : private IGameNightObserver {
public:
    // Told on the user-interface thread when saving starts to fail, with
    // what the host should hear, and with an empty text when it works again.
    using Listener = std::function<void(const std::string& problem)>;

    CNightKeeper(CGameNight& night, const CNightStore& store, std::string boardPath,
                 std::string boardHash);
    ~CNightKeeper() override;
    CNightKeeper(const CNightKeeper&) = delete;
    CNightKeeper& operator=(const CNightKeeper&) = delete;

    SavedNight Snapshot() const;
    // Kept with the night from now on, so that a resumed night serves the
    // phones where they found it; saved at once for a night already begun.
    void SetBuzzerAddress(std::uint16_t port, std::string code);
    const std::string& File() const { return m_strFile; }
    // Why the last save failed, in the host's words; empty while it works.
    const std::string& Problem() const { return m_strProblem; }
    void SetListener(Listener listener) { m_listener = std::move(listener); }
    // Returns once every step so far is on disk (or has failed to be).
    void WaitUntilSaved();

private:
    void OnHistoryChanged() override;
    void OnNightFinished() override;
    void OnSaved(const std::string& reason);

    CGameNight& m_night;
    std::string m_strBoardPath;
    std::string m_strBoardHash;
    std::uint16_t m_nBuzzerPort = 0;
    std::string m_strBuzzerCode;
    std::string m_strFile;
    std::string m_strProblem;
    Listener m_listener;
    // Carries what the saving thread found back to this thread; it goes
    // after the thread, so nothing is carried to a keeper that is gone.
    QObject m_receiver;
    std::unique_ptr<CNightSaveThread> m_pSaver;
};
