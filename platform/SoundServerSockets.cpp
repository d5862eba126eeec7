/*
 * Works out once which socket paths to watch, then compares snapshots of them. Look builds a
 * snapshot with one identity per path, in the order of m_paths, so two snapshots can be compared
 * element by element. The constructor takes the first one, and ChangedSinceRemembered goes on
 * reporting a change until Remember is called again.
 */
#include "SoundServerSockets.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <sys/stat.h>

namespace {

// PULSE_SERVER names servers separated by spaces; a local one is "unix:PATH"
// or a plain absolute path, either maybe after a "{machine id}".
std::vector<std::string> LocalServersNamed(const char* servers) {
    std::vector<std::string> paths;
    std::istringstream words(servers);
    std::string word;
    while (words >> word) {
        // Without a closing brace, find gives npos, and npos + 1 wraps to 0: nothing is erased,
        // and the word is dropped below because it still starts with "{".
        if (word.front() == '{')
            word.erase(0, std::min(word.size(), word.find('}') + 1));
        if (word.starts_with("unix:"))
            word.erase(0, 5);
        if (word.starts_with("/"))
            paths.push_back(word);
    }
    return paths;
}

} // namespace

CSoundServerSockets::CSoundServerSockets() {
    if (const char* servers = std::getenv("PULSE_SERVER"))
        m_paths = LocalServersNamed(servers);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        m_paths.push_back(std::string(runtime) + "/pulse/native");
        m_paths.push_back(std::string(runtime) + "/pipewire-0");
    }
    Remember();
}

std::vector<CSoundServerSockets::Identity> CSoundServerSockets::Look() const {
    std::vector<Identity> identities;
    for (const auto& path : m_paths) {
        struct stat status {};
        Identity identity;
        // Anything but a socket keeps the default identity, the same as a missing path.
        if (::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
            identity = {true, status.st_dev, status.st_ino, status.st_ctim.tv_sec,
                        status.st_ctim.tv_nsec};
        }
        identities.push_back(identity);
    }
    return identities;
}

bool CSoundServerSockets::AnyExists() const {
    const auto identities = Look();
    return std::any_of(identities.begin(), identities.end(),
                       [](const Identity& identity) { return identity.bExists; });
}

void CSoundServerSockets::Remember() {
    m_remembered = Look();
}

bool CSoundServerSockets::ChangedSinceRemembered() const {
    return Look() != m_remembered;
}
