#pragma once

#include "WavePlayer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Plays wave files through the SDL audio subsystem, in two halves: the device
// (opening, reopening, decoding ahead) and the playback (what the audio
// callback plays). Every sound is converted to the device's format. Without
// a device every play returns at once and nothing is heard. Plays and
// closing come from one thread, the game's.
class CSdlWavePlayer final : public IWavePlayer {
public:
    using Clock = std::chrono::steady_clock;

    // The device buffer, in frames: small enough to start a sound within a
    // few milliseconds, large enough to play on a busy machine. Through
    // PulseAudio with every core busy, 512 frames ran dry about once every
    // three cues and 640 not once.
    static constexpr int DEFAULT_BUFFER_FRAMES = 640;
    // The longest a waiting play holds the game; a longer sound plays on.
    static constexpr auto LONGEST_WAIT = std::chrono::seconds(5);
    // The longest closing takes, however the sound server behaves.
    static constexpr auto CLOSE_LIMIT = std::chrono::seconds(1);

    explicit CSdlWavePlayer(int bufferFrames = DEFAULT_BUFFER_FRAMES);
    // Closes within CLOSE_LIMIT.
    ~CSdlWavePlayer() override;
    CSdlWavePlayer(const CSdlWavePlayer&) = delete;
    CSdlWavePlayer& operator=(const CSdlWavePlayer&) = delete;

    // Starts opening the device and decoding these files, off the caller's
    // thread. Later plays of them start from memory.
    void Prepare(std::vector<std::string> paths);

    // A play that comes while the device is still being opened starts once
    // it is open, unless a later play comes first; a waiting one holds the
    // caller until its sound has ended, but never longer than LONGEST_WAIT.
    void PlayWave(const std::string& path, bool bWait) override;

    // Stops the sound and closes the device, never taking longer than the
    // limit: a device that does not close in time (a sound server stopped or
    // hung) is left to the end of the process, which it does not hold up.
    // Says whether the device closed. Every play after it is silent; closing
    // again does nothing. Not for a signal handler: call it from the game's
    // thread.
    bool Close(Clock::duration limit = CLOSE_LIMIT);

    // Waits until the first opening of the device has come to an end.
    bool HasDevice();
    // Whether the device is open now; does not wait.
    bool DeviceReady();
    bool IsPlaying();
    // When the device last took the first samples of a new sound.
    std::optional<Clock::time_point> FirstSampleTime();
    // How many sound files have been read and decoded so far.
    int DecodeCount() const;

private:
    struct Parts;

    // A thread stuck in the sound library may still use the parts, so they
    // are kept, reachable, until the process ends.
    static void LeaveBehind(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> m_pParts;
    std::uint64_t m_nLastCue = 0;
};
