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
    const ClueRecord record{m_clue.cell, m_clue.value, m_clue.penalties, m_clue.awardedTeam};
    m_clue = ClueState{};
    m_played[CellColumn(record.cell)][CellRow(record.cell)] = 1;
    if (record.awardedTeam != NO_TEAM)
        AddToScore(m_scores, record.awardedTeam, record.value);
    m_history.push_back(record);
    for (IGameNightObserver* observer : std::vector<IGameNightObserver*>(m_observers))
        observer->OnCellChanged(record.cell);
    if (record.awardedTeam != NO_TEAM)
        Tell(&IGameNightObserver::OnScoresChanged);
    Tell(&IGameNightObserver::OnClueClosed);
}

void CGameNight::EndGame() {
    if (m_bEnded)
        return;
    m_bEnded = true;
    Tell(&IGameNightObserver::OnGameEnded);
}
