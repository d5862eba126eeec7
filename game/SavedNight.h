#pragma once

#include "NightStep.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A game night as it is kept on disk after every change, so that a crash, a
// flat battery or an Escape loses nothing: the board it was played on, the
// steps of the night in order (the last `undone` of them taken back and
// ready to be redone) and what they add up to.
struct SavedNight {
    // A night from a night file is written in version 3, which adds the
    // round, the rounds' ends, the wager clues and the final; a night with
    // buzzers in version 2, which adds their address; one with neither in
    // version 1, as before.
    static constexpr int FORMAT_VERSION = 3;
    static constexpr int BUZZERS_VERSION = 2;
    static constexpr int FIRST_VERSION = 1;
    static constexpr std::size_t BUZZER_CODE_LIMIT = 64;
    // More steps than any night has; a file with more is not one of ours.
    static constexpr std::size_t STEP_LIMIT = 100000;

    // The question file, or the night file of a night of rounds.
    std::string boardPath;
    bool bNightFile = false;
    // Of the board file's bytes, to tell a board that has changed since.
    std::string boardHash;
    // Seconds since 1970 when it was written.
    std::int64_t savedAt = 0;
    std::vector<NightStep> steps;
    std::size_t undone = 0;
    // The names the night started with, before any step renamed a team.
    TeamNames startNames;
    // What the steps before the undone ones add up to.
    NightTally tally;
    // Where the phones found the game, so that a resumed night keeps its
    // address: the port and the code of the buzzers' address (lower-case
    // letters and digits), or 0 and empty for a night without buzzers.
    std::uint16_t buzzerPort = 0;
    std::string buzzerCode;

    int PlayedCount() const;
};

namespace SavedNightFormat {

std::string Write(const SavedNight& night);

struct ReadResult {
    enum class Problem { None, Foreign, Newer, Damaged };
    Problem problem = Problem::None;
    // For Newer, the version; for Damaged, what is wrong and where.
    std::string detail;
    std::optional<SavedNight> night;
};

// Never trusts the bytes: whatever they are, the answer is a night whose
// steps add up to its scores, played cells and names, or a problem.
ReadResult Read(std::string_view bytes);

// A short fingerprint of a file's bytes (64-bit FNV-1a, in hex).
std::string HashOf(std::string_view bytes);

} // namespace SavedNightFormat
