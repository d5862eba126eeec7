#pragma once

#include "ClueScreen.h"
#include "GameState.h"

#include <cstdint>
#include <string>

// The rules of one clue, from the moment it is shown until its screen closes:
// a countdown that ends with the buzzer, and the host's keys to award,
// penalise, reveal, stop and jeer. Penalties go to g_teamScores at once; the
// award is reported in m_nTeam for the board to add.
class CluePlay final {
public:
    static constexpr int START_COUNT = 15;
    static constexpr std::uint32_t COUNTDOWN_TIMER_ID = 1025;
    static constexpr int COUNTDOWN_PERIOD_MS = 1000;

    explicit CluePlay(IClueScreen& screen);

    void StartCountdown();
    void CountdownTick(std::uint32_t timerId);
    void HostKeyUp(std::uint32_t virtualKey);

    std::string m_strResponse;
    std::string m_strClue;
    std::int32_t m_nTeam = NO_TEAM;
    std::int32_t m_nSecondsLeft = START_COUNT;
    bool m_bAnswered = false;
    std::int32_t m_nValue = 0;
    std::uint32_t m_nTimerId = COUNTDOWN_TIMER_ID;

private:
    void TimeOut();
    void Award(int teamIndex);
    void Reveal();
    void Penalise(int teamIndex);
    void Stop();
    void Jeer();

    IClueScreen& m_screen;
};
