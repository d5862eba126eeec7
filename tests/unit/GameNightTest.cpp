/*
 * Checks the rules of a night on the board: opening a clue, penalties, award, closing, the end of
 * the game and what observers are told. Tests call CGameNight directly and read its state back,
 * while two observers record its messages, one as short words in order and the other as whole
 * events. Penalties count at once, but an award is only noted and reaches the score when the clue
 * closes. Closing also marks the cell as played and adds a step to the history, which undo later
 * takes back.
 */
#include "GameNight.h"
#include "GameNightObserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down each notification, with the scores as they stood then.
class CNightLog final : public IGameNightObserver {
public:
    // The log signs on here and off in its destructor, so it must be declared after the night and
    // go before it.
    explicit CNightLog(CGameNight& night) : m_night(night) { night.AddObserver(this); }
    ~CNightLog() override { m_night.RemoveObserver(this); }

    void OnBoardChanged() override { m_log.push_back("board"); }
    // Only the first two teams are written down. A penalty for the third shows up as an entry with
    // unchanged numbers.
    void OnScoresChanged() override {
        m_log.push_back("scores " + std::to_string(m_night.Score(0)) + " " +
                        std::to_string(m_night.Score(1)));
    }
    void OnCellChanged(int cell) override { m_log.push_back("cell " + std::to_string(cell)); }
    void OnClueOpened() override { m_log.push_back("opened"); }
    void OnClueChanged() override { m_log.push_back("clue"); }
    void OnClueClosed() override { m_log.push_back("closed"); }
    void OnGameEnded() override { m_log.push_back("ended"); }

    std::vector<std::string> m_log;

private:
    CGameNight& m_night;
};

using Log = std::vector<std::string>;

TEST(GameNight, StartsWithNothingPlayedAndNoScore) {
    const CGameNight night;
    EXPECT_EQ(night.Scores(), (TeamScores{0, 0, 0, 0}));
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_FALSE(night.IsCellPlayed(cell));
    EXPECT_FALSE(night.IsClueOpen());
    // The clue can be read while none is open, and NO_CELL marks that state.
    EXPECT_EQ(night.Clue().cell, NO_CELL);
    EXPECT_TRUE(night.History().Steps().empty());
    EXPECT_FALSE(night.Ended());
}

TEST(GameNight, AClueTakesTheValueOfItsCell) {
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        // A fresh night for each cell, because a second clue is refused while one is open.
        CGameNight night;
        ASSERT_TRUE(night.OpenClue(cell));
        EXPECT_EQ(night.Clue().cell, cell);
        EXPECT_EQ(night.Clue().value, CellValue(cell));
        EXPECT_EQ(night.Clue().countShown, ClueState::START_COUNT);
        EXPECT_EQ(night.Clue().awardedTeam, NO_TEAM);
    }
}

TEST(GameNight, ClosingPlaysTheCellAndAddsTheAwardOnTopOfPenalties) {
    CGameNight night;
    CNightLog log(night);
    night.OpenClue(6); // column 1, row 2: $300
    night.Penalise(0);
    night.Penalise(2);
    night.Penalise(0);
    // The award sends a clue message but none about scores; the $300 arrives with CloseClue.
    night.Award(0);
    night.CloseClue();
    // Team 1 loses 300 twice and then wins 300, so -600 becomes -300. Team 3 keeps its one
    // penalty.
    EXPECT_EQ(night.Scores(), (TeamScores{-300, 0, -300, 0}));
    EXPECT_EQ(night.Played()[1][2], 1);
    EXPECT_TRUE(night.IsCellPlayed(6));
    EXPECT_FALSE(night.IsClueOpen());
    ASSERT_EQ(night.History().Steps().size(), 1u);
    const NightStep& record = night.History().Steps()[0];
    EXPECT_EQ(record.cell, 6);
    EXPECT_EQ(record.value, 300);
    // The step counts penalties for each team and does not hold dollars; with the value 300 the 2
    // stands for 600.
    EXPECT_EQ(record.penalties, (std::array<int, TEAM_COUNT>{2, 0, 1, 0}));
    EXPECT_EQ(record.awardedTeam, 0);
    // Each penalty gives a score entry and a clue entry, and the award a clue entry alone. Closing
    // then reports the cell, the scores and the close, in that order.
    EXPECT_EQ(log.m_log,
              (Log{"opened", "scores -300 0", "clue", "scores -300 0", "clue", "scores -600 0",
                   "clue", "clue", "cell 6", "scores -300 0", "closed"}));
}

