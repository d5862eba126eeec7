/*
 * Loads a night in stages, each of which can end it with a fault: the night file's bytes, the plan
 * parsed from them, then the question files of its rounds. Only when all succeed is the program
 * built from the plan and the boards.
 */
#include "NightFileLoad.h"

#include "WholeFile.h"

#include <filesystem>

namespace NightFileLoad {

namespace {

// Call this only for a file that failed one of Load's three tests: being too long is the answer
// left when the other two do not apply.
NightFault WholeFileFault(const WholeFile& file) {
    if (!file.Opened())
        return {0, "The night file cannot be opened (" + file.openReason + ")."};
    if (!file.readError.empty())
        return {0, "The night file cannot be read (" + file.readError + ")."};
    return {0, "The night file is longer than 1 MiB, which no night file is."};
}

} // namespace

bool IsNightPath(const std::string& path) {
    std::string suffix = std::filesystem::path(path).extension().string();
    for (char& letter : suffix)
        letter = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    return suffix == ".qzn";
}

Result Load(const std::string& path) {
    const WholeFile night = ReadWholeFile(path, NIGHT_FILE_LIMIT);
    if (!night.Opened() || !night.readError.empty() || night.bLonger)
        return {std::nullopt, WholeFileFault(night)};
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const CNightFile::ReadResult read = CNightFile::Read(night.bytes, folder);
    if (!read.plan)
        return {std::nullopt, read.fault};
    const CNightFile::RoundsResult rounds =
        CNightFile::ReadRounds(*read.plan, [](const std::string& round) {
            // An unreadable question file is passed on as nothing, so ReadRounds decides what
            // becomes of it.
            WholeFile file = ReadWholeFile(round, QUESTION_FILE_LIMIT);
            if (!file.Opened() || !file.readError.empty())
                return std::optional<std::string>();
            return std::optional<std::string>(std::move(file.bytes));
        });
    if (rounds.fault)
        return {std::nullopt, rounds.fault};
    return {NightProgram::FromPlan(*read.plan, rounds.boards), std::nullopt};
}

} // namespace NightFileLoad
