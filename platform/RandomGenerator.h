#pragma once

#include <cstdint>
#include <random>

// The process's one pseudo-random generator, values 0..32767, seeded once at
// start-up.
class CRandomGenerator final {
public:
    static constexpr int MAX_VALUE = 32767;

    static CRandomGenerator& Process();

    void Seed(std::uint32_t seed);
    int Next();
    std::uint32_t SeedUsed() const { return m_nSeed; }

private:
    std::mt19937 m_engine;
    std::uint32_t m_nSeed = std::mt19937::default_seed;
};
