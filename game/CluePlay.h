#pragma once

#include "ClueScreen.h"
#include "GameNight.h"
#include "SoundCue.h"

#include <cstdint>

// The rules of one clue, from the moment it is shown until its screen closes:
// a countdown that ends with the buzzer, and the host's keys to award,
// penalise, reveal, stop and jeer. It plays the night's open clue: the night
// keeps the clue's state and the scores, which penalties lower at once; the
// award is added when the night closes the clue.
class CluePlay final {
public:
    static constexpr int START_COUNT = ClueState::START_COUNT;
    static constexpr int COUNTDOWN_PERIOD_MS = 1000;

    // What a released key did, to whom and by how much.
    struct KeyOutcome {
        enum Kind { Nothing, Awarded, Penalised, Revealed, Stopped, Jeered };
        Kind kind = Nothing;
        int team = NO_TEAM;
        // The dollars the key gave or took.
        std::int32_t amount = 0;
    };

    CluePlay(IClueScreen& screen, ICuePlayer& cues, CGameNight& night);

    void StartCountdown();
    void CountdownTick();
    KeyOutcome HostKeyUp(std::uint32_t virtualKey);

    // The team index the clue was awarded to, or NO_TEAM.
    std::int32_t AwardedTeam() const { return Clue().awardedTeam; }
    int SecondsLeft() const { return Clue().secondsLeft; }
    bool Answered() const { return Clue().bAnswered; }
    std::int32_t Value() const { return Clue().value; }

private:
    const ClueState& Clue() const { return m_night.Clue(); }
    void ShowCount(int count);
    void StartTimer();
    void StopTimer();
    void TimeOut();
    void Award(int teamIndex);
    void Reveal();
    void Penalise(int teamIndex);
    void Jeer();

    IClueScreen& m_screen;
    ICuePlayer& m_cues;
    CGameNight& m_night;
};
