#pragma once

#include <string>
#include <string_view>

// Finds the file of a sound cue. The start folder's Sounds/ comes first, so a
// host's own sounds keep working; a file missing there is taken from the
// copy installed with the program.
class CSoundLocator final {
public:
    // installedRoot holds the installed Sounds/ folder; empty for none.
    explicit CSoundLocator(std::string installedRoot);

    // The installed data folder of a program in executableDir: a relocated
    // install keeps its bin/ and share/ side by side.
    static std::string InstalledRootBeside(const std::string& executableDir);

    // The path to play for a cue's relative path. When neither copy exists the
    // relative path comes back as it is, and playing it stays silent.
    std::string Locate(std::string_view relativePath) const;

private:
    std::string m_strInstalledRoot;
};
