#include "SdlAudioDevice.h"

#include "SdlLibrary.h"

#include <algorithm>

namespace {

// A device that is gone is looked for again this often, and so is one while
// a sound server's socket is there.
constexpr auto REOPEN_INTERVAL = std::chrono::seconds(2);
// Without a device ever, and no server in sight, the looking slows down to this.
constexpr auto NEVER_OPENED_LONGEST_WAIT = std::chrono::seconds(30);
// How often the worker looks whether the device is still there, or whether
// a sound server has come.
constexpr auto DEVICE_CHECK_INTERVAL = std::chrono::milliseconds(250);
// A play while the device is gone looks for it at once, but not more often.
constexpr auto REOPEN_ON_PLAY_INTERVAL = std::chrono::milliseconds(500);
// A play asked for while the device opened starts late, but not this late.
constexpr auto PARKED_LIFETIME = std::chrono::seconds(3);
// How long HasDevice waits for the device to open.
constexpr auto OPENING_WAIT = std::chrono::seconds(5);

} // namespace

CSdlAudioDevice::CSdlAudioDevice(CSdlPlayback& playback, CSoundCache& cache, int bufferFrames)
    : m_playback(playback), m_cache(cache), m_nBufferFrames(bufferFrames),
      m_neverOpenedWait(REOPEN_INTERVAL / 2) {}

CSdlAudioDevice::~CSdlAudioDevice() {
    Close(std::chrono::hours(24));
}

void CSdlAudioDevice::Prepare(std::vector<std::string> paths) {
    std::lock_guard lock(m_mutex);
    m_prepared.insert(m_prepared.end(), paths.begin(), paths.end());
    m_toDecode.insert(m_toDecode.end(), paths.begin(), paths.end());
    StartWorker();
    m_changed.notify_all();
}

// Called with the lock held.
void CSdlAudioDevice::StartWorker() {
    if (m_state != State::NotOpened || m_bStopping)
        return;
    m_state = State::Opening;
    m_worker = std::thread(&CSdlAudioDevice::WorkerLoop, this);
}

void CSdlAudioDevice::WorkerLoop() {
    std::unique_lock lock(m_mutex);
    while (!m_bStopping) {
        const bool bOpen = m_state == State::Open;
        if (!bOpen && (m_state == State::Opening || DueToOpen())) {
            TryOpening(lock);
            continue;
        }
        if (bOpen && !m_toDecode.empty()) {
            const std::string path = m_toDecode.back();
            m_toDecode.pop_back();
            lock.unlock();
            m_cache.Get(path);
            lock.lock();
            continue;
        }
        if (bOpen && DeviceLost()) {
            // The sound server went away; it is looked for again until it is back.
            m_state = State::Failed;
            m_nextOpen = Clock::now();
            continue;
        }
        const auto check = Clock::now() + DEVICE_CHECK_INTERVAL;
        m_changed.wait_until(lock, bOpen ? check : std::min(m_nextOpen, check));
    }
    lock.unlock();
    CloseDevice();
    lock.lock();
    m_bClosed = true;
    m_changed.notify_all();
}

bool CSdlAudioDevice::DueToOpen() const {
    return Clock::now() >= m_nextOpen || m_serverSockets.ChangedSinceRemembered();
}

void CSdlAudioDevice::TryOpening(std::unique_lock<std::mutex>& lock) {
    // Noted before the attempt: a server whose socket shows meanwhile is
    // tried again at once.
    m_serverSockets.Remember();
    lock.unlock();
    CloseDevice();
    const bool bOpened = OpenDevice();
    lock.lock();
    m_state = bOpened ? State::Open : State::Failed;
    m_bEverOpened = m_bEverOpened || bOpened;
    m_lastOpenAttempt = Clock::now();
    m_nextOpen = m_lastOpenAttempt + RetryWait();
    m_changed.notify_all();
    if (bOpened) {
        lock.unlock();
        StartParkedCue();
        lock.lock();
        // A device opened again may want another format.
        m_toDecode = m_prepared;
    }
    m_parked.reset();
}

CSdlAudioDevice::Clock::duration CSdlAudioDevice::RetryWait() {
    if (m_bEverOpened || m_serverSockets.AnyExists())
        return REOPEN_INTERVAL;
    // A machine that never had a device is looked at less and less often.
    m_neverOpenedWait = std::min<Clock::duration>(m_neverOpenedWait * 2, NEVER_OPENED_LONGEST_WAIT);
    return m_neverOpenedWait;
}

