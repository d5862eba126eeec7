#pragma once

#include "ByteStream.h"

#include <cstddef>
#include <string>

// Bytes held in memory, handed out one at a time; counts how many were read.
// A file read whole is read on from here as from the disk.
class CMemoryByteStream final : public IByteStream {
public:
    explicit CMemoryByteStream(std::string bytes) : m_bytes(std::move(bytes)) {}

    int ReadByte() override {
        if (m_nNext >= m_bytes.size())
            return END_OF_DATA;
        return static_cast<unsigned char>(m_bytes[m_nNext++]);
    }

    std::size_t BytesRead() const { return m_nNext; }

private:
    std::string m_bytes;
    std::size_t m_nNext = 0;
};
