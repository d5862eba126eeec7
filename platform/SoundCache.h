#pragma once

#include "WaveDecoder.h"

#include <SDL.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Decoded sounds by path, each kept with the identity of the file it came
// from: its inode, size, modification and change times. A file changed,
// replaced (even by a copy with the same size and modification time), added
// or removed since it was decoded is read again, so a sound always plays as
// it is on disk. A file larger than any sound is never read. Safe to use
// from several threads.
class CSoundCache final {
public:
    using Samples = std::shared_ptr<const WaveDecoder::DecodedSound>;

    // Decodes for this device format from now on, forgetting sounds decoded
    // for another.
    void SetFormat(const SDL_AudioSpec& format);

    // The samples of the file as it is now; nothing for a missing file or
    // one that is no playable sound. A name held in memory is never looked
    // for on disk.
    Samples Get(const std::string& path);

    // Keeps a sound's file in memory under a name that plays it, as a sound
    // read from an archive is: it is decoded for each device format as a
    // file is, and replaced by another held under the same name.
    void Hold(const std::string& name, std::shared_ptr<const std::string> bytes);

    // How many files have been read and decoded so far.
    int DecodeCount() const;

private:
    struct Stamp {
        std::uintmax_t nDevice = 0;
        std::uintmax_t nInode = 0;
        std::uintmax_t nSize = 0;
        std::timespec modified{};
        std::timespec changed{};
        bool operator==(const Stamp& other) const;
    };
    struct Entry {
        Stamp stamp;
        Samples samples;
    };

    static bool StampOf(const std::string& path, Stamp& stamp);
    Samples GetHeld(const std::string& name, std::shared_ptr<const std::string> bytes);
    static bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b);

    mutable std::mutex m_mutex;
    SDL_AudioSpec m_format{};
    std::map<std::string, Entry> m_entries;
    std::map<std::string, std::shared_ptr<const std::string>> m_held;
    int m_nDecodes = 0;
};
