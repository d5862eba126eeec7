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

template <typename Notice> void CGameNight::Tell(Notice notice) {
    // A copy: an observer may leave while it is told.
    const std::vector<IGameNightObserver*> observers = m_observers;
    for (IGameNightObserver* observer : observers)
        (observer->*notice)();
}

void CGameNight::SetBoard(const BoardText& board) {
    m_board = board;
    Tell(&IGameNightObserver::OnBoardChanged);
}

void CGameNight::SetTeamNames(const TeamNames& names) {
    if (!m_history.Steps().empty()) {
        for (int team = 0; team < TEAM_COUNT; ++team)
            RenameTeam(team, names[team]);
        return;
    }
    m_history = CNightHistory(names);
    m_names = names;
    Tell(&IGameNightObserver::OnTeamNamesChanged);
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
    Tell(&IGameNightObserver::OnClueOpened);
    return true;
}

void CGameNight::ShowCount(int count) {
    if (!IsClueOpen() || m_clue.countShown == count)
        return;
    m_clue.countShown = count;
    Tell(&IGameNightObserver::OnClueChanged);
}

void CGameNight::CountDown() {
    if (!IsClueOpen())
        return;
    --m_clue.secondsLeft;
    Tell(&IGameNightObserver::OnClueChanged);
}

void CGameNight::SetCounting(bool bCounting) {
    if (!IsClueOpen() || m_clue.bCounting == bCounting)
        return;
    m_clue.bCounting = bCounting;
    Tell(&IGameNightObserver::OnClueChanged);
}

void CGameNight::ShowResponse() {
    if (!IsClueOpen() || m_clue.bResponseShown)
        return;
    m_clue.bResponseShown = true;
    Tell(&IGameNightObserver::OnClueChanged);
}

void CGameNight::Penalise(int team) {
    if (!IsClueOpen() || team < 0 || team >= TEAM_COUNT)
        return;
    ++m_clue.penalties[team];
    TakeFromScore(m_scores, team, m_clue.value);
    Tell(&IGameNightObserver::OnScoresChanged);
    Tell(&IGameNightObserver::OnClueChanged);
}

void CGameNight::Award(int team) {
    if (!IsClueOpen() || team < 0 || team >= TEAM_COUNT)
        return;
    m_clue.awardedTeam = team;
    Tell(&IGameNightObserver::OnClueChanged);
}

void CGameNight::MarkAnswered() {
    if (!IsClueOpen() || m_clue.bAnswered)
        return;
    m_clue.bAnswered = true;
    Tell(&IGameNightObserver::OnClueChanged);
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
    for (IGameNightObserver* observer : std::vector<IGameNightObserver*>(m_observers))
        observer->OnCellChanged(record.cell);
    if (record.awardedTeam != NO_TEAM)
        Tell(&IGameNightObserver::OnScoresChanged);
    Tell(&IGameNightObserver::OnClueClosed);
    Tell(&IGameNightObserver::OnHistoryChanged);
}

void CGameNight::EndGame() {
    if (m_bEnded)
        return;
    m_bEnded = true;
    Tell(&IGameNightObserver::OnGameEnded);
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
        for (IGameNightObserver* observer : std::vector<IGameNightObserver*>(m_observers))
            observer->OnCellChanged(cell);
    }
    if (bScores)
        Tell(&IGameNightObserver::OnScoresChanged);
    if (bNames)
        Tell(&IGameNightObserver::OnTeamNamesChanged);
    Tell(&IGameNightObserver::OnHistoryChanged);
}
