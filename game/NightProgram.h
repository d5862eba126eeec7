#pragma once

#include "BoardText.h"
#include "NightPlan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a night plays: its rounds in order, each a board with its multiplier
// and its wager cells, and the final clue if it has one. A question file
// alone is a night of one round at single values with no final.
struct NightProgram {
    struct Round {
        BoardText board;
        int multiplier = 1;
        std::vector<int> wagerCells;
    };

    std::vector<Round> rounds;
    std::optional<NightPlan::Final> final;
    int finalSeconds = NightPlan::FINAL_SECONDS_DEFAULT;
    // Made from a night file: X ends a round, and the night is kept as one.
    bool bNightFile = false;

    static NightProgram OneBoard(const BoardText& board);
    // A night file's plan with its rounds' boards, one a round in order.
    static NightProgram FromPlan(const NightPlan& plan, const std::vector<BoardText>& boards);

    // A cell's value in a round: its row's dollars times the multiplier.
    std::int32_t CellValueIn(int round, int cell) const;
    std::int32_t HighestValueIn(int round) const;
    bool IsWagerCell(int round, int cell) const;
};
