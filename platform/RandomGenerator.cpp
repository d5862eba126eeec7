#include "RandomGenerator.h"

CRandomGenerator& CRandomGenerator::Process() {
    static CRandomGenerator generator;
    return generator;
}

void CRandomGenerator::Seed(std::uint32_t seed) {
    m_nSeed = seed;
    m_engine.seed(seed);
}

int CRandomGenerator::Next() {
    // The top 15 bits of the 32-bit output.
    return static_cast<int>(m_engine() >> 17);
}
