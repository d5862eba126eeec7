#pragma once

#include "GameState.h"
#include "SoundCue.h"

#include <array>
#include <cstdint>

// What a clue waits for while the sound of a step plays: the step is done
// once the sound has ended.
enum class ClueWait { None, TimeOut, Award, Penalty, Jeer };

// How buzzing holds the count, with buzzers on: while the first presses are
// being decided a tick waits for the decision, and while the team that
// buzzed first answers the count is paused.
enum class BuzzHold { None, Deciding, Answering };

// The clue being played, as it stands between two events of its play.
struct ClueState {
    static constexpr int START_COUNT = 15;

    // The stages of a play; the response and a sound being waited for are
    // apart from them.
    enum class Stage { Counting, Stopped, TimedOut, Answered };

    int cell = NO_CELL;
    std::int32_t value = 0;
    // How many times each team was penalised on this clue.
    std::array<int, TEAM_COUNT> penalties{};
    // The team the host gave the clue to, or NO_TEAM.
    int awardedTeam = NO_TEAM;
    // On a wager clue, the team that wagered the value: only its keys count.
    int wagerTeam = NO_TEAM;
    // The award's cue has been heard: from now on the clue takes no award,
    // penalty or reveal.
    bool bAnswered = false;
    bool bResponseShown = false;
    bool bCounting = false;
    // The buzzer has sounded.
    bool bTimedOut = false;
    // The count the room sees, and what is left of it; the count shows
    // before it is lowered, so the two differ by one while it runs.
    int countShown = START_COUNT;
    int secondsLeft = START_COUNT;
    // The step whose sound is playing, the team it is for and its cue; the
    // room holds still until the sound has ended.
    ClueWait wait = ClueWait::None;
    int waitTeam = NO_TEAM;
    SoundCue waitCue = SoundCue::WrongAnswer;
    BuzzHold buzzHold = BuzzHold::None;
    // The team that buzzed first and is answering, or NO_TEAM.
    int answeringTeam = NO_TEAM;
    // The count was running when the answering team buzzed: it goes on
    // when buzzing opens again. The host's Space or an award ends that.
    bool bCountPaused = false;

    bool IsWaitingForSound() const { return wait != ClueWait::None; }
    Stage CurrentStage() const {
        if (bAnswered)
            return Stage::Answered;
        if (bCounting || bCountPaused)
            return Stage::Counting;
        return bTimedOut ? Stage::TimedOut : Stage::Stopped;
    }
};
