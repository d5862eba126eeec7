#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The few messages a phone sends on the buzz channel, each one word, a space
// and a decimal number: "join 2" (team 1..4), "ping 17" (any id the phone
// keeps), "rtt 4200" (its lowest round trip so far, microseconds) and
// "buzz 123456789" (when it was pressed, microseconds of the game's clock).
// Anything else, or longer than MAX_BYTES, is not a message.
struct BuzzMessage {
    static constexpr std::size_t MAX_BYTES = 256;
    // Sixteen digits keep every value far from the ends of 64 bits.
    static constexpr std::size_t MAX_DIGITS = 16;

    enum class Kind { Join, Ping, RoundTrip, Buzz };

    Kind kind = Kind::Ping;
    std::int64_t value = 0;
};

std::optional<BuzzMessage> ParseBuzzMessage(std::string_view text);

// What the game sends back: "pong ID TIME" answers a ping with the game's
// time in microseconds; "state WORD" tells the phone what its button does now.
std::string FormatPong(std::int64_t id, std::int64_t gameTimeUs);
