#pragma once

#include "ClueScreen.h"
#include "GameState.h"
#include "SoundCue.h"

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

// Writes down every effect a clue play asks of its screen and every cue it
// plays, in order. A cue also notes the scores as they stood when it was heard.
class CClueScreenRecorder final : public IClueScreen, public ICuePlayer {
public:
    explicit CClueScreenRecorder(const TeamScores& scores) : m_scores(scores) {}

    void ShowCount(int count) override { m_log.push_back("count " + std::to_string(count)); }
    void RevealResponse() override { m_log.push_back("reveal"); }
    void StartCountdownTimer(int periodMs) override {
        m_log.push_back("start " + std::to_string(periodMs));
    }
    void StopCountdownTimer() override { m_log.push_back("stop"); }
    void PlayCue(SoundCue cue) override {
        m_log.push_back(std::string("cue ") + CueName(cue));
        m_scoresAtCue.push_back(m_scores);
    }

    std::vector<std::string> m_log;
    std::vector<TeamScores> m_scoresAtCue;

private:
    const TeamScores& m_scores;
};
