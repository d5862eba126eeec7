#pragma once

#include "SoundCue.h"

#include <cstdint>

// What the play of a clue asks of the screen that shows it.
class IClueScreen {
public:
    virtual ~IClueScreen() = default;

    virtual void ShowCount(int count) = 0;
    // Revealing an already revealed response changes nothing.
    virtual void RevealResponse() = 0;
    virtual void StartCountdownTimer(std::uint32_t timerId, int periodMs) = 0;
    // Stopping a timer that is not running does nothing.
    virtual void StopCountdownTimer(std::uint32_t timerId) = 0;
    // Returns when a waiting cue has ended.
    virtual void PlayCue(SoundCue cue) = 0;
};
