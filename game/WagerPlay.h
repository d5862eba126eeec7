#pragma once

#include "GameNight.h"

#include <cstdint>

// The host's keys on a wager clue's wager page: the first of 1 to 4 names
// the team that chose the cell, then 0 to 9 type its amount and Backspace
// takes back a digit, or with none left the team. Enter and Escape act on
// the press and come as calls of their own.
class CWagerPlay final {
public:
    explicit CWagerPlay(CGameNight& night) : m_night(night) {}

    void HostKeyUp(std::uint32_t virtualKey);
    // Opens the clue, or says what is allowed.
    bool Confirm() { return m_night.ConfirmWager(); }
    void Cancel() { m_night.CancelWager(); }

private:
    CGameNight& m_night;
};
