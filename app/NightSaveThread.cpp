#include "NightSaveThread.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The room's screen comes first: with every core busy, the night waits for
// the board's frame rather than the other way round. An idle core still
// writes it at once.
void YieldToTheScreens() {
#if defined(__linux__)
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
#endif
}

} // namespace

CNightSaveThread::CNightSaveThread(Write write, Forget forget, Done done)
    : m_write(std::move(write)), m_forget(std::move(forget)), m_done(std::move(done)),
      m_thread([this] { Run(); }) {}

CNightSaveThread::~CNightSaveThread() {
    {
        const std::lock_guard lock(m_mutex);
        m_bEnding = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void CNightSaveThread::Save(SavedNight night) {
    Hand(Job{std::move(night), {}});
}

void CNightSaveThread::ForgetNight(const std::string& boardPath) {
    Hand(Job{std::nullopt, boardPath});
}

void CNightSaveThread::WaitUntilDone() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_waiting && !m_bBusy; });
}

// A forget waiting makes any older night moot, and a newer night replaces
// both: the night goes on after all (an undo on the result).
void CNightSaveThread::Hand(Job job) {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = std::move(job);
    }
    m_wake.notify_one();
}

void CNightSaveThread::Run() {
    YieldToTheScreens();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_waiting || m_bEnding; });
        if (!m_waiting)
            return;
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_bBusy = true;
        lock.unlock();
        if (job.night) {
            const std::string problem = m_write(*job.night);
            if (m_done)
                m_done(problem);
        } else {
            m_forget(job.forgetPath);
        }
        lock.lock();
        m_bBusy = false;
        m_idle.notify_all();
    }
}
