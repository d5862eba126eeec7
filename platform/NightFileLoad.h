#pragma once

#include "NightFile.h"
#include "NightProgram.h"

#include <optional>
#include <string>

// A night file read from disk with its rounds' question files, or the
// fault that stops the night's start.
namespace NightFileLoad {

// More than any night file or question file of ours; a larger one is not.
constexpr std::uint64_t NIGHT_FILE_LIMIT = 1 << 20;
constexpr std::uint64_t QUESTION_FILE_LIMIT = 16 << 20;

struct Result {
    std::optional<NightProgram> program;
    // Set exactly when program is not.
    std::optional<NightFault> fault;
};

// A night is named by its suffix, ".qzn" in any case; a question file's
// name never makes it a night.
bool IsNightPath(const std::string& path);

Result Load(const std::string& path);

} // namespace NightFileLoad
