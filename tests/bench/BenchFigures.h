#pragma once

#include <algorithm>
#include <chrono>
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

} // namespace BenchFigures
