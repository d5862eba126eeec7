/*
 * Checks the order in which CNightSaveThread writes and forgets nights, using a fake disk whose
 * writes the test holds back. The saver calls the fixture's two functions, which note each
 * finished action in the disk's list. A test waits until the first write is under way, queues more
 * work, lets the disk go on and then reads the list. Without that first wait, a later save could
 * replace the first night before it was taken up.
 */
#include "NightSaveThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The number of steps serves as the night's label: the disk notes a night of three clues as "night
// of 3".
SavedNight NightOf(int clues) {
    SavedNight night;
    night.boardPath = "/boards/capitals.qzm";
    for (int cell = 0; cell < clues; ++cell) {
        NightStep step;
        step.cell = cell;
        night.steps.push_back(step);
    }
    return night;
}

// A disk that takes as long as the test wants: each write waits until it is
// let through, and what was written and forgotten is noted in order.
class CHeldDisk {
public:
    std::string Write(const SavedNight& night) {
        std::unique_lock lock(m_mutex);
        m_bWriting = true;
        m_changed.notify_all();
        // The wait releases the mutex, so the test can still read the list or let the write
        // through. The flag is never set back, so later writes pass without stopping.
        m_changed.wait(lock, [this] { return m_bLetThrough; });
        m_done.push_back("night of " + std::to_string(night.steps.size()));
        m_bWriting = false;
        return m_strProblem;
    }
    void Forget(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        m_done.push_back("forget " + path);
    }
    void WaitUntilWriting() {
        std::unique_lock lock(m_mutex);
        // The time limit turns a write that never starts into a failure instead of an endless
        // wait.
        ASSERT_TRUE(m_changed.wait_for(lock, 5s, [this] { return m_bWriting; }));
    }
    void LetThrough() {
        const std::lock_guard lock(m_mutex);
        m_bLetThrough = true;
        m_changed.notify_all();
    }
    std::vector<std::string> Done() {
        const std::lock_guard lock(m_mutex);
        return m_done;
    }

    // Returned by each write as its outcome. It is set without the mutex, so a test must do that
    // before its first save.
    std::string m_strProblem;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bWriting = false;
    bool m_bLetThrough = false;
    std::vector<std::string> m_done;
};

class NightSaveThreadTest : public testing::Test {
protected:
    CNightSaveThread::Write Writer() {
        return [this](const SavedNight& night) { return m_disk.Write(night); };
    }
    CNightSaveThread::Forget Forgetter() {
        return [this](const std::string& path) { m_disk.Forget(path); };
    }

    CHeldDisk m_disk;
};

TEST_F(NightSaveThreadTest, AStepIsHandedOverWhileTheDiskIsStillBusy) {
    std::vector<std::string> told;
    std::mutex toldMutex;
    // The list and its mutex are declared before the saver so that they outlive it, as the
    // callback uses both.
    CNightSaveThread saver(Writer(), Forgetter(), [&](const std::string& problem) {
        const std::lock_guard lock(toldMutex);
        told.push_back(problem);
    });
    m_disk.m_strProblem = "No space left on device";
    saver.Save(NightOf(1));
    m_disk.WaitUntilWriting();
    // Each of these returns at once though the first write has not ended;
    // only the newest is written after it.
    saver.Save(NightOf(2));
    // Night 3 takes the place of night 2, which is still waiting, so two writes happen and the
    // problem is told twice.
    saver.Save(NightOf(3));
    EXPECT_EQ(m_disk.Done(), std::vector<std::string>{});
    m_disk.LetThrough();
    saver.WaitUntilDone();
    EXPECT_EQ(m_disk.Done(), (std::vector<std::string>{"night of 1", "night of 3"}));
    const std::lock_guard lock(toldMutex);
    EXPECT_EQ(told,
              (std::vector<std::string>{"No space left on device", "No space left on device"}));
}

TEST_F(NightSaveThreadTest, AForgetComesAfterTheWriteBeforeIt) {
    CNightSaveThread saver(Writer(), Forgetter(), {});
    saver.Save(NightOf(1));
    m_disk.WaitUntilWriting();
    saver.ForgetNight("/boards/capitals.qzm");
    m_disk.LetThrough();
    saver.WaitUntilDone();
    EXPECT_EQ(m_disk.Done(),
              (std::vector<std::string>{"night of 1", "forget /boards/capitals.qzm"}));
}

TEST_F(NightSaveThreadTest, WhatIsWaitingIsWrittenBeforeTheThreadEnds) {
    {
        CNightSaveThread saver(Writer(), Forgetter(), {});
        saver.Save(NightOf(1));
        m_disk.WaitUntilWriting();
        saver.Save(NightOf(4));
        // The write must be let through before the block ends, or the saver's destructor would
        // wait for it forever.
        m_disk.LetThrough();
    }
    EXPECT_EQ(m_disk.Done(), (std::vector<std::string>{"night of 1", "night of 4"}));
}

} // namespace
