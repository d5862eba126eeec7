/*
 * Measures time from one fixed steady start point, and separately reads the system clock for time
 * since the epoch.
 */
#include "WallClock.h"

#include <chrono>

namespace {

// Taken during static initialisation, before any of the program's own logic.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

std::chrono::steady_clock::duration SinceStart() {
    return std::chrono::steady_clock::now() - g_processStart;
}

} // namespace

namespace WallClock {

// The cast cuts off fractions: 1999 microseconds count as 1 millisecond.
std::int64_t MillisecondsSinceStart() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SinceStart()).count();
}

std::int64_t MicrosecondsSinceStart() {
    return std::chrono::duration_cast<std::chrono::microseconds>(SinceStart()).count();
}

// Unlike the two above, this can jump when the system's time is set.
std::int64_t MillisecondsSinceEpoch() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

} // namespace WallClock
