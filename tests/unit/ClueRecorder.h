#pragma once

#include "GameNight.h"
#include "GameNightObserver.h"
#include "GameState.h"
#include "SoundCue.h"

#include <functional>
#include <string>
#include <vector>

inline const char* CueName(SoundCue cue) {
    switch (cue) {
    case SoundCue::BoardOpening:
        return "BoardOpening";
    case SoundCue::TimeOut:
        return "TimeOut";
    case SoundCue::WrongAnswer:
        return "WrongAnswer";
    case SoundCue::RightAnswer:
        return "RightAnswer";
    case SoundCue::Result:
        return "Result";
    case SoundCue::Buzz:
        return "Buzz";
    }
    return "?";
}

// Writes down, in order, every change a clue play makes to what the room
// sees of the night's clue (the count, the countdown started or stopped, the
// response revealed) and every cue it plays. A cue also notes the scores as
// they stood when it was heard. A cue that is waited for ends at once unless
// the recorder holds it.
class CClueRecorder final : public ICuePlayer, private IGameNightObserver {
public:
    explicit CClueRecorder(CGameNight& night) : m_night(night), m_seen(night.Clue()) {
        m_night.AddObserver(this);
    }
    ~CClueRecorder() override { m_night.RemoveObserver(this); }
    CClueRecorder(const CClueRecorder&) = delete;
    CClueRecorder& operator=(const CClueRecorder&) = delete;

    bool PlayCue(SoundCue cue, EndListener onEnd = {}) override {
        m_log.push_back(std::string("cue ") + CueName(cue));
        m_scoresAtCue.push_back(m_night.Scores());
        if (m_onCue)
            m_onCue(cue);
        if (!onEnd || !m_bHold)
            return false;
        m_held.push_back(std::move(onEnd));
        return true;
    }
    void StopCues() override {}
    void EndHeldSounds() {
        std::vector<EndListener> held;
        held.swap(m_held);
        for (EndListener& onEnd : held)
            onEnd();
    }

    std::vector<std::string> m_log;
    std::vector<TeamScores> m_scoresAtCue;
    std::function<void(SoundCue)> m_onCue;
    bool m_bHold = false;

private:
    void OnClueChanged() override {
        const ClueState& clue = m_night.Clue();
        if (clue.countShown != m_seen.countShown)
            m_log.push_back("count " + std::to_string(clue.countShown));
        if (clue.bCounting && !m_seen.bCounting)
            m_log.push_back("start 1000");
        if (!clue.bCounting && m_seen.bCounting)
            m_log.push_back("stop");
        if (clue.bResponseShown && !m_seen.bResponseShown)
            m_log.push_back("reveal");
        m_seen = clue;
    }

    CGameNight& m_night;
    ClueState m_seen;
    std::vector<EndListener> m_held;
};
