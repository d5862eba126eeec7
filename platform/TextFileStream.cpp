/*
 * Loads the whole file into memory on Open and then serves its bytes through the text-mode
 * translation.
 */
#include "TextFileStream.h"

#include "QuestionReader.h"
#include "WholeFile.h"

bool CTextFileStream::Open(const std::string& path) {
    WholeFile whole = ReadWholeFile(path, QuestionReader::MAX_FILE_BYTES);
    m_bOpen = whole.Opened();
    // Assigned in place, because m_text keeps reading from this same object.
    m_file = CMemoryByteStream(std::move(whole.bytes));
    m_text.Reset();
    return m_bOpen;
}

void CTextFileStream::Close() {
    m_file = CMemoryByteStream(std::string());
    m_bOpen = false;
}

int CTextFileStream::ReadByte() {
    if (!m_bOpen)
        return END_OF_DATA;
    return m_text.ReadByte();
}
