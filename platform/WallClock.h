#pragma once

#include <cstdint>

namespace WallClock {

// Wall-clock milliseconds since the process started (not processor time).
std::int64_t MillisecondsSinceStart();
// Wall-clock milliseconds since 1970, for a seed that differs between runs.
std::int64_t MillisecondsSinceEpoch();

} // namespace WallClock
