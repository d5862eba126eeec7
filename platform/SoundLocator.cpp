/*
 * Turns a cue's relative path into a path to play by testing up to three places in order, where
 * the first plain file wins. The question folder can change between calls, and nothing is cached,
 * so each lookup sees the disk as it is.
 */
#include "SoundLocator.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

bool IsFile(const std::filesystem::path& path) {
    // With an error code a missing or unreadable path counts as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

CSoundLocator::CSoundLocator(std::string installedRoot)
    : m_strInstalledRoot(std::move(installedRoot)) {}

std::string CSoundLocator::InstalledRootBeside(const std::string& executableDir) {
    if (executableDir.empty())
        return {};
    // For example, "/opt/quiz/bin" gives "/opt/quiz/share/quizmora".
    const std::filesystem::path root =
        std::filesystem::path(executableDir).parent_path() / "share" / "quizmora";
    return root.lexically_normal().string();
}

void CSoundLocator::SetQuestionFolder(std::string folder) {
    m_strQuestionFolder = std::move(folder);
}

std::string CSoundLocator::Locate(std::string_view relativePath) const {
    const std::filesystem::path inStartFolder(relativePath);
    if (IsFile(inStartFolder))
        return std::string(relativePath);
    for (const std::string* folder : {&m_strQuestionFolder, &m_strInstalledRoot}) {
        if (folder->empty())
            continue;
        const std::filesystem::path candidate = std::filesystem::path(*folder) / inStartFolder;
        if (IsFile(candidate))
            return candidate.string();
    }
    return std::string(relativePath);
}
