/*
 * Plays a clue through CluePlay's three inputs, the countdown's start, its ticks and the host's
 * keys, and checks what comes out. The play changes the clue kept by a CGameNight; a CClueRecorder
 * watches that night and also serves as the cue player, so visible changes and sounds land in one
 * ordered log. Unless the recorder holds sounds, a step finishes within its call. When it does
 * hold them, the step stays pending until EndHeldSounds, which is how the later tests look at the
 * state in between.
 */
#include "CluePlay.h"
#include "ClueRecorder.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// One event of a play: the screen shown, a tick of the countdown, or a
// released key.
struct Event {
    enum Kind { Start, Tick, Key } kind;
    // The key code, read only for Key events.
    std::uint32_t arg = 0;
};

using Events = std::vector<Event>;

const Event START{Event::Start};

Event KeyUp(std::uint32_t key) {
    return {Event::Key, key};
}

// Zero gives no events; a negative count would turn into a huge size.
Events Ticks(int count) {
    return Events(static_cast<std::size_t>(count), Event{Event::Tick});
}

// Lets a case mix single events with runs of ticks, as in a start, 17 ticks and then a key.
Events Concat(std::initializer_list<Events> parts) {
    Events all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The count shows 15 from the start and again at the first tick: the room
// sees it change from the second tick on.
Log CountdownLog(int ticks) {
    Log log = {"start 1000"};
    // Tick n shows 16 - n: the second shows 14 and the sixteenth shows 0. The seventeenth shows no
    // count but sets off the time-out, hence the cap at 16.
    for (int tick = 2; tick <= ticks && tick <= 16; ++tick)
        log.push_back("count " + std::to_string(16 - tick));
    return log;
}

// Only what the ticks show, without the start.
Log TickLog(int ticks) {
    const Log log = CountdownLog(ticks);
    // Dropping the first entry is fine for zero ticks too, since the countdown log holds at least
    // its start. Cases use this when something else happens between the start and the first tick.
    return Log(log.begin() + 1, log.end());
}

// The buzzer comes first; the countdown stops and the response shows only once it has ended.
const Log TIME_OUT = {"cue TimeOut", "stop", "reveal"};
// The jingle starts first; the room sees what the award shows once it ends.
const Log AWARD = {"cue RightAnswer", "reveal", "stop"};

Log Concat(std::initializer_list<Log> parts) {
    Log all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct PlayCase {
    std::string name;
    // In dollars, and a multiple of 100 from 100 up, as CellWorth needs.
    std::int32_t value;
    Events events;
    Log expectedLog;
    // Counted from 0, so DIGIT_2 awards team 1.
    std::int32_t expectedTeam;
    // Only penalties show up here: an award leaves the night's scores as they were.
    TeamScores expectedScores;
};

// Entries that change nothing visible leave no trace in the log. A second SPACE adds no second
// "stop", and an award after the time-out logs only its cue, because the countdown has stopped and
// the response is shown already. Penalties do add up: three at 300 give -900.
std::vector<PlayCase> PlayCases() {
    using namespace VirtualKey;
    return {
        {"LeftAloneTimesOutOnTheSeventeenthTick",
         100,
         Concat({{START}, Ticks(17)}),
         Concat({CountdownLog(16), TIME_OUT}),
         NO_TEAM,
         {0, 0, 0, 0}},
        {"SixteenTicksShowZeroWithoutBuzzer",
         100,
         Concat({{START}, Ticks(16)}),
         CountdownLog(16),
         NO_TEAM,
         {0, 0, 0, 0}},
        {"SpaceBeforeTheFirstTickStops",
         100,
         {START, KeyUp(SPACE), KeyUp(SPACE)},
         Concat({CountdownLog(0), {"stop"}}),
         NO_TEAM,
         {0, 0, 0, 0}},
        {"RevealKeepsTheCountdownGoing",
         100,
         Concat({{START, KeyUp(DIGIT_5)}, Ticks(17)}),
         // Revealed already, the response changes no more at the time-out.
         Concat({CountdownLog(0), {"reveal"}, TickLog(16), {"cue TimeOut", "stop"}}),
         NO_TEAM,
         {0, 0, 0, 0}},
        {"RepeatedPenaltiesTakeTheValueEachTime",
         300,
         {START, KeyUp(Q), KeyUp(Q), KeyUp(Q)},
         Concat({CountdownLog(0), {"cue WrongAnswer", "cue WrongAnswer", "cue WrongAnswer"}}),
         NO_TEAM,
         {-900, 0, 0, 0}},
        {"EachPenaltyKeyHitsItsTeam",
         200,
         {START, KeyUp(Q), KeyUp(W), KeyUp(E), KeyUp(R)},
         Concat({CountdownLog(0),
                 {"cue WrongAnswer", "cue WrongAnswer", "cue WrongAnswer", "cue WrongAnswer"}}),
         NO_TEAM,
         {-200, -200, -200, -200}},
        {"AwardAfterTheTimeOutCounts",
         400,
         Concat({{START}, Ticks(17), {KeyUp(DIGIT_2)}}),
         Concat({CountdownLog(16), TIME_OUT, {"cue RightAnswer"}}),
         1,
         {0, 0, 0, 0}},
        {"PenaltyThenAwardKeepsBoth",
         200,
         {START, KeyUp(W), KeyUp(DIGIT_2)},
         Concat({CountdownLog(0), {"cue WrongAnswer"}, AWARD}),
         1,
         {0, -200, 0, 0}},
        {"AfterAnAwardOnlySpaceAndBAct",
         100,
         {START, KeyUp(DIGIT_4), KeyUp(DIGIT_1), KeyUp(DIGIT_5), KeyUp(Q), KeyUp(W), KeyUp(E),
          KeyUp(R), KeyUp(B), KeyUp(SPACE)},
         Concat({CountdownLog(0), AWARD, {"cue WrongAnswer"}}),
         3,
         {0, 0, 0, 0}},
        {"BJeersBeforeAnAwardToo",
         100,
         {START, KeyUp(B)},
         Concat({CountdownLog(0), {"cue WrongAnswer"}}),
         NO_TEAM,
         {0, 0, 0, 0}},
        {"OtherKeysDoNothing",
         100,
         {START, KeyUp(0x36), KeyUp(0x41), KeyUp(0x61), KeyUp(0x0D), KeyUp(X), KeyUp(NONE)},
         CountdownLog(0),
         NO_TEAM,
         {0, 0, 0, 0}},
        {"TicksAfterStopAreNotExpected",
         100,
         Concat({{START}, Ticks(3), {KeyUp(SPACE)}}),
         Concat({CountdownLog(3), {"stop"}}),
         NO_TEAM,
         {0, 0, 0, 0}},
    };
}

// The first cell worth that many dollars.
int CellWorth(std::int32_t value) {
    // Rows go up by 100, so 100 gives row 0 and 400 gives row 3. A value below 100 would give row
    // -1.
    return CellOf(0, value / 100 - 1);
}

// A night with one clue of the given value open, and the play of it.
struct CPlayedClue {
    // The clue opens after the recorder is attached, yet the expected logs begin with "start
    // 1000": opening a clue changes nothing that the recorder writes down.
    explicit CPlayedClue(std::int32_t value = 100) { night.OpenClue(CellWorth(value)); }

    // Must stay the first member: the recorder registers with the night when built and takes
    // itself off when destroyed, so the night has to outlive it.
    CGameNight night;
    CClueRecorder screen{night};
    CluePlay play{screen, night};
};

class CluePlayCase : public testing::TestWithParam<PlayCase> {};

// The recorder does not hold sounds here, so penalties, awards and the time-out are complete when
// each call returns and can be checked at once.
TEST_P(CluePlayCase, GivesTheEffectsCuesAndScoresOfItsRules) {
    const PlayCase& testCase = GetParam();
    CPlayedClue clue(testCase.value);
    CluePlay& play = clue.play;
    std::int32_t previousCount = play.SecondsLeft();

    for (const Event& event : testCase.events) {
        if (event.kind == Event::Start)
            play.StartCountdown();
        else if (event.kind == Event::Tick)
            play.CountdownTick();
        else
            play.HostKeyUp(event.arg);
        // The invariants hold between any two events.
        ASSERT_EQ(play.Answered(), play.AwardedTeam() != NO_TEAM);
        // The count may stand still, as on keys, but never rises.
        ASSERT_LE(play.SecondsLeft(), previousCount);
        // One below zero is the lowest the count may go, even after the time-out.
        ASSERT_GE(play.SecondsLeft(), -1);
        previousCount = play.SecondsLeft();
    }

    EXPECT_EQ(clue.screen.m_log, testCase.expectedLog);
    EXPECT_EQ(play.AwardedTeam(), testCase.expectedTeam);
    EXPECT_EQ(clue.night.Scores(), testCase.expectedScores);
}

// The case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, CluePlayCase, testing::ValuesIn(PlayCases()),
                         [](const auto& info) { return info.param.name; });

TEST(CluePlay, StartsWithTheFieldsOfANewClue) {
    CGameNight night;
    // An earlier clue left a score behind.
    night.OpenClue(0);
    night.Penalise(1);
    night.CloseClue();
    night.OpenClue(1);
    // The recorder takes the clue as it stands when built as already seen, so its log starts empty
    // although a clue was played before.
    CClueRecorder screen(night);
    CluePlay play(screen, night);
    EXPECT_EQ(play.AwardedTeam(), NO_TEAM);
    EXPECT_EQ(play.SecondsLeft(), 15);
    EXPECT_FALSE(play.Answered());
    EXPECT_EQ(play.Value(), 200);
    EXPECT_TRUE(screen.m_log.empty());
    // The penalty of 100 from the first clue stays on the night; only the clue's own fields start
    // afresh.
    EXPECT_EQ(night.Scores(), (TeamScores{0, -100, 0, 0}));
}

TEST(CluePlay, WrongAnswerIsHeardBeforeTheScoreDrops) {
    CPlayedClue clue(300);
    clue.play.HostKeyUp(VirtualKey::Q);
    // Guards the index below, which needs a recorded cue.
    ASSERT_EQ(clue.screen.m_scoresAtCue.size(), 1u);
    EXPECT_EQ(clue.screen.m_scoresAtCue[0][0], 0);
    EXPECT_EQ(clue.night.Score(0), -300);
}

TEST(CluePlay, PenaltiesAreCountedOnTheNightsClue) {
    CPlayedClue clue(200);
    clue.play.HostKeyUp(VirtualKey::E);
    clue.play.HostKeyUp(VirtualKey::E);
    EXPECT_EQ(clue.night.Scores(), (TeamScores{0, 0, -400, 0}));
    // The clue counts penalties by team, not by amount: two for team 2, which at 200 each make the
    // -400 above.
    EXPECT_EQ(clue.night.Clue().penalties, (std::array<int, TEAM_COUNT>{0, 0, 2, 0}));
}

struct KeyCase {
    std::uint32_t key;
    // The outcome on a clue with no award yet; the field below is for the same key once an award
    // was made.
    CluePlay::KeyOutcome::Kind before;
    CluePlay::KeyOutcome::Kind after;
};

TEST(CluePlay, EachKeySaysWhatItDidBeforeAndAfterAnAward) {
    using namespace VirtualKey;
    using Outcome = CluePlay::KeyOutcome::Kind;
    const KeyCase cases[] = {
        {DIGIT_1, Outcome::Awarded, Outcome::Nothing},
        {DIGIT_4, Outcome::Awarded, Outcome::Nothing},
        {Q, Outcome::Penalised, Outcome::Nothing},
        {R, Outcome::Penalised, Outcome::Nothing},
        {DIGIT_5, Outcome::Revealed, Outcome::Nothing},
        {SPACE, Outcome::Stopped, Outcome::Stopped},
        {B, Outcome::Jeered, Outcome::Jeered},
        {X, Outcome::Nothing, Outcome::Nothing},
        {0x36, Outcome::Nothing, Outcome::Nothing},
        {NONE, Outcome::Nothing, Outcome::Nothing},
    };
    for (const auto& testCase : cases) {
        // Each key gets its own clue, because most keys change what the next one may do.
        CPlayedClue fresh;
        EXPECT_EQ(fresh.play.HostKeyUp(testCase.key).kind, testCase.before) << testCase.key;
        CPlayedClue answered;
        ASSERT_EQ(answered.play.HostKeyUp(DIGIT_2).kind, Outcome::Awarded);
        EXPECT_EQ(answered.play.HostKeyUp(testCase.key).kind, testCase.after) << testCase.key;
        // DIGIT_1 and DIGIT_4 would name another team, so this shows that a first award is not
        // replaced.
        EXPECT_EQ(answered.play.AwardedTeam(), 1) << testCase.key;
    }
}

struct WhoCase {
    std::uint32_t key;
    int team;
    // Positive for awards and penalties alike; the kind of outcome tells them apart. Keys that act
    // on no team give NO_TEAM and 0.
    std::int32_t amount;
};

TEST(CluePlay, AKeySaysWhichTeamItActedOnAndByHowMuch) {
    using namespace VirtualKey;
    const WhoCase cases[] = {
        {DIGIT_1, 0, 300},     {DIGIT_3, 2, 300},   {Q, 0, 300},     {W, 1, 300},     {R, 3, 300},
        {DIGIT_5, NO_TEAM, 0}, {SPACE, NO_TEAM, 0}, {B, NO_TEAM, 0}, {X, NO_TEAM, 0},
    };
    for (const auto& testCase : cases) {
        CPlayedClue clue(300);
        const CluePlay::KeyOutcome outcome = clue.play.HostKeyUp(testCase.key);
        EXPECT_EQ(outcome.team, testCase.team) << testCase.key;
        EXPECT_EQ(outcome.amount, testCase.amount) << testCase.key;
    }
}

TEST(CluePlay, AwardCountsAsAnsweredOnlyAfterItsCue) {
    CGameNight night;
    night.OpenClue(0);
    CClueRecorder cues(night);
    CluePlay play(cues, night);
    // Starts as true so that the check fails if the cue never plays and the callback never runs.
    bool bAnsweredDuringCue = true;
    cues.m_onCue = [&](SoundCue) { bAnsweredDuringCue = play.Answered(); };
    play.HostKeyUp(VirtualKey::DIGIT_3);
    EXPECT_FALSE(bAnsweredDuringCue);
    EXPECT_TRUE(play.Answered());
    EXPECT_EQ(play.AwardedTeam(), 2);
}

// While a waited-for sound plays, the night says which step waits and for
// whom; the step is done when the sound ends, and the play takes no tick and
// no key meanwhile (the screen holds them back).
struct WaitCase {
    std::uint32_t key;
    ClueWait wait;
    int team;
    SoundCue cue;
    // The scores once the sound has ended. While it plays, they must still be all zero.
    TeamScores scoresAfter;
    bool bAnsweredAfter;
};

TEST(CluePlay, AStepThatWaitsForItsSoundIsDoneWhenTheSoundEnds) {
    using namespace VirtualKey;
    const WaitCase cases[] = {
        {Q, ClueWait::Penalty, 0, SoundCue::WrongAnswer, {-200, 0, 0, 0}, false},
        {R, ClueWait::Penalty, 3, SoundCue::WrongAnswer, {0, 0, 0, -200}, false},
        {DIGIT_2, ClueWait::Award, 1, SoundCue::RightAnswer, {0, 0, 0, 0}, true},
        {B, ClueWait::Jeer, NO_TEAM, SoundCue::WrongAnswer, {0, 0, 0, 0}, false},
    };
    for (const WaitCase& testCase : cases) {
        CPlayedClue clue(200);
        // Set before the key, because the recorder decides when the cue is played whether to keep
        // its end for later.
        clue.screen.m_bHold = true;
        clue.play.StartCountdown();
        clue.play.HostKeyUp(testCase.key);
        // Kept as a reference, so the check after the sound ends reads the clue as it is then.
        const ClueState& state = clue.night.Clue();
        ASSERT_TRUE(state.IsWaitingForSound()) << testCase.key;
        EXPECT_EQ(state.wait, testCase.wait) << testCase.key;
        EXPECT_EQ(state.waitTeam, testCase.team) << testCase.key;
        EXPECT_EQ(state.waitCue, testCase.cue) << testCase.key;
        EXPECT_EQ(clue.night.Scores(), (TeamScores{0, 0, 0, 0})) << testCase.key;
        EXPECT_FALSE(clue.play.Answered()) << testCase.key;
        // Neither a tick nor another key acts while the sound plays.
        clue.play.CountdownTick();
        // A second tick, since the first of a countdown shows 15 even when it counts.
        clue.play.CountdownTick();
        // W would otherwise take 200 from team 1, which the scores checked below would show.
        EXPECT_EQ(clue.play.HostKeyUp(W).kind, CluePlay::KeyOutcome::Nothing) << testCase.key;
        EXPECT_EQ(clue.play.SecondsLeft(), 15) << testCase.key;
        // Runs the kept end of the sound, which carries out the pending penalty or award, or just
        // clears the wait after a jeer.
        clue.screen.EndHeldSounds();
        EXPECT_FALSE(state.IsWaitingForSound()) << testCase.key;
        EXPECT_EQ(clue.night.Scores(), testCase.scoresAfter) << testCase.key;
        EXPECT_EQ(clue.play.Answered(), testCase.bAnsweredAfter) << testCase.key;
    }
}

TEST(CluePlay, TheTimeOutStopsAndRevealsOnlyAfterTheBuzzer) {
    CPlayedClue clue;
    clue.screen.m_bHold = true;
    clue.play.StartCountdown();
    // Sixteen ticks bring the count to 0; the seventeenth starts the buzzer, which is held here.
    for (int tick = 0; tick < 17; ++tick)
        clue.play.CountdownTick();
    const ClueState& state = clue.night.Clue();
    ASSERT_EQ(state.wait, ClueWait::TimeOut);
    // Still counting as far as the night knows, though the count has run out: stopping is part of
    // the step that waits.
    EXPECT_TRUE(state.bCounting);
    EXPECT_FALSE(state.bResponseShown);
    clue.screen.EndHeldSounds();
    EXPECT_FALSE(state.bCounting);
    EXPECT_TRUE(state.bResponseShown);
    EXPECT_EQ(state.CurrentStage(), ClueState::Stage::TimedOut);
}

// Counts what the night tells, from the moment the test asks.
class CEventCounter final : public IGameNightObserver {
public:
    void OnNightEvent(const NightEvent&) override { ++m_nEvents; }
    int m_nEvents = 0;
};

TEST(CluePlay, ACueStartsBeforeTheNightIsToldOfItsStep) {
    using namespace VirtualKey;
    const std::uint32_t keys[] = {DIGIT_1, DIGIT_4, Q, R, B};
    // Both ways, because an unheld sound completes the step within the key's call, while a held
    // one leaves only the wait to be told.
    for (const bool bHold : {true, false}) {
        for (const std::uint32_t key : keys) {
            CPlayedClue clue;
            clue.screen.m_bHold = bHold;
            clue.play.StartCountdown();
            CEventCounter counter;
            // Added after the countdown has started, so that the start is not among the events
            // counted.
            clue.night.AddObserver(&counter);
            // -1 stands for a cue that never played, so that case cannot pass for zero events.
            int eventsBeforeCue = -1;
            clue.screen.m_onCue = [&](SoundCue) { eventsBeforeCue = counter.m_nEvents; };
            clue.play.HostKeyUp(key);
            EXPECT_EQ(eventsBeforeCue, 0) << key << " " << bHold;
            // The step is told all the same (B has nothing to tell but its
            // wait), and waits for a held sound.
            if (bHold || key != B) {
                EXPECT_GT(counter.m_nEvents, 0) << key << " " << bHold;
            }
            EXPECT_EQ(clue.night.Clue().IsWaitingForSound(), bHold) << key;
            // The counter is destroyed before the clue, so it has to leave the night's list first.
            clue.night.RemoveObserver(&counter);
        }
    }
}

// The recorder still holds the end of the penalty's sound when the play is destroyed. Running it
// later must neither reach the dead play nor take points.
TEST(CluePlay, AnEndThatComesAfterThePlayIsGoneDoesNothing) {
    CGameNight night;
    night.OpenClue(0);
    CClueRecorder cues(night);
    cues.m_bHold = true;
    {
        CluePlay play(cues, night);
        play.HostKeyUp(VirtualKey::Q);
    }
    night.CloseClue();
    // A new clue is open when the old sound ends, so a stray penalty would have a clue to land on
    // and would show in the scores.
    night.OpenClue(1);
    cues.EndHeldSounds();
    EXPECT_EQ(night.Scores(), (TeamScores{0, 0, 0, 0}));
}

} // namespace
