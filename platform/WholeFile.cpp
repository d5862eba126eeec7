/*
 * Reads a plain file byte by byte into memory, and reports separately why opening or reading
 * failed.
 */
#include "WholeFile.h"

WholeFile ReadWholeFile(const std::string& path, std::uint64_t limit) {
    WholeFile whole;
    CRawFileStream file;
    file.AcceptPlainFilesOnly();
    file.StopAfter(limit + 1);
    whole.opened = file.Open(path);
    if (!whole.Opened()) {
        whole.openReason = file.ReasonOf(whole.opened);
        return whole;
    }
    for (int byte = file.ReadByte(); byte != IByteStream::END_OF_DATA; byte = file.ReadByte()) {
        // With a limit of 10, an 11th byte sets bLonger and is not stored; a file of exactly 10
        // leaves it false.
        if (whole.bytes.size() == limit) {
            whole.bLonger = true;
            break;
        }
        whole.bytes += static_cast<char>(byte);
    }
    whole.readError = file.ReadErrorText();
    return whole;
}
