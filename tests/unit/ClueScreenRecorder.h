#pragma once

#include "ClueScreen.h"
#include "GameState.h"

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
    }
    return "?";
}

// Writes down every effect a clue play asks of its screen, in order. A cue
// also notes team 1's score as it stood when the cue was heard.
class CClueScreenRecorder final : public IClueScreen {
public:
    void ShowCount(int count) override { m_log.push_back("count " + std::to_string(count)); }
    void RevealResponse() override { m_log.push_back("reveal"); }
    void StartCountdownTimer(std::uint32_t timerId, int periodMs) override {
        m_log.push_back("start " + std::to_string(timerId) + " " + std::to_string(periodMs));
    }
    void StopCountdownTimer(std::uint32_t timerId) override {
        m_log.push_back("stop " + std::to_string(timerId));
    }
    void PlayCue(SoundCue cue) override {
        m_log.push_back(std::string("cue ") + CueName(cue));
        m_scoresAtCue.push_back(g_teamScores);
    }

    std::vector<std::string> m_log;
    std::vector<TeamScores> m_scoresAtCue;
};
