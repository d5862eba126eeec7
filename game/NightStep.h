#pragma once

#include "GameState.h"
#include "TeamNames.h"

#include <array>
#include <cstdint>
#include <string>

// One step of a game night that the host can take back: a closed clue with
// its penalties and its award, a score changed by hand, or a team renamed.
struct NightStep {
    enum class Kind { Clue, Score, Name };

    Kind kind = Kind::Clue;
    // A clue: its cell, its value, each team's penalties, the award.
    int cell = -1;
    std::int32_t value = 0;
    std::array<int, TEAM_COUNT> penalties{};
    int awardedTeam = NO_TEAM;
    // A score or a name: whose.
    int team = NO_TEAM;
    // A score: what was added, below zero for what was taken.
    std::int32_t amount = 0;
    // A name: the new one and the one it replaced.
    std::string name;
    std::string previousName;
};

// What the steps of a night change, as they stand after some of them.
struct NightTally {
    TeamScores scores{};
    PlayedFlags played{};
    TeamNames names;
};

namespace NightSteps {

void Apply(const NightStep& step, NightTally& tally);
// Takes a step back out: its scores, its cell and its name as before it.
void Revert(const NightStep& step, NightTally& tally);

} // namespace NightSteps
