#pragma once

#include "ByteStream.h"
#include "MemoryByteStream.h"
#include "TextModeStream.h"

#include <string>

// A question file opened for reading, delivered byte by byte with the
// text-mode translation of the original platform on every platform.
class CTextFileStream final : public IByteStream {
public:
    CTextFileStream() = default;
    CTextFileStream(const CTextFileStream&) = delete;
    CTextFileStream& operator=(const CTextFileStream&) = delete;

    // Fails for a missing file, a folder, a pipe, a device or a socket, or
    // one that may not be read. The file is read whole at once, and its data
    // ends after the first QuestionReader::MAX_FILE_BYTES bytes, or where a
    // read failed.
    bool Open(const std::string& path);
    void Close();

    int ReadByte() override;

private:
    CMemoryByteStream m_file{std::string()};
    CTextModeStream m_text{m_file};
    bool m_bOpen = false;
};
