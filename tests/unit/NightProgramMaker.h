#pragma once

#include "GameNight.h"
#include "NightProgram.h"

#include <cstring>
#include <string>
#include <vector>

// Nights of rounds as the tests write them: each round's board names its
// round in its first category.
namespace NightProgramMaker {

inline BoardText RoundBoard(int round) {
    BoardText board;
    const std::string name = "Round " + std::to_string(round + 1);
    std::strncpy(board.categories[0], name.c_str(), BoardText::CATEGORY_SIZE - 1);
    return board;
}

struct RoundSpec {
    int multiplier;
    std::vector<int> wagerCells;
};

inline NightProgram Program(const std::vector<RoundSpec>& rounds, bool bFinal) {
    NightProgram program;
    program.bNightFile = true;
    for (std::size_t at = 0; at < rounds.size(); ++at)
        program.rounds.push_back(
            {RoundBoard(static_cast<int>(at)), rounds[at].multiplier, rounds[at].wagerCells});
    if (bFinal)
        program.final = NightPlan::Final{"Famous Ships", "It sank in 1912", "Titanic"};
    program.finalSeconds = 10;
    return program;
}

inline void PlayClue(CGameNight& night, int cell, int awarded, std::vector<int> penalised = {}) {
    night.OpenClue(cell);
    for (int team : penalised)
        night.Penalise(team);
    if (awarded != NO_TEAM)
        night.Award(awarded);
    night.CloseClue();
}

// Scores set by hand, each a step, from a night at $0 all round.
inline void GiveScores(CGameNight& night, const TeamScores& scores) {
    for (int team = 0; team < TEAM_COUNT; ++team)
        night.ChangeScore(team, scores[team]);
}

} // namespace NightProgramMaker
