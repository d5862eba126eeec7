/*
 * Serves decoded samples from two sources that share one map of entries: bytes held under a name,
 * and files on disk. Get asks the held names first and passes those to GetHeld; otherwise it
 * stamps the file with stat and decodes unless an entry has the same stamp. m_mutex guards the
 * format, both maps and the counter but is let go while decoding, so a result is checked against
 * the current format before it is stored. Callers share ownership of the samples, so erasing an
 * entry leaves a sound in use intact.
 */
#include "SoundCache.h"

#include "WaveDecoder.h"

#include <sys/stat.h>

namespace {

bool SameTime(const std::timespec& a, const std::timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool CSoundCache::Stamp::operator==(const Stamp& other) const {
    return nDevice == other.nDevice && nInode == other.nInode && nSize == other.nSize &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

void CSoundCache::SetFormat(const SDL_AudioSpec& format) {
    std::lock_guard lock(m_mutex);
    if (SameFormat(format, m_format))
        return;
    m_format = format;
    m_entries.clear();
}

// Only these three fields shape the decoded bytes; a spec that differs in, say, its buffer size
// does not empty the cache.
bool CSoundCache::SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

// False for anything that is not a plain file of a sound's size.
bool CSoundCache::StampOf(const std::string& path, Stamp& stamp) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > WaveDecoder::LARGEST_FILE)
        return false;
    stamp = {status.st_dev, status.st_ino, static_cast<std::uintmax_t>(status.st_size),
             status.st_mtim, status.st_ctim};
    return true;
}

void CSoundCache::Hold(const std::string& name, std::shared_ptr<const std::string> bytes) {
    std::lock_guard lock(m_mutex);
    m_held[name] = std::move(bytes);
    // GetHeld compares no stamp, so an entry left from earlier bytes would go on being returned.
    m_entries.erase(name);
}

CSoundCache::Samples CSoundCache::GetHeld(const std::string& name,
                                          std::shared_ptr<const std::string> bytes) {
    SDL_AudioSpec format;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(name);
        if (found != m_entries.end())
            return found->second.samples;
        format = m_format;
    }
    auto decoded = WaveDecoder::DecodeBytes(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                            bytes->size(), format);
    Samples samples;
    if (decoded && !decoded->bytes.empty())
        samples = std::make_shared<const WaveDecoder::DecodedSound>(std::move(*decoded));
    std::lock_guard lock(m_mutex);
    ++m_nDecodes;
    // Kept only while it is still the sound held under the name, decoded for
    // the device's format now.
    const auto held = m_held.find(name);
    // The pointers are compared, not the contents: our own reference keeps the old bytes alive, so
    // newly held ones cannot share their address.
    if (SameFormat(m_format, format) && held != m_held.end() && held->second == bytes)
        m_entries[name] = {Stamp{}, samples};
    return samples;
}

CSoundCache::Samples CSoundCache::Get(const std::string& path) {
    {
        std::unique_lock lock(m_mutex);
        const auto held = m_held.find(path);
        if (held != m_held.end()) {
            std::shared_ptr<const std::string> bytes = held->second;
            // GetHeld locks the same mutex, which is not recursive.
            lock.unlock();
            return GetHeld(path, std::move(bytes));
        }
    }
    // The stamp is taken before the file is read: if the file changes in between, the entry keeps
    // the older stamp and the next Get decodes again.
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
    // Null samples are stored as well, so an unplayable file is not decoded again until its stamp
    // or the format changes.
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
