#pragma once

#include "WavePlayer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Plays sound files (waves, and Ogg Vorbis, FLAC and MP3 through libsndfile)
// through the SDL audio subsystem, in two halves: the device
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

    // Keeps a sound file's bytes in memory under a name that plays it, as
    // any path does: a sound from a night's archive plays without ever
    // being written to disk. Prepare the name to have it decoded ahead.
    void HoldSound(const std::string& name, std::shared_ptr<const std::string> bytes);

    // A play that comes while the device is still being opened starts once
    // it is open, unless a later play comes first; a waiting one holds the
    // caller until its sound has ended, but never longer than LONGEST_WAIT.
    void PlayWave(const std::string& path, bool bWait) override;

    // Never holds the caller: a waiting sound is waited for on a thread of
    // the player's, and its end is handed to the poster (set before the
    // first play), which brings it onto the game's thread. The end comes when
    // the sound has been heard, was cut off by a later one, could not be
    // played, or after LONGEST_WAIT.
    void StartWave(const std::string& path, bool bWait, EndListener onEnd) override;
    using EndPoster = std::function<void(EndListener)>;
    void SetEndPoster(EndPoster post);
    void StopWave() override;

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
    class Waiter;

    void PostEnd(EndListener onEnd);

    // A thread stuck in the sound library may still use the parts, so they
    // are kept, reachable, until the process ends.
    static void LeaveBehind(std::unique_ptr<Parts> parts);
    static void LeaveBehindWaiter(std::shared_ptr<Waiter> waiter);

    std::unique_ptr<Parts> m_pParts;
    std::shared_ptr<Waiter> m_pWaiter;
    EndPoster m_post;
    std::uint64_t m_nLastCue = 0;
};
