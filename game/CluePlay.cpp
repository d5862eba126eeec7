#include "CluePlay.h"

#include "VirtualKeys.h"

namespace {

// Team index for an award key (1..4) or a penalty key (Q, W, E, R), else -1.
int AwardTeam(std::uint32_t key) {
    if (key >= VirtualKey::DIGIT_1 && key <= VirtualKey::DIGIT_4)
        return static_cast<int>(key - VirtualKey::DIGIT_1);
    return NO_TEAM;
}

int PenaltyTeam(std::uint32_t key) {
    switch (key) {
    case VirtualKey::Q:
        return 0;
    case VirtualKey::W:
        return 1;
    case VirtualKey::E:
        return 2;
    case VirtualKey::R:
        return 3;
    default:
        return NO_TEAM;
    }
}

} // namespace

CluePlay::CluePlay(IClueScreen& screen, ICuePlayer& cues, TeamScores& scores)
    : m_screen(screen), m_cues(cues), m_scores(scores) {}

void CluePlay::StartCountdown() {
    m_screen.ShowCount(m_nSecondsLeft);
    m_screen.StartCountdownTimer(COUNTDOWN_PERIOD_MS);
}

void CluePlay::CountdownTick() {
    if (m_nSecondsLeft >= 0) {
        // The count is shown before it is lowered, so 15 stands for two ticks.
        m_screen.ShowCount(m_nSecondsLeft);
        --m_nSecondsLeft;
        return;
    }
    TimeOut();
}

CluePlay::KeyOutcome CluePlay::HostKeyUp(std::uint32_t virtualKey) {
    if (virtualKey == VirtualKey::SPACE) {
        Stop();
        return KeyOutcome::Stopped;
    }
    if (virtualKey == VirtualKey::B) {
        Jeer();
        return KeyOutcome::Jeered;
    }
    if (m_bAnswered)
        return KeyOutcome::Nothing;
    if (const int team = AwardTeam(virtualKey); team != NO_TEAM) {
        Award(team);
        return KeyOutcome::Awarded;
    }
    if (const int penalised = PenaltyTeam(virtualKey); penalised != NO_TEAM) {
        Penalise(penalised);
        return KeyOutcome::Penalised;
    }
    if (virtualKey == VirtualKey::DIGIT_5) {
        Reveal();
        return KeyOutcome::Revealed;
    }
    return KeyOutcome::Nothing;
}

void CluePlay::TimeOut() {
    m_cues.PlayCue(SoundCue::TimeOut);
    m_screen.StopCountdownTimer();
    m_screen.RevealResponse();
}

void CluePlay::Award(int teamIndex) {
    m_nTeam = teamIndex;
    m_screen.RevealResponse();
    m_screen.StopCountdownTimer();
    m_cues.PlayCue(SoundCue::RightAnswer);
    m_bAnswered = true;
}

void CluePlay::Reveal() {
    m_screen.RevealResponse();
}

void CluePlay::Penalise(int teamIndex) {
    // The room hears the wrong answer before the score changes.
    m_cues.PlayCue(SoundCue::WrongAnswer);
    TakeFromScore(m_scores, teamIndex, m_nValue);
}

void CluePlay::Stop() {
    m_screen.StopCountdownTimer();
}

void CluePlay::Jeer() {
    m_cues.PlayCue(SoundCue::WrongAnswer);
}
