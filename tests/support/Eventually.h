#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

// Asks the condition again and again until it holds, for at most timeoutMs;
// the test fails when it never does: ASSERT_TRUE(Eventually(...)) << what.
// Between two looks, pollMs pass (more for a costly look, a screenshot say);
// on the thread of a Qt application its events go on being processed
// meanwhile (timers, sockets, paints, deferred deletes), so that what a
// screen or a connection does can come about, and be seen as it does.
// (Qt's QTRY_ macros and QTest::qWaitFor report to Qt Test only: in a
// GoogleTest body a condition that never holds passes.)
[[nodiscard]] testing::AssertionResult Eventually(const std::function<bool()>& condition,
                                                  int timeoutMs = 10000, int pollMs = 1);

// The same with the times as durations: Eventually(condition, 3s).
[[nodiscard]] inline testing::AssertionResult
Eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
           std::chrono::milliseconds poll = std::chrono::milliseconds(1)) {
    return Eventually(condition, static_cast<int>(timeout.count()), static_cast<int>(poll.count()));
}
