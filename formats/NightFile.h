#pragma once

#include "BoardText.h"
#include "NightPlan.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why a night cannot start, in words for the host, and where in the night
// file to look.
struct NightFault {
    // 1-based; 0 for the file as a whole.
    std::size_t line = 0;
    std::string reason;

    // "Line 4: reason", or the reason alone for the file as a whole.
    std::string Text() const;
};

// The night file: a UTF-8 text whose first line is "Quizmora night" and whose
// further lines are directives, one a line. Reading looks at no other file;
// reading the rounds' question files is a step of its own.
class CNightFile final {
public:
    static constexpr std::string_view FIRST_LINE = "Quizmora night";

    struct ReadResult {
        std::optional<NightPlan> plan;
        // Set exactly when plan is not.
        std::optional<NightFault> fault;
    };

    // Reads a night file's bytes; the rounds' file names are taken from folder.
    static ReadResult Read(std::string_view bytes, const std::string& folder);

    // The bytes of the file at a path, or nothing when it cannot be read.
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

    struct RoundsResult {
        // One a round, in order, read as the game reads a question file.
        std::vector<BoardText> boards;
        // When set, boards is empty.
        std::optional<NightFault> fault;
    };

    // Reads every round's question file through readFile; a file that cannot
    // be read, or that ends before a question file's last line, is a fault on
    // its round's line.
    static RoundsResult ReadRounds(const NightPlan& plan, const FileReader& readFile);

private:
    enum FinalPart { CATEGORY, CLUE, RESPONSE, FINAL_PART_COUNT };
    enum MediaKind { PICTURE, RESPONSE_PICTURE, SOUND, MEDIA_KIND_COUNT };

    // A clue's picture or sound, named before its round is known to exist.
    struct PendingMedia {
        long round;
        int cell;
        MediaKind kind;
        NightPlan::MediaFile file;
    };

    // A wager clue named before its round is known to exist.
    struct PendingWager {
        long round;
        int cell;
        std::size_t line;
    };

    explicit CNightFile(std::string folder) : m_strFolder(std::move(folder)) {}

    void ReadLine(std::size_t line, std::string_view text);
    void Finish();
    void Fail(std::size_t line, std::string reason);
    void ReadRound(std::size_t line, std::string_view rest);
    void ReadWager(std::size_t line, std::string_view rest);
    void ReadFinalText(std::size_t line, FinalPart part, std::string_view rest);
    void ReadFinalSeconds(std::size_t line, std::string_view rest);
    void ReadClueMedia(std::size_t line, MediaKind kind, std::string_view rest);
    void ReadFinalMedia(std::size_t line, MediaKind kind, std::string_view rest);
    std::optional<std::string> MediaFileFault(MediaKind kind, std::string_view file,
                                              const std::string& usage) const;
    NightPlan::MediaFile MediaFileOf(std::size_t line, std::string_view file) const;
    std::optional<NightFault> MediaRoundFault() const;
    std::optional<NightFault> FinalMediaFault() const;
    void PlaceMedia();
    std::optional<NightFault> FinalFault() const;
    std::optional<NightFault> WagerRoundFault() const;
    void PlaceWagers();

    std::string m_strFolder;
    NightPlan m_plan;
    NightPlan::Final m_final;
    std::array<std::size_t, FINAL_PART_COUNT> m_finalLines{};
    std::size_t m_nSecondsLine = 0;
    std::vector<PendingWager> m_wagers;
    std::vector<PendingMedia> m_media;
    // The lines of final-picture and final-sound; 0 where there is none.
    std::array<std::size_t, MEDIA_KIND_COUNT> m_finalMediaLines{};
    std::optional<NightFault> m_fault;
};
