#include "GameNight.h"

#include "GameNightObserver.h"

#include <algorithm>

void CGameNight::AddObserver(IGameNightObserver* observer) {
    m_observers.push_back(observer);
}

void CGameNight::RemoveObserver(IGameNightObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                      m_observers.end());
}

void CGameNight::Tell(NightEvent::Kind kind) {
    NightEvent event;
    event.kind = kind;
    Tell(event);
}

void CGameNight::Tell(NightEvent event) {
    event.phase = m_phase;
    event.question = m_question;
    // A copy: an observer may leave while it is told.
    const std::vector<IGameNightObserver*> observers = m_observers;
    for (IGameNightObserver* observer : observers)
        observer->OnNightEvent(event);
}

void CGameNight::SetPhase(NightPhase phase) {
    if (m_phase == phase)
        return;
    m_phase = phase;
    Tell(NightEvent::Kind::PhaseChanged);
}

void CGameNight::SetBoard(const BoardText& board) {
    m_board = board;
    Tell(NightEvent::Kind::BoardChanged);
}

void CGameNight::SetTeamNames(const TeamNames& names) {
    if (!m_history.Steps().empty()) {
        for (int team = 0; team < TEAM_COUNT; ++team)
            RenameTeam(team, names[team]);
        return;
    }
    m_history = CNightHistory(names);
    m_names = names;
    Tell(NightEvent::Kind::TeamNamesChanged);
}

bool CGameNight::IsCellPlayed(int cell) const {
    return ::IsCellPlayed(m_played, cell);
}

bool CGameNight::AllCellsPlayed() const {
    return ::AllCellsPlayed(m_played);
}

bool CGameNight::OpenClue(int cell) {
    if (cell < 0 || cell >= CELL_COUNT || IsCellPlayed(cell) || IsClueOpen() || m_bEnded)
        return false;
    m_clue = ClueState{};
    m_clue.cell = cell;
    m_clue.value = CellValue(cell);
    SetPhase(NightPhase::Clue);
    NightEvent event;
    event.kind = NightEvent::Kind::ClueOpened;
    event.cell = cell;
    event.amount = m_clue.value;
    Tell(event);
    return true;
}

