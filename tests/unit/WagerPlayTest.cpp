/*
 * Plays a wager clue from the opening of its cell to the change in the scores. The fixture puts a
 * wager handler and a clue handler on one shared CGameNight; the tests feed keys to the handlers
 * and read the outcome back from the night. A wager goes through two phases: the team and the
 * amount are typed and confirmed first, and then the clue opens and takes the teams' keys. Tests
 * that play the cell repeatedly undo a finished play before the next one, because the night
 * carries over.
 */
#include "WagerPlay.h"

#include "CluePlay.h"
#include "ClueRecorder.h"
#include "NightProgramMaker.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace NightProgramMaker;

constexpr int WAGER_CELL = CellOf(1, 2);

// Relies on the digit key codes following one another from DIGIT_0, and takes 0 to 9.
std::uint32_t Digit(int digit) {
    return VirtualKey::DIGIT_0 + static_cast<std::uint32_t>(digit);
}

// A night whose second round, at double values, has a wager clue; the
// scores stand as given when it opens.
class WagerClueTest : public ::testing::Test {
protected:
    // The first round has no wager cell, so it must be ended before WAGER_CELL counts as one.
    // Ending it also leaves a step that Undo can take back, which the last test uses.
    void SetUp() override {
        m_night.SetProgram(Program({{1, {}}, {2, {WAGER_CELL}}}, false));
        ASSERT_TRUE(m_night.EndRound());
        m_night.StartRound();
    }

    // The first digit picks the team, counted from one, and the digits after it make the amount:
    // "2600" is team index 1 wagering 600. Characters other than '<' must be digits, as they are
    // not checked.
    void Type(const std::string& keys) {
        for (char key : keys) {
            if (key == '<')
                m_wager.HostKeyUp(VirtualKey::BACKSPACE);
            else
                m_wager.HostKeyUp(Digit(key - '0'));
        }
    }

    // Goes to the clue handler, whereas Type goes to the wager handler, so a test must use the one
    // that fits the phase.
    void Key(std::uint32_t key) { m_play.HostKeyUp(key); }

    // Declared first because the other three are constructed from it, and members are built in the
    // order they are declared.
    CGameNight m_night;
    CClueRecorder m_cues{m_night};
    CWagerPlay m_wager{m_night};
    CluePlay m_play{m_cues, m_night};
};

TEST_F(WagerClueTest, TheTeamThatChoseThenTheAmountThenTheClue) {
    GiveScores(m_night, {500, 1500, -300, 0});
    ASSERT_TRUE(m_night.OpenClue(WAGER_CELL));
    EXPECT_EQ(m_night.Phase(), NightPhase::Wager);
    EXPECT_FALSE(m_night.IsClueOpen());
    Type("2");
    EXPECT_EQ(m_night.Wager().team, 1);
    Type("1207<<<");
    EXPECT_EQ(m_night.Wager().digits, "1");
    Type("<");
    EXPECT_EQ(m_night.Wager().team, 1);
    EXPECT_EQ(m_night.Wager().digits, "");
    Type("<");
    EXPECT_EQ(m_night.Wager().team, NO_TEAM) << "Backspace with no digit takes back the team";
    EXPECT_FALSE(m_wager.Confirm()) << "no team";
    EXPECT_EQ(m_night.Phase(), NightPhase::Wager);
    Type("3");
    EXPECT_FALSE(m_wager.Confirm()) << "no amount";
    // The leading zero gives way to the digits after it. The 750 passes although this team stands
    // at -300, because its limit is the round's highest value.
    Type("0750");
    EXPECT_EQ(m_night.Wager().digits, "750");
    ASSERT_TRUE(m_wager.Confirm());
    EXPECT_EQ(m_night.Phase(), NightPhase::Clue);
    EXPECT_EQ(m_night.Clue().value, 750);
    EXPECT_EQ(m_night.Clue().wagerTeam, 2);
}

