/*
 * Feeds the device's callback from one decoded sound at a time. Start swaps in the samples and
 * rewinds the byte position, Fill moves that position on as the device asks for data, and
 * WaitForEnd sleeps until the position reaches the end or the cue changes. The format must be set
 * first, since sizes, times and silence are all worked out from it. Samples are copied as they
 * are, apart from spreading one channel over several.
 */
#include "SdlPlayback.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace {

// A device that stops asking for samples holds a waiting cue this much
// longer than its sound at most.
constexpr auto STALLED_DEVICE_GRACE = std::chrono::seconds(2);

} // namespace

void CSdlPlayback::SetFormat(const SDL_AudioSpec& format) {
    std::lock_guard lock(m_mutex);
    m_format = format;
}

// An equal number is let through; only a lower one is refused. Null samples are accepted too: they
// take over the cue and leave silence.
bool CSdlPlayback::Start(CSoundCache::Samples samples, std::uint64_t nCue) {
    std::lock_guard lock(m_mutex);
    if (nCue < m_nCue)
        return false;
    // The old sound is cut off here.
    m_samples = std::move(samples);
    m_nPosition = 0;
    m_nCue = nCue;
    m_bFirstSampleTaken = false;
    m_changed.notify_all();
    return true;
}

// Reads shared state without locking, so the caller must hold the mutex.
bool CSdlPlayback::PlaysOn(std::uint64_t nCue) const {
    return m_nCue == nCue && m_samples && m_nPosition < m_samples->bytes.size();
}

void CSdlPlayback::WaitForEnd(std::uint64_t nCue, Clock::time_point deadline) {
    std::unique_lock lock(m_mutex);
    if (m_nCue != nCue || !m_samples)
        return;
    const auto bufferTime =
        std::chrono::microseconds(1'000'000LL * m_format.samples / std::max(1, m_format.freq));
    // Worked out before the wait, which releases the lock: Start or Stop may replace the samples
    // meanwhile.
    const auto soundTime = Duration(m_samples->bytes.size(), m_samples->channels);
    const auto stalledBy = Clock::now() + soundTime + bufferTime + STALLED_DEVICE_GRACE;
    m_changed.wait_until(lock, std::min(deadline, stalledBy), [&] { return !PlaysOn(nCue); });
    if (m_nCue != nCue)
        return;
    // The last buffer handed over is still to be heard, and a device may take
    // its first buffers faster than it plays them.
    auto heardBy = Clock::now() + bufferTime;
    // The time may still be that of an earlier sound; the flag tells that this one has set it. If
    // a one-second sound is drained after 0.5 s with a 13 ms buffer, the wait lasts until 1 s, not
    // 0.513 s.
    if (m_firstSampleTime && m_bFirstSampleTaken)
        heardBy = std::max(heardBy, *m_firstSampleTime + soundTime);
    lock.unlock();
    std::this_thread::sleep_until(std::min(heardBy, deadline));
}

// The cue number stays, so an earlier cue is still refused afterwards.
void CSdlPlayback::Stop() {
    std::lock_guard lock(m_mutex);
    m_samples.reset();
    m_nPosition = 0;
    m_changed.notify_all();
}

// Turns false once the last bytes are handed over, slightly before they are heard.
bool CSdlPlayback::IsPlaying() {
    std::lock_guard lock(m_mutex);
    return m_samples && m_nPosition < m_samples->bytes.size();
}

std::optional<CSdlPlayback::Clock::time_point> CSdlPlayback::FirstSampleTime() {
    std::lock_guard lock(m_mutex);
    return m_firstSampleTime;
}

std::chrono::microseconds CSdlPlayback::Duration(std::size_t bytes, int channels) const {
    // Takes the sound's own channel count, not the device's: 96,000 bytes of 16-bit mono at 48,000
    // Hz are 48,000 frames, one second.
    const std::size_t frameBytes =
        std::max<std::size_t>(1, SDL_AUDIO_BITSIZE(m_format.format) / 8 * channels);
    const auto frames = static_cast<long long>(bytes / frameBytes);
    return std::chrono::microseconds(1'000'000LL * frames / std::max(1, m_format.freq));
}

void SDLCALL CSdlPlayback::AudioCallback(void* userdata, Uint8* stream, int length) {
    static_cast<CSdlPlayback*>(userdata)->Fill(stream, static_cast<std::size_t>(length));
}

void CSdlPlayback::Fill(Uint8* stream, std::size_t wanted) {
    bool bDrained = false;
    {
        std::lock_guard lock(m_mutex);
        const std::size_t size = m_samples ? m_samples->bytes.size() : 0;
        const std::size_t available = size - std::min(size, m_nPosition);
        const std::size_t filled = available > 0 ? CopyFrames(stream, wanted, available) : 0;
        if (filled > 0 && !m_bFirstSampleTaken) {
            m_bFirstSampleTaken = true;
            m_firstSampleTime = Clock::now();
        }
        // The whole buffer must be written, even when nothing plays, or stale data would be heard.
        std::memset(stream + filled, m_format.silence, wanted - filled);
        // True only in the call that takes the last bytes, so waiters are not woken by every
        // silent buffer after it.
        bDrained = available > 0 && m_nPosition >= size;
    }
    if (bDrained)
        m_changed.notify_all();
}

// Called with the lock held; gives how many bytes of the stream it filled.
std::size_t CSdlPlayback::CopyFrames(Uint8* stream, std::size_t wanted, std::size_t available) {
    const std::uint8_t* from = m_samples->bytes.data() + m_nPosition;
    if (m_samples->channels == m_format.channels) {
        const std::size_t filled = std::min(wanted, available);
        std::memcpy(stream, from, filled);
        m_nPosition += filled;
        return filled;
    }
    // A mono sound goes to every channel of the device.
    const std::size_t sampleBytes = SDL_AUDIO_BITSIZE(m_format.format) / 8;
    const std::size_t frameBytes = sampleBytes * m_format.channels;
    // Counts whole frames that both sides can hold. For 16-bit stereo, 2,560 wanted bytes are 640
    // frames, which use up just 1,280 bytes of the sound; hence the position and the result
    // differ.
    const std::size_t frames = std::min(wanted / frameBytes, available / sampleBytes);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < m_format.channels; ++channel)
            std::memcpy(stream + frame * frameBytes + channel * sampleBytes,
                        from + frame * sampleBytes, sampleBytes);
    }
    m_nPosition += frames * sampleBytes;
    return frames * frameBytes;
}
