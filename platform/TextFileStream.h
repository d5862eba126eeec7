#pragma once

#include "ByteStream.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

// A question file opened for reading, delivered byte by byte with the
// text-mode translation of the original platform on every platform: CR LF
// becomes LF, a lone CR stays CR, Ctrl-Z ends the data, every other byte
// (NUL included) passes unchanged. Reads through a buffer.
class CTextFileStream final : public IByteStream {
public:
    static constexpr int CTRL_Z = 26;

    CTextFileStream() = default;
    ~CTextFileStream() override;
    CTextFileStream(const CTextFileStream&) = delete;
    CTextFileStream& operator=(const CTextFileStream&) = delete;

    // Fails for a missing file, a folder, or one that may not be read.
    bool Open(const std::string& path);
    void Close();

    int ReadByte() override;

private:
    int ReadRawByte();
    int PeekRawByte();
    bool FillBuffer();

    std::FILE* m_pFile = nullptr;
    std::array<unsigned char, 4096> m_buffer{};
    std::size_t m_nBuffered = 0;
    std::size_t m_nNext = 0;
    bool m_bEnded = false;
};
