#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A night of several rounds as a night file describes it: the question file
// of each round, its multiplier, its wager cells and its clues' pictures and
// sounds, and the final clue with its own.
struct NightPlan {
    static constexpr int ROUND_LIMIT = 10;
    static constexpr int MULTIPLIER_LIMIT = 10;
    static constexpr std::size_t WAGER_LIMIT = 4;
    static constexpr int FINAL_SECONDS_MIN = 10;
    static constexpr int FINAL_SECONDS_MAX = 120;
    static constexpr int FINAL_SECONDS_DEFAULT = 30;

    struct Wager {
        // The cell index on that round's board.
        int cell = 0;
        // The night file's line that made it a wager clue, 1-based.
        std::size_t line = 0;
    };

    // A picture or a sound the night names, as the night file writes it and
    // as taken from the night file's folder.
    struct MediaFile {
        std::string file;
        std::string path;
        // The line that named it, 1-based.
        std::size_t line = 0;
    };

    // What a clue shows and plays beside its texts.
    struct ClueMedia {
        std::optional<MediaFile> picture;
        std::optional<MediaFile> responsePicture;
        std::optional<MediaFile> sound;
    };

    struct Round {
        // The name as the night file writes it, and that name taken from
        // the night file's folder.
        std::string file;
        std::string path;
        int multiplier = 1;
        // In the order of their lines.
        std::vector<Wager> wagers;
        // By cell index, for the cells that have any.
        std::map<int, ClueMedia> media;
        std::size_t line = 0;
    };

    // Each text cut as a question file's line is cut.
    struct Final {
        std::string category;
        std::string clue;
        std::string response;
    };

    std::vector<Round> rounds;
    std::optional<Final> final;
    // The final clue's; its response picture is never set.
    ClueMedia finalMedia;
    int finalSeconds = FINAL_SECONDS_DEFAULT;
    // The lines whose final text was longer than its room and was cut.
    std::vector<std::size_t> cutLines;
};
