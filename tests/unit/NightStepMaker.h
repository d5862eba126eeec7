/*
 * Builds filled-in NightStep values for clues, score changes and renamed teams, so that a test can
 * write a night as a short list of calls.
 */
#pragma once

#include "NightStep.h"

#include <string>
#include <utility>

// Steps of a night as the tests write them.
namespace NightStepMaker {

// The value comes from the cell, without a round's multiplier; penalties count the wrong answers
// of each team.
inline NightStep Clue(int cell, int awarded, std::array<int, TEAM_COUNT> penalties = {}) {
    NightStep step;
    step.cell = cell;
    step.value = CellValue(cell);
    step.awardedTeam = awarded;
    step.penalties = penalties;
    return step;
}

inline NightStep Score(int team, std::int32_t amount) {
    NightStep step;
    step.kind = NightStep::Kind::Score;
    step.team = team;
    step.amount = amount;
    return step;
}

inline NightStep Name(int team, std::string name, std::string previous) {
    NightStep step;
    step.kind = NightStep::Kind::Name;
    step.team = team;
    step.name = std::move(name);
    step.previousName = std::move(previous);
    return step;
}

} // namespace NightStepMaker
