#pragma once

#include "RawFileStream.h"

#include <cstdint>
#include <string>

// A file read whole by the rules every reader of a question file or a table
// keeps: only a plain file is read, as a pipe or a device can hold the open
// or never end; a folder is named as one; and a read that fails is an
// error, never the end of the file.
struct WholeFile {
    CRawFileStream::OpenResult opened = CRawFileStream::OpenResult::Failed;
    // Why it did not open, in a few words ("no such file").
    std::string openReason;
    // Why a read failed, in the system's words ("Input/output error").
    std::string readError;
    // The file's first bytes, at most the limit.
    std::string bytes;
    // The file goes on past the limit.
    bool bLonger = false;

    bool Opened() const { return opened == CRawFileStream::OpenResult::Opened; }
};

// Reads path up to limit bytes, and one more to tell whether it goes on.
WholeFile ReadWholeFile(const std::string& path, std::uint64_t limit);
