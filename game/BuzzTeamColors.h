#pragma once

#include "GameState.h"

#include <array>
#include <cstdint>

// Each team's colour as 0xRRGGBB: its phones' Buzz button, and its column on
// the join screen. Four that stay apart for the colour-blind as well.
constexpr std::array<std::uint32_t, TEAM_COUNT> BUZZ_TEAM_COLORS = {0xD62828, 0x1F78B4, 0xE69F00,
                                                                    0x009E73};
