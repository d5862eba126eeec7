#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

// How the benchmarks turn what they timed into the figures they print.
namespace BenchFigures {

inline double Ms(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// -1 where nothing was measured.
inline double Median(std::vector<double> values) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times one step of a game, from the act to the first picture of the screen
// that passes the test, then lets the screen settle before the next step;
// false when that picture never came.
template <typename Screen, typename Act, typename Test>
bool TimeStep(Screen& screen, Act&& act, Test&& test, std::vector<double>& into) {
    const auto before = std::chrono::steady_clock::now();
    act();
    const auto seen = screen.WaitFor(test, std::chrono::seconds(15));
    if (!seen)
        return false;
    into.push_back(Ms(*seen - before));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return true;
}

} // namespace BenchFigures
