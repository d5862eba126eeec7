#pragma once

#include "SdlPlayback.h"
#include "SoundCache.h"
#include "SoundServerSockets.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The half of the wave player that owns the audio device, under one lock. A
// thread of its own opens the device, opens it again when the sound server
// comes back after going away, and decodes the sounds it was told of ahead
// of time, so no cue waits for either. Closing is left to that thread too:
// with a sound server that does not answer, SDL's close never returns.
class CSdlAudioDevice final {
public:
    using Clock = std::chrono::steady_clock;

    // A cue's number orders it against every other: of two cues, the later
    // one is the one heard.
    struct Cue {
        std::string path;
        std::uint64_t nNumber = 0;
    };
    enum class Readiness { Open, Parked, Absent };

    CSdlAudioDevice(CSdlPlayback& playback, CSoundCache& cache, int bufferFrames);
    // Owners close it first: only a device that has closed is destroyed.
    ~CSdlAudioDevice();
    CSdlAudioDevice(const CSdlAudioDevice&) = delete;
    CSdlAudioDevice& operator=(const CSdlAudioDevice&) = delete;

    // Starts opening the device and decoding these files.
    void Prepare(std::vector<std::string> paths);

    // Whether a cue can start now. One that comes while the device opens is
    // parked and started once it is open, unless a later cue comes first; a
    // waiting one waits for the opening instead, until the deadline.
    Readiness ReadyFor(const Cue& cue, bool bWait, Clock::time_point deadline);

    // Waits until the first opening of the device has come to an end.
    bool HasDevice();
    // Whether the device is open now; does not wait.
    bool IsOpen();

    // Closes the device, waiting at most the limit; says whether it closed.
    // Past the limit the worker is left behind, stuck in the sound library,
    // and this object must then never be destroyed.
    bool Close(Clock::duration limit);

private:
    enum class State { NotOpened, Opening, Open, Failed };

    struct ParkedCue {
        Cue cue;
        Clock::time_point asked;
    };

    void StartWorker();
    void WorkerLoop();
    bool DueToOpen() const;
    void TryOpening(std::unique_lock<std::mutex>& lock);
    Clock::duration RetryWait();
    bool OpenDevice();
    void CloseDevice();
    bool DeviceLost() const;
    void StartParkedCue();
    bool WaitForOpening(std::unique_lock<std::mutex>& lock, Clock::time_point deadline);

    CSdlPlayback& m_playback;
    CSoundCache& m_cache;
    const int m_nBufferFrames;
    // Looked at by the worker alone.
    CSoundServerSockets m_serverSockets;
    Clock::duration m_neverOpenedWait;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::NotOpened;
    SDL_AudioDeviceID m_device = 0;
    std::vector<std::string> m_prepared;
    std::vector<std::string> m_toDecode;
    std::optional<ParkedCue> m_parked;
    Clock::time_point m_lastOpenAttempt{};
    Clock::time_point m_nextOpen{};
    bool m_bEverOpened = false;
    bool m_bStopping = false;
    bool m_bClosed = false;
    std::thread m_worker;
};
