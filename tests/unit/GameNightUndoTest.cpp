/*
 * Checks that undo and redo move a night back and forth by whole steps, and that a kept history
 * rebuilds the same night. A step is a closed clue with all its penalties and its award, a score
 * changed by hand or a new team name. The tests play such steps, take them back and compare
 * scores, names and played cells, while an observer watches what is announced. Undo is refused
 * while a clue is open.
 */
#include "GameNight.h"
#include "GameNightObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Counts the notifications that tell the windows and the keeper of the
// night to follow an undo.
class CUndoLog final : public IGameNightObserver {
public:
    explicit CUndoLog(CGameNight& night) : m_night(night) { night.AddObserver(this); }
    ~CUndoLog() override { m_night.RemoveObserver(this); }

    void OnScoresChanged() override { ++m_nScores; }
    void OnCellChanged(int cell) override { m_cells.push_back(cell); }
    void OnHistoryChanged() override { ++m_nHistory; }

    int m_nScores = 0;
    int m_nHistory = 0;
    std::vector<int> m_cells;

private:
    CGameNight& m_night;
};

// Plays one clue from opening to close, which makes one step of the history. A team listed twice
// is penalised twice, and NO_TEAM closes without an award.
void PlayClue(CGameNight& night, int cell, int awarded, std::vector<int> penalised = {}) {
    ASSERT_TRUE(night.OpenClue(cell));
    for (int team : penalised)
        night.Penalise(team);
    if (awarded != NO_TEAM)
        night.Award(awarded);
    night.CloseClue();
}

struct UndoCase {
    const char* name;
    // Runs on a night where team 1 has already won cell 0, so the scores after it include that
    // 100.
    std::function<void(CGameNight&)> step;
    TeamScores after;
    // The cell the step played, or NO_CELL.
    int cell;
};

TEST(GameNightUndo, EachOutcomeComesOffAndGoesBackOn) {
    const TeamScores before = {100, 0, 0, 0};
    const UndoCase cases[] = {
        {"an award", [](CGameNight& n) { PlayClue(n, 5, 1); }, {100, 200, 0, 0}, 5},
        {"penalties only",
         [](CGameNight& n) {
             // Cell 6 is worth 300: team 1 falls from 100 to -200, and team 3 pays twice and
             // stands at -600.
             PlayClue(n, 6, NO_TEAM, {0, 2, 2});
         },
         {-200, 0, -600, 0},
         6},
        {"a time-out with nothing awarded", [](CGameNight& n) { PlayClue(n, 7, NO_TEAM); }, before,
         7},
        {"an award after penalties",
         [](CGameNight& n) {
             // Cell 15 is worth 400. Team 4 loses it and wins it back, which leaves 0, and team 2
             // keeps its -400.
             PlayClue(n, 15, 3, {3, 1});
         },
         {100, -400, 0, 0},
         15},
        {"a score changed by hand",
         [](CGameNight& n) { n.ChangeScore(2, -150); },
         {100, 0, -150, 0},
         NO_CELL},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameNight night;
        PlayClue(night, 0, 0);
        c.step(night);
        ASSERT_EQ(night.Scores(), c.after);
        // Attached only after the step, so that it records the undo and not the play before it.
        CUndoLog log(night);

        ASSERT_TRUE(night.Undo());
        EXPECT_EQ(night.Scores(), before);
        EXPECT_TRUE(night.IsCellPlayed(0)) << "the clue before stays played";
        if (c.cell != NO_CELL) {
            EXPECT_FALSE(night.IsCellPlayed(c.cell));
            EXPECT_EQ(log.m_cells, std::vector<int>{c.cell}) << "the board is told of the cell";
        }
        EXPECT_GE(log.m_nHistory, 1);

        ASSERT_TRUE(night.Redo());
        EXPECT_EQ(night.Scores(), c.after);
        if (c.cell != NO_CELL) {
            EXPECT_TRUE(night.IsCellPlayed(c.cell));
        }
        // The only undone step is back, so nothing is left to redo.
        EXPECT_FALSE(night.Redo());
        // Taken back, the cell can be played again.
        ASSERT_TRUE(night.Undo());
        if (c.cell != NO_CELL) {
            EXPECT_TRUE(night.OpenClue(c.cell));
        }
    }
}

TEST(GameNightUndo, BackToTheStartOfTheNightAndNoFurther) {
    CGameNight night;
    // Naming the teams at the start is no step, so undoing everything comes back to "Owls" and not
    // to an empty name.
    night.SetTeamNames({"Owls", "", "", ""});
    PlayClue(night, 0, 0, {1});
    night.RenameTeam(0, "Eulen");
    night.ChangeScore(1, 50);
    PlayClue(night, 9, NO_TEAM, {3});
    EXPECT_EQ(night.Scores(), (TeamScores{100, -50, 0, -200}));
    // The four steps are two clues, a new name and a change by hand. Team 2 lost 100 and got 50
    // back, hence the -50 above.
    for (int step = 0; step < 4; ++step)
        ASSERT_TRUE(night.Undo()) << step;
    EXPECT_FALSE(night.Undo()) << "nothing before the start of the night";
    EXPECT_EQ(night.Scores(), (TeamScores{0, 0, 0, 0}));
    EXPECT_EQ(night.Names()[0], "Owls");
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_FALSE(night.IsCellPlayed(cell)) << cell;
    for (int step = 0; step < 4; ++step)
        ASSERT_TRUE(night.Redo()) << step;
    EXPECT_EQ(night.Scores(), (TeamScores{100, -50, 0, -200}));
    EXPECT_EQ(night.Names()[0], "Eulen");
}

TEST(GameNightUndo, NothingIsTakenBackWhileAClueIsOpen) {
    CGameNight night;
    PlayClue(night, 0, 0);
    ASSERT_TRUE(night.OpenClue(1));
    night.Penalise(2);
    EXPECT_FALSE(night.Undo());
    // Ignored while the clue is open: team 1 still has its 100 in the next check.
    night.ChangeScore(0, 500);
    EXPECT_EQ(night.Scores(), (TeamScores{100, 0, -200, 0}));
    night.CloseClue();
    // Closing made the clue a step, so its penalty of 200 goes with it.
    EXPECT_TRUE(night.Undo());
    EXPECT_EQ(night.Scores(), (TeamScores{100, 0, 0, 0}));
}

TEST(GameNightUndo, ARestoredNightGoesOnWhereItWasKept) {
    CGameNight kept;
    kept.SetTeamNames({"Owls", "Foxes", "", ""});
    PlayClue(kept, 3, 1, {0});
    kept.ChangeScore(3, 1000);
    PlayClue(kept, 12, 2);
    // Leaves one step undone, so that the restored night has something to redo.
    ASSERT_TRUE(kept.Undo());
    CGameNight restored;
    restored.Restore(kept.History().Steps(), kept.History().Undone(), kept.History().StartNames());
    EXPECT_EQ(restored.Scores(), kept.Scores());
    EXPECT_EQ(restored.Played(), kept.Played());
    EXPECT_EQ(restored.Names(), kept.Names());
    ASSERT_TRUE(restored.Redo());
    EXPECT_TRUE(restored.IsCellPlayed(12));
}

} // namespace
