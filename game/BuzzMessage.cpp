/*
 * Parses the short texts a phone sends and formats some of the game's own. ParseBuzzMessage checks
 * the length, splits at the first space, reads the number and only then looks the word up in
 * KINDS; a failure at any step gives nullopt.
 */
#include "BuzzMessage.h"

#include "GameState.h"

#include <array>
#include <utility>

namespace {

// The size must match the rows: a spare entry would have an empty name and match a text that
// begins with a space.
constexpr std::array<std::pair<std::string_view, BuzzMessage::Kind>, 6> KINDS{{
    {"hello", BuzzMessage::Kind::Hello},
    {"join", BuzzMessage::Kind::Join},
    {"ping", BuzzMessage::Kind::Ping},
    {"pong", BuzzMessage::Kind::Pong},
    {"rtt", BuzzMessage::Kind::RoundTrip},
    {"buzz", BuzzMessage::Kind::Buzz},
}};

std::optional<std::int64_t> ParseDecimal(std::string_view digits) {
    // Checked before the sum is built, so it cannot overflow: sixteen nines stay below 10^16, and
    // 64 bits hold more than 9 * 10^18.
    if (digits.empty() || digits.size() > BuzzMessage::MAX_DIGITS)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<BuzzMessage> ParseBuzzMessage(std::string_view text) {
    if (text.size() > BuzzMessage::MAX_BYTES)
        return std::nullopt;
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::string_view word = text.substr(0, space);
    // All that follows the first space must be digits, so "join 2 " with a space at the end is
    // refused.
    const std::optional<std::int64_t> value = ParseDecimal(text.substr(space + 1));
    if (!value)
        return std::nullopt;
    for (const auto& [name, kind] : KINDS) {
        if (word != name)
            continue;
        if (kind == BuzzMessage::Kind::Join && (*value < 1 || *value > TEAM_COUNT))
            return std::nullopt;
        return BuzzMessage{kind, *value};
    }
    return std::nullopt;
}

std::string FormatPong(std::int64_t id, std::int64_t gameTimeUs) {
    return "pong " + std::to_string(id) + " " + std::to_string(gameTimeUs);
}

std::string FormatProbe(std::int64_t id) {
    return "ping " + std::to_string(id);
}

std::string FormatPhone(std::uint32_t number, std::int64_t secret) {
    return "phone " + std::to_string(number) + " " + std::to_string(secret);
}

std::string FormatMoved() {
    return "moved 0";
}
