#include "SoundCache.h"

#include "WaveDecoder.h"

#include <system_error>

void CSoundCache::SetFormat(const SDL_AudioSpec& format) {
    std::lock_guard lock(m_mutex);
    if (SameFormat(format, m_format))
        return;
    m_format = format;
    m_entries.clear();
}

bool CSoundCache::SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

bool CSoundCache::StampOf(const std::string& path, Stamp& stamp) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    stamp.size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    stamp.modified = std::filesystem::last_write_time(path, error);
    return !error;
}

CSoundCache::Samples CSoundCache::Get(const std::string& path) {
    Stamp stamp;
    if (!StampOf(path, stamp)) {
        std::lock_guard lock(m_mutex);
        m_entries.erase(path);
        return nullptr;
    }
    SDL_AudioSpec format;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(path);
        if (found != m_entries.end() && found->second.stamp == stamp)
            return found->second.samples;
        format = m_format;
    }
    // Decoded without the lock, so a play on another thread is not held up.
    auto decoded = WaveDecoder::DecodeFile(path, format);
    Samples samples;
    if (decoded && !decoded->bytes.empty())
        samples = std::make_shared<const WaveDecoder::DecodedSound>(std::move(*decoded));
    std::lock_guard lock(m_mutex);
    ++m_nDecodes;
    // A format set meanwhile makes this decoding stale; it is not kept.
    if (SameFormat(m_format, format))
        m_entries[path] = {stamp, samples};
    return samples;
}

int CSoundCache::DecodeCount() const {
    std::lock_guard lock(m_mutex);
    return m_nDecodes;
}
