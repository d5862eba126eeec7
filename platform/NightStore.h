#pragma once

#include "SavedNight.h"

#include <optional>
#include <string>
#include <string_view>

// Where game nights are kept between runs: one file per board, in
// $XDG_STATE_HOME/quizmora (~/.local/state/quizmora without it), written
// whole after every change so that a crash loses at most the clue being
// played.
class CNightStore final {
public:
    // Nights hold the clues and responses: for the user's eyes alone.
    static constexpr unsigned FOLDER_MODE = 0700;
    static constexpr unsigned FILE_MODE = 0600;

    static std::string DefaultFolder();

    explicit CNightStore(std::string folder);

    struct Found {
        // An unfinished night of the board, to offer to the host.
        std::optional<SavedNight> night;
        // Why a night that was kept cannot be offered; empty when there was
        // none or it can.
        std::string problem;
    };

    // The night kept for the board at boardPath (absolute), whose bytes
    // have the fingerprint boardHash now.
    Found Find(const std::string& boardPath, const std::string& boardHash) const;
    // Returns an empty text, or why the night could not be written. Never
    // waits for anything but the disk: what is not a plain file is refused.
    std::string Save(const SavedNight& night) const;
    // Once the night has reached its result, there is nothing to go on with.
    void Forget(const std::string& boardPath) const;
    std::string FileFor(const std::string& boardPath) const;

    // The fingerprint of a board file's bytes; nothing when it cannot be read.
    static std::optional<std::string> HashOfFile(const std::string& path);
    // The resume question's English form: %1 the local time the game was
    // saved, %2 the clues played, %3 the board's clues.
    static constexpr std::string_view RESUME_QUESTION =
        "Resume the game of %1 (%2 of %3 clues played)?";
    // "Resume the game of 21:14 (9 of 16 clues played)?", or the question in
    // another form of it (the host's language).
    static std::string ResumeQuestion(const SavedNight& night,
                                      std::string_view form = RESUME_QUESTION);

private:
    std::string m_strFolder;
};
