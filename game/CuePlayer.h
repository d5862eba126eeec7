#pragma once

#include "SoundCue.h"
#include "WavePlayer.h"

#include <functional>

// Turns cues into wave files, drawing one random value for the cues that
// choose among several files.
class CCuePlayer final : public ICuePlayer {
public:
    // draw yields values 0..32767.
    CCuePlayer(IWavePlayer& player, std::function<int()> draw);

    void PlayCue(SoundCue cue) override;

private:
    IWavePlayer& m_player;
    std::function<int()> m_draw;
};
