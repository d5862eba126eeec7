#pragma once

#include "BoardLines.h"

#include <array>
#include <cstdint>
#include <string>

// Teams are 1..4 in texts and 0..3 as indexes.
constexpr int TEAM_COUNT = 4;
constexpr int NO_TEAM = -1;
constexpr int NO_CELL = -1;

using TeamScores = std::array<std::int32_t, TEAM_COUNT>;
// Played flags indexed [column][row]; any value but 0 counts as played.
using PlayedFlags = std::array<std::array<std::int32_t, ROW_COUNT>, COLUMN_COUNT>;

// Identifiers 1001..1011 belong to other controls, hence the gap after cell 0.
constexpr int CellButtonId(int cell) {
    return cell == 0 ? 1000 : 1011 + cell;
}

bool IsCellPlayed(const PlayedFlags& played, int cell);
bool AllCellsPlayed(const PlayedFlags& played);

// Scores stop at the ends of the 32-bit range instead of wrapping round.
void AddToScore(TeamScores& scores, int teamIndex, std::int32_t amount);
void TakeFromScore(TeamScores& scores, int teamIndex, std::int32_t amount);

// An amount as every screen shows it: "$400", "-$400".
std::string FormatDollars(std::int32_t amount);
std::string FormatScoreCaption(int team, std::int32_t score);
std::string MakeResultText(const TeamScores& scores);