void CGameNight::ShowCount(int count) {
    if (!IsClueOpen() || m_clue.countShown == count)
        return;
    m_clue.countShown = count;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::CountDown() {
    if (!IsClueOpen())
        return;
    --m_clue.secondsLeft;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::SetCounting(bool bCounting) {
    if (!IsClueOpen())
        return;
    // A count started while a team that buzzed answers waits for buzzing to
    // open again; the host's stop is final, of a paused count too.
    const bool bPaused = bCounting && m_clue.buzzHold == BuzzHold::Answering;
    const bool bRunning = bCounting && !bPaused;
    if (m_clue.bCounting == bRunning && m_clue.bCountPaused == bPaused)
        return;
    m_clue.bCounting = bRunning;
    m_clue.bCountPaused = bPaused;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::SetBuzzHold(BuzzHold hold, int team) {
    if (!IsClueOpen())
        return;
    if (hold != BuzzHold::Answering)
        team = NO_TEAM;
    if (m_clue.buzzHold == hold && m_clue.answeringTeam == team)
        return;
    m_clue.buzzHold = hold;
    m_clue.answeringTeam = team;
    if (hold == BuzzHold::Answering && m_clue.bCounting) {
        m_clue.bCounting = false;
        m_clue.bCountPaused = true;
    } else if (hold != BuzzHold::Answering && m_clue.bCountPaused) {
        // Nobody answers now: the count goes on from where it paused, unless
        // the clue was given meanwhile.
        m_clue.bCountPaused = false;
        m_clue.bCounting = m_clue.awardedTeam == NO_TEAM;
    }
    NightEvent event;
    event.kind = NightEvent::Kind::ClueChanged;
    event.cell = m_clue.cell;
    event.team = team;
    Tell(event);
}

void CGameNight::ShowResponse() {
    if (!IsClueOpen() || m_clue.bResponseShown)
        return;
    m_clue.bResponseShown = true;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::Penalise(int team) {
    if (!IsClueOpen() || team < 0 || team >= TEAM_COUNT)
        return;
    ++m_clue.penalties[team];
    TakeFromScore(m_scores, team, m_clue.value);
    NightEvent event;
    event.cell = m_clue.cell;
    event.team = team;
    event.amount = -m_clue.value;
    event.kind = NightEvent::Kind::ScoresChanged;
    Tell(event);
    event.kind = NightEvent::Kind::ClueChanged;
    Tell(event);
}

void CGameNight::Award(int team) {
    if (!IsClueOpen() || team < 0 || team >= TEAM_COUNT)
        return;
    m_clue.awardedTeam = team;
    NightEvent event;
    event.cell = m_clue.cell;
    event.team = team;
    event.amount = m_clue.value;
    Tell(event);
}

void CGameNight::MarkAnswered() {
    if (!IsClueOpen() || m_clue.bAnswered)
        return;
    m_clue.bAnswered = true;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::MarkTimedOut() {
    if (!IsClueOpen() || m_clue.bTimedOut)
        return;
    m_clue.bTimedOut = true;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::BeginSoundWait(ClueWait wait, int team, SoundCue cue) {
    if (!IsClueOpen() || wait == ClueWait::None ||
        (m_clue.wait == wait && m_clue.waitTeam == team && m_clue.waitCue == cue))
        return;
    m_clue.wait = wait;
    m_clue.waitTeam = team;
    m_clue.waitCue = cue;
    NightEvent event;
    event.kind = NightEvent::Kind::SoundWaitBegan;
    event.cell = m_clue.cell;
    event.team = team;
    event.cue = cue;
    Tell(event);
}

void CGameNight::EndSoundWait() {
    if (!IsClueOpen() || !m_clue.IsWaitingForSound())
        return;
    NightEvent event;
    event.kind = NightEvent::Kind::SoundWaitEnded;
    event.cell = m_clue.cell;
    event.team = m_clue.waitTeam;
    event.cue = m_clue.waitCue;
    m_clue.wait = ClueWait::None;
    m_clue.waitTeam = NO_TEAM;
    Tell(event);
}

void CGameNight::CloseClue() {
    if (!IsClueOpen())
        return;
    NightStep record;
    record.cell = m_clue.cell;
    record.value = m_clue.value;
    record.penalties = m_clue.penalties;
    record.awardedTeam = m_clue.awardedTeam;
    m_clue = ClueState{};
    m_played[CellColumn(record.cell)][CellRow(record.cell)] = 1;
    if (record.awardedTeam != NO_TEAM)
        AddToScore(m_scores, record.awardedTeam, record.value);
    m_history.Record(record);
    SetPhase(NightPhase::Board);
    NightEvent event;
    event.cell = record.cell;
    event.kind = NightEvent::Kind::CellChanged;
    Tell(event);
    event.team = record.awardedTeam;
    if (record.awardedTeam != NO_TEAM) {
        event.amount = record.value;
        event.kind = NightEvent::Kind::ScoresChanged;
        Tell(event);
    }
    event.kind = NightEvent::Kind::ClueClosed;
    Tell(event);
    Tell(NightEvent::Kind::HistoryChanged);
}

void CGameNight::EndGame() {
    if (m_bEnded)
        return;
    m_bEnded = true;
    SetPhase(NightPhase::Result);
    Tell(NightEvent::Kind::GameEnded);
}

bool CGameNight::UndoFromResult() {
    if (m_phase != NightPhase::Result || !m_history.CanUndo())
        return false;
    m_bEnded = false;
    SetPhase(NightPhase::Board);
    return Undo();
}

void CGameNight::Finish() {
    if (m_phase == NightPhase::Result)
        Tell(NightEvent::Kind::NightFinished);
}

void CGameNight::BeginJoining() {
    if (m_phase == NightPhase::Board)
        SetPhase(NightPhase::Joining);
}

void CGameNight::EndJoining() {
    if (m_phase == NightPhase::Joining)
        SetPhase(NightPhase::Board);
}

void CGameNight::AskHost(HostQuestion question) {
    if (m_question == question)
        return;
    m_question = question;
    Tell(NightEvent::Kind::QuestionChanged);
}

void CGameNight::HostAnswered() {
    AskHost(HostQuestion::None);
}

bool CGameNight::Undo() {
    if (!CanChangeByHand() || !m_history.Undo())
        return false;
    TakeTally();
    return true;
}

bool CGameNight::Redo() {
    if (!CanChangeByHand() || !m_history.Redo())
        return false;
    TakeTally();
    return true;
}

void CGameNight::ChangeScore(int team, std::int32_t amount) {
    if (!CanChangeByHand() || team < 0 || team >= TEAM_COUNT || amount == 0)
        return;
    NightStep step;
    step.kind = NightStep::Kind::Score;
    step.team = team;
    step.amount = amount;
    Record(step);
}

void CGameNight::RenameTeam(int team, const std::string& name) {
    if (!CanChangeByHand() || team < 0 || team >= TEAM_COUNT || m_names[team] == name ||
        !TeamNaming::NameProblem(name).empty())
        return;
    NightStep step;
    step.kind = NightStep::Kind::Name;
    step.team = team;
    step.name = name;
    step.previousName = m_names[team];
    Record(step);
}

void CGameNight::Restore(const std::vector<NightStep>& steps, std::size_t undone,
                         const TeamNames& startNames) {
    if (IsClueOpen())
        return;
    m_history.Restore(steps, undone, startNames);
    TakeTally();
}

void CGameNight::Record(const NightStep& step) {
    m_history.Record(step);
    TakeTally();
}

void CGameNight::TakeTally() {
    const NightTally& tally = m_history.Tally();
    const PlayedFlags before = m_played;
    const bool bScores = m_scores != tally.scores;
    const bool bNames = m_names != tally.names;
    m_scores = tally.scores;
    m_played = tally.played;
    m_names = tally.names;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (::IsCellPlayed(before, cell) == IsCellPlayed(cell))
            continue;
        NightEvent event;
        event.kind = NightEvent::Kind::CellChanged;
        event.cell = cell;
        Tell(event);
    }
    if (bScores)
        Tell(NightEvent::Kind::ScoresChanged);
    if (bNames)
        Tell(NightEvent::Kind::TeamNamesChanged);
    Tell(NightEvent::Kind::HistoryChanged);
}
