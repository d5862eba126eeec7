#pragma once

#include "SoundCache.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

// The half of the wave player that the audio callback plays from: the sound
// now playing, how far it has got, and a copy of the device's format of its
// own, all under one lock. Every sound carries its cue's number; a sound
// never cuts off the sound of a later cue.
class CSdlPlayback final {
public:
    using Clock = std::chrono::steady_clock;

    // Set by the device half before the device runs.
    void SetFormat(const SDL_AudioSpec& format);

    // Cuts off the sound playing and starts this one, unless a later cue has
    // started already; says whether it started.
    bool Start(CSoundCache::Samples samples, std::uint64_t nCue);

    // Holds the caller until the sound of this cue has been heard to its end,
    // another cut it off, or the deadline has come; it plays on after that.
    void WaitForEnd(std::uint64_t nCue, Clock::time_point deadline);

    // The device has closed: nothing plays.
    void Stop();

    bool IsPlaying();
    // When the device last took the first samples of a new sound.
    std::optional<Clock::time_point> FirstSampleTime();

    // The device's callback; userdata is the playback.
    static void SDLCALL AudioCallback(void* userdata, Uint8* stream, int length);

private:
    void Fill(Uint8* stream, std::size_t wanted);
    std::size_t CopyFrames(Uint8* stream, std::size_t wanted, std::size_t available);
    bool PlaysOn(std::uint64_t nCue) const;
    std::chrono::microseconds Duration(std::size_t bytes, int channels) const;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    SDL_AudioSpec m_format{};
    CSoundCache::Samples m_samples;
    std::size_t m_nPosition = 0;
    std::uint64_t m_nCue = 0;
    bool m_bFirstSampleTaken = true;
    std::optional<Clock::time_point> m_firstSampleTime;
};
