#pragma once

#include <string>

// Plays wave files by path. Starting a sound stops the one still playing; a
// file that cannot be played is silently skipped.
class IWavePlayer {
public:
    virtual ~IWavePlayer() = default;

    // With bWait, returns once the sound has been heard to its end; without,
    // returns at once while the sound plays on.
    virtual void PlayWave(const std::string& path, bool bWait) = 0;
};
