#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// How every test program ends. CTest learns of a skip from the exit status
// alone (each test is registered with SKIP_RETURN_CODE), never from a pattern
// in the output, which would also hide a failure printed in the same run.
namespace TestVerdict {

// The status CTest reads as "skipped".
constexpr int SKIPPED = 77;

// Set to 1 where every test must really run, as in CI: a skip fails then.
inline bool SkipsForbidden() {
    const char* setting = std::getenv("QUIZMORA_NO_SKIPS");
    return setting != nullptr && std::strcmp(setting, "1") == 0;
}

// The exit status for RUN_ALL_TESTS()'s: a failure stays one; a filter that
// selects no test fails, since it would otherwise pass having checked
// nothing; with no failure, a skipped test makes the program skipped, or
// failed where skips are forbidden.
inline int Of(int status) {
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (status == 0 && run.test_to_run_count() == 0 && !GTEST_FLAG_GET(list_tests)) {
        std::fprintf(stderr, "no test matched the filter \"%s\": nothing was checked\n",
                     GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    const int skipped = run.skipped_test_count();
    if (status != 0 || skipped == 0)
        return status;
    if (SkipsForbidden()) {
        std::fprintf(stderr, "%d test(s) skipped, and QUIZMORA_NO_SKIPS=1 allows none\n", skipped);
        return 1;
    }
    return SKIPPED;
}

} // namespace TestVerdict
