#include "CluePlay.h"

#include "HostKeyTable.h"

CluePlay::CluePlay(IClueScreen& screen, ICuePlayer& cues, CGameNight& night)
    : m_screen(screen), m_cues(cues), m_night(night) {}

void CluePlay::StartCountdown() {
    ShowCount(SecondsLeft());
    StartTimer();
}

void CluePlay::CountdownTick() {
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
    if (key == nullptr)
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
    switch (key->action) {
    case HostAction::Award:
        Award(key->team);
        return {KeyOutcome::Awarded, key->team, Value()};
    case HostAction::Penalise:
        Penalise(key->team);
        return {KeyOutcome::Penalised, key->team, Value()};
    case HostAction::Reveal:
        Reveal();
        return {KeyOutcome::Revealed};
    default:
        return {};
    }
}

void CluePlay::ShowCount(int count) {
    m_screen.ShowCount(count);
    m_night.ShowCount(count);
}

void CluePlay::StartTimer() {
    m_screen.StartCountdownTimer(COUNTDOWN_PERIOD_MS);
    m_night.SetCounting(true);
}

void CluePlay::StopTimer() {
    m_screen.StopCountdownTimer();
    m_night.SetCounting(false);
}

void CluePlay::TimeOut() {
    m_cues.PlayCue(SoundCue::TimeOut);
    StopTimer();
    Reveal();
}

void CluePlay::Award(int teamIndex) {
    m_night.Award(teamIndex);
    Reveal();
    StopTimer();
    m_cues.PlayCue(SoundCue::RightAnswer);
    m_night.MarkAnswered();
}

void CluePlay::Reveal() {
    m_screen.RevealResponse();
    m_night.ShowResponse();
}

void CluePlay::Penalise(int teamIndex) {
    // The room hears the wrong answer before the score changes.
    m_cues.PlayCue(SoundCue::WrongAnswer);
    m_night.Penalise(teamIndex);
}

void CluePlay::Jeer() {
    m_cues.PlayCue(SoundCue::WrongAnswer);
}
