#pragma once

#include "GameNight.h"
#include "SoundCue.h"

#include <cstdint>
#include <memory>

// The host's keys and the countdown on the pages of the final. Enter goes
// on: from the wagers to the clue, from the clue to the reveal, from team to
// team (after a typed wager has been taken), to the response and to the
// result. The clue counts down as a clue does, the first number twice, and
// its end begins the reveal once the buzzer has been heard. On the reveal
// only the revealed team's keys count: its award key adds its wager, its
// penalty key takes it away.
class CFinalPlay final {
public:
    static constexpr int COUNTDOWN_PERIOD_MS = 1000;

    CFinalPlay(ICuePlayer& cues, CGameNight& night);
    ~CFinalPlay();
    CFinalPlay(const CFinalPlay&) = delete;
    CFinalPlay& operator=(const CFinalPlay&) = delete;

    void HostKeyUp(std::uint32_t virtualKey);
    void Enter();
    void CountdownTick();
    bool WaitingForSound() const { return m_bWaiting; }

private:
    void StartCountdown();
    void TimeOut();
    void BeginReveal();
    void RevealKey(std::uint32_t virtualKey);

    ICuePlayer& m_cues;
    CGameNight& m_night;
    bool m_bWaiting = false;
    // An end that comes after the play is gone finds nothing to finish.
    std::shared_ptr<CFinalPlay*> m_pAlive;
};
