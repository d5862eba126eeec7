#include "WholeFileWriter.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Result = CWholeFileWriter::Result;
using Step = CWholeFileWriter::Step;

Result Failed(Step step, int error) {
    return Result{step, error};
}

// A link is followed, so the link stays and its target gets the bytes.
std::string TargetOf(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
        return path;
    const auto target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

mode_t ModeForNewFile() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Only root can give the file back its owner; anyone may keep the group.
// Failing both is no reason to refuse the save.
bool KeepOwner(int fd, const struct stat& old) {
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

void SyncFolder(const std::string& folder, Result& result) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        result = Failed(Step::SyncFolder, errno);
        return;
    }
    // Some file systems cannot sync a folder at all; that is no failure.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        result = Failed(Step::SyncFolder, errno);
    ::close(fd);
}

// Puts the temporary file at the target only if nothing is there. A file
// system without the no-replace rename may still make a hard link; one with
// neither (FAT) only lets us look first.
int MoveIntoPlaceIfAbsent(const std::string& temporary, const std::string& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(temporary.c_str(), target.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0)
        return EEXIST;
    return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
}

} // namespace

std::string CWholeFileWriter::Result::Reason() const {
    return std::error_code(nError, std::generic_category()).message();
}

CWholeFileWriter::Calls CWholeFileWriter::SystemCalls() {
    return Calls{&::write, &::fsync, &::close, &::rename};
}

CWholeFileWriter::Result CWholeFileWriter::Write(const std::string& path, std::string_view bytes,
                                                 Existing existing) const {
    struct stat present {};
    if (existing == Existing::Keep && ::lstat(path.c_str(), &present) == 0)
        return Failed(Step::Check, EEXIST);
    const std::string target = existing == Existing::Keep ? path : TargetOf(path);
    struct stat old {};
    const bool bReplacing = ::stat(target.c_str(), &old) == 0;
    if (bReplacing && S_ISDIR(old.st_mode))
        return Failed(Step::Check, EISDIR);
    // Renaming over a file we may not write would replace it all the same.
    if (bReplacing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return Failed(Step::Check, errno);

    const std::string folder = FolderOf(target);
    std::string temporary =
        folder + "/." + std::filesystem::path(target).filename().string() + ".XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return Failed(Step::CreateTemporary, errno);
    temporary = name.data();

    ::fchmod(fd, bReplacing ? (old.st_mode & 07777) : ModeForNewFile());
    if (bReplacing)
        KeepOwner(fd, old);

    Result result = WriteTemporary(fd, bytes);
    if (!result.Written()) {
        ::unlink(temporary.c_str());
        return result;
    }
    const int moveError =
        existing == Existing::Keep
            ? MoveIntoPlaceIfAbsent(temporary, target)
            : (m_calls.rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno);
    if (moveError != 0) {
        ::unlink(temporary.c_str());
        return Failed(Step::Replace, moveError);
    }
    SyncFolder(folder, result);
    return result;
}

CWholeFileWriter::Result CWholeFileWriter::WriteTemporary(int fd, std::string_view bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = m_calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing and names no error is a full disk.
            const int error = written < 0 ? errno : ENOSPC;
            m_calls.close(fd);
            return Failed(Step::Write, error);
        }
        done += static_cast<std::size_t>(written);
    }
    if (m_calls.fsync(fd) != 0) {
        const int error = errno;
        m_calls.close(fd);
        return Failed(Step::Sync, error);
    }
    // Network file systems may report a failed write only here.
    if (m_calls.close(fd) != 0)
        return Failed(Step::Close, errno);
    return {};
}
