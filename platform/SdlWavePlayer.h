#pragma once

#include "WavePlayer.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Plays wave files through the SDL audio subsystem. The device is opened on
// the first play and kept; every sound is converted to the device's format
// before it starts, so any rate, width or encoding SDL decodes plays at its
// pitch. Without a device every play returns at once and nothing is heard.
class CSdlWavePlayer final : public IWavePlayer {
public:
    using Clock = std::chrono::steady_clock;

    CSdlWavePlayer() = default;
    ~CSdlWavePlayer() override;
    CSdlWavePlayer(const CSdlWavePlayer&) = delete;
    CSdlWavePlayer& operator=(const CSdlWavePlayer&) = delete;

    void PlayWave(const std::string& path, bool bWait) override;

    bool HasDevice();
    bool IsPlaying();
    // When the device last took the first samples of a new sound.
    std::optional<Clock::time_point> FirstSampleTime();

    // Decodes a whole wave file held in memory into samples of the given
    // device format; nothing for data that is no playable wave.
    static std::optional<std::vector<std::uint8_t>>
    DecodeWave(const std::uint8_t* data, std::size_t size, const SDL_AudioSpec& target);

private:
    bool EnsureDevice();
    void StartSound(std::vector<std::uint8_t> samples);
    void WaitForEnd();
    std::chrono::microseconds SoundDuration(std::size_t bytes) const;
    static void SDLCALL AudioCallback(void* userdata, Uint8* stream, int length);
    void Fill(Uint8* stream, int length);

    bool m_bTriedOpen = false;
    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_spec{};

    std::mutex m_mutex;
    std::condition_variable m_drained;
    std::vector<std::uint8_t> m_samples;
    std::size_t m_nPosition = 0;
    bool m_bFirstSampleTaken = true;
    std::optional<Clock::time_point> m_firstSampleTime;
};
