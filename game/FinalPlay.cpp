/*
 * Turns Enter, the host's keys and the timer's ticks into calls on the night while it is in the
 * final. Stage, count and wagers are read afresh from the night; only the wait for the buzzer is
 * kept here. Ticks lead through TimeOut to BeginReveal, and Enter can get there sooner.
 */
#include "FinalPlay.h"

#include "HostKeyTable.h"
#include "VirtualKeys.h"

CFinalPlay::CFinalPlay(ICuePlayer& cues, CGameNight& night)
    : m_cues(cues), m_night(night), m_pAlive(std::make_shared<CFinalPlay*>(this)) {}

CFinalPlay::~CFinalPlay() {
    *m_pAlive = nullptr;
}

void CFinalPlay::Enter() {
    switch (m_night.CurrentFinalStage()) {
    case FinalStage::Wagers:
        // With nobody taking part AdvanceFinal would refuse, so Enter ends the game instead of
        // getting stuck here.
        if (FinalRules::RevealOrder(m_night.Final()).empty()) {
            m_night.EndGame();
            return;
        }
        if (m_night.AdvanceFinal())
            StartCountdown();
        return;
    case FinalStage::Clue:
        BeginReveal();
        return;
    case FinalStage::Reveal:
        // A typed wager takes an Enter of its own: the first confirms it, the next goes on. A
        // refused amount keeps its digits, so the reveal stays on this team.
        if (!m_night.FinalPlay().digits.empty()) {
            m_night.ConfirmFinalDigits();
            return;
        }
        m_night.AdvanceFinal();
        return;
    case FinalStage::Response:
        m_night.EndGame();
        return;
    }
}

void CFinalPlay::StartCountdown() {
    m_night.ShowFinalCount(m_night.FinalPlay().secondsLeft);
    m_night.SetFinalCounting(true);
}

void CFinalPlay::CountdownTick() {
    const FinalPlayState& play = m_night.FinalPlay();
    // A tick that falls due while the buzzer plays is not made up.
    if (m_bWaiting || m_night.CurrentFinalStage() != FinalStage::Clue || !play.bCounting)
        return;
    // Zero is still shown: from 3 the ticks show 3, 2, 1 and 0, and the fifth finds -1 and times
    // out.
    if (play.secondsLeft >= 0) {
        // The count is shown before it is lowered, so the first number
        // stands for two ticks.
        m_night.ShowFinalCount(play.secondsLeft);
        m_night.FinalCountDown();
        return;
    }
    TimeOut();
}

void CFinalPlay::TimeOut() {
    m_night.MarkFinalTimedOut();
    // Set before the cue starts, because the listener ignores an end that comes while the flag is
    // down.
    m_bWaiting = true;
    const std::weak_ptr<CFinalPlay*> alive = m_pAlive;
    const bool bWaits = m_cues.PlayCue(SoundCue::TimeOut, [alive] {
        const std::shared_ptr<CFinalPlay*> play = alive.lock();
        if (play && *play != nullptr && (*play)->m_bWaiting)
            (*play)->BeginReveal();
    });
    if (!bWaits)
        BeginReveal();
}

void CFinalPlay::BeginReveal() {
    m_bWaiting = false;
    // Enter may have begun the reveal during the buzzer; a second advance would skip a team.
    if (m_night.CurrentFinalStage() != FinalStage::Clue)
        return;
    m_night.MarkFinalTimedOut();
    m_night.AdvanceFinal();
}

void CFinalPlay::HostKeyUp(std::uint32_t virtualKey) {
    if (m_bWaiting)
        return;
    const FinalStage stage = m_night.CurrentFinalStage();
    if (stage == FinalStage::Reveal) {
        RevealKey(virtualKey);
        return;
    }
    if (stage != FinalStage::Clue)
        return;
    const HostKey* key = HostKeyTable::Released(virtualKey);
    if (key == nullptr)
        return;
    if (key->action == HostAction::Stop)
        m_night.SetFinalCounting(false);
    else if (key->action == HostAction::Jeer)
        m_cues.PlayCue(SoundCue::WrongAnswer);
}

void CFinalPlay::RevealKey(std::uint32_t virtualKey) {
    const int team = FinalRules::RevealedTeam(m_night.Final());
    if (virtualKey == VirtualKey::BACKSPACE) {
        m_night.EraseFinalDigit();
        return;
    }
    // Until the revealed team has a wager the digits type one; only afterwards do keys judge, so a
    // digit cannot do both.
    if (m_night.Final().wagers[team] == NO_WAGER) {
        if (virtualKey >= VirtualKey::DIGIT_0 && virtualKey <= VirtualKey::DIGIT_9)
            m_night.TypeFinalDigit(static_cast<int>(virtualKey - VirtualKey::DIGIT_0));
        return;
    }
    const HostKey* key = HostKeyTable::Released(virtualKey);
    if (key == nullptr || key->team != team)
        return;
    // JudgeFinal refuses a second verdict, so a repeated key plays no cue.
    if (key->action == HostAction::Award && m_night.JudgeFinal(team, 1))
        m_cues.PlayCue(SoundCue::RightAnswer);
    else if (key->action == HostAction::Penalise && m_night.JudgeFinal(team, -1))
        m_cues.PlayCue(SoundCue::WrongAnswer);
}
