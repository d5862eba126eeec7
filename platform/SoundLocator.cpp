#include "SoundLocator.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

CSoundLocator::CSoundLocator(std::string installedRoot)
    : m_strInstalledRoot(std::move(installedRoot)) {}

std::string CSoundLocator::InstalledRootBeside(const std::string& executableDir) {
    if (executableDir.empty())
        return {};
    const std::filesystem::path root =
        std::filesystem::path(executableDir).parent_path() / "share" / "quizmora";
    return root.lexically_normal().string();
}

std::string CSoundLocator::Locate(std::string_view relativePath) const {
    const std::filesystem::path inStartFolder(relativePath);
    if (IsFile(inStartFolder) || m_strInstalledRoot.empty())
        return std::string(relativePath);
    const std::filesystem::path installed =
        std::filesystem::path(m_strInstalledRoot) / inStartFolder;
    if (IsFile(installed))
        return installed.string();
    return std::string(relativePath);
}
