#pragma once

#include "GameNight.h"
#include "GameNightObserver.h"
#include "SoundCue.h"

#include <cstdint>
#include <memory>

// The rules of one clue, from the moment it is shown until its screen closes:
// a countdown that ends with the buzzer, and the host's keys to award,
// penalise, reveal, stop and jeer. It plays the night's open clue and tells
// only the night: the night keeps the clue's state and the scores, which
// penalties lower at once; the award is added when the night closes the clue.
// The screens follow the night. A step whose sound is waited for is done
// when the sound has ended; meanwhile the night says what it waits for, and
// the screen holds the ticks and keys back. With buzzers, a tick that falls
// while the presses are being decided waits for the decision, and none
// counts while the team that buzzed first answers.
class CluePlay final : private IGameNightObserver {
public:
    static constexpr int START_COUNT = ClueState::START_COUNT;
    static constexpr int COUNTDOWN_PERIOD_MS = 1000;

    // What a released key did, to whom and by how much.
    struct KeyOutcome {
        enum Kind { Nothing, Awarded, Penalised, Revealed, Stopped, Jeered };
        Kind kind = Nothing;
        int team = NO_TEAM;
        // The dollars the key gave or took.
        std::int32_t amount = 0;
    };

    CluePlay(ICuePlayer& cues, CGameNight& night);
    ~CluePlay() override;
    CluePlay(const CluePlay&) = delete;
    CluePlay& operator=(const CluePlay&) = delete;

    void StartCountdown();
    void CountdownTick();
    KeyOutcome HostKeyUp(std::uint32_t virtualKey);

    // The team index the clue was awarded to, or NO_TEAM.
    std::int32_t AwardedTeam() const { return Clue().awardedTeam; }
    int SecondsLeft() const { return Clue().secondsLeft; }
    bool Answered() const { return Clue().bAnswered; }
    std::int32_t Value() const { return Clue().value; }
    bool CountdownRunning() const { return Clue().bCounting; }
    bool WaitingForSound() const { return Clue().IsWaitingForSound(); }

private:
    // A tick held for the buzzers' decision runs once it is made, unless a
    // team buzzed and the count paused.
    void OnClueChanged() override;
    void OnClueClosed() override;
    const ClueState& Clue() const { return m_night.Clue(); }
    void ShowCount(int count);
    void StopTimer();
    void TimeOut();
    void Award(int teamIndex);
    void Reveal();
    void Penalise(int teamIndex);
    void Jeer();
    // Plays the cue; the step's end runs once it has been heard, at once for
    // a sound that is not waited for.
    void PlayThen(SoundCue cue, ClueWait wait, int team);
    // Starts the cue; true when the step waits for its end, which the night
    // then says.
    bool StartCue(SoundCue cue, ClueWait wait, int team);
    void FinishStep(ClueWait wait, int team);
    // What the step does once its sound has been heard.
    void DoStep(ClueWait wait, int team);

    ICuePlayer& m_cues;
    CGameNight& m_night;
    bool m_bTickHeld = false;
    // An end that comes after the play is gone finds nothing to finish.
    std::shared_ptr<CluePlay*> m_pAlive;
};
