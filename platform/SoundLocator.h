#pragma once

#include <string>
#include <string_view>

// Finds the file of a sound cue: in Sounds/ of the start folder first, so a
// host's own sounds keep working; then in Sounds/ beside the question file
// being played, for a board folder opened from a file manager, which starts
// the game in the home folder; then in the copy installed with the program.
class CSoundLocator final {
public:
    // installedRoot holds the installed Sounds/ folder; empty for none.
    explicit CSoundLocator(std::string installedRoot);

    // The installed data folder of a program in executableDir: a relocated
    // install keeps its bin/ and share/ side by side.
    static std::string InstalledRootBeside(const std::string& executableDir);

    // The folder of the question file being played; empty for none.
    void SetQuestionFolder(std::string folder);

    // The path to play for a cue's relative path. When no copy exists the
    // relative path comes back as it is, and playing it stays silent.
    std::string Locate(std::string_view relativePath) const;

private:
    std::string m_strInstalledRoot;
    std::string m_strQuestionFolder;
};
