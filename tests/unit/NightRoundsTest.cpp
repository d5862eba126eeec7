/*
 * Drives CGameNight through whole rounds and checks its phase, board, cell values and scores at
 * each change. A program of rounds is set first; clues are then played on the current board,
 * EndRound closes it, and StartRound leaves the pause before the next one. After the last round
 * the night goes to the final if there is one, otherwise to the result. Scores run through the
 * whole night, while played cells belong to one round. The last test checks how a plan and its
 * boards become such a program.
 */
#include "GameNight.h"
#include "NightProgramMaker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace NightProgramMaker;

std::string FirstCategory(const CGameNight& night) {
    return night.Board().categories[0];
}

TEST(NightRounds, EachRoundShowsItsOwnValuesAndTheScoresCarryOver) {
    struct Case {
        int multiplier;
        std::int32_t values[ROW_COUNT];
    };
    // Each row's base value, 100 to 400, is multiplied by the round's multiplier: the third row in
    // round three gives 300 * 3 = 900.
    const Case cases[] = {{1, {100, 200, 300, 400}},
                          {2, {200, 400, 600, 800}},
                          {3, {300, 600, 900, 1200}},
                          {10, {1000, 2000, 3000, 4000}}};
    CGameNight night;
    night.SetProgram(Program({{1, {}}, {2, {}}, {3, {}}, {10, {}}}, false));
    std::int32_t expected = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(night.Round(), round);
        EXPECT_EQ(FirstCategory(night), "Round " + std::to_string(round + 1));
        for (int row = 0; row < ROW_COUNT; ++row)
            EXPECT_EQ(night.CellValueOf(CellOf(2, row)), cases[round].values[row]);
        EXPECT_EQ(night.HighestValue(), cases[round].values[ROW_COUNT - 1]);
        // The same cell in every round: each round's board is played afresh.
        PlayClue(night, CellOf(0, 1), 0);
        // Row 1 is worth 200 before multiplying, so the running total goes 200, 600, 1200, 3200.
        expected += cases[round].values[1];
        EXPECT_EQ(night.Score(0), expected);
        EXPECT_TRUE(night.IsCellPlayed(CellOf(0, 1)));
        ASSERT_TRUE(night.EndRound());
        if (round < 3) {
            EXPECT_EQ(night.Phase(), NightPhase::RoundBreak);
            // The night already stands on the next round's board during the pause, so the cell
            // just played counts as unplayed again.
            EXPECT_FALSE(night.IsCellPlayed(CellOf(0, 1)));
            EXPECT_FALSE(night.OpenClue(0)) << "no clue opens during the pause";
            night.StartRound();
            EXPECT_EQ(night.Phase(), NightPhase::Board);
        }
    }
    EXPECT_TRUE(night.Ended());
    EXPECT_EQ(night.Phase(), NightPhase::Result);
    EXPECT_EQ(night.Score(0), 200 + 400 + 600 + 2000);
}

TEST(NightRounds, TheLastRoundLeadsToTheFinalOrElseToTheResult) {
    struct Case {
        const char* name;
        int rounds;
        bool bFinal;
        NightPhase after;
    };
    const Case cases[] = {{"one round, no final", 1, false, NightPhase::Result},
                          {"one round and a final", 1, true, NightPhase::Final},
                          {"two rounds and a final", 2, true, NightPhase::Final},
                          {"two rounds, no final", 2, false, NightPhase::Result}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameNight night;
        night.SetProgram(Program(std::vector<RoundSpec>(c.rounds, {1, {}}), c.bFinal));
        for (int round = 0; round < c.rounds; ++round) {
            ASSERT_TRUE(night.EndRound());
            // This also runs after the last round has ended, where it must leave the final or the
            // result as it is.
            night.StartRound();
        }
        EXPECT_EQ(night.Phase(), c.after);
        EXPECT_EQ(night.Ended(), c.after == NightPhase::Result);
        EXPECT_EQ(night.InFinal(), c.bFinal);
    }
}

TEST(NightRounds, AQuestionFileEndsAsItAlwaysDid) {
    CGameNight night;
    // A bare board is set here instead of a program, so the night is a single round with no final,
    // and ending it goes straight to the result.
    night.SetBoard(RoundBoard(0));
    PlayClue(night, 3, 2);
    ASSERT_TRUE(night.EndRound());
    EXPECT_TRUE(night.Ended());
    // No step of a round's end: the result takes back the last clue.
    EXPECT_EQ(night.History().Steps().size(), 1u);
    EXPECT_EQ(night.CellValueOf(3), 400);
    EXPECT_FALSE(night.Program().bNightFile);
}

