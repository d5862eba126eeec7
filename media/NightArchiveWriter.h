#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Makes a night archive (.qzp) in memory, for the whole-file writer to put
// on disk: every file under a name the reader takes, each once, within the
// reader's bounds. Pictures and sounds, already compressed, are stored as
// they are; texts are deflated.
class CNightArchiveWriter final {
public:
    // False, with Problem() saying why, for a name the reader would refuse,
    // a name already added, or one file too many or too large.
    bool Add(std::string name, std::string bytes);

    // The archive's bytes, or nothing when libzip failed (Problem() says why).
    std::optional<std::string> Finish();

    const std::string& Problem() const { return m_strProblem; }

private:
    std::vector<std::pair<std::string, std::string>> m_files;
    std::uint64_t m_nTotal = 0;
    std::string m_strProblem;
};
