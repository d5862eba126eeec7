#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The few messages a phone sends on the buzz channel, each one word, a space
// and a decimal number: "hello 4817220965531042" (first, with the secret the
// game gave it before, to keep its number; "hello 0" when it has none),
// "join 2" (team 1..4), "ping 17" (any id the phone
// keeps, to set its clock by the game's), "pong 9041" (the answer to the
// game's own probe "ping 9041"), "buzz 123456789" (when it was pressed,
// microseconds of the game's clock) and "rtt 4200" (the round trip the phone
// says it has: taken as a message, believed in nothing). Anything else, or
// longer than MAX_BYTES, is not a message.
struct BuzzMessage {
    static constexpr std::size_t MAX_BYTES = 256;
    // Sixteen digits keep every value far from the ends of 64 bits.
    static constexpr std::size_t MAX_DIGITS = 16;

    enum class Kind { Hello, Join, Ping, Pong, RoundTrip, Buzz };

    Kind kind = Kind::Ping;
    std::int64_t value = 0;
};

std::optional<BuzzMessage> ParseBuzzMessage(std::string_view text);

// What the game sends: "pong ID TIME" answers a ping with the game's time in
// microseconds; "ping ID" is the game's probe of the phone's round trip, to
// be answered "pong ID" at once; "state WORD" tells the phone what its button
// does now; "phone N SECRET" gives the phone its number and the secret that
// keeps it, and "moved 0" tells a page that the same phone opened another.
std::string FormatPong(std::int64_t id, std::int64_t gameTimeUs);
std::string FormatProbe(std::int64_t id);
std::string FormatPhone(std::uint32_t number, std::int64_t secret);
std::string FormatMoved();
