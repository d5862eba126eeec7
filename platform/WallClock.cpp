#include "WallClock.h"

#include <chrono>

namespace {

// Taken during static initialisation, before any of the program's own logic.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

} // namespace

namespace WallClock {

std::int64_t MillisecondsSinceStart() {
    const auto elapsed = std::chrono::steady_clock::now() - g_processStart;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

std::int64_t MillisecondsSinceEpoch() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

} // namespace WallClock
