#include "CuePlayer.h"

#include <string>
#include <utility>

CCuePlayer::CCuePlayer(IWavePlayer& player, std::function<int()> draw, Locator locate)
    : m_player(player), m_draw(std::move(draw)), m_locate(std::move(locate)) {}

void CCuePlayer::PlayCue(SoundCue cue) {
    if (m_bMuted)
        return;
    const int draw = CueFileCount(cue) > 1 ? m_draw() : 0;
    const CueFile file = ChooseCueFile(cue, draw);
    m_player.PlayWave(m_locate ? m_locate(file.path) : std::string(file.path), file.bWait);
}
