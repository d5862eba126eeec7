#pragma once

#include "GameState.h"

#include <cstdint>
#include <optional>
#include <string>

// A wager clue's wager while the room's wager page is open: the cell, the
// team that chose it and the amount typed so far.
struct WagerState {
    // More digits than any score has.
    static constexpr std::size_t DIGIT_LIMIT = 9;

    int cell = NO_CELL;
    int team = NO_TEAM;
    std::string digits;
    // The amount last confirmed was out of bounds; the page says what is
    // allowed.
    bool bRefused = false;

    std::optional<std::int32_t> Amount() const {
        if (digits.empty())
            return std::nullopt;
        return static_cast<std::int32_t>(std::stol(digits));
    }
};

namespace WagerDigits {

// A digit added to typed digits, which never start with a needless 0 nor
// grow past the limit; false when it does not fit.
inline bool Add(std::string& digits, int digit) {
    if (digit < 0 || digit > 9 || digits.size() >= WagerState::DIGIT_LIMIT)
        return false;
    if (digits == "0")
        digits.clear();
    digits += static_cast<char>('0' + digit);
    return true;
}

} // namespace WagerDigits
