/*
 * Plays short nights into a CNightHistory and checks the tally after steps are recorded, undone,
 * redone or restored. The NightStepMaker helpers build the steps; Record adds them in order, Undo
 * and Redo move back and forth along that list, and Tally gives the scores, played cells and team
 * names at the point reached. Each test builds its own history, so no state passes between them.
 */
#include "NightHistory.h"
#include "NightStepMaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace NightStepMaker;

// A first clue is always played before the step under test, so that the
// undo has something to go back to.
const NightStep FIRST = Clue(0, 3);

struct UndoCase {
    const char* name;
    NightStep step;
    TeamScores after;
};

TEST(NightHistory, UndoAndRedoOfEachKindOfStep) {
    const TeamScores before = {0, 0, 0, 100};
    // Penalties are counts, so a 2 on cell 6, worth 300, costs 600. In the fourth case cell 15 is
    // worth 400: team 2 loses it and wins it back, ending at 0, while team 3 drops from the 100 of
    // the first clue to -300.
    const UndoCase cases[] = {
        {"an award", Clue(5, 1), {0, 200, 0, 100}},
        {"penalties only", Clue(6, NO_TEAM, {1, 0, 2, 0}), {-300, 0, -600, 100}},
        {"a time-out with nothing awarded", Clue(7, NO_TEAM), before},
        {"an award after penalties", Clue(15, 2, {0, 1, 1, 1}), {0, -400, 0, -300}},
        {"a score changed by hand", Score(0, -250), {-250, 0, 0, 100}},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        CNightHistory history;
        history.Record(FIRST);
        history.Record(c.step);
        EXPECT_EQ(history.Tally().scores, c.after);
        // Only a clue marks a cell as played; a score changed by hand has no cell to check.
        const bool bCell = c.step.kind == NightStep::Kind::Clue;
        if (bCell) {
            EXPECT_TRUE(IsCellPlayed(history.Tally().played, c.step.cell));
        }

        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(history.Tally().scores, before);
        if (bCell) {
            EXPECT_FALSE(IsCellPlayed(history.Tally().played, c.step.cell))
                << "the cell cannot be played again";
        }
        EXPECT_TRUE(IsCellPlayed(history.Tally().played, FIRST.cell));
        EXPECT_TRUE(history.CanRedo());

        ASSERT_TRUE(history.Redo());
        EXPECT_EQ(history.Tally().scores, c.after);
        if (bCell) {
            EXPECT_TRUE(IsCellPlayed(history.Tally().played, c.step.cell));
        }
        EXPECT_FALSE(history.Redo());
    }
}

TEST(NightHistory, UndoGoesBackThroughTheWholeNightAndNoFurther) {
    CNightHistory history({"Owls", "", "", ""});
    history.Record(Clue(0, 0));
    history.Record(Clue(1, NO_TEAM, {0, 1, 0, 0}));
    history.Record(Score(2, 700));
    history.Record(Name(0, "Eulen", "Owls"));
    EXPECT_EQ(history.Tally().scores, (TeamScores{100, -200, 700, 0}));
    EXPECT_EQ(history.Tally().names[0], "Eulen");
    for (int step = 0; step < 4; ++step)
        EXPECT_TRUE(history.Undo()) << step;
    // Past the start of the night there is nothing to take back.
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(history.Tally().scores, (TeamScores{0, 0, 0, 0}));
    EXPECT_EQ(history.Tally().played, PlayedFlags{});
    EXPECT_EQ(history.Tally().names[0], "Owls") << "the starting name comes back";
    EXPECT_EQ(history.Undone(), 4u);
    for (int step = 0; step < 4; ++step)
        EXPECT_TRUE(history.Redo()) << step;
    EXPECT_EQ(history.Tally().scores, (TeamScores{100, -200, 700, 0}));
    EXPECT_EQ(history.Tally().names[0], "Eulen");
}

TEST(NightHistory, ANewStepAfterAnUndoDropsWhatWasTakenBack) {
    CNightHistory history;
    history.Record(Clue(0, 0));
    history.Record(Clue(1, 1));
    ASSERT_TRUE(history.Undo());
    // The clue awarded to team 1 gives way to this one, so the list holds two steps: 100 for team
    // 0 and 200 for team 2.
    history.Record(Clue(1, 2));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Steps().size(), 2u);
    EXPECT_EQ(history.Tally().scores, (TeamScores{100, 0, 200, 0}));
}

TEST(NightHistory, ARestoredNightStandsAsItWasKept) {
    CNightHistory kept({"Owls", "", "", ""});
    kept.Record(Clue(0, 0));
    kept.Record(Score(1, -50));
    kept.Record(Clue(4, 1));
    ASSERT_TRUE(kept.Undo());
    CNightHistory restored;
    // Undone steps are handed over with the rest, and the count tells how many at the end of the
    // list are taken back. The redo below then adds the 100 of cell 4 to team 1's -50, which makes
    // 50.
    restored.Restore(kept.Steps(), kept.Undone(), kept.StartNames());
    EXPECT_EQ(restored.Tally().scores, kept.Tally().scores);
    EXPECT_EQ(restored.Tally().played, kept.Tally().played);
    EXPECT_EQ(restored.Tally().names, kept.Tally().names);
    EXPECT_EQ(restored.Undone(), 1u);
    ASSERT_TRUE(restored.Redo());
    EXPECT_EQ(restored.Tally().scores, (TeamScores{100, 50, 0, 0}));
}

} // namespace
