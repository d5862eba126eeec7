#include "TextFileStream.h"

#include "QuestionReader.h"

CTextFileStream::CTextFileStream() {
    m_file.AcceptPlainFilesOnly();
    m_file.StopAfter(QuestionReader::MAX_FILE_BYTES);
}

bool CTextFileStream::Open(const std::string& path) {
    m_bOpen = m_file.Open(path) == CRawFileStream::OpenResult::Opened;
    m_text.Reset();
    return m_bOpen;
}

void CTextFileStream::Close() {
    m_file.Close();
    m_bOpen = false;
}

int CTextFileStream::ReadByte() {
    if (!m_bOpen)
        return END_OF_DATA;
    return m_text.ReadByte();
}
