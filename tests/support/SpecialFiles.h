#pragma once

// Every kind of thing a path can name, for tests of what a writer does with
// each: plain files, links, devices, pipes and sockets. Device nodes need
// root, and belong on a private tmpfs (PrivateTmpfs.h) so that no real
// device is touched.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace SpecialFiles {

enum class Node {
    PlainFile,
    LinkToPlainFile,
    NullDevice,
    LinkToNullDevice,
    FullDevice,
    Pipe,
    LinkToPipe,
    Socket,
    BlockDevice,
    DanglingLink,
    LinkLoop,
};

// A link's target is made beside it under this name.
inline std::filesystem::path TargetBeside(const std::filesystem::path& path) {
    return path.parent_path() / (path.filename().string() + ".target");
}

// What a node is, to tell that it was left as it was.
struct Shape {
    mode_t mode = 0;
    dev_t device = 0;
    ino_t inode = 0;
    std::string link;

    bool operator==(const Shape&) const = default;
};

inline Shape ShapeOf(const std::filesystem::path& path) {
    struct stat status {};
    Shape shape;
    if (::lstat(path.c_str(), &status) != 0)
        return shape;
    shape = {status.st_mode, status.st_rdev, status.st_ino, {}};
    if (S_ISLNK(status.st_mode))
        shape.link = std::filesystem::read_symlink(path).string();
    return shape;
}

inline void MakeSocket(const std::filesystem::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
    ::close(fd);
}

inline void MakeDevice(const std::filesystem::path& path, mode_t kind, int major, int minor) {
    ASSERT_EQ(::mknod(path.c_str(), kind | 0666, makedev(major, minor)), 0) << std::strerror(errno);
    ::chmod(path.c_str(), 0666);
}

// Makes node at path, open to everyone; a plain file holds bytes.
inline void MakeNode(Node node, const std::filesystem::path& path, const std::string& bytes) {
    const auto linkTo = [&path, &bytes](Node target) {
        MakeNode(target, TargetBeside(path), bytes);
        std::filesystem::create_symlink(TargetBeside(path).filename(), path);
    };
    switch (node) {
    case Node::PlainFile:
        std::ofstream(path, std::ios::binary) << bytes;
        ::chmod(path.c_str(), 0666);
        return;
    case Node::LinkToPlainFile:
        return linkTo(Node::PlainFile);
    case Node::NullDevice:
        return MakeDevice(path, S_IFCHR, 1, 3);
    case Node::LinkToNullDevice:
        return linkTo(Node::NullDevice);
    case Node::FullDevice:
        return MakeDevice(path, S_IFCHR, 1, 7);
    case Node::Pipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0) << std::strerror(errno);
        ::chmod(path.c_str(), 0666);
        return;
    case Node::LinkToPipe:
        return linkTo(Node::Pipe);
    case Node::Socket:
        return MakeSocket(path);
    case Node::BlockDevice:
        // The loop device's numbers; nothing is ever opened through it.
        return MakeDevice(path, S_IFBLK, 7, 0);
    case Node::DanglingLink:
        std::filesystem::create_symlink("nowhere", path);
        return;
    case Node::LinkLoop:
        std::filesystem::create_symlink(path.filename(), path);
        return;
    }
}

// What a whole-file writer makes of each: the reason it refuses it, in its
// own words, or none when the bytes go through.
struct WriteCase {
    const char* name;
    Node node;
    const char* reason;
};

inline std::vector<WriteCase> WriteCases() {
    return {{"PlainFile", Node::PlainFile, ""},
            {"LinkToPlainFile", Node::LinkToPlainFile, ""},
            {"NullDevice", Node::NullDevice, ""},
            {"LinkToNullDevice", Node::LinkToNullDevice, ""},
            {"FullDevice", Node::FullDevice, "No space left on device"},
            {"Pipe", Node::Pipe, ""},
            {"LinkToPipe", Node::LinkToPipe, ""},
            {"Socket", Node::Socket, "it is a socket, not a file"},
            {"BlockDevice", Node::BlockDevice, "it is a block device, not a file"},
            {"DanglingLink", Node::DanglingLink, "it is a link to a file that does not exist"},
            {"LinkLoop", Node::LinkLoop, "it is a link that leads round in a loop"}};
}

// The test name of a case run as root or as nobody.
inline std::string WriteCaseName(const std::tuple<WriteCase, bool>& param) {
    return std::string(std::get<0>(param).name) + (std::get<1>(param) ? "AsNobody" : "AsRoot");
}

inline bool IsPipe(Node node) {
    return node == Node::Pipe || node == Node::LinkToPipe;
}

inline bool IsPlain(Node node) {
    return node == Node::PlainFile || node == Node::LinkToPlainFile;
}

// Everything a pipe gets, read on a thread of its own. The pipe is opened
// at once, without waiting for a writer, so that the reader is there before
// the writer comes and is never stuck if none comes.
class CPipeReader final {
public:
    explicit CPipeReader(const std::filesystem::path& path)
        : m_nFd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
          m_thread([this] { Read(); }) {
        EXPECT_GE(m_nFd, 0) << std::strerror(errno);
    }
    ~CPipeReader() {
        Finish();
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    CPipeReader(const CPipeReader&) = delete;
    CPipeReader& operator=(const CPipeReader&) = delete;

    // All that came; asked once the writer has finished.
    std::string Bytes() {
        Finish();
        return m_bytes;
    }

private:
    void Finish() {
        m_bFinished = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    void Read() {
        for (;;) {
            // Once the writer is done, one more read takes what is left.
            const bool bLast = m_bFinished;
            pollfd ready{m_nFd, POLLIN, 0};
            ::poll(&ready, 1, 50);
            char chunk[4096];
            ssize_t got = 0;
            while ((got = ::read(m_nFd, chunk, sizeof chunk)) > 0)
                m_bytes.append(chunk, static_cast<std::size_t>(got));
            if (bLast)
                return;
        }
    }

    int m_nFd;
    std::atomic<bool> m_bFinished{false};
    std::string m_bytes;
    std::thread m_thread;
};

} // namespace SpecialFiles
