/*
 * Gives a test a folder of its own under the system's temporary folder and writes files into it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// A fresh folder for one test, removed with the object.
class CTempDir final {
public:
    CTempDir() {
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0;; ++attempt) {
            m_path = base / ("quizmora-test-" + std::to_string(::getpid()) + "-" +
                             std::to_string(s_nCounter++));
            // False means that the name is taken, perhaps by a leftover of an earlier process with
            // the same number; the next counter value is tried.
            if (std::filesystem::create_directory(m_path))
                break;
        }
    }
    ~CTempDir() {
        // With an error code remove_all reports failure without throwing, as a destructor must not
        // throw.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would remove the same folder a second time.
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // A subfolder in the name must already exist.
    std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) const {
        const auto path = m_path / name;
        std::ofstream file(path, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

private:
    static inline int s_nCounter = 0;
    std::filesystem::path m_path;
};
