#pragma once

#include "GameState.h"

#include <array>
#include <cstdint>

// The clue being played, as it stands between two events of its play.
struct ClueState {
    static constexpr int START_COUNT = 15;

    int cell = NO_CELL;
    std::int32_t value = 0;
    // How many times each team was penalised on this clue.
    std::array<int, TEAM_COUNT> penalties{};
    // The team the host gave the clue to, or NO_TEAM.
    int awardedTeam = NO_TEAM;
    // The award's cue has been heard: from now on the clue takes no award,
    // penalty or reveal.
    bool bAnswered = false;
    bool bResponseShown = false;
    bool bCounting = false;
    // The count the room sees, and what is left of it; the count shows
    // before it is lowered, so the two differ by one while it runs.
    int countShown = START_COUNT;
    int secondsLeft = START_COUNT;
};