// The limit is the larger of the team's score and 800: a score of 1500 allows 1500, while 500 and
// -300 both allow 800. Cases sit on the limit and just past it.
TEST_F(WagerClueTest, TheAmountRunsFromZeroToTheScoreOrTheRoundsHighestValue) {
    struct Case {
        const char* name;
        int team;
        std::string amount;
        bool bTaken;
    };
    // The round's highest value is $800 at double values.
    const Case cases[] = {
        {"a rich team's whole score", 1, "1500", true},
        {"a rich team past its score", 1, "1501", false},
        {"a poor team the round's highest", 0, "800", true},
        {"a poor team past the round's highest", 0, "801", false},
        {"a team in debt the round's highest", 2, "800", true},
        {"a team in debt past it", 2, "900", false},
        {"nothing at all", 3, "0", true},
    };
    GiveScores(m_night, {500, 1500, -300, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_night.OpenClue(WAGER_CELL));
        Type(std::to_string(c.team + 1) + c.amount);
        EXPECT_EQ(m_wager.Confirm(), c.bTaken);
        EXPECT_EQ(m_night.IsClueOpen(), c.bTaken);
        EXPECT_EQ(m_night.Wager().bRefused, !c.bTaken) << "the page says what is allowed";
        if (c.bTaken)
            EXPECT_EQ(m_night.Clue().value, std::stol(c.amount));
        else
            EXPECT_EQ(m_night.Phase(), NightPhase::Wager) << "Enter never closes the page";
        // A taken wager has played the cell, so it is closed and then undone to let the next case
        // open it with the same scores. A refused one is cancelled and adds no step, so an Undo
        // there would take back something earlier.
        if (m_night.IsClueOpen())
            m_night.CloseClue();
        else
            m_wager.Cancel();
        if (c.bTaken) {
            ASSERT_TRUE(m_night.Undo());
        }
    }
    EXPECT_EQ(m_night.WagerLimit(1), 1500);
    EXPECT_EQ(m_night.WagerLimit(2), 800);
}

// Each case wagers 600 for team index 1, which holds 1000, so it ends at 1600, at 400 or
// unchanged. The first verdict on that team settles the clue, and the other teams' keys neither
// score nor sound a cue.
TEST_F(WagerClueTest, WonLostOrTimedOut) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> keys;
        TeamScores after;
        std::vector<std::string> cues;
    };
    const Case cases[] = {
        {"won", {VirtualKey::DIGIT_2}, {500, 1000 + 600, 0, 0}, {"cue RightAnswer"}},
        {"lost", {VirtualKey::W}, {500, 1000 - 600, 0, 0}, {"cue WrongAnswer"}},
        {"lost, and the key pressed again",
         {VirtualKey::W, VirtualKey::W, VirtualKey::DIGIT_2},
         {500, 1000 - 600, 0, 0},
         {"cue WrongAnswer"}},
        {"every other team's keys",
         {VirtualKey::DIGIT_1, VirtualKey::DIGIT_3, VirtualKey::DIGIT_4, VirtualKey::Q,
          VirtualKey::E, VirtualKey::R},
         {500, 1000, 0, 0},
         {}},
        {"the others' keys, then its own",
         {VirtualKey::Q, VirtualKey::DIGIT_1, VirtualKey::DIGIT_2},
         {500, 1600, 0, 0},
         {"cue RightAnswer"}},
        {"stopped, jeered and revealed",
         {VirtualKey::SPACE, VirtualKey::B, VirtualKey::DIGIT_5},
         {500, 1000, 0, 0},
         {"cue WrongAnswer"}},
    };
    GiveScores(m_night, {500, 1000, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_night.OpenClue(WAGER_CELL));
        Type("2600");
        ASSERT_TRUE(m_wager.Confirm());
        m_play.StartCountdown();
        // Opening the clue and starting the countdown may log lines too, so the log is emptied to
        // leave what the case's keys cause.
        m_cues.m_log.clear();
        for (std::uint32_t key : c.keys)
            Key(key);
        std::vector<std::string> cues;
        for (const std::string& line : m_cues.m_log) {
            if (line.rfind("cue ", 0) == 0)
                cues.push_back(line);
        }
        EXPECT_EQ(cues, c.cues);
        m_night.CloseClue();
        EXPECT_EQ(m_night.Scores(), c.after);
        EXPECT_TRUE(m_night.IsCellPlayed(WAGER_CELL));
        // One Undo must bring back both the scores and the unplayed cell, which also readies the
        // night for the next case.
        ASSERT_TRUE(m_night.Undo());
        EXPECT_EQ(m_night.Scores(), (TeamScores{500, 1000, 0, 0}));
        EXPECT_FALSE(m_night.IsCellPlayed(WAGER_CELL));
    }
}

