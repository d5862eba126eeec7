/*
 * Muting is checked first, then one of the cue's files is chosen, located and handed to the wave
 * player.
 */
#include "CuePlayer.h"

#include <string>
#include <utility>

CCuePlayer::CCuePlayer(IWavePlayer& player, std::function<int()> draw, Locator locate)
    : m_player(player), m_draw(std::move(draw)), m_locate(std::move(locate)) {}

bool CCuePlayer::PlayCue(SoundCue cue, EndListener onEnd) {
    if (m_bMuted)
        return false;
    const int draw = CueFileCount(cue) > 1 ? m_draw() : 0;
    const CueFile file = ChooseCueFile(cue, draw);
    const std::string path = m_locate ? m_locate(file.path) : std::string(file.path);
    // Only a caller that waits hears of the end.
    const bool bWaits = file.bWait && onEnd;
    m_player.StartWave(path, file.bWait, bWaits ? std::move(onEnd) : EndListener{});
    // False tells the caller to finish its step itself, as its listener will not be called.
    return bWaits;
}
