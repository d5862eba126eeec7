#pragma once

// Replaces the program's operator new and delete to weigh what a call holds
// at most at once on the heap. Include it in one file of a test program.
#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace AllocationMeter {

inline bool g_bOn = false;
inline long long g_nHeld = 0;
inline long long g_nPeak = 0;

// The most bytes the call held at once, beyond what was held before.
template <typename Call> long long PeakOf(Call&& call) {
    g_nHeld = 0;
    g_nPeak = 0;
    g_bOn = true;
    call();
    g_bOn = false;
    return g_nPeak;
}

} // namespace AllocationMeter

void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    if (AllocationMeter::g_bOn) {
        AllocationMeter::g_nHeld += static_cast<long long>(malloc_usable_size(block));
        if (AllocationMeter::g_nHeld > AllocationMeter::g_nPeak)
            AllocationMeter::g_nPeak = AllocationMeter::g_nHeld;
    }
    return block;
}

void operator delete(void* block) noexcept {
    if (block != nullptr && AllocationMeter::g_bOn)
        AllocationMeter::g_nHeld -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