TEST(NightRounds, UndoGoesBackThroughARoundsEnd) {
    CGameNight night;
    night.SetProgram(Program({{1, {}}, {2, {}}}, false));
    PlayClue(night, 5, 1);
    ASSERT_TRUE(night.EndRound());
    ASSERT_EQ(night.Phase(), NightPhase::RoundBreak);

    // At the pause: back onto the first round's board, its cell still played.
    ASSERT_TRUE(night.Undo());
    EXPECT_EQ(night.Phase(), NightPhase::Board);
    EXPECT_EQ(night.Round(), 0);
    EXPECT_EQ(FirstCategory(night), "Round 1");
    EXPECT_TRUE(night.IsCellPlayed(5));
    EXPECT_EQ(night.Score(1), 200);

    // Redoing the round's end must lead to a board in play, not back to the pause: no StartRound
    // follows, yet the next clue has to open and score. Cell 5 is worth 200 in round one and 400
    // in round two, which makes 600.
    ASSERT_TRUE(night.Redo());
    EXPECT_EQ(night.Round(), 1);
    EXPECT_EQ(FirstCategory(night), "Round 2");
    EXPECT_FALSE(night.IsCellPlayed(5));
    PlayClue(night, 5, 1);
    EXPECT_EQ(night.Score(1), 200 + 400);

    // The second round's clue, the round's end, then the first round's clue.
    ASSERT_TRUE(night.Undo());
    EXPECT_EQ(night.Score(1), 200);
    // This undo takes back the round's end alone, so the first round's clue still needs the one
    // after it. With all three steps gone, a fourth undo is refused.
    ASSERT_TRUE(night.Undo());
    EXPECT_EQ(night.Round(), 0);
    ASSERT_TRUE(night.Undo());
    EXPECT_EQ(night.Score(1), 0);
    EXPECT_FALSE(night.IsCellPlayed(5));
    EXPECT_FALSE(night.Undo());
}

TEST(NightRounds, ARoundEndsOnlyFromTheBoard) {
    CGameNight night;
    night.SetProgram(Program({{1, {2}}, {1, {}}}, false));
    ASSERT_TRUE(night.OpenClue(0));
    EXPECT_FALSE(night.EndRound()) << "a clue is open";
    night.CloseClue();
    // Cell 2 is listed as a wager cell of the first round, so opening it leads to the wager and
    // not to the clue. Cancelling returns to the board, from which the round may end.
    ASSERT_TRUE(night.OpenClue(2));
    EXPECT_EQ(night.Phase(), NightPhase::Wager);
    EXPECT_FALSE(night.EndRound()) << "a wager is open";
    night.CancelWager();
    EXPECT_TRUE(night.EndRound());
    EXPECT_FALSE(night.EndRound()) << "the pause";
}

} // namespace

namespace {

TEST(NightRounds, ANightFilesPlanGivesTheRoundsInOrder) {
    NightPlan plan;
    plan.rounds.resize(2);
    plan.rounds[1].multiplier = 2;
    plan.rounds[1].wagers = {{CellOf(0, 2), 4}, {CellOf(3, 3), 5}};
    plan.final = NightPlan::Final{"Ships", "It sank", "Titanic"};
    plan.finalSeconds = 45;
    // Boards are passed beside the plan and matched to its rounds by position, so both lists must
    // be in the same order.
    const NightProgram program = NightProgram::FromPlan(plan, {RoundBoard(0), RoundBoard(1)});
    ASSERT_EQ(program.rounds.size(), 2u);
    EXPECT_TRUE(program.bNightFile);
    EXPECT_EQ(program.rounds[1].board.categories[0], std::string("Round 2"));
    // Wager cells belong to their own round: the same cell is an ordinary one in round one.
    EXPECT_FALSE(program.IsWagerCell(0, CellOf(0, 2)));
    EXPECT_TRUE(program.IsWagerCell(1, CellOf(0, 2)));
    EXPECT_TRUE(program.IsWagerCell(1, CellOf(3, 3)));
    // The bottom row's 400 times the multiplier 2.
    EXPECT_EQ(program.CellValueIn(1, CellOf(3, 3)), 800);
    ASSERT_TRUE(program.final);
    EXPECT_EQ(program.final->response, "Titanic");
    EXPECT_EQ(program.finalSeconds, 45);
}

} // namespace
