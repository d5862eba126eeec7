#pragma once

#include "ByteStream.h"

#include <array>
#include <cstddef>
#include <cstdio>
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
    // Also refuses pipes and devices, which may block the open or never end.
    // The game takes whatever opens, as it always has; the tools do not.
    void AcceptPlainFilesOnly() { m_bPlainFilesOnly = true; }
    void Close();

    int ReadByte() override;

private:
    bool FillBuffer();

    std::FILE* m_pFile = nullptr;
    std::array<unsigned char, 4096> m_buffer{};
    std::size_t m_nBuffered = 0;
    std::size_t m_nNext = 0;
    bool m_bPlainFilesOnly = false;
};
