#pragma once

#include "BoardText.h"
#include "ClueState.h"
#include "GameState.h"
#include "TeamNames.h"

#include <vector>

class IGameNightObserver;

// The one game of a night: the board's texts, the teams' names, the four
// scores, the played cells, the clue being played and the end of the game. Every change to a
// score goes through here, and every change is told to the observers.
// Closed clues are kept in order, each with what it did to the scores.
class CGameNight final {
public:
    CGameNight() = default;
    CGameNight(const CGameNight&) = delete;
    CGameNight& operator=(const CGameNight&) = delete;

    // The observer must outlive its registration.
    void AddObserver(IGameNightObserver* observer);
    void RemoveObserver(IGameNightObserver* observer);

    void SetBoard(const BoardText& board);
    const BoardText& Board() const { return m_board; }

    // An empty name is "Team n".
    void SetTeamNames(const TeamNames& names);
    const TeamNames& Names() const { return m_names; }

    const TeamScores& Scores() const { return m_scores; }
    std::int32_t Score(int team) const { return m_scores[team]; }
    const PlayedFlags& Played() const { return m_played; }
    bool IsCellPlayed(int cell) const;
    bool AllCellsPlayed() const;
    const std::vector<ClueRecord>& History() const { return m_history; }
    bool Ended() const { return m_bEnded; }

    // Opens the clue of an unplayed cell, at the cell's value. Refused
    // (false, nothing changes) for a played cell, while a clue is open or
    // once the game has ended.
    bool OpenClue(int cell);
    bool IsClueOpen() const { return m_clue.cell != NO_CELL; }
    // The open clue; with none open, a clue of no cell and no value.
    const ClueState& Clue() const { return m_clue; }

    // The play of the open clue. Each does nothing while no clue is open.
    void ShowCount(int count);
    void CountDown();
    void SetCounting(bool bCounting);
    void ShowResponse();
    // Takes the clue's value from the team at once.
    void Penalise(int team);
    // Gives the clue to the team; the value is added when the clue closes.
    void Award(int team);
    void MarkAnswered();
    // The cell becomes played, the award is added, and the clue joins the
    // history.
    void CloseClue();

    // No clue opens after this; the result is made from the scores.
    void EndGame();

private:
    template <typename Notice> void Tell(Notice notice);

    BoardText m_board;
    TeamNames m_names;
    TeamScores m_scores{};
    PlayedFlags m_played{};
    ClueState m_clue;
    std::vector<ClueRecord> m_history;
    bool m_bEnded = false;
    std::vector<IGameNightObserver*> m_observers;
};
