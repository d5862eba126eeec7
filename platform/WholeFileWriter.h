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
//
// Only a plain file is ever replaced. A pipe or a character device (a
// terminal, /dev/null, /dev/stdout on a pipe) gets the bytes written straight
// into it, unless streams are refused; a socket, a block device, a link to nothing and a link loop
// are refused and left as they are.
class CWholeFileWriter final {
public:
    enum class Step { None, Check, Open, CreateTemporary, Write, Sync, Close, Replace, SyncFolder };

    // Why the writer would not touch what is at the path.
    enum class Refusal {
        None,
        Socket,
        BlockDevice,
        OtherKind,
        DanglingLink,
        LinkLoop,
        // It became something other than what was looked at while the bytes
        // were made ready.
        Changed,
        // A pipe that no program reads, when the writer may not wait.
        NoReader,
        // A pipe or a device, where only a plain file may be.
        Pipe,
        CharacterDevice,
    };

    struct Result {
        Step failedStep = Step::None;
        int nError = 0;
        Refusal refusal = Refusal::None;

        bool Written() const { return failedStep == Step::None; }
        // The system's words for the error ("No space left on device"), or
        // why the path is refused ("it is a block device, not a file").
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
    // A pipe or a device is written either way: nothing of it is replaced.
    enum class Existing { Replace, Keep };

    // A pipe that no program reads yet: wait for one, as a shell's
    // redirection does, or refuse at once, as a window must not hang.
    enum class PipeReader { Wait, Refuse };

    // What a pipe or a device at the path gets: the bytes, or a refusal
    // where only a plain file belongs (a file the program keeps for itself).
    enum class Streams { WriteInto, Refuse };

    CWholeFileWriter() : m_calls(SystemCalls()) {}
    explicit CWholeFileWriter(Calls calls) : m_calls(calls) {}

    void SetPipeReader(PipeReader reader) { m_pipeReader = reader; }
    void SetStreams(Streams streams) { m_streams = streams; }
    // The written file's permissions, whatever the umask and the old file's:
    // 0600 keeps it from the machine's other users.
    void SetMode(mode_t mode) { m_nMode = mode; }

    // What Write would refuse before writing anything: a path that is no
    // place for the bytes, or a file there to keep.
    Result Check(const std::string& path, Existing existing = Existing::Replace) const;

    // Replaces path with bytes, keeping the old file's permissions. A path
    // that is a symbolic link writes the file it points to.
    Result Write(const std::string& path, std::string_view bytes,
                 Existing existing = Existing::Replace) const;

private:
    struct Place;

    static Place Look(const std::string& path);
    Result Verdict(const Place& place, Existing existing) const;
    Result WriteInPlace(const Place& place, std::string_view bytes) const;
    Result WriteBeside(const Place& place, std::string_view bytes, Existing existing) const;
    Result WriteBytes(int fd, std::string_view bytes) const;
    Result WriteTemporary(int fd, std::string_view bytes) const;

    Calls m_calls;
    PipeReader m_pipeReader = PipeReader::Wait;
    Streams m_streams = Streams::WriteInto;
    // Zero keeps an old file's permissions and gives a new one the umask's.
    mode_t m_nMode = 0;
};
