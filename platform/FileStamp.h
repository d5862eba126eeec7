#pragma once

#include <cstdint>
#include <string>

// How a file stands on disk, enough to tell whether another program has
// written, replaced or removed it since: a second editor, a sync tool and
// `git pull` each change its size, its modification time or its inode.
class CFileStamp final {
public:
    static CFileStamp Of(const std::string& path);

    bool Exists() const { return m_bExists; }
    bool operator==(const CFileStamp& other) const = default;

    // Whether a save may replace the file: the file, if there is one, and its
    // folder, where the new copy is made, must both be writable.
    static bool IsWritable(const std::string& path);

private:
    bool m_bExists = false;
    std::uint64_t m_nDevice = 0;
    std::uint64_t m_nInode = 0;
    std::int64_t m_nSize = 0;
    std::int64_t m_nModifiedSeconds = 0;
    std::int64_t m_nModifiedNanoseconds = 0;
};
