#pragma once

#include "GameState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The names the host gives the teams. A team without one is "Team n", and a
// game with no names at all reads exactly as it always has.
using TeamNames = std::array<std::string, TEAM_COUNT>;

namespace TeamNaming {

// Bytes of UTF-8 a name may take.
constexpr std::size_t NAME_LIMIT = 40;

// Why a name cannot be a team's, or an empty text when it can.
std::string NameProblem(std::string_view name);
// "Owls,Foxes,Bears,Wolves": up to four names, in team order, each trimmed
// of the spaces around it; an empty one leaves that team unnamed.
std::optional<TeamNames> ParseList(std::string_view list, std::string& problem);

bool AnyNamed(const TeamNames& names);
// The name the room sees for team index 0..3.
std::string ShownName(const TeamNames& names, int teamIndex);

std::string FormatScoreCaption(const TeamNames& names, int team, std::int32_t score);
std::string MakeResultText(const TeamScores& scores, const TeamNames& names);

} // namespace TeamNaming
