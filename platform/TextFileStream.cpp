#include "TextFileStream.h"

#include <filesystem>

CTextFileStream::~CTextFileStream() {
    Close();
}

bool CTextFileStream::Open(const std::string& path) {
    Close();
    // A folder opens for reading on some systems; it is no question file.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return false;
    m_pFile = std::fopen(path.c_str(), "rb");
    if (m_pFile == nullptr)
        return false;
    m_nBuffered = 0;
    m_nNext = 0;
    m_bEnded = false;
    return true;
}

void CTextFileStream::Close() {
    if (m_pFile != nullptr) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    m_bEnded = true;
}

int CTextFileStream::ReadByte() {
    const int byte = ReadRawByte();
    if (byte == CTRL_Z) {
        m_bEnded = true;
        return END_OF_DATA;
    }
    if (byte == '\r' && PeekRawByte() == '\n')
        return ReadRawByte();
    return byte;
}

int CTextFileStream::ReadRawByte() {
    const int byte = PeekRawByte();
    if (byte != END_OF_DATA)
        ++m_nNext;
    return byte;
}

int CTextFileStream::PeekRawByte() {
    if (m_bEnded)
        return END_OF_DATA;
    if (m_nNext == m_nBuffered && !FillBuffer()) {
        m_bEnded = true;
        return END_OF_DATA;
    }
    return m_buffer[m_nNext];
}

bool CTextFileStream::FillBuffer() {
    if (m_pFile == nullptr)
        return false;
    m_nBuffered = std::fread(m_buffer.data(), 1, m_buffer.size(), m_pFile);
    m_nNext = 0;
    return m_nBuffered > 0;
}
