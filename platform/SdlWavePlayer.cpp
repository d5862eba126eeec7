#include "SdlWavePlayer.h"

#include "SdlAudioDevice.h"
#include "SdlPlayback.h"
#include "SoundCache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// What the player's threads and SDL's audio thread use.
struct CSdlWavePlayer::Parts {
    explicit Parts(int bufferFrames) : device(playback, cache, bufferFrames) {}

    CSoundCache cache;
    CSdlPlayback playback;
    CSdlAudioDevice device;
};

// The thread that waits for the ends of waiting sounds, one sound after
// another, so that the game's thread never does.
class CSdlWavePlayer::Waiter {
public:
    using Job = std::function<void()>;

    Waiter() : m_thread([this] { Run(); }) {}
    ~Waiter() { Stop(true); }
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    void Add(Job job) {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_changed.notify_all();
    }

    // No job starts after this. Joined, the job under way ends first, which
    // the device's closing hurries; else the thread is left to end alone.
    void Stop(bool bJoin) {
        {
            std::lock_guard lock(m_mutex);
            m_bStopping = true;
        }
        m_changed.notify_all();
        if (!m_thread.joinable())
            return;
        if (bJoin)
            m_thread.join();
        else
            m_thread.detach();
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_bStopping || !m_jobs.empty(); });
            if (m_bStopping)
                return;
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    bool m_bStopping = false;
    std::thread m_thread;
};

void CSdlWavePlayer::LeaveBehindWaiter(std::shared_ptr<Waiter> waiter) {
    static auto* const leftBehind = new std::vector<std::shared_ptr<Waiter>>;
    leftBehind->push_back(std::move(waiter));
}

void CSdlWavePlayer::LeaveBehind(std::unique_ptr<Parts> parts) {
    static auto* const leftBehind = new std::vector<Parts*>;
    leftBehind->push_back(parts.release());
}

CSdlWavePlayer::CSdlWavePlayer(int bufferFrames)
    : m_pParts(std::make_unique<Parts>(bufferFrames)) {}

CSdlWavePlayer::~CSdlWavePlayer() {
    Close(CLOSE_LIMIT);
}

void CSdlWavePlayer::SetEndPoster(EndPoster post) {
    m_post = std::move(post);
}

void CSdlWavePlayer::PostEnd(EndListener onEnd) {
    if (!onEnd)
        return;
    if (m_post)
        m_post(std::move(onEnd));
    else
        onEnd();
}

void CSdlWavePlayer::Prepare(std::vector<std::string> paths) {
    if (m_pParts)
        m_pParts->device.Prepare(std::move(paths));
}

void CSdlWavePlayer::HoldSound(const std::string& name, std::shared_ptr<const std::string> bytes) {
    if (m_pParts && bytes)
        m_pParts->cache.Hold(name, std::move(bytes));
}

void CSdlWavePlayer::PlayWave(const std::string& path, bool bWait) {
    if (!m_pParts)
        return;
    const auto deadline = Clock::now() + LONGEST_WAIT;
    const std::uint64_t nCue = ++m_nLastCue;
    Parts& parts = *m_pParts;
    if (parts.device.ReadyFor({path, nCue}, bWait, deadline) != CSdlAudioDevice::Readiness::Open)
        return;
    auto samples = parts.cache.Get(path);
    if (!samples || !parts.playback.Start(std::move(samples), nCue))
        return;
    if (bWait)
        parts.playback.WaitForEnd(nCue, deadline);
}

void CSdlWavePlayer::StartWave(const std::string& path, bool bWait, EndListener onEnd) {
    // Nobody to tell of the end: nothing to wait for.
    if (!bWait || !onEnd) {
        PlayWave(path, false);
        return;
    }
    const EndPoster post = m_post ? m_post : [](EndListener end) { end(); };
    if (!m_pParts) {
        post(std::move(onEnd));
        return;
    }
    if (!m_pWaiter)
        m_pWaiter = std::make_shared<Waiter>();
    const auto deadline = Clock::now() + LONGEST_WAIT;
    const std::uint64_t nCue = ++m_nLastCue;
    Parts* parts = m_pParts.get();
    // With the device open the sound starts here, at once; only its end is
    // waited for elsewhere. A device still opening is waited for there too.
    bool bStarted = false;
    if (parts->device.IsOpen()) {
        if (parts->device.ReadyFor({path, nCue}, false, deadline) ==
            CSdlAudioDevice::Readiness::Open) {
            auto samples = parts->cache.Get(path);
            bStarted = samples && parts->playback.Start(std::move(samples), nCue);
        }
        if (!bStarted) {
            post(std::move(onEnd));
            return;
        }
    }
    m_pWaiter->Add([parts, path, nCue, deadline, bStarted, post, onEnd = std::move(onEnd)] {
        if (!bStarted && parts->device.ReadyFor({path, nCue}, true, deadline) ==
                             CSdlAudioDevice::Readiness::Open) {
            if (auto samples = parts->cache.Get(path); samples)
                parts->playback.Start(std::move(samples), nCue);
        }
        parts->playback.WaitForEnd(nCue, deadline);
        post(onEnd);
    });
}

void CSdlWavePlayer::StopWave() {
    if (!m_pParts)
        return;
    // A cue of no sound, later than every other, cuts off what plays.
    m_pParts->playback.Start(nullptr, ++m_nLastCue);
}

bool CSdlWavePlayer::Close(Clock::duration limit) {
    if (!m_pParts)
        return true;
    const bool bClosed = m_pParts->device.Close(limit);
    // The waiter uses the parts: it is done with them before they go.
    if (m_pWaiter) {
        m_pWaiter->Stop(bClosed);
        if (!bClosed)
            LeaveBehindWaiter(std::move(m_pWaiter));
        m_pWaiter.reset();
    }
    if (bClosed) {
        m_pParts.reset();
        return true;
    }
    LeaveBehind(std::move(m_pParts));
    return false;
}

bool CSdlWavePlayer::HasDevice() {
    return m_pParts && m_pParts->device.HasDevice();
}

bool CSdlWavePlayer::DeviceReady() {
    return m_pParts && m_pParts->device.IsOpen();
}

bool CSdlWavePlayer::IsPlaying() {
    return m_pParts && m_pParts->playback.IsPlaying();
}

std::optional<CSdlWavePlayer::Clock::time_point> CSdlWavePlayer::FirstSampleTime() {
    return m_pParts ? m_pParts->playback.FirstSampleTime() : std::nullopt;
}

int CSdlWavePlayer::DecodeCount() const {
    return m_pParts ? m_pParts->cache.DecodeCount() : 0;
}
