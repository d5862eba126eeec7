#pragma once

#include <functional>
#include <string>

// Plays wave files by path. Starting a sound stops the one still playing; a
// file that cannot be played is silently skipped.
class IWavePlayer {
public:
    using EndListener = std::function<void()>;

    virtual ~IWavePlayer() = default;

    // With bWait, returns once the sound has been heard to its end; without,
    // returns at once while the sound plays on.
    virtual void PlayWave(const std::string& path, bool bWait) = 0;

    // Starts the sound and returns at once. With bWait, onEnd is called once,
    // when the sound has been heard to its end, was cut off or could not be
    // played, from the game's event loop (as the player's owner delivers it),
    // never from inside this call. Without onEnd nothing waits for the end.
    virtual void StartWave(const std::string& path, bool bWait, EndListener onEnd) = 0;

    // Stops the sound playing, if any; a waited-for one ends.
    virtual void StopWave() = 0;
};
