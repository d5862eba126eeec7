/*
 * Builds a night's rounds from one board or from a plan, and answers for a round number outside
 * them as for a round at single values with no wager cells.
 */
#include "NightProgram.h"

#include <algorithm>

NightProgram NightProgram::OneBoard(const BoardText& board) {
    NightProgram program;
    program.rounds.push_back({board, 1, {}});
    return program;
}

NightProgram NightProgram::FromPlan(const NightPlan& plan, const std::vector<BoardText>& boards) {
    NightProgram program;
    program.bNightFile = true;
    // Stops at the shorter of the two lists, so 3 planned rounds with 2 boards give a program of 2
    // rounds.
    for (std::size_t at = 0; at < plan.rounds.size() && at < boards.size(); ++at) {
        Round round{boards[at], plan.rounds[at].multiplier, {}};
        for (const NightPlan::Wager& wager : plan.rounds[at].wagers)
            round.wagerCells.push_back(wager.cell);
        program.rounds.push_back(std::move(round));
    }
    program.final = plan.final;
    program.finalSeconds = plan.finalSeconds;
    return program;
}

std::int32_t NightProgram::CellValueIn(int round, int cell) const {
    const int multiplier =
        round >= 0 && round < static_cast<int>(rounds.size()) ? rounds[round].multiplier : 1;
    return CellValue(cell) * multiplier;
}

std::int32_t NightProgram::HighestValueIn(int round) const {
    // The last row of column 0 stands for the whole board, as values follow the row.
    return CellValueIn(round, CellOf(0, ROW_COUNT - 1));
}

bool NightProgram::IsWagerCell(int round, int cell) const {
    if (round < 0 || round >= static_cast<int>(rounds.size()))
        return false;
    const std::vector<int>& cells = rounds[round].wagerCells;
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}
