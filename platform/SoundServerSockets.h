#pragma once

#include <string>
#include <vector>

// The sockets a sound server listens on for this session, and whether one of
// them has come or gone since the last look. Looking costs a stat() each: a
// server that starts is noticed as soon as its socket shows, with no attempt
// to open a device.
class CSoundServerSockets final {
public:
    // Read from the environment once, on the constructing thread.
    CSoundServerSockets();

    // Whether any of the sockets exists now.
    bool AnyExists() const;

    // Takes note of the sockets as they are now.
    void Remember();
    // Whether a socket has appeared, gone or been made anew since Remember.
    bool ChangedSinceRemembered() const;

private:
    struct Identity {
        bool bExists = false;
        unsigned long long nDevice = 0;
        unsigned long long nInode = 0;
        long long nChangeSeconds = 0;
        long nChangeNanoseconds = 0;
        bool operator==(const Identity&) const = default;
    };

    std::vector<Identity> Look() const;

    std::vector<std::string> m_paths;
    std::vector<Identity> m_remembered;
};
