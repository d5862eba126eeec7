// The clue's count with buzzers: it pauses while the team that buzzed first
// answers, goes on after that team's penalty, stays stopped where the host
// stopped it, and never times out on a team that buzzed in time. The night,
// its buzzers and the clue's play, on a clock of the test's.
#include "BuzzAnswerKeys.h"
#include "BuzzNight.h"
#include "CluePlay.h"
#include "ClueRecorder.h"
#include "GameNight.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// One thing that happens to the clue: a tick of its countdown, a released
// host key, a press of phone n (team n - 1), or the clock reaching a time
// at which the buzzers decide.
struct Step {
    // Only Key and Press read arg: a key code for the first, a phone number counted from 1 for the
    // second.
    enum Kind { Tick, Key, Press, Decide } kind;
    std::int64_t arg = 0;
};

Step Tick() {
    return {Step::Tick};
}
Step Key(std::uint32_t key) {
    return {Step::Key, key};
}
Step Press(int phone) {
    return {Step::Press, phone};
}
Step Decide() {
    return {Step::Decide};
}

std::vector<Step> Ticks(int count) {
    return std::vector<Step>(static_cast<std::size_t>(count), Tick());
}

// Joins runs of steps in order, so a case can mix Ticks(n) with single steps in braces. The
// overload below does the same for expected logs.
std::vector<Step> Concat(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Log Concat(std::initializer_list<Log> parts) {
    Log all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What ticks 2 to n show, each a count lower (tick 1 shows 15 again).
Log Counts(int from, int to) {
    // Both ends are included: Counts(14, 13) gives two entries and Counts(14, 14) gives one.
    Log log;
    for (int count = from; count >= to; --count)
        log.push_back("count " + std::to_string(count));
    return log;
}

// A $100 clue shown to a room of four phones, one a team, each measured at
// 10 ms: the decision waits 10 ms after the first press arrives.
struct CBuzzedClue {
    static constexpr std::int64_t TICK_US = 1'000'000;
    static constexpr std::int64_t PRESS_AFTER_US = 300'000;

    // The phones join and are measured before the clue opens, so their teams and credits are
    // settled when the first press comes. Starting the countdown logs "start 1000"; clearing the
    // log afterwards lets each case list only what its own steps cause.
    CBuzzedClue() {
        for (std::uint32_t phone = 1; phone <= TEAM_COUNT; ++phone) {
            buzzers.JoinPhone(phone, static_cast<int>(phone) - 1);
            buzzers.MeasurePhone(phone, 10'000);
        }
        night.OpenClue(0);
        play.StartCountdown();
        screen.m_log.clear();
    }

    void Run(const Step& step) {
        switch (step.kind) {
        case Step::Tick:
            // Moves to the next whole second, even from between two ticks: after a press at 3.3 s
            // the tick comes at 4.0 s.
            m_nNowUs = (m_nNowUs / TICK_US + 1) * TICK_US;
            play.CountdownTick();
            break;
        case Step::Key:
            play.HostKeyUp(static_cast<std::uint32_t>(step.arg));
            break;
        case Step::Press:
            m_nNowUs += PRESS_AFTER_US;
            // The same time is passed as stamp and as arrival, so no press is moved by its credit
            // and the order of the steps is the order of the presses.
            buzzers.PressPhone(static_cast<std::uint32_t>(step.arg), m_nNowUs, m_nNowUs);
            break;
        case Step::Decide:
            // The clock must not run backwards. If a tick has already carried it past the due
            // time, the decision is taken at the present time.
            m_nNowUs = std::max(m_nNowUs, buzzers.DecisionDueUs());
            buzzers.DecideIfDue();
            break;
        }
    }

    // The order of the members matters. The buzzers' clock reads m_nNowUs and they hold on to the
    // night, so both come first; the screen and the play follow, and destruction runs the other
    // way.
    std::int64_t m_nNowUs = 0;
    CGameNight night;
    CBuzzNight buzzers{night, [this] { return m_nNowUs; }};
    CClueRecorder screen{night};
    CluePlay play{screen, night};
};

// The steps to run, then the exact log and the clue's state after the last of them. bCounting and
// bPaused tell a count that will go on after a penalty (false, true) from one stopped for good
// (false, false).
struct CountCase {
    const char* name;
    std::vector<Step> steps;
    Log log;
    BuzzHold hold;
    bool bCounting;
    bool bPaused;
    TeamScores scores;
};

TEST(BuzzCount, FollowsTheBuzzingOfTheClue) {
    using namespace VirtualKey;
    // Q, W, E and R penalise teams 1 to 4, the digits 1 to 4 award the clue and 5 shows the
    // response without an award. In the first case three ticks reach 13, the two ticks around the
    // decision change nothing, and after W the next one shows 12. Sixteen ticks reach 0, so the
    // seventeenth is the time-out.
    const CountCase cases[] = {
        {"a decided buzz pauses the count, its team's penalty lets it go on",
         Concat({Ticks(3), {Press(2), Tick(), Decide(), Tick(), Key(W), Tick()}}),
         Concat({Counts(14, 13), {"stop", "cue WrongAnswer", "start 1000", "count 12"}}),
         BuzzHold::None,
         true,
         false,
         {0, -100, 0, 0}},
        {"the count stands while the answer is being given",
         Concat({Ticks(3), {Press(1), Decide()}, Ticks(20)}),
         Concat({Counts(14, 13), {"stop"}}),
         BuzzHold::Answering,
         false,
         true,
         {0, 0, 0, 0}},
        {"a penalty to another team leaves the count paused",
         Concat({Ticks(2), {Press(1), Decide(), Key(R), Tick()}}),
         Concat({Counts(14, 14), {"stop", "cue WrongAnswer"}}),
         BuzzHold::Answering,
         false,
         true,
         {0, 0, 0, -100}},
        {"Space during the pause is final",
         Concat({Ticks(2), {Press(1), Decide(), Key(SPACE), Key(Q)}}),
         Concat({Counts(14, 14), {"stop", "cue WrongAnswer"}}),
         BuzzHold::None,
         false,
         false,
         {-100, 0, 0, 0}},
        {"a count stopped before the buzz stays stopped",
         Concat({Ticks(2), {Key(SPACE), Press(3), Decide(), Key(E)}}),
         Concat({Counts(14, 14), {"stop", "cue WrongAnswer"}}),
         BuzzHold::None,
         false,
         false,
         {0, 0, -100, 0}},
        {"the time-out tick inside the decision waits, then the pause holds it off",
         Concat({Ticks(16), {Press(4), Tick(), Decide()}, Ticks(3)}),
         Concat({Counts(14, 0), {"stop"}}),
         BuzzHold::Answering,
         false,
         true,
         {0, 0, 0, 0}},
        {"after the penalty the others get the rest of the count",
         Concat({Ticks(16), {Press(4), Tick(), Decide(), Key(R), Tick()}}),
         Concat({Counts(14, 0),
                 {"stop", "cue WrongAnswer", "start 1000", "cue TimeOut", "stop", "reveal"}}),
         BuzzHold::None,
         false,
         false,
         {0, 0, 0, -100}},
        {"a tick held for a decision that 5 ends runs then",
         Concat({Ticks(4), {Press(2), Tick(), Key(DIGIT_5)}}),
         Concat({Counts(14, 12), {"reveal", "count 11"}}),
         BuzzHold::None,
         true,
         false,
         {0, 0, 0, 0}},
        {"5 during the answer lets the count go on",
         Concat({Ticks(2), {Press(1), Decide(), Key(DIGIT_5), Tick()}}),
         Concat({Counts(14, 14), {"stop", "start 1000", "reveal", "count 13"}}),
         BuzzHold::None,
         true,
         false,
         {0, 0, 0, 0}},
        {"an award during the answer ends the count",
         Concat({Ticks(2), {Press(3), Decide(), Key(DIGIT_3)}}),
         Concat({Counts(14, 14), {"stop", "cue RightAnswer", "reveal"}}),
         BuzzHold::None,
         false,
         false,
         {0, 0, 0, 0}},
        {"a second buzz after the penalty pauses the count again",
         Concat({Ticks(2), {Press(1), Decide(), Key(Q), Tick(), Press(2), Decide(), Tick()}}),
         Concat({Counts(14, 14), {"stop", "cue WrongAnswer", "start 1000", "count 13", "stop"}}),
         BuzzHold::Answering,
         false,
         true,
         {-100, 0, 0, 0}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own night, buzzers and screen, so no score, lock or held tick carries
        // over from the case before.
        CBuzzedClue clue;
        for (const Step& step : c.steps)
            clue.Run(step);
        const ClueState& state = clue.night.Clue();
        // The whole log is compared in order, so an extra "stop" or a repeated "start" fails a
        // case even when the final state is right.
        EXPECT_EQ(clue.screen.m_log, c.log);
        EXPECT_EQ(state.buzzHold, c.hold);
        EXPECT_EQ(state.bCounting, c.bCounting);
        EXPECT_EQ(state.bCountPaused, c.bPaused);
        EXPECT_EQ(clue.night.Scores(), c.scores);
    }
}

TEST(BuzzCount, NamesTheTeamThatAnswersUntilBuzzingOpensAgain) {
    CBuzzedClue clue;
    clue.Run(Press(3));
    EXPECT_EQ(clue.night.Clue().buzzHold, BuzzHold::Deciding);
    // While the decision is open a press has arrived but nobody has won, since an earlier press
    // may still be on its way.
    EXPECT_EQ(clue.night.Clue().answeringTeam, NO_TEAM);
    clue.Run(Decide());
    EXPECT_EQ(clue.night.Clue().answeringTeam, 2);
    clue.Run(Key(VirtualKey::E));
    EXPECT_EQ(clue.night.Clue().answeringTeam, NO_TEAM);
    EXPECT_EQ(clue.buzzers.TeamState(2), BuzzTeamState::Out);
}

TEST(BuzzCount, APressDuringTheTimeOutBuzzerIsTooLate) {
    CBuzzedClue clue;
    // The recorder now keeps sounds from ending, which holds the clue inside its time-out buzzer
    // until EndHeldSounds is called.
    clue.screen.m_bHold = true;
    // One tick shows 15 again, fifteen go from 14 to 0, and the seventeenth starts the time-out.
    for (int tick = 0; tick < 17; ++tick)
        clue.Run(Tick());
    ASSERT_EQ(clue.night.Clue().wait, ClueWait::TimeOut);
    clue.Run(Press(1));
    clue.Run(Decide());
    EXPECT_EQ(clue.buzzers.Winner(), NO_TEAM);
    clue.screen.EndHeldSounds();
    EXPECT_TRUE(clue.night.Clue().bResponseShown);
    EXPECT_EQ(clue.night.Clue().CurrentStage(), ClueState::Stage::TimedOut);
}

TEST(BuzzCount, ATickHeldWhenTheClueClosesStaysWithIt) {
    CBuzzedClue clue;
    clue.Run(Press(1));
    // This tick falls between the press and its decision, so it is held. The clue closes before
    // the decision, and the held tick must not shorten the next clue's count.
    clue.Run(Tick());
    clue.night.CloseClue();
    ASSERT_TRUE(clue.night.OpenClue(1));
    clue.play.StartCountdown();
    EXPECT_TRUE(clue.night.Clue().bCounting);
    EXPECT_EQ(clue.play.SecondsLeft(), ClueState::START_COUNT);
}

TEST(BuzzCount, WithoutBuzzersNothingHoldsTheCount) {
    CGameNight night;
    night.OpenClue(0);
    CClueRecorder screen(night);
    CluePlay play(screen, night);
    play.StartCountdown();
    for (int tick = 0; tick < 17; ++tick)
        play.CountdownTick();
    EXPECT_EQ(night.Clue().buzzHold, BuzzHold::None);
    // This log was not cleared, so it begins with the start of the countdown. The seventeen ticks
    // run through to the reveal without a pause.
    EXPECT_EQ(screen.m_log,
              Concat({{"start 1000"}, Counts(14, 0), {"cue TimeOut", "stop", "reveal"}}));
}

struct HelpCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> lines;
};

TEST(BuzzAnswerKeys, SayWhatToPressForTheTeamThatBuzzed) {
    using namespace VirtualKey;
    // The lines depend on what happened before the buzz: once Space has stopped the count, neither
    // the first line nor the penalty line speaks of it. A team with an empty name appears by its
    // number, as Team 4 does here.
    const HelpCase cases[] = {
        {"nothing before a buzz is decided", {Press(2)}, {}},
        {"the team's own keys while the count waits",
         {Press(2), Decide()},
         {"Foxes buzzed first: the count waits for the answer", "2: right, the clue goes to Foxes",
          "W: wrong, Foxes -$100, buzzing opens for the others, the count goes on"}},
        {"a count the host stopped is not said to go on",
         {Key(SPACE), Press(4), Decide()},
         {"Team 4 buzzed first", "4: right, the clue goes to Team 4",
          "R: wrong, Team 4 -$100, buzzing opens for the others"}},
        {"nothing once the penalty opened buzzing again", {Press(2), Decide(), Key(W)}, {}},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBuzzedClue clue;
        clue.night.SetTeamNames({"Owls", "Foxes", "Bears", ""});
        for (const Step& step : c.steps)
            clue.Run(step);
        EXPECT_EQ(BuzzAnswerKeys::HelpLines(clue.night.Clue(), clue.night.Names()), c.lines);
    }
}

} // namespace
