#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// Writes a file whole or not at all. The bytes go to a temporary file beside
// the target, unbuffered, each write checked; the file is synced and closed,
// and only then renamed over the target, and the folder synced. If any step
// fails the temporary file is removed and the target is left exactly as it
// was. A buffered writer can lose an ENOSPC and rename a short file over the
// original; this one cannot.
class CWholeFileWriter final {
public:
    enum class Step { None, Check, CreateTemporary, Write, Sync, Close, Replace, SyncFolder };

    struct Result {
        Step failedStep = Step::None;
        int nError = 0;

        bool Written() const { return failedStep == Step::None; }
        // The system's words for the error: "No space left on device".
        std::string Reason() const;
    };

    // The system calls a save makes, so tests can make each one fail.
    struct Calls {
        ssize_t (*write)(int fd, const void* data, size_t size);
        int (*fsync)(int fd);
        int (*close)(int fd);
        int (*rename)(const char* from, const char* to);
    };
    static Calls SystemCalls();

    // Whether a file already at the path is replaced, or the write refused
    // with EEXIST. The refusal is made by the final rename itself, so a file
    // that appears while the bytes are written is never replaced either.
    enum class Existing { Replace, Keep };

    CWholeFileWriter() : m_calls(SystemCalls()) {}
    explicit CWholeFileWriter(Calls calls) : m_calls(calls) {}

    // Replaces path with bytes, keeping the old file's permissions. A path
    // that is a symbolic link writes the file it points to.
    Result Write(const std::string& path, std::string_view bytes,
                 Existing existing = Existing::Replace) const;

private:
    Result WriteTemporary(int fd, std::string_view bytes) const;

    Calls m_calls;
};
