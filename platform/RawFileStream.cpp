#include "RawFileStream.h"

#include <cerrno>
#include <filesystem>

CRawFileStream::~CRawFileStream() {
    Close();
}

CRawFileStream::OpenResult CRawFileStream::Open(const std::string& path) {
    Close();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status))
        return OpenResult::Folder;
    if (m_bPlainFilesOnly && std::filesystem::exists(status) &&
        !std::filesystem::is_regular_file(status))
        return OpenResult::NotAFile;
    errno = 0;
    m_pFile = std::fopen(path.c_str(), "rb");
    if (m_pFile == nullptr) {
        if (errno == ENOENT || errno == ENOTDIR)
            return OpenResult::Missing;
        if (errno == EACCES || errno == EPERM)
            return OpenResult::NotPermitted;
        return OpenResult::Failed;
    }
    m_nBuffered = 0;
    m_nNext = 0;
    return OpenResult::Opened;
}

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
    return m_buffer[m_nNext++];
}

bool CRawFileStream::FillBuffer() {
    if (m_pFile == nullptr)
        return false;
    m_nBuffered = std::fread(m_buffer.data(), 1, m_buffer.size(), m_pFile);
    m_nNext = 0;
    return m_nBuffered > 0;
}
