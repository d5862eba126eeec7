/*
 * Ties each moment of a game to the wave file that marks it and to whether playing it holds the
 * caller. A wrong and a right answer choose from a table by a random draw the caller supplies; the
 * other moments have one fixed file, so nothing here keeps state. A file added to a table reaches
 * all three functions through the table's size, while a new single file must also be put into
 * AllCueFiles and the switch.
 */
#include "SoundCue.h"

#include <array>

namespace {

constexpr CueFile BOARD_OPENING_FILE = {"Sounds/feeling_stupid.wav", false};
constexpr CueFile TIME_OUT_FILE = {"Sounds/buzzer2.wav", true};
constexpr CueFile RESULT_FILE = {"Sounds/invincible.wav", false};
// Short, and never holding the clue up.
constexpr CueFile BUZZ_FILE = {"Sounds/buzz_in.wav", false};

constexpr std::array<CueFile, 4> WRONG_ANSWER_FILES = {{
    {"Sounds/doh.wav", true},
    {"Sounds/homer_wrong.wav", true},
    {"Sounds/melsebrn.wav", true},
    {"Sounds/haha.wav", true},
}};

// The last one plays on in the background while the clue goes on.
constexpr std::array<CueFile, 6> RIGHT_ANSWER_FILES = {{
    {"Sounds/SIMPSN45.wav", true},
    {"Sounds/Cometopapa.wav", true},
    {"Sounds/USA.wav", true},
    {"Sounds/bowels_long.wav", true},
    {"Sounds/woohoo_short.wav", true},
    {"Sounds/ten_thousand_dollars.wav", false},
}};

} // namespace

int CueFileCount(SoundCue cue) {
    switch (cue) {
    case SoundCue::WrongAnswer:
        return static_cast<int>(WRONG_ANSWER_FILES.size());
    case SoundCue::RightAnswer:
        return static_cast<int>(RIGHT_ANSWER_FILES.size());
    default:
        return 1;
    }
}

std::vector<CueFile> AllCueFiles() {
    std::vector<CueFile> files = {BOARD_OPENING_FILE, TIME_OUT_FILE, RESULT_FILE, BUZZ_FILE};
    files.insert(files.end(), WRONG_ANSWER_FILES.begin(), WRONG_ANSWER_FILES.end());
    files.insert(files.end(), RIGHT_ANSWER_FILES.begin(), RIGHT_ANSWER_FILES.end());
    return files;
}

CueFile ChooseCueFile(SoundCue cue, int draw) {
    switch (cue) {
    case SoundCue::BoardOpening:
        return BOARD_OPENING_FILE;
    case SoundCue::TimeOut:
        return TIME_OUT_FILE;
    case SoundCue::WrongAnswer:
        // The remainder keeps the index inside the table: a draw of 10 with four files gives 2,
        // the third one.
        return WRONG_ANSWER_FILES[draw % WRONG_ANSWER_FILES.size()];
    case SoundCue::RightAnswer:
        return RIGHT_ANSWER_FILES[draw % RIGHT_ANSWER_FILES.size()];
    case SoundCue::Result:
        return RESULT_FILE;
    case SoundCue::Buzz:
        return BUZZ_FILE;
    }
    return BOARD_OPENING_FILE;
}
