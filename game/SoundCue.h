#pragma once

#include <functional>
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

// Whatever plays cues for the running program. Starting a cue never holds
// the caller.
class ICuePlayer {
public:
    // Told once a sound that its caller waits for has ended.
    using EndListener = std::function<void()>;

    virtual ~ICuePlayer() = default;
    // Starts the cue and returns at once. True when the file chosen is a
    // waiting one: onEnd is then called once, from the game's event loop and
    // never from inside this call, when the sound has ended. False when the
    // caller need not wait; onEnd is then never called.
    virtual bool PlayCue(SoundCue cue, EndListener onEnd = {}) = 0;
    // Stops the sound still playing, if any.
    virtual void StopCues() = 0;
};
