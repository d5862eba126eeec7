#pragma once

// What the play of a clue asks of the screen that shows it.
class IClueScreen {
public:
    virtual ~IClueScreen() = default;

    virtual void ShowCount(int count) = 0;
    // Revealing an already revealed response changes nothing.
    virtual void RevealResponse() = 0;
    // The screen's one countdown timer, ticking every periodMs.
    virtual void StartCountdownTimer(int periodMs) = 0;
    // Stopping the timer when it is not running does nothing.
    virtual void StopCountdownTimer() = 0;
};
