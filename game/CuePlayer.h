#pragma once

#include "SoundCue.h"
#include "WavePlayer.h"

#include <functional>
#include <string>
#include <string_view>

// Turns cues into wave files, drawing one random value for the cues that
// choose among several files.
class CCuePlayer final : public ICuePlayer {
public:
    // Gives the path to play for a cue file's relative path.
    using Locator = std::function<std::string(std::string_view)>;

    // draw yields values 0..32767. Without a locator the relative paths are
    // played as they are.
    CCuePlayer(IWavePlayer& player, std::function<int()> draw, Locator locate = {});

    bool PlayCue(SoundCue cue, EndListener onEnd = {}) override;
    void StopCues() override { m_player.StopWave(); }
    // From now on no cue starts: the program is on its way out.
    void Mute() { m_bMuted = true; }

private:
    IWavePlayer& m_player;
    std::function<int()> m_draw;
    Locator m_locate;
    bool m_bMuted = false;
};
