#pragma once

#include "BoardText.h"
#include "ClueState.h"
#include "GameState.h"
#include "NightEvent.h"
#include "NightHistory.h"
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

    // An empty name is "Team n". Before the first step these are the names
    // the night starts with; after it, each changed name is a step.
    void SetTeamNames(const TeamNames& names);
    const TeamNames& Names() const { return m_names; }

    const TeamScores& Scores() const { return m_scores; }
    std::int32_t Score(int team) const { return m_scores[team]; }
    const PlayedFlags& Played() const { return m_played; }
    bool IsCellPlayed(int cell) const;
    bool AllCellsPlayed() const;
    // Every closed clue and every change by hand, in order, with those the
    // host took back.
    const CNightHistory& History() const { return m_history; }
    bool Ended() const { return m_bEnded; }
    NightPhase Phase() const { return m_phase; }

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
    // Stopping ends a pause for a buzz too: the count stays stopped.
    void SetCounting(bool bCounting);
    // With buzzers: presses are being decided, or the team that buzzed first
    // answers and a running count pauses; when neither, a paused count goes on.
    void SetBuzzHold(BuzzHold hold, int team = NO_TEAM);
    void ShowResponse();
    // Takes the clue's value from the team at once.
    void Penalise(int team);
    // Gives the clue to the team; the value is added when the clue closes.
    void Award(int team);
    void MarkAnswered();
    void MarkTimedOut();
    // A sound of the open clue's step is playing, and the step waits for it
    // to end; the room holds still meanwhile.
    void BeginSoundWait(ClueWait wait, int team, SoundCue cue);
    void EndSoundWait();
    // The cell becomes played, the award is added, and the clue joins the
    // history.
    void CloseClue();

    // No clue opens after this; the result is made from the scores.
    void EndGame();
    // From the result back to the board with the last step taken back, and
    // the night goes on. Refused (false) away from the result or with no
    // step to take back.
    bool UndoFromResult();
    // The host has closed the result: the program ends and the night with it.
    void Finish();

    // The teams join their buzzers before the board, and whenever the host
    // asks between clues.
    void BeginJoining();
    void EndJoining();

    // The question the host is asked now; None once answered.
    void AskHost(HostQuestion question);
    void HostAnswered();
    HostQuestion OpenQuestion() const { return m_question; }

    // Takes the last step of the night back (a clue with its award and its
    // penalties, so that its cell can be played again, or a change by hand),
    // or does the last one taken back again. Refused (false) while a clue
    // is open, once the game has ended, or with nothing to take back or do.
    bool Undo();
    bool Redo();
    // Changes by hand between clues, each a step of its own.
    void ChangeScore(int team, std::int32_t amount);
    void RenameTeam(int team, const std::string& name);
    // Goes on with a night kept from an earlier run.
    void Restore(const std::vector<NightStep>& steps, std::size_t undone,
                 const TeamNames& startNames);

private:
    void Tell(NightEvent::Kind kind);
    void Tell(NightEvent event);
    void SetPhase(NightPhase phase);
    bool CanChangeByHand() const { return !IsClueOpen() && !m_bEnded; }
    void Record(const NightStep& step);
    // The scores, cells and names become what the history adds up to.
    void TakeTally();

    BoardText m_board;
    TeamNames m_names;
    TeamScores m_scores{};
    PlayedFlags m_played{};
    ClueState m_clue;
    CNightHistory m_history;
    bool m_bEnded = false;
    NightPhase m_phase = NightPhase::Board;
    HostQuestion m_question = HostQuestion::None;
    std::vector<IGameNightObserver*> m_observers;
};
