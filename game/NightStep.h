#pragma once

#include "FinalTally.h"
#include "GameState.h"
#include "TeamNames.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One step of a game night that the host can take back: a closed clue with
// its penalties and its award, a score changed by hand, a team renamed, a
// round ended, or a step of the final.
struct NightStep {
    enum class Kind {
        Clue,
        Score,
        Name,
        // The round is over and the next one, or the final, begins.
        RoundEnd,
        // The final goes on: from the wagers to the clue, to the reveal of
        // each team in turn, to the response.
        FinalOn,
        FinalWager,
        FinalAnswer,
        FinalJudgement,
    };

    Kind kind = Kind::Clue;
    // A clue: its cell, its value, each team's penalties, the award, the
    // round (0-based) and, for a wager clue, the team that wagered its value.
    int cell = -1;
    std::int32_t value = 0;
    std::array<int, TEAM_COUNT> penalties{};
    int awardedTeam = NO_TEAM;
    int round = 0;
    int wagerTeam = NO_TEAM;
    // A score, a name or a step of the final: whose.
    int team = NO_TEAM;
    // A score: what was added, below zero for what was taken. A final
    // wager: the amount; a judgement: the wager it gives or takes.
    std::int32_t amount = 0;
    // A final wager: the one it replaced, or NO_WAGER.
    std::int32_t previousAmount = NO_WAGER;
    // A judgement: +1 right, -1 wrong.
    int verdict = 0;
    // A name or a final answer: the new one and the one it replaced.
    std::string name;
    std::string previousName;
};

// What the steps of a night change, as they stand after some of them.
struct NightTally {
    TeamScores scores{};
    // The played cells of the round being played.
    PlayedFlags played{};
    TeamNames names;
    // The round being played, 0-based; past the last round, the final.
    int round = 0;
    // The played cells of each round already over.
    std::vector<PlayedFlags> earlierRounds;
    FinalTally final;
};

namespace NightSteps {

void Apply(const NightStep& step, NightTally& tally);
// Takes a step back out: its scores, its cell and its name as before it.
void Revert(const NightStep& step, NightTally& tally);
// A round's end or a step of the final in the host's words, naming no
// wager nor answer: "Round 1 ended", "Owls wagered".
std::string Describe(const NightStep& step, const TeamNames& names);

} // namespace NightSteps
