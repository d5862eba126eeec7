#include "SdlWavePlayer.h"

#include "QuietStderr.h"
#include "SdlAudio.h"

#include <algorithm>
#include <cstring>

namespace {

// A device that is gone is looked for again this often.
constexpr auto REOPEN_INTERVAL = std::chrono::seconds(2);
// Without a device ever, the looking slows down to this.
constexpr auto NEVER_OPENED_LONGEST_WAIT = std::chrono::seconds(30);
// How often the worker looks whether the device is still there.
constexpr auto DEVICE_CHECK_INTERVAL = std::chrono::milliseconds(250);
// A play while the device is gone looks for it at once, but not more often.
constexpr auto REOPEN_ON_PLAY_INTERVAL = std::chrono::milliseconds(500);
// A play asked for while the device opened starts late, but not this late.
constexpr auto PENDING_LIFETIME = std::chrono::seconds(3);
// The longest a waiting play waits for the device to open.
constexpr auto OPENING_WAIT = std::chrono::seconds(5);

} // namespace

CSdlWavePlayer::CSdlWavePlayer(int bufferFrames) : m_nBufferFrames(bufferFrames) {}

CSdlWavePlayer::~CSdlWavePlayer() {
    {
        std::lock_guard lock(m_stateMutex);
        m_bStopping = true;
    }
    m_stateChanged.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    CloseDevice();
}

void CSdlWavePlayer::Prepare(std::vector<std::string> paths) {
    {
        std::lock_guard lock(m_stateMutex);
        m_prepared.insert(m_prepared.end(), paths.begin(), paths.end());
        m_toDecode.insert(m_toDecode.end(), paths.begin(), paths.end());
    }
    StartWorker();
    m_stateChanged.notify_all();
}

void CSdlWavePlayer::StartWorker() {
    std::lock_guard lock(m_stateMutex);
    if (m_deviceState != Device::NotOpened)
        return;
    m_deviceState = Device::Opening;
    m_worker = std::thread(&CSdlWavePlayer::WorkerLoop, this);
}

void CSdlWavePlayer::WorkerLoop() {
    auto nextOpen = Clock::now();
    Clock::duration neverOpenedWait = REOPEN_INTERVAL / 2;
    std::unique_lock lock(m_stateMutex);
    while (!m_bStopping) {
        const bool bOpen = m_deviceState == Device::Ready;
        const bool bAsked = m_deviceState == Device::Opening;
        if (!bOpen && (bAsked || Clock::now() >= nextOpen)) {
            lock.unlock();
            CloseDevice();
            const bool bOpened = OpenDevice();
            lock.lock();
            m_deviceState = bOpened ? Device::Ready : Device::Failed;
            m_bEverOpened = m_bEverOpened || bOpened;
            m_lastOpenAttempt = Clock::now();
            // A machine that never had a device is looked at less and less often.
            if (!m_bEverOpened)
                neverOpenedWait =
                    std::min<Clock::duration>(neverOpenedWait * 2, NEVER_OPENED_LONGEST_WAIT);
            nextOpen = m_lastOpenAttempt + (m_bEverOpened ? REOPEN_INTERVAL : neverOpenedWait);
            m_stateChanged.notify_all();
            if (bOpened) {
                lock.unlock();
                StartPendingSound();
                lock.lock();
                // A device opened again may want another format.
                m_toDecode = m_prepared;
            }
            m_pending.reset();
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
            m_deviceState = Device::Failed;
            nextOpen = Clock::now();
            continue;
        }
        const auto wake = bOpen ? Clock::now() + DEVICE_CHECK_INTERVAL
                                : std::min(nextOpen, Clock::now() + DEVICE_CHECK_INTERVAL);
        m_stateChanged.wait_until(lock, wake);
    }
}

