#pragma once

#include "SoundCache.h"
#include "WavePlayer.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Plays wave files through the SDL audio subsystem. A thread of its own opens
// the device and decodes the sounds it was told of ahead of time, so no cue
// waits for either; it also opens the device again when the sound server
// comes back after going away. Every sound is converted to the device's
// format. Without a device every play returns at once and nothing is heard.
class CSdlWavePlayer final : public IWavePlayer {
public:
    using Clock = std::chrono::steady_clock;

    // The device buffer, in frames: small enough to start a sound within a
    // few milliseconds, large enough to play on a busy machine. Through
    // PulseAudio with every core busy, 512 frames ran dry about once every
    // three cues and 640 not once.
    static constexpr int DEFAULT_BUFFER_FRAMES = 640;

    explicit CSdlWavePlayer(int bufferFrames = DEFAULT_BUFFER_FRAMES);
    ~CSdlWavePlayer() override;
    CSdlWavePlayer(const CSdlWavePlayer&) = delete;
    CSdlWavePlayer& operator=(const CSdlWavePlayer&) = delete;

    // Starts opening the device and decoding these files, off the caller's
    // thread. Later plays of them start from memory.
    void Prepare(std::vector<std::string> paths);

    // A play that comes while the device is still being opened starts once
    // it is open; a waiting one holds the caller until its sound has ended.
    void PlayWave(const std::string& path, bool bWait) override;

    // Waits until the first opening of the device has come to an end.
    bool HasDevice();
    // Whether the device is open now; does not wait.
    bool DeviceReady();
    bool IsPlaying();
    // When the device last took the first samples of a new sound.
    std::optional<Clock::time_point> FirstSampleTime();
    int DecodeCount() const { return m_cache.DecodeCount(); }

private:
    enum class Device { NotOpened, Opening, Ready, Failed };

    struct Pending {
        std::string path;
        Clock::time_point asked;
    };

    void StartWorker();
    void WorkerLoop();
    bool OpenDevice();
    void CloseDevice();
    bool DeviceLost();
    void StartPendingSound();
    bool WaitForOpening(std::unique_lock<std::mutex>& lock);
    void StartSound(CSoundCache::Samples samples);
    void WaitForEnd();
    static std::chrono::microseconds SoundDuration(std::size_t bytes, const SDL_AudioSpec& spec);
    static void SDLCALL AudioCallback(void* userdata, Uint8* stream, int length);
    void Fill(Uint8* stream, int length);

    const int m_nBufferFrames;
    CSoundCache m_cache;

    // The device and the worker's state, under m_stateMutex.
    std::mutex m_stateMutex;
    std::condition_variable m_stateChanged;
    Device m_deviceState = Device::NotOpened;
    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_spec{};
    std::vector<std::string> m_prepared;
    std::vector<std::string> m_toDecode;
    std::optional<Pending> m_pending;
    Clock::time_point m_lastOpenAttempt{};
    bool m_bEverOpened = false;
    bool m_bStopping = false;
    std::thread m_worker;

    // What the audio callback plays, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_drained;
    CSoundCache::Samples m_samples;
    std::size_t m_nPosition = 0;
    bool m_bFirstSampleTaken = true;
    std::optional<Clock::time_point> m_firstSampleTime;
};
