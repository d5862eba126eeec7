#include "CuePlayer.h"

#include <string>
#include <utility>

CCuePlayer::CCuePlayer(IWavePlayer& player, std::function<int()> draw)
    : m_player(player), m_draw(std::move(draw)) {}

void CCuePlayer::PlayCue(SoundCue cue) {
    const int draw = CueFileCount(cue) > 1 ? m_draw() : 0;
    const CueFile file = ChooseCueFile(cue, draw);
    m_player.PlayWave(std::string(file.path), file.bWait);
}
