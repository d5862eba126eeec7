#include "WholeFileWriter.h"

#include "PendingTemporaryFiles.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Result = CWholeFileWriter::Result;
using Step = CWholeFileWriter::Step;
using Refusal = CWholeFileWriter::Refusal;

Result Failed(Step step, int error) {
    return Result{step, error, Refusal::None};
}

Result Refused(Refusal refusal, int error = 0) {
    return Result{Step::Check, error, refusal};
}

Refusal RefusalOf(mode_t mode) {
    if (S_ISSOCK(mode))
        return Refusal::Socket;
    if (S_ISBLK(mode))
        return Refusal::BlockDevice;
    return Refusal::OtherKind;
}

bool IsStream(mode_t mode) {
    return S_ISFIFO(mode) || S_ISCHR(mode);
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

// Whether the name may still be renamed over: nothing there, or a plain
// file. A pipe or a device put there meanwhile is never replaced.
bool StillReplaceable(const std::string& target) {
    struct stat now {};
    if (::lstat(target.c_str(), &now) != 0)
        return errno == ENOENT;
    return S_ISREG(now.st_mode);
}

// Holds the given signals off for one step, so that a temporary file is
// never made or renamed unrecorded.
class CSignalHold final {
public:
    explicit CSignalHold(std::initializer_list<int> signals) {
        sigemptyset(&m_held);
        for (const int signal : signals)
            sigaddset(&m_held, signal);
        ::pthread_sigmask(SIG_BLOCK, &m_held, &m_previous);
    }
    ~CSignalHold() { ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    CSignalHold(const CSignalHold&) = delete;
    CSignalHold& operator=(const CSignalHold&) = delete;

private:
    sigset_t m_held{};
    sigset_t m_previous{};
};

bool IsPending(int signal) {
    sigset_t pending;
    sigemptyset(&pending);
    return ::sigpending(&pending) == 0 && sigismember(&pending, signal) == 1;
}

// A reader that goes away makes the next write raise SIGPIPE, which would end
// the program (an editor with the host's work in it). Held off, the write
// fails with EPIPE instead, and the signal it raised is taken back.
class CBrokenPipeHold final {
public:
    CBrokenPipeHold() : m_bWasPending(IsPending(SIGPIPE)) {}
    ~CBrokenPipeHold() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        const struct timespec now {};
        if (!m_bWasPending && IsPending(SIGPIPE))
            ::sigtimedwait(&pipe, nullptr, &now);
    }
    CBrokenPipeHold(const CBrokenPipeHold&) = delete;
    CBrokenPipeHold& operator=(const CBrokenPipeHold&) = delete;

private:
    CSignalHold m_hold{SIGPIPE};
    bool m_bWasPending;
};

const std::initializer_list<int> TERMINATION_SIGNALS = {SIGTERM, SIGINT, SIGHUP};

} // namespace

struct CWholeFileWriter::Place {
    enum class Kind { Absent, PlainFile, Folder, Stream, Refused };
    Kind kind = Kind::Absent;
    // The name that is replaced: for a link, the file it leads to.
    std::string target;
    struct stat status {};
    Result refusal;
};

std::string CWholeFileWriter::Result::Reason() const {
    switch (refusal) {
    case Refusal::Socket:
        return "it is a socket, not a file";
    case Refusal::BlockDevice:
        return "it is a block device, not a file";
    case Refusal::OtherKind:
        return "it is not a file";
    case Refusal::DanglingLink:
        return "it is a link to a file that does not exist";
    case Refusal::LinkLoop:
        return "it is a link that leads round in a loop";
    case Refusal::Changed:
        return "something other than a file was put in its place meanwhile";
    case Refusal::NoReader:
        return "it is a pipe that no program reads";
    case Refusal::Pipe:
        return "it is a pipe, not a file";
    case Refusal::CharacterDevice:
        return "it is a device, not a file";
    case Refusal::None:
        break;
    }
    return std::error_code(nError, std::generic_category()).message();
}

CWholeFileWriter::Calls CWholeFileWriter::SystemCalls() {
    return Calls{&::write, &::fsync, &::close, &::rename};
}

// What is at the path, decided by the thing a link leads to: /dev/stdout
// is a link that no name resolves when it leads to a pipe, yet stat finds
// the pipe.
CWholeFileWriter::Place CWholeFileWriter::Look(const std::string& path) {
    Place place;
    place.target = path;
    const auto refuse = [&place](Result refusal) {
        place.kind = Place::Kind::Refused;
        place.refusal = refusal;
        return place;
    };
    // A missing folder on the way is named when the temporary file is made.
    if (::lstat(path.c_str(), &place.status) != 0)
        return errno == ENOENT ? place : refuse(Failed(Step::Check, errno));
    if (S_ISLNK(place.status.st_mode)) {
        if (::stat(path.c_str(), &place.status) != 0) {
            const int error = errno;
            if (error == ENOENT)
                return refuse(Refused(Refusal::DanglingLink, error));
            if (error == ELOOP)
                return refuse(Refused(Refusal::LinkLoop, error));
            return refuse(Failed(Step::Check, error));
        }
        if (S_ISREG(place.status.st_mode)) {
            // The link stays, and the file it leads to is replaced: by its
            // own name, which must still be that very file.
            char resolved[PATH_MAX];
            struct stat named {};
            if (::realpath(path.c_str(), resolved) == nullptr)
                return refuse(Failed(Step::Check, errno));
            if (::lstat(resolved, &named) != 0 || named.st_ino != place.status.st_ino ||
                named.st_dev != place.status.st_dev)
                return refuse(Refused(Refusal::Changed));
            place.target = resolved;
        }
    }
    const mode_t mode = place.status.st_mode;
    if (S_ISREG(mode))
        place.kind = Place::Kind::PlainFile;
    else if (S_ISDIR(mode))
        place.kind = Place::Kind::Folder;
    else if (IsStream(mode))
        place.kind = Place::Kind::Stream;
    else
        return refuse(Refused(RefusalOf(mode)));
    return place;
}

