/*
 * Replaces the program's operator new and delete with forms that go through malloc and free and,
 * between Start and Stop, keep a running total of held bytes and its peak. The forms of new end in
 * Take and those of delete in Give, which share three plain globals, so no other thread may
 * allocate while a call is weighed.
 */
#include "AllocationMeter.h"

#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

bool g_bOn = false;
long long g_nHeld = 0;
long long g_nPeak = 0;

} // namespace

namespace AllocationMeter {

void Start() {
    g_nHeld = 0;
    g_nPeak = 0;
    g_bOn = true;
}

long long Stop() {
    g_bOn = false;
    return g_nPeak;
}

} // namespace AllocationMeter

namespace {

void* Take(std::size_t size) noexcept {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block != nullptr && g_bOn) {
        // The usable size may exceed the size asked for, but Give can read the same number back
        // from the block.
        g_nHeld += static_cast<long long>(malloc_usable_size(block));
        if (g_nHeld > g_nPeak)
            g_nPeak = g_nHeld;
    }
    return block;
}

void Give(void* block) noexcept {
    // A block taken before Start still counts when freed, so the total can fall below zero.
    if (block != nullptr && g_bOn)
        g_nHeld -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

} // namespace

// Every form a library may pair with another, so that none of them meets
// the toolchain's own (the sanitizers tell them apart).
void* operator new(std::size_t size) {
    void* block = Take(size);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size);
}

void operator delete(void* block) noexcept {
    Give(block);
}

void operator delete[](void* block) noexcept {
    Give(block);
}

void operator delete(void* block, std::size_t) noexcept {
    Give(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    Give(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    Give(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Give(block);
}
