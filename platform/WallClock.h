#pragma once

#include <cstdint>

// The process's one clock: wall-clock time since the process started (not
// processor time), on a steady clock that every thread reads alike. The
// countdowns, the buzzers' stamps and the phones that keep in step with them
// all read it, so a moment means the same to each.
namespace WallClock {

std::int64_t MillisecondsSinceStart();
std::int64_t MicrosecondsSinceStart();
// Wall-clock milliseconds since 1970, for a seed that differs between runs.
std::int64_t MillisecondsSinceEpoch();

} // namespace WallClock
