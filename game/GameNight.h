#pragma once

#include "BoardText.h"
#include "ClueState.h"
#include "GameState.h"
#include "NightEvent.h"
#include "NightHistory.h"
#include "NightProgram.h"
#include "TeamNames.h"
#include "WagerState.h"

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

    // A night of one board at single values, with no final.
    void SetBoard(const BoardText& board);
    // The board of the round being played.
    const BoardText& Board() const { return m_board; }
    // A night of rounds, wager clues and a final.
    void SetProgram(const NightProgram& program);
    const NightProgram& Program() const { return m_program; }
    // The round being played, 0-based; RoundCount() once the rounds are over.
    int Round() const { return m_history.Tally().round; }
    int RoundCount() const { return static_cast<int>(m_program.rounds.size()); }
    bool InFinal() const { return m_program.final && Round() >= RoundCount(); }
    // The cell's value on the round's board, and the round's highest.
    std::int32_t CellValueOf(int cell) const { return m_program.CellValueIn(Round(), cell); }
    std::int32_t HighestValue() const { return m_program.HighestValueIn(Round()); }
    bool IsWagerCell(int cell) const { return m_program.IsWagerCell(Round(), cell); }
    // Ends the round being played, by the host's X or with its last cell.
    // Before the last round the room pauses on the scores until
    // StartRound(); after it comes the final if there is one, or else the
    // game ends. Refused (false) away from the board.
    bool EndRound();
    void StartRound();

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

    // Opens the clue of an unplayed cell, at the cell's value; a wager
    // cell opens its wager first. Refused (false, nothing changes) for a
    // played cell, while a clue or a wager is open or once the game has
    // ended.
    bool OpenClue(int cell);

    // The wager of a wager clue, made before its clue opens. The first team
    // chosen is the team that chose the cell; only its phone's amount
    // counts. Each does nothing while no wager is open.
    bool IsWagerOpen() const { return m_wager.cell != NO_CELL; }
    const WagerState& Wager() const { return m_wager; }
    void ChooseWagerTeam(int team);
    void TypeWagerDigit(int digit);
    // Takes back the last digit, or with none the team.
    void EraseWagerDigit();
    bool OfferWager(int team, std::int32_t amount);
    // A team may wager from $0 to its score or the round's highest value,
    // whichever is more.
    std::int32_t WagerLimit(int team) const;
    // Opens the clue at the amount typed, for that team alone; refused
    // (false) with no team, no amount or an amount out of bounds.
    bool ConfirmWager();
    // Back to the board with the cell unplayed.
    void CancelWager();
    // Whether a team's award and penalty keys count on the open clue: on a
    // wager clue only the wagering team's, and once.
    bool ClueTakesTeam(int team) const;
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

    // The final: who takes part, their wagers, answers and judgements as
    // the steps leave them, and its countdown. Wagers come from $0 to the
    // team's score before the clue shows, or for the team being revealed
    // while its wager is not known; answers while the clue's time runs.
    // Each step refused (false) where it does not fit.
    const FinalTally& Final() const { return m_history.Tally().final; }
    const FinalPlayState& FinalPlay() const { return m_final; }
    FinalStage CurrentFinalStage() const { return FinalRules::Stage(Final()); }
    bool SetFinalWager(int team, std::int32_t amount);
    bool SetFinalAnswer(int team, const std::string& answer);
    // On to the clue, the next team of the reveal, or the response.
    bool AdvanceFinal();
    // +1 adds the revealed team's wager, -1 takes it away; once a team.
    bool JudgeFinal(int team, int verdict);
    // The host's typing of the revealed team's unknown wager.
    void TypeFinalDigit(int digit);
    void EraseFinalDigit();
    bool ConfirmFinalDigits();
    void ShowFinalCount(int count);
    void FinalCountDown();
    void SetFinalCounting(bool bCounting);
    void MarkFinalTimedOut();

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
    bool CanChangeByHand() const { return !IsClueOpen() && !IsWagerOpen() && !m_bEnded; }
    bool CanStepFinal() const { return InFinal() && !m_bEnded && m_phase == NightPhase::Final; }
    void OpenClueAt(int cell, std::int32_t value, int wagerTeam);
    void TellWager();
    void TellFinal();
    // The board and the phase follow the round the history stands in.
    void FollowRound(int roundBefore);
    // After a final, back to before its last judgement.
    bool UndoFinalJudgement();
    void Record(const NightStep& step);
    // The scores, cells and names become what the history adds up to.
    void TakeTally();

    BoardText m_board;
    NightProgram m_program = NightProgram::OneBoard(BoardText{});
    WagerState m_wager;
    FinalPlayState m_final;
    TeamNames m_names;
    TeamScores m_scores{};
    PlayedFlags m_played{};
    ClueState m_clue;
    // What the history stood at when last followed.
    int m_nRound = 0;
    FinalTally m_finalTally;
    CNightHistory m_history;
    bool m_bEnded = false;
    NightPhase m_phase = NightPhase::Board;
    HostQuestion m_question = HostQuestion::None;
    std::vector<IGameNightObserver*> m_observers;
};