TEST(GameNight, AClueWithoutAwardIsPlayedAndChangesNoScore) {
    CGameNight night;
    CNightLog log(night);
    night.OpenClue(15);
    night.CloseClue();
    EXPECT_TRUE(night.IsCellPlayed(15));
    EXPECT_EQ(night.Scores(), (TeamScores{0, 0, 0, 0}));
    // With no award the close sends no score message.
    EXPECT_EQ(log.m_log, (Log{"opened", "cell 15", "closed"}));
}

TEST(GameNight, RefusesAPlayedCellASecondClueAndAnyClueAfterTheEnd) {
    CGameNight night;
    ASSERT_TRUE(night.OpenClue(3));
    // Refused because cell 3 is still open; the next line makes sure that the open clue was not
    // replaced.
    EXPECT_FALSE(night.OpenClue(4));
    EXPECT_EQ(night.Clue().cell, 3);
    night.CloseClue();
    EXPECT_FALSE(night.OpenClue(3));
    EXPECT_FALSE(night.OpenClue(-1));
    EXPECT_FALSE(night.OpenClue(CELL_COUNT));
    night.EndGame();
    EXPECT_TRUE(night.Ended());
    EXPECT_FALSE(night.OpenClue(4));
    EXPECT_FALSE(night.IsClueOpen());
}

TEST(GameNight, WithNoClueOpenThePlayChangesNothing) {
    CGameNight night;
    CNightLog log(night);
    night.Penalise(0);
    night.Award(1);
    night.ShowResponse();
    night.ShowCount(3);
    night.CountDown();
    night.SetCounting(true);
    night.MarkAnswered();
    night.CloseClue();
    EXPECT_EQ(night.Scores(), (TeamScores{0, 0, 0, 0}));
    EXPECT_TRUE(night.History().Steps().empty());
    // These calls must not only leave the state alone, they must also tell observers nothing.
    EXPECT_TRUE(log.m_log.empty());
}

TEST(GameNight, EveryCellPlayedIsTheEndOfTheBoard) {
    CGameNight night;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        EXPECT_FALSE(night.AllCellsPlayed());
        night.OpenClue(cell);
        // Each column goes to the team of the same number, so each team gets 100, 200, 300 and
        // 400, which makes 1000.
        night.Award(CellColumn(cell));
        night.CloseClue();
    }
    EXPECT_TRUE(night.AllCellsPlayed());
    EXPECT_EQ(night.Scores(), (TeamScores{1000, 1000, 1000, 1000}));
    EXPECT_EQ(night.History().Steps().size(), 16u);
}

TEST(GameNight, TheCountAndTheResponseAreTheClues) {
    CGameNight night;
    CNightLog log(night);
    night.OpenClue(0);
    night.ShowCount(15); // what it shows already: no news
    night.SetCounting(true);
    // Lowers the seconds left from 15 to 14 but not the number shown, which is why ShowCount(14)
    // after it still counts as a change.
    night.CountDown();
    night.ShowCount(14);
    night.ShowResponse();
    night.ShowResponse();
    night.MarkAnswered();
    EXPECT_EQ(night.Clue().countShown, 14);
    EXPECT_EQ(night.Clue().secondsLeft, 14);
    EXPECT_TRUE(night.Clue().bCounting);
    EXPECT_TRUE(night.Clue().bResponseShown);
    EXPECT_TRUE(night.Clue().bAnswered);
    // Five changes follow the opening. Showing 15 again and showing the response a second time
    // change nothing and are not reported.
    EXPECT_EQ(log.m_log, (Log{"opened", "clue", "clue", "clue", "clue", "clue"}));
}

TEST(GameNight, AnObserverThatLeavesHearsNoMore) {
    CGameNight night;
    Log kept;
    {
        CNightLog log(night);
        night.OpenClue(0);
        // Copied out, because the log is gone after this block while the night plays on.
        kept = log.m_log;
    }
    night.Penalise(0);
    EXPECT_EQ(kept, Log{"opened"});
    EXPECT_EQ(night.Score(0), -100);
}

