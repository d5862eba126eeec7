/*
 * Open looks at the path, leaves the opening to the platform's OpenFile and resets the counters.
 * ReadByte then serves bytes from m_buffer, which FillBuffer refills up to the limit. Failures are
 * kept as errno values that the text methods put into words. ReadByte ends the same way on a read
 * error as at the end of the file, so only ReadErrorText tells the two apart.
 */
#include "RawFileStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

CRawFileStream::OpenResult FailureOf(int error) {
    // ENOTDIR means that a part of the path is not a folder, so nothing can exist under it.
    if (error == ENOENT || error == ENOTDIR)
        return CRawFileStream::OpenResult::Missing;
    if (error == EACCES || error == EPERM)
        return CRawFileStream::OpenResult::NotPermitted;
    return CRawFileStream::OpenResult::Failed;
}

} // namespace

std::string CRawFileStream::ReasonOf(OpenResult result) const {
    switch (result) {
    case OpenResult::Missing:
        return "no such file";
    case OpenResult::Folder:
        return "it is a folder";
    case OpenResult::NotAFile:
        return "it is not a plain file";
    case OpenResult::NotPermitted:
        return "permission denied";
    case OpenResult::Failed:
    case OpenResult::Opened:
        break;
    }
    const std::string text = OpenErrorText();
    return text.empty() ? "it cannot be read" : text;
}

CRawFileStream::~CRawFileStream() {
    Close();
}

CRawFileStream::OpenResult CRawFileStream::Open(const std::string& path) {
    Close();
    m_nOpenError = 0;
    // Passed so that status does not throw; a path it cannot examine goes on to OpenFile, whose
    // errno gives the reason.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status))
        return OpenResult::Folder;
    // Looked at before the open, which would wait for a writer on a pipe.
    if (m_bPlainFilesOnly && std::filesystem::exists(status) &&
        !std::filesystem::is_regular_file(status))
        return OpenResult::NotAFile;
    const OpenResult result = OpenFile(path);
    m_nBuffered = 0;
    m_nNext = 0;
    m_nDelivered = 0;
    m_nReadError = 0;
    return result;
}

#if defined(_WIN32)

CRawFileStream::OpenResult CRawFileStream::OpenFile(const std::string& path) {
    errno = 0;
    m_pFile = std::fopen(path.c_str(), "rb");
    if (m_pFile != nullptr)
        return OpenResult::Opened;
    m_nOpenError = errno;
    return FailureOf(m_nOpenError);
}

#else

CRawFileStream::OpenResult CRawFileStream::OpenFile(const std::string& path) {
    // Opened without waiting and looked at again, since the name may have
    // been given to a pipe or a device after the look above.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        m_nOpenError = errno;
        return FailureOf(m_nOpenError);
    }
    struct stat info {};
    OpenResult result = OpenResult::Opened;
    // O_NONBLOCK comes off before fdopen, so that later reads wait for data instead of failing
    // with EAGAIN.
    if (::fstat(fd, &info) != 0)
        result = OpenResult::Failed;
    else if (S_ISDIR(info.st_mode))
        result = OpenResult::Folder;
    else if (m_bPlainFilesOnly && !S_ISREG(info.st_mode))
        result = OpenResult::NotAFile;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        result = OpenResult::Failed;
    else if ((m_pFile = ::fdopen(fd, "rb")) == nullptr)
        result = OpenResult::Failed;
    // Taken before the close, which may set errno of its own.
    if (result == OpenResult::Failed)
        m_nOpenError = errno;
    // After a successful fdopen the descriptor belongs to m_pFile and fclose closes it; otherwise
    // it is closed here.
    if (m_pFile == nullptr)
        ::close(fd);
    return result;
}

#endif

// May be called twice. The error numbers stay, so their texts can still be asked for afterwards.
void CRawFileStream::Close() {
    if (m_pFile != nullptr) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    m_nBuffered = 0;
    m_nNext = 0;
}

int CRawFileStream::ReadByte() {
    if (m_nNext == m_nBuffered && !FillBuffer())
        return END_OF_DATA;
    // The buffer is unsigned, so byte FF is returned as 255, not as a negative number.
    return m_buffer[m_nNext++];
}

bool CRawFileStream::FillBuffer() {
    if (m_pFile == nullptr || m_nDelivered >= m_nLimit || m_nReadError != 0)
        return false;
    // With a limit of 5000 the first call asks for 4096 bytes, the second for 904, and the third
    // stops above.
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(m_buffer.size(), m_nLimit - m_nDelivered));
    errno = 0;
    m_nBuffered = std::fread(m_buffer.data(), 1, wanted, m_pFile);
    // A short count alone is just the end of the file. Bytes read before an error are still handed
    // out; the next call then stops.
    if (m_nBuffered < wanted && std::ferror(m_pFile) != 0)
        m_nReadError = errno != 0 ? errno : EIO;
    m_nNext = 0;
    m_nDelivered += m_nBuffered;
    return m_nBuffered > 0;
}

std::string CRawFileStream::OpenErrorText() const {
    return m_nOpenError != 0 ? std::strerror(m_nOpenError) : std::string();
}

std::string CRawFileStream::ReadErrorText() const {
    return m_nReadError != 0 ? std::strerror(m_nReadError) : std::string();
}
