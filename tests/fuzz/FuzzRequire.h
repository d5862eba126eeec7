#pragma once

#include <cstdlib>

// A property every input must keep: breaking it ends the run, and the fuzzer
// keeps the input that did.
inline void Require(bool bHolds) {
    if (!bHolds)
        std::abort();
}
