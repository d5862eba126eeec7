#pragma once

#include <cstdint>
#include <vector>

// How much earlier than its arrival a phone's press may count. A phone says
// when it was pressed, on the game's clock as it keeps it; its word is taken
// only as far as the round trip the game itself measured to it allows, and
// never beyond what the room's phones show together, so that a phone which
// answers the game's probes late cannot buy itself much.
namespace BuzzCredit {

// The most any phone gets, and the longest the game waits for a slow one.
constexpr std::int64_t MAX_CREDIT_US = 100'000;

// Twice the median of the round trips measured to the joined phones, never
// over MAX_CREDIT_US; 0 while none is measured.
std::int64_t RoomBoundUs(std::vector<std::int64_t> roundTripsUs);

// A phone's credit: its measured round trip within the room's bound, or
// nothing while it has none (roundTripUs < 0).
std::int64_t CreditUs(std::int64_t roundTripUs, std::int64_t roomBoundUs);

// When the press counts as made: the phone's stamp, but no earlier than its
// credit before arrival and no later than the arrival.
std::int64_t BelievableStampUs(std::int64_t stampUs, std::int64_t arrivalUs, std::int64_t creditUs);

} // namespace BuzzCredit
