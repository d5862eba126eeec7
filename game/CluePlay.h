#pragma once

#include "ClueScreen.h"
#include "GameState.h"
#include "SoundCue.h"

#include <cstdint>

// The rules of one clue, from the moment it is shown until its screen closes:
// a countdown that ends with the buzzer, and the host's keys to award,
// penalise, reveal, stop and jeer. It is given what it acts on: the screen,
// the cue player and the team scores, which penalties lower at once. The
// award is the play's result: the board adds it once the screen has closed.
class CluePlay final {
public:
    static constexpr int START_COUNT = 15;
    static constexpr int COUNTDOWN_PERIOD_MS = 1000;

    // What a released key did.
    enum class KeyOutcome { Nothing, Awarded, Penalised, Revealed, Stopped, Jeered };

    CluePlay(IClueScreen& screen, ICuePlayer& cues, TeamScores& scores);

    void SetValue(std::int32_t value) { m_nValue = value; }

    void StartCountdown();
    void CountdownTick();
    KeyOutcome HostKeyUp(std::uint32_t virtualKey);

    // The team index the clue was awarded to, or NO_TEAM.
    std::int32_t AwardedTeam() const { return m_nTeam; }

    std::int32_t m_nTeam = NO_TEAM;
    std::int32_t m_nSecondsLeft = START_COUNT;
    bool m_bAnswered = false;
    std::int32_t m_nValue = 0;

private:
    void TimeOut();
    void Award(int teamIndex);
    void Reveal();
    void Penalise(int teamIndex);
    void Stop();
    void Jeer();

    IClueScreen& m_screen;
    ICuePlayer& m_cues;
    TeamScores& m_scores;
};
