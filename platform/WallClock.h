#pragma once

#include <cstdint>

namespace WallClock {

// Wall-clock milliseconds since the process started (not processor time).
std::int64_t MillisecondsSinceStart();

} // namespace WallClock
