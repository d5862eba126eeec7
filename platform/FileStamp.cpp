/*
 * Takes a snapshot of a file's metadata for later comparison, and checks by access() whether a
 * file could be replaced.
 */
#include "FileStamp.h"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

CFileStamp CFileStamp::Of(const std::string& path) {
    CFileStamp stamp;
    struct stat status {};
    // Any failure of stat, not only a missing file, gives the default stamp, so two failed looks
    // compare equal.
    if (::stat(path.c_str(), &status) != 0)
        return stamp;
    stamp.m_bExists = true;
    stamp.m_nDevice = static_cast<std::uint64_t>(status.st_dev);
    stamp.m_nInode = static_cast<std::uint64_t>(status.st_ino);
    stamp.m_nSize = static_cast<std::int64_t>(status.st_size);
    stamp.m_nModifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    stamp.m_nModifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return stamp;
}

bool CFileStamp::IsWritable(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare name such as "a.txt" has no parent path; its folder is the current one.
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    if (::access(folder.c_str(), W_OK) != 0)
        return false;
    return ::access(path.c_str(), F_OK) != 0 || ::access(path.c_str(), W_OK) == 0;
}
