#include "CluePlay.h"

#include "HostKeyTable.h"

CluePlay::CluePlay(ICuePlayer& cues, CGameNight& night)
    : m_cues(cues), m_night(night), m_pAlive(std::make_shared<CluePlay*>(this)) {
    m_night.AddObserver(this);
}

CluePlay::~CluePlay() {
    m_night.RemoveObserver(this);
    *m_pAlive = nullptr;
}

void CluePlay::StartCountdown() {
    m_bTickHeld = false;
    ShowCount(SecondsLeft());
    m_night.SetCounting(true);
}

void CluePlay::CountdownTick() {
    // A tick that falls due while a sound is waited for is not made up.
    if (WaitingForSound())
        return;
    // While a team that buzzed answers, the count stands; a tick that comes
    // before buzzing is decided waits, so that the time-out never shows the
    // response to a team that buzzed in time.
    switch (Clue().buzzHold) {
    case BuzzHold::Answering:
        return;
    case BuzzHold::Deciding:
        m_bTickHeld = true;
        return;
    case BuzzHold::None:
        break;
    }
    if (SecondsLeft() >= 0) {
        // The count is shown before it is lowered, so 15 stands for two ticks.
        ShowCount(SecondsLeft());
        m_night.CountDown();
        return;
    }
    TimeOut();
}

CluePlay::KeyOutcome CluePlay::HostKeyUp(std::uint32_t virtualKey) {
    const HostKey* key = HostKeyTable::Released(virtualKey);
    if (key == nullptr || WaitingForSound())
        return {};
    switch (key->action) {
    case HostAction::Stop:
        StopTimer();
        return {KeyOutcome::Stopped};
    case HostAction::Jeer:
        Jeer();
        return {KeyOutcome::Jeered};
    default:
        break;
    }
    if (Answered())
        return {};
    // On a wager clue the other teams' keys do nothing, not even a sound.
    if (key->team != NO_TEAM && !m_night.ClueTakesTeam(key->team))
        return {};
    switch (key->action) {
    case HostAction::Award: {
        const std::int32_t value = Value();
        Award(key->team);
        return {KeyOutcome::Awarded, key->team, value};
    }
    case HostAction::Penalise: {
        const std::int32_t value = Value();
        Penalise(key->team);
        return {KeyOutcome::Penalised, key->team, value};
    }
    case HostAction::Reveal:
        Reveal();
        return {KeyOutcome::Revealed};
    default:
        return {};
    }
}

void CluePlay::OnClueClosed() {
    // A tick held for a decision belongs to its clue.
    m_bTickHeld = false;
}

void CluePlay::OnClueChanged() {
    const ClueState& clue = Clue();
    if (!m_bTickHeld || clue.buzzHold == BuzzHold::Deciding)
        return;
    m_bTickHeld = false;
    if (clue.buzzHold == BuzzHold::None && clue.bCounting)
        CountdownTick();
}

void CluePlay::ShowCount(int count) {
    m_night.ShowCount(count);
}

void CluePlay::StopTimer() {
    m_night.SetCounting(false);
}

void CluePlay::TimeOut() {
    // The countdown stops and the response shows once the buzzer has ended.
    PlayThen(SoundCue::TimeOut, ClueWait::TimeOut, NO_TEAM);
}

void CluePlay::Award(int teamIndex) {
    // The room holds still from the jingle's start: the response the award
    // reveals is seen once the jingle has ended, as the clue counts as
    // answered.
    const bool bWaits = StartCue(SoundCue::RightAnswer, ClueWait::Award, teamIndex);
    m_night.Award(teamIndex);
    Reveal();
    StopTimer();
    if (!bWaits)
        DoStep(ClueWait::Award, teamIndex);
}

void CluePlay::Reveal() {
    m_night.ShowResponse();
}

void CluePlay::Penalise(int teamIndex) {
    // The room hears the wrong answer before the score changes.
    PlayThen(SoundCue::WrongAnswer, ClueWait::Penalty, teamIndex);
}

void CluePlay::Jeer() {
    PlayThen(SoundCue::WrongAnswer, ClueWait::Jeer, NO_TEAM);
}

void CluePlay::PlayThen(SoundCue cue, ClueWait wait, int team) {
    if (!StartCue(cue, wait, team))
        DoStep(wait, team);
}

bool CluePlay::StartCue(SoundCue cue, ClueWait wait, int team) {
    // A tick held for the buzzers goes as any that falls due while a sound
    // is waited for: the screen gives one once the sound has ended.
    m_bTickHeld = false;
    // The sound starts before anyone is told of the step, so that the room
    // hears it at once; the room still holds still from its first sample,
    // as nothing is painted before this event has been handled.
    const std::weak_ptr<CluePlay*> alive = m_pAlive;
    const bool bWaits = m_cues.PlayCue(cue, [alive, wait, team] {
        const std::shared_ptr<CluePlay*> play = alive.lock();
        if (play && *play != nullptr)
            (*play)->FinishStep(wait, team);
    });
    if (bWaits)
        m_night.BeginSoundWait(wait, team, cue);
    return bWaits;
}

void CluePlay::FinishStep(ClueWait wait, int team) {
    if (Clue().wait != wait)
        return;
    DoStep(wait, team);
    m_night.EndSoundWait();
}

void CluePlay::DoStep(ClueWait wait, int team) {
    switch (wait) {
    case ClueWait::TimeOut:
        m_night.MarkTimedOut();
        StopTimer();
        Reveal();
        break;
    case ClueWait::Award:
        m_night.MarkAnswered();
        break;
    case ClueWait::Penalty:
        m_night.Penalise(team);
        break;
    case ClueWait::Jeer:
    case ClueWait::None:
        break;
    }
}