bool CSdlWavePlayer::OpenDevice() {
    CQuietStderr quiet;
    const CSdlAudio* sdl = CSdlAudio::Get();
    // Starting the subsystem afresh lets SDL find a sound server that came back.
    if (sdl == nullptr || sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec desired{};
    desired.freq = 44100;
    desired.format = AUDIO_S16SYS;
    desired.channels = 2;
    desired.samples = static_cast<Uint16>(m_nBufferFrames);
    desired.callback = &CSdlWavePlayer::AudioCallback;
    desired.userdata = this;
    SDL_AudioSpec obtained{};
    // Any rate, encoding or channel count the device likes, but always the
    // buffer asked for: SDL 2.26 hands the callback a device's own buffer
    // length with a buffer of the asked-for size when it may change that too.
    constexpr int ALLOWED_CHANGES = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE |
                                    SDL_AUDIO_ALLOW_FORMAT_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    const SDL_AudioDeviceID device =
        sdl->OpenAudioDevice(nullptr, 0, &desired, &obtained, ALLOWED_CHANGES);
    if (device == 0) {
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    {
        std::lock_guard lock(m_stateMutex);
        m_device = device;
        m_spec = obtained;
    }
    m_cache.SetFormat(obtained);
    sdl->PauseAudioDevice(device, 0);
    return true;
}

void CSdlWavePlayer::CloseDevice() {
    SDL_AudioDeviceID device = 0;
    {
        std::lock_guard lock(m_stateMutex);
        std::swap(device, m_device);
    }
    if (device == 0)
        return;
    // A device was opened, so SDL is loaded.
    const CSdlAudio& sdl = *CSdlAudio::Get();
    sdl.CloseAudioDevice(device);
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard lock(m_mutex);
    m_samples.reset();
    m_nPosition = 0;
    m_drained.notify_all();
}

bool CSdlWavePlayer::DeviceLost() {
    return m_device != 0 && CSdlAudio::Get()->GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED;
}

void CSdlWavePlayer::StartPendingSound() {
    std::optional<Pending> pending;
    {
        std::lock_guard lock(m_stateMutex);
        pending.swap(m_pending);
    }
    if (!pending || Clock::now() - pending->asked > PENDING_LIFETIME)
        return;
    if (auto samples = m_cache.Get(pending->path))
        StartSound(std::move(samples));
}

bool CSdlWavePlayer::WaitForOpening(std::unique_lock<std::mutex>& lock) {
    m_stateChanged.wait_for(lock, OPENING_WAIT,
                            [this] { return m_deviceState != Device::Opening; });
    return m_deviceState == Device::Ready;
}

void CSdlWavePlayer::PlayWave(const std::string& path, bool bWait) {
    StartWorker();
    {
        std::unique_lock lock(m_stateMutex);
        if (m_deviceState == Device::Ready && DeviceLost())
            m_deviceState = Device::Failed;
        // A sound server that came back is found by the next play.
        if (m_deviceState == Device::Failed && m_bEverOpened &&
            Clock::now() - m_lastOpenAttempt >= REOPEN_ON_PLAY_INTERVAL) {
            m_deviceState = Device::Opening;
            m_stateChanged.notify_all();
        }
        if (m_deviceState == Device::Opening) {
            if (!bWait) {
                // Started by the worker once the device is open.
                m_pending = Pending{path, Clock::now()};
                return;
            }
            if (!WaitForOpening(lock))
                return;
        }
        if (m_deviceState != Device::Ready)
            return;
    }
    auto samples = m_cache.Get(path);
    if (!samples)
        return;
    StartSound(std::move(samples));
    if (bWait)
        WaitForEnd();
}

bool CSdlWavePlayer::HasDevice() {
    StartWorker();
    std::unique_lock lock(m_stateMutex);
    return WaitForOpening(lock);
}

bool CSdlWavePlayer::DeviceReady() {
    std::lock_guard lock(m_stateMutex);
    return m_deviceState == Device::Ready;
}

bool CSdlWavePlayer::IsPlaying() {
    std::lock_guard lock(m_mutex);
    return m_samples && m_nPosition < m_samples->bytes.size();
}

std::optional<CSdlWavePlayer::Clock::time_point> CSdlWavePlayer::FirstSampleTime() {
    std::lock_guard lock(m_mutex);
    return m_firstSampleTime;
}

void CSdlWavePlayer::StartSound(CSoundCache::Samples samples) {
    std::lock_guard lock(m_mutex);
    // The old sound is cut off here.
    m_samples = std::move(samples);
    m_nPosition = 0;
    m_bFirstSampleTaken = false;
}

void CSdlWavePlayer::WaitForEnd() {
    SDL_AudioSpec spec;
    {
        std::lock_guard lock(m_stateMutex);
        spec = m_spec;
    }
    const auto bufferTime =
        std::chrono::microseconds(1'000'000LL * spec.samples / std::max(1, spec.freq));
    std::unique_lock lock(m_mutex);
    const std::size_t total = m_samples ? m_samples->bytes.size() : 0;
    SDL_AudioSpec sound = spec;
    sound.channels = static_cast<Uint8>(m_samples ? m_samples->channels : spec.channels);
    const auto soundTime = SoundDuration(total, sound);
    // A device that stops asking for samples must not hang the game.
    m_drained.wait_for(lock, soundTime + bufferTime + std::chrono::seconds(2),
                       [this] { return !m_samples || m_nPosition >= m_samples->bytes.size(); });
    // The last buffer handed over is still to be heard, and a device may take
    // its first buffers faster than it plays them.
    auto heardBy = Clock::now() + bufferTime;
    if (m_firstSampleTime && m_bFirstSampleTaken)
        heardBy = std::max(heardBy, *m_firstSampleTime + soundTime);
    lock.unlock();
    std::this_thread::sleep_until(heardBy);
}

std::chrono::microseconds CSdlWavePlayer::SoundDuration(std::size_t bytes,
                                                        const SDL_AudioSpec& spec) {
    const std::size_t frameBytes =
        std::max<std::size_t>(1, SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
    const auto frames = static_cast<long long>(bytes / frameBytes);
    return std::chrono::microseconds(1'000'000LL * frames / std::max(1, spec.freq));
}

void SDLCALL CSdlWavePlayer::AudioCallback(void* userdata, Uint8* stream, int length) {
    static_cast<CSdlWavePlayer*>(userdata)->Fill(stream, length);
}

void CSdlWavePlayer::Fill(Uint8* stream, int length) {
    const auto wanted = static_cast<std::size_t>(length);
    bool bDrained = false;
    {
        std::lock_guard lock(m_mutex);
        const std::size_t size = m_samples ? m_samples->bytes.size() : 0;
        const std::size_t available = size - std::min(size, m_nPosition);
        std::size_t filled = 0;
        if (available > 0) {
            const std::uint8_t* from = m_samples->bytes.data() + m_nPosition;
            const int channels = m_samples->channels;
            if (channels == m_spec.channels) {
                filled = std::min(wanted, available);
                std::memcpy(stream, from, filled);
                m_nPosition += filled;
            } else {
                // A mono sound goes to every channel of the device.
                const std::size_t sampleBytes = SDL_AUDIO_BITSIZE(m_spec.format) / 8;
                const std::size_t frameBytes = sampleBytes * m_spec.channels;
                const std::size_t frames = std::min(wanted / frameBytes, available / sampleBytes);
                for (std::size_t frame = 0; frame < frames; ++frame) {
                    for (int channel = 0; channel < m_spec.channels; ++channel)
                        std::memcpy(stream + frame * frameBytes + channel * sampleBytes,
                                    from + frame * sampleBytes, sampleBytes);
                }
                filled = frames * frameBytes;
                m_nPosition += frames * sampleBytes;
            }
            if (filled > 0 && !m_bFirstSampleTaken) {
                m_bFirstSampleTaken = true;
                m_firstSampleTime = Clock::now();
            }
        }
        std::memset(stream + filled, m_spec.silence, wanted - filled);
        bDrained = m_nPosition >= size;
    }
    if (bDrained)
        m_drained.notify_all();
}
