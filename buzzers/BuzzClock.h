#pragma once

#include <cstdint>

// The game's clock for buzzing: microseconds since the process started, on a
// steady clock that every thread reads alike. Phones keep theirs in step with
// it, and every press is stamped in it.
namespace BuzzClock {
std::int64_t NowUs();
}