CWholeFileWriter::Result CWholeFileWriter::Verdict(const Place& place, Existing existing) const {
    switch (place.kind) {
    case Place::Kind::Refused:
        return place.refusal;
    case Place::Kind::Folder:
        return Failed(Step::Check, EISDIR);
    case Place::Kind::PlainFile:
        if (existing == Existing::Keep)
            return Failed(Step::Check, EEXIST);
        // Renaming over a file we may not write would replace it all the same.
        if (::faccessat(AT_FDCWD, place.target.c_str(), W_OK, AT_EACCESS) != 0)
            return Failed(Step::Check, errno);
        break;
    case Place::Kind::Stream:
        if (m_streams == Streams::Refuse)
            return Refused(S_ISFIFO(place.status.st_mode) ? Refusal::Pipe
                                                          : Refusal::CharacterDevice);
        break;
    case Place::Kind::Absent:
        break;
    }
    return {};
}

CWholeFileWriter::Result CWholeFileWriter::Check(const std::string& path, Existing existing) const {
    return Verdict(Look(path), existing);
}

CWholeFileWriter::Result CWholeFileWriter::Write(const std::string& path, std::string_view bytes,
                                                 Existing existing) const {
    const Place place = Look(path);
    const Result verdict = Verdict(place, existing);
    if (!verdict.Written())
        return verdict;
    if (place.kind == Place::Kind::Stream)
        return WriteInPlace(place, bytes);
    return WriteBeside(place, bytes, existing);
}

// A pipe or a device has no file to replace: the bytes go straight in.
CWholeFileWriter::Result CWholeFileWriter::WriteInPlace(const Place& place,
                                                        std::string_view bytes) const {
    const bool bPipe = S_ISFIFO(place.status.st_mode);
    // A device is opened without waiting too: a serial line would wait for
    // its carrier.
    const bool bWait = bPipe && m_pipeReader == PipeReader::Wait;
    const int fd =
        ::open(place.target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (bWait ? 0 : O_NONBLOCK));
    if (fd < 0) {
        if (errno == ENXIO && bPipe)
            return Result{Step::Open, ENXIO, Refusal::NoReader};
        return Failed(Step::Open, errno);
    }
    // Looked at again: the name may have been given to a plain file since,
    // which is never written over in place.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !IsStream(opened.st_mode)) {
        ::close(fd);
        return Refused(Refusal::Changed);
    }
    if (!bWait && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return Failed(Step::Open, error);
    }
    Result result;
    {
        const CBrokenPipeHold hold;
        result = WriteBytes(fd, bytes);
    }
    if (!result.Written()) {
        m_calls.close(fd);
        return result;
    }
    if (m_calls.close(fd) != 0)
        return Failed(Step::Close, errno);
    return {};
}

CWholeFileWriter::Result CWholeFileWriter::WriteBeside(const Place& place, std::string_view bytes,
                                                       Existing existing) const {
    const bool bReplacing = place.kind == Place::Kind::PlainFile;
    const std::string& target = place.target;
    const std::string folder = FolderOf(target);
    std::string temporary =
        folder + "/." + std::filesystem::path(target).filename().string() + ".XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    int fd = -1;
    int slot = CPendingTemporaryFiles::NO_SLOT;
    {
        const CSignalHold hold(TERMINATION_SIGNALS);
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0)
            slot = CPendingTemporaryFiles::Record(name.data());
    }
    if (fd < 0)
        return Failed(Step::CreateTemporary, errno);
    temporary = name.data();
    const auto removeTemporary = [&] {
        const CSignalHold hold(TERMINATION_SIGNALS);
        ::unlink(temporary.c_str());
        CPendingTemporaryFiles::Forget(slot);
    };

    if (m_nMode != 0)
        ::fchmod(fd, m_nMode);
    else
        ::fchmod(fd, bReplacing ? (place.status.st_mode & 07777) : ModeForNewFile());
    if (bReplacing)
        KeepOwner(fd, place.status);

    Result result = WriteTemporary(fd, bytes);
    if (!result.Written()) {
        removeTemporary();
        return result;
    }
    if (!StillReplaceable(target)) {
        removeTemporary();
        return Refused(Refusal::Changed);
    }
    int moveError = 0;
    {
        const CSignalHold hold(TERMINATION_SIGNALS);
        moveError = existing == Existing::Keep
                        ? MoveIntoPlaceIfAbsent(temporary, target)
                        : (m_calls.rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno);
        if (moveError != 0)
            ::unlink(temporary.c_str());
        CPendingTemporaryFiles::Forget(slot);
    }
    if (moveError != 0)
        return Failed(Step::Replace, moveError);
    SyncFolder(folder, result);
    return result;
}

// Every byte, each write checked; the file stays open.
CWholeFileWriter::Result CWholeFileWriter::WriteBytes(int fd, std::string_view bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = m_calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing and names no error is a full disk.
            return Failed(Step::Write, written < 0 ? errno : ENOSPC);
        }
        done += static_cast<std::size_t>(written);
    }
    return {};
}

CWholeFileWriter::Result CWholeFileWriter::WriteTemporary(int fd, std::string_view bytes) const {
    const Result written = WriteBytes(fd, bytes);
    if (!written.Written()) {
        m_calls.close(fd);
        return written;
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
