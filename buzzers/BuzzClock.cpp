/*
 * Measures time from a steady-clock point taken while the program's statics are initialised, cut
 * to whole microseconds.
 */
#include "BuzzClock.h"

#include <chrono>

namespace {

const std::chrono::steady_clock::time_point START = std::chrono::steady_clock::now();

} // namespace

std::int64_t BuzzClock::NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 START)
        .count();
}
