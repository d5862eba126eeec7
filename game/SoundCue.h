#pragma once

#include <string_view>
#include <vector>

// The moments of a game that are marked with a sound.
// Buzz marks the first press of a buzzer, with buzzers on.
enum class SoundCue { BoardOpening, TimeOut, WrongAnswer, RightAnswer, Result, Buzz };

// One sound file of a cue: its path relative to the current directory, and
// whether playing it holds the caller until the sound has ended.
struct CueFile {
    std::string_view path;
    bool bWait;
};

// How many files a cue chooses among; 1 means the cue draws no random value.
int CueFileCount(SoundCue cue);

// Every file of every cue, each once.
std::vector<CueFile> AllCueFiles();

// The file a cue plays for a random draw (0..32767); cues with one file ignore
// the draw.
CueFile ChooseCueFile(SoundCue cue, int draw);

// Whatever plays cues for the running program.
class ICuePlayer {
public:
    virtual ~ICuePlayer() = default;
    virtual void PlayCue(SoundCue cue) = 0;
};