bool CSdlAudioDevice::OpenDevice() {
    const CSdlLibrary* sdl = CSdlLibrary::Get();
    // Starting the subsystem afresh lets SDL find a sound server that came back.
    if (sdl == nullptr || !sdl->StartSubsystems(SDL_INIT_AUDIO))
        return false;
    SDL_AudioSpec desired{};
    desired.freq = 44100;
    desired.format = AUDIO_S16SYS;
    desired.channels = 2;
    desired.samples = static_cast<Uint16>(m_nBufferFrames);
    desired.callback = &CSdlPlayback::AudioCallback;
    desired.userdata = &m_playback;
    SDL_AudioSpec obtained{};
    // Any rate, encoding or channel count the device likes, but always the
    // buffer asked for: SDL 2.26 hands the callback a device's own buffer
    // length with a buffer of the asked-for size when it may change that too.
    constexpr int ALLOWED_CHANGES = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE |
                                    SDL_AUDIO_ALLOW_FORMAT_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    const SDL_AudioDeviceID device =
        sdl->OpenAudioDevice(nullptr, 0, &desired, &obtained, ALLOWED_CHANGES);
    if (device == 0) {
        sdl->StopSubsystems(SDL_INIT_AUDIO);
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        m_device = device;
    }
    // The callback runs only once the device is unpaused.
    m_playback.SetFormat(obtained);
    m_cache.SetFormat(obtained);
    sdl->PauseAudioDevice(device, 0);
    return true;
}

void CSdlAudioDevice::CloseDevice() {
    SDL_AudioDeviceID device = 0;
    {
        std::lock_guard lock(m_mutex);
        std::swap(device, m_device);
    }
    if (device == 0)
        return;
    // A device was opened, so SDL is loaded.
    const CSdlLibrary& sdl = *CSdlLibrary::Get();
    // Outside the subsystems' lock: with a sound server that does not
    // answer, this never returns.
    sdl.CloseAudioDevice(device);
    sdl.StopSubsystems(SDL_INIT_AUDIO);
    m_playback.Stop();
}

// Called with the lock held.
bool CSdlAudioDevice::DeviceLost() const {
    return m_device != 0 && CSdlLibrary::Get()->GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED;
}

void CSdlAudioDevice::StartParkedCue() {
    std::optional<ParkedCue> parked;
    {
        std::lock_guard lock(m_mutex);
        parked.swap(m_parked);
    }
    if (!parked || Clock::now() - parked->asked > PARKED_LIFETIME)
        return;
    if (auto samples = m_cache.Get(parked->cue.path))
        m_playback.Start(std::move(samples), parked->cue.nNumber);
}

bool CSdlAudioDevice::WaitForOpening(std::unique_lock<std::mutex>& lock,
                                     Clock::time_point deadline) {
    m_changed.wait_until(lock, deadline, [this] { return m_state != State::Opening; });
    return m_state == State::Open;
}

CSdlAudioDevice::Readiness CSdlAudioDevice::ReadyFor(const Cue& cue, bool bWait,
                                                     Clock::time_point deadline) {
    std::unique_lock lock(m_mutex);
    StartWorker();
    // A later cue wins over one parked before it.
    m_parked.reset();
    if (m_state == State::Open && DeviceLost())
        m_state = State::Failed;
    // A sound server that came back is found by the next play.
    if (m_state == State::Failed && m_bEverOpened &&
        Clock::now() - m_lastOpenAttempt >= REOPEN_ON_PLAY_INTERVAL) {
        m_state = State::Opening;
        m_changed.notify_all();
    }
    if (m_state == State::Opening) {
        if (!bWait) {
            m_parked = ParkedCue{cue, Clock::now()};
            return Readiness::Parked;
        }
        if (!WaitForOpening(lock, deadline))
            return Readiness::Absent;
    }
    return m_state == State::Open && !m_bStopping ? Readiness::Open : Readiness::Absent;
}

bool CSdlAudioDevice::HasDevice() {
    std::unique_lock lock(m_mutex);
    StartWorker();
    return WaitForOpening(lock, Clock::now() + OPENING_WAIT);
}

bool CSdlAudioDevice::IsOpen() {
    std::lock_guard lock(m_mutex);
    return m_state == State::Open;
}

bool CSdlAudioDevice::Close(Clock::duration limit) {
    std::unique_lock lock(m_mutex);
    m_bStopping = true;
    m_changed.notify_all();
    if (!m_worker.joinable())
        return true;
    if (!m_changed.wait_for(lock, limit, [this] { return m_bClosed; })) {
        m_worker.detach();
        return false;
    }
    lock.unlock();
    m_worker.join();
    return true;
}
