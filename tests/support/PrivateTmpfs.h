#pragma once

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include <sched.h>
#include <sys/mount.h>

// A small tmpfs mounted in a mount namespace of this process alone: nobody
// else sees it and nothing outlives the process. Needs root (CAP_SYS_ADMIN);
// Mount says why not otherwise, for the test to skip with.
class CPrivateTmpfs final {
public:
    CPrivateTmpfs() = default;
    ~CPrivateTmpfs() {
        if (m_bMounted)
            ::umount2(m_strPath.c_str(), MNT_DETACH);
    }
    CPrivateTmpfs(const CPrivateTmpfs&) = delete;
    CPrivateTmpfs& operator=(const CPrivateTmpfs&) = delete;

    // Mounts a tmpfs of sizeInKiB on the existing folder path; returns an
    // empty text, or why it could not.
    std::string Mount(const std::string& path, int sizeInKiB) {
        if (!s_bPrivate) {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return std::string("mounting a tmpfs is not permitted here (") +
                       std::strerror(errno) + "); run as root to test a full or read-only disk";
            s_bPrivate = true;
        }
        const std::string options = "size=" + std::to_string(sizeInKiB) + "k,mode=0755";
        if (::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) != 0)
            return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        m_strPath = path;
        m_bMounted = true;
        return {};
    }

    bool RemountReadOnly() const {
        return ::mount(nullptr, m_strPath.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Fills the file system to its last byte with a file of this name.
    void Fill(const std::string& name = "filler") const {
        std::ofstream filler(m_strPath + "/" + name, std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }

private:
    static inline bool s_bPrivate = false;
    std::string m_strPath;
    bool m_bMounted = false;
};