TEST_F(WagerClueTest, ATimeOutGivesAndTakesNothing) {
    GiveScores(m_night, {500, 1000, 0, 0});
    // Wagers 500 for team index 0 and ticks START_COUNT + 3 times, past the end of the count. The
    // lambda returns nothing, as ASSERT needs, and a failed ASSERT leaves the lambda but not the
    // test.
    const auto runOut = [this](const std::vector<std::uint32_t>& keysAfter) {
        ASSERT_TRUE(m_night.OpenClue(WAGER_CELL));
        Type("1500");
        ASSERT_TRUE(m_wager.Confirm());
        m_play.StartCountdown();
        for (int tick = 0; tick <= ClueState::START_COUNT + 2; ++tick)
            m_play.CountdownTick();
        EXPECT_TRUE(m_night.Clue().bTimedOut);
        for (std::uint32_t key : keysAfter)
            Key(key);
        m_night.CloseClue();
    };
    runOut({});
    EXPECT_EQ(m_night.Scores(), (TeamScores{500, 1000, 0, 0}));
    ASSERT_TRUE(m_night.Undo());
    runOut({VirtualKey::Q});
    EXPECT_EQ(m_night.Scores(), (TeamScores{500 - 500, 1000, 0, 0}))
        << "after the buzzer its own penalty key still takes the amount, as on any clue";
}

TEST_F(WagerClueTest, EscapeLeavesTheCellUnplayedAndTheNightAsItWas) {
    GiveScores(m_night, {500, 1000, 0, 0});
    // The number of steps is compared after Cancel, to show that a dropped wager leaves nothing to
    // undo.
    const std::size_t steps = m_night.History().Steps().size();
    ASSERT_TRUE(m_night.OpenClue(WAGER_CELL));
    Type("2400");
    m_wager.Cancel();
    EXPECT_EQ(m_night.Phase(), NightPhase::Board);
    EXPECT_FALSE(m_night.IsWagerOpen());
    EXPECT_FALSE(m_night.IsCellPlayed(WAGER_CELL));
    EXPECT_EQ(m_night.History().Steps().size(), steps);
    // Opened again, it starts afresh.
    ASSERT_TRUE(m_night.OpenClue(WAGER_CELL));
    EXPECT_EQ(m_night.Wager().team, NO_TEAM);
    EXPECT_EQ(m_night.Wager().digits, "");
}

TEST_F(WagerClueTest, OnlyTheChosenTeamsPhoneGivesTheAmount) {
    GiveScores(m_night, {500, 1000, 0, 0});
    ASSERT_TRUE(m_night.OpenClue(WAGER_CELL));
    EXPECT_FALSE(m_night.OfferWager(1, 300)) << "no team chosen yet";
    Type("2");
    EXPECT_FALSE(m_night.OfferWager(0, 300));
    // The offer fills in the digits just as typing would, and the host still has to confirm it.
    EXPECT_TRUE(m_night.OfferWager(1, 300));
    EXPECT_EQ(m_night.Wager().digits, "300");
    ASSERT_TRUE(m_wager.Confirm());
    EXPECT_EQ(m_night.Clue().value, 300);
}

TEST_F(WagerClueTest, UndoAndTheRestOfTheNightGoOn) {
    // Takes back the EndRound of SetUp. The same cell is then a plain clue worth 300, and opens
    // without the wager phase.
    ASSERT_TRUE(m_night.Undo()) << "back into the first round";
    EXPECT_FALSE(m_night.IsWagerCell(WAGER_CELL)) << "the wager cell is the second round's";
    ASSERT_TRUE(m_night.OpenClue(WAGER_CELL));
    EXPECT_EQ(m_night.Phase(), NightPhase::Clue);
    EXPECT_EQ(m_night.Clue().value, 300);
}

} // namespace
