#pragma once

// Weighs what a call holds at most at once on the heap. A test program that
// uses it is linked with AllocationMeter.cpp, which replaces its operator
// new and delete.
namespace AllocationMeter {

void Start();
// The most bytes held at once since Start, beyond what was held before.
long long Stop();

template <typename Call> long long PeakOf(Call&& call) {
    Start();
    call();
    return Stop();
}

} // namespace AllocationMeter