// Records each event whole.
class CEventLog final : public IGameNightObserver {
public:
    explicit CEventLog(CGameNight& night) : m_night(night) { night.AddObserver(this); }
    ~CEventLog() override { m_night.RemoveObserver(this); }
    void OnNightEvent(const NightEvent& event) override { m_events.push_back(event); }
    // Searches from the newest event back and gives nullptr if there is none of that kind. The
    // pointer leads into the vector, so use it before the next call that makes the night send an
    // event.
    const NightEvent* Last(NightEvent::Kind kind) const {
        for (auto event = m_events.rbegin(); event != m_events.rend(); ++event) {
            if (event->kind == kind)
                return &*event;
        }
        return nullptr;
    }

    std::vector<NightEvent> m_events;

private:
    CGameNight& m_night;
};

TEST(GameNight, ThePhaseFollowsTheNightAndEachChangeSaysWhatChanged) {
    CGameNight night;
    CEventLog log(night);
    EXPECT_EQ(night.Phase(), NightPhase::Board);
    night.BeginJoining();
    EXPECT_EQ(night.Phase(), NightPhase::Joining);
    night.EndJoining();
    ASSERT_TRUE(night.OpenClue(6));
    EXPECT_EQ(night.Phase(), NightPhase::Clue);
    const NightEvent* opened = log.Last(NightEvent::Kind::ClueOpened);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->cell, 6);
    // For an opened clue the amount is the value of its cell; for a change of scores below it is
    // the signed difference, here -300.
    EXPECT_EQ(opened->amount, 300);
    EXPECT_EQ(opened->phase, NightPhase::Clue);
    night.Penalise(2);
    const NightEvent* penalty = log.Last(NightEvent::Kind::ScoresChanged);
    ASSERT_NE(penalty, nullptr);
    EXPECT_EQ(penalty->team, 2);
    EXPECT_EQ(penalty->amount, -300);
    night.BeginSoundWait(ClueWait::Award, 1, SoundCue::RightAnswer);
    const NightEvent* wait = log.Last(NightEvent::Kind::SoundWaitBegan);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->team, 1);
    EXPECT_EQ(wait->cue, SoundCue::RightAnswer);
    night.EndSoundWait();
    ASSERT_NE(log.Last(NightEvent::Kind::SoundWaitEnded), nullptr);
    night.CloseClue();
    EXPECT_EQ(night.Phase(), NightPhase::Board);
    night.EndGame();
    EXPECT_EQ(night.Phase(), NightPhase::Result);
    night.AskHost(HostQuestion::ScoresAndNames);
    EXPECT_EQ(log.Last(NightEvent::Kind::QuestionChanged)->question, HostQuestion::ScoresAndNames);
    night.HostAnswered();
    EXPECT_EQ(night.OpenQuestion(), HostQuestion::None);
}

TEST(GameNight, FromTheResultUndoGoesBackToTheBoardAndOnlyFinishingEndsTheNight) {
    CGameNight night;
    CEventLog log(night);
    night.EndGame();
    // Nothing to take back: the result stays.
    EXPECT_FALSE(night.UndoFromResult());
    EXPECT_EQ(night.Phase(), NightPhase::Result);
    CGameNight played;
    CEventLog playedLog(played);
    played.OpenClue(0);
    played.Award(3);
    played.CloseClue();
    played.EndGame();
    EXPECT_FALSE(played.OpenClue(1));
    // Leaves the result and takes back the last clue in one call, so cell 0 is free again and team
    // 4 loses its award.
    ASSERT_TRUE(played.UndoFromResult());
    EXPECT_EQ(played.Phase(), NightPhase::Board);
    EXPECT_FALSE(played.Ended());
    EXPECT_FALSE(played.IsCellPlayed(0));
    EXPECT_EQ(played.Score(3), 0);
    EXPECT_TRUE(played.OpenClue(1));
    played.CloseClue();
    EXPECT_EQ(playedLog.Last(NightEvent::Kind::NightFinished), nullptr);
    // Away from the result, finishing is no end of the night.
    played.Finish();
    EXPECT_EQ(playedLog.Last(NightEvent::Kind::NightFinished), nullptr);
    // Finishing counts only from the result, so the game has to end again before the event is
    // sent.
    played.EndGame();
    played.Finish();
    EXPECT_NE(playedLog.Last(NightEvent::Kind::NightFinished), nullptr);
}

} // namespace
