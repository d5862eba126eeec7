#pragma once

#include "ByteStream.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

// A file's bytes as they are on disk, read through a buffer.
class CRawFileStream final : public IByteStream {
public:
    enum class OpenResult { Opened, Missing, Folder, NotAFile, NotPermitted, Failed };

    CRawFileStream() = default;
    ~CRawFileStream() override;
    CRawFileStream(const CRawFileStream&) = delete;
    CRawFileStream& operator=(const CRawFileStream&) = delete;

    // Opens for reading only; others may read and write the file meanwhile.
    // A folder is refused, since some systems open one for reading.
    OpenResult Open(const std::string& path);
    // Why the file did not open, in a few words ("no such file"); for a
    // failure of another kind, the system's words as the open met them.
    std::string ReasonOf(OpenResult result) const;
    // Also refuses pipes, devices and sockets, which may block the open or
    // never end; they are refused before anything is read from them.
    void AcceptPlainFilesOnly() { m_bPlainFilesOnly = true; }
    // The data ends after this many bytes, however long the file is.
    void StopAfter(std::uint64_t bytes) { m_nLimit = bytes; }
    void Close();
    // Why the last open failed, in the system's words; empty after an open
    // that succeeded or failed for a reason of its own (a folder, a pipe).
    std::string OpenErrorText() const;
    // Why the data ended early, in the system's words ("Input/output
    // error"); empty while every read has succeeded. The data seen so far
    // is not the file and must not be taken for it.
    std::string ReadErrorText() const;

    int ReadByte() override;

private:
    OpenResult OpenFile(const std::string& path);
    bool FillBuffer();

    std::FILE* m_pFile = nullptr;
    std::array<unsigned char, 4096> m_buffer{};
    std::size_t m_nBuffered = 0;
    std::size_t m_nNext = 0;
    std::uint64_t m_nLimit = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t m_nDelivered = 0;
    bool m_bPlainFilesOnly = false;
    int m_nOpenError = 0;
    int m_nReadError = 0;
};
