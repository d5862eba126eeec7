// Idle-time work waits for the first window to be on the screen, so it can
// never hold that first frame back.
#include "FirstFrameTrigger.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

constexpr int DELAY_MS = 50;

TEST(FirstFrameTriggerTest, RunsOnlyAfterTheFirstWindowIsOnTheScreen) {
    QObject owner;
    QElapsedTimer clock;
    std::optional<qint64> ranAt;
    clock.start();
    new CFirstFrameTrigger(
        DELAY_MS, [&] { ranAt = clock.elapsed(); }, &owner);
    // A window built slowly: nothing may run before it shows.
    QTest::qWait(120);
    EXPECT_FALSE(ranAt) << "ran before any window was shown";
    QWidget window;
    window.resize(200, 100);
    const qint64 shownAt = clock.elapsed();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ranAt.has_value(); }, 2000));
    EXPECT_GE(*ranAt - shownAt, DELAY_MS);
}

TEST(FirstFrameTriggerTest, RunsAnywayWhereNoWindowEverShows) {
    QObject owner;
    bool bRan = false;
    new CFirstFrameTrigger(
        DELAY_MS, [&] { bRan = true; }, &owner);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bRan; }, 2000));
}

TEST(FirstFrameTriggerTest, NeverRunsOnceItsOwnerIsGone) {
    bool bRan = false;
    {
        QObject owner;
        new CFirstFrameTrigger(
            DELAY_MS, [&] { bRan = true; }, &owner);
        QWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QTest::qWait(DELAY_MS + 600);
    EXPECT_FALSE(bRan);
}

} // namespace
