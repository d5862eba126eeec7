/*
 * Reads and changes the process's working directory through the error_code overloads of
 * std::filesystem, so a filesystem failure comes back as an empty string or false, not as an
 * exception.
 */
#include "WorkingDirectory.h"

#include <filesystem>

namespace WorkingDirectory {

std::string Current() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

bool Set(const std::string& path) {
    if (path.empty())
        return false;
    std::error_code error;
    std::filesystem::current_path(path, error);
    return !error;
}

} // namespace WorkingDirectory
