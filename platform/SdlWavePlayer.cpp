#include "SdlWavePlayer.h"

#include "SdlAudioDevice.h"
#include "SdlPlayback.h"
#include "SoundCache.h"

// What the player's threads and SDL's audio thread use.
struct CSdlWavePlayer::Parts {
    explicit Parts(int bufferFrames) : device(playback, cache, bufferFrames) {}

    CSoundCache cache;
    CSdlPlayback playback;
    CSdlAudioDevice device;
};

void CSdlWavePlayer::LeaveBehind(std::unique_ptr<Parts> parts) {
    static auto* const leftBehind = new std::vector<Parts*>;
    leftBehind->push_back(parts.release());
}

CSdlWavePlayer::CSdlWavePlayer(int bufferFrames)
    : m_pParts(std::make_unique<Parts>(bufferFrames)) {}

CSdlWavePlayer::~CSdlWavePlayer() {
    Close(CLOSE_LIMIT);
}

void CSdlWavePlayer::Prepare(std::vector<std::string> paths) {
    if (m_pParts)
        m_pParts->device.Prepare(std::move(paths));
}

void CSdlWavePlayer::PlayWave(const std::string& path, bool bWait) {
    if (!m_pParts)
        return;
    const auto deadline = Clock::now() + LONGEST_WAIT;
    const std::uint64_t nCue = ++m_nLastCue;
    Parts& parts = *m_pParts;
    if (parts.device.ReadyFor({path, nCue}, bWait, deadline) != CSdlAudioDevice::Readiness::Open)
        return;
    auto samples = parts.cache.Get(path);
    if (!samples || !parts.playback.Start(std::move(samples), nCue))
        return;
    if (bWait)
        parts.playback.WaitForEnd(nCue, deadline);
}

bool CSdlWavePlayer::Close(Clock::duration limit) {
    if (!m_pParts)
        return true;
    if (m_pParts->device.Close(limit)) {
        m_pParts.reset();
        return true;
    }
    LeaveBehind(std::move(m_pParts));
    return false;
}

bool CSdlWavePlayer::HasDevice() {
    return m_pParts && m_pParts->device.HasDevice();
}

bool CSdlWavePlayer::DeviceReady() {
    return m_pParts && m_pParts->device.IsOpen();
}

bool CSdlWavePlayer::IsPlaying() {
    return m_pParts && m_pParts->playback.IsPlaying();
}

std::optional<CSdlWavePlayer::Clock::time_point> CSdlWavePlayer::FirstSampleTime() {
    return m_pParts ? m_pParts->playback.FirstSampleTime() : std::nullopt;
}

int CSdlWavePlayer::DecodeCount() const {
    return m_pParts ? m_pParts->cache.DecodeCount() : 0;
}
