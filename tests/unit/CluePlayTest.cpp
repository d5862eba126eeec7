#include "CluePlay.h"
#include "ClueScreenRecorder.h"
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
    std::uint32_t arg = 0;
};

using Events = std::vector<Event>;

const Event START{Event::Start};

Event KeyUp(std::uint32_t key) {
    return {Event::Key, key};
}

Events Ticks(int count) {
    return Events(static_cast<std::size_t>(count), Event{Event::Tick});
}

Events Concat(std::initializer_list<Events> parts) {
    Events all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Log CountdownLog(int ticks) {
    Log log = {"count 15", "start 1000"};
    for (int tick = 1; tick <= ticks && tick <= 16; ++tick)
        log.push_back("count " + std::to_string(tick == 1 ? 15 : 16 - tick));
    return log;
}

// Only what the ticks show, without the start.
Log TickLog(int ticks) {
    const Log log = CountdownLog(ticks);
    return Log(log.begin() + 2, log.end());
}

const Log TIME_OUT = {"cue TimeOut", "stop", "reveal"};
const Log AWARD = {"reveal", "stop", "cue RightAnswer"};

Log Concat(std::initializer_list<Log> parts) {
    Log all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct PlayCase {
    std::string name;
    std::int32_t value;
    Events events;
    Log expectedLog;
    std::int32_t expectedTeam;
    TeamScores expectedScores;
};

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
         Concat({CountdownLog(0), {"stop", "stop"}}),
         NO_TEAM,
         {0, 0, 0, 0}},
        {"RevealKeepsTheCountdownGoing",
         100,
         Concat({{START, KeyUp(DIGIT_5)}, Ticks(17)}),
         Concat({CountdownLog(0), {"reveal"}, TickLog(16), TIME_OUT}),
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
         Concat({CountdownLog(16), TIME_OUT, AWARD}),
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
         Concat({CountdownLog(0), AWARD, {"cue WrongAnswer", "stop"}}),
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

class CluePlayCase : public testing::TestWithParam<PlayCase> {};

TEST_P(CluePlayCase, GivesTheEffectsCuesAndScoresOfItsRules) {
    const PlayCase& testCase = GetParam();
    TeamScores scores = {0, 0, 0, 0};
    CClueScreenRecorder screen(scores);
    CluePlay play(screen, screen, scores);
    play.SetValue(testCase.value);
    std::int32_t previousCount = play.m_nSecondsLeft;

    for (const Event& event : testCase.events) {
        if (event.kind == Event::Start)
            play.StartCountdown();
        else if (event.kind == Event::Tick)
            play.CountdownTick();
        else
            play.HostKeyUp(event.arg);
        // The invariants hold between any two events.
        ASSERT_EQ(play.m_bAnswered, play.m_nTeam != NO_TEAM);
        ASSERT_LE(play.m_nSecondsLeft, previousCount);
        ASSERT_GE(play.m_nSecondsLeft, -1);
        previousCount = play.m_nSecondsLeft;
    }

    EXPECT_EQ(screen.m_log, testCase.expectedLog);
    EXPECT_EQ(play.AwardedTeam(), testCase.expectedTeam);
    EXPECT_EQ(scores, testCase.expectedScores);
}

INSTANTIATE_TEST_SUITE_P(Sequences, CluePlayCase, testing::ValuesIn(PlayCases()),
                         [](const auto& info) { return info.param.name; });

TEST(CluePlay, StartsWithTheFieldsOfANewClue) {
    TeamScores scores = {5, 6, 7, 8};
    CClueScreenRecorder screen(scores);
    CluePlay play(screen, screen, scores);
    EXPECT_EQ(play.AwardedTeam(), NO_TEAM);
    EXPECT_EQ(play.m_nSecondsLeft, 15);
    EXPECT_FALSE(play.m_bAnswered);
    EXPECT_TRUE(screen.m_log.empty());
    EXPECT_EQ(scores, (TeamScores{5, 6, 7, 8}));
}

TEST(CluePlay, WrongAnswerIsHeardBeforeTheScoreDrops) {
    TeamScores scores = {0, 0, 0, 0};
    CClueScreenRecorder screen(scores);
    CluePlay play(screen, screen, scores);
    play.SetValue(300);
    play.HostKeyUp(VirtualKey::Q);
    ASSERT_EQ(screen.m_scoresAtCue.size(), 1u);
    EXPECT_EQ(screen.m_scoresAtCue[0][0], 0);
    EXPECT_EQ(scores[0], -300);
}

TEST(CluePlay, PenaltiesLowerTheScoresItIsGivenAndNoOthers) {
    g_teamScores = {0, 0, 0, 0};
    TeamScores scores = {100, 100, 100, 100};
    CClueScreenRecorder screen(scores);
    CluePlay play(screen, screen, scores);
    play.SetValue(200);
    play.HostKeyUp(VirtualKey::E);
    EXPECT_EQ(scores, (TeamScores{100, 100, -100, 100}));
    EXPECT_EQ(g_teamScores, (TeamScores{0, 0, 0, 0}));
}

struct KeyCase {
    std::uint32_t key;
    CluePlay::KeyOutcome before;
    CluePlay::KeyOutcome after;
};

TEST(CluePlay, EachKeySaysWhatItDidBeforeAndAfterAnAward) {
    using namespace VirtualKey;
    using Outcome = CluePlay::KeyOutcome;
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
        TeamScores scores{};
        CClueScreenRecorder screen(scores);
        CluePlay fresh(screen, screen, scores);
        EXPECT_EQ(fresh.HostKeyUp(testCase.key), testCase.before) << testCase.key;
        CluePlay answered(screen, screen, scores);
        ASSERT_EQ(answered.HostKeyUp(DIGIT_2), Outcome::Awarded);
        EXPECT_EQ(answered.HostKeyUp(testCase.key), testCase.after) << testCase.key;
        EXPECT_EQ(answered.AwardedTeam(), 1) << testCase.key;
    }
}

// Records whether the clue already counted as answered while its cue played.
class CAnsweredProbe final : public ICuePlayer {
public:
    void PlayCue(SoundCue) override { m_bAnsweredDuringCue = m_pPlay->m_bAnswered; }

    const CluePlay* m_pPlay = nullptr;
    bool m_bAnsweredDuringCue = true;
};

TEST(CluePlay, AwardCountsAsAnsweredOnlyAfterItsCue) {
    TeamScores scores{};
    CClueScreenRecorder screen(scores);
    CAnsweredProbe cues;
    CluePlay play(screen, cues, scores);
    cues.m_pPlay = &play;
    play.HostKeyUp(VirtualKey::DIGIT_3);
    EXPECT_FALSE(cues.m_bAnsweredDuringCue);
    EXPECT_TRUE(play.m_bAnswered);
    EXPECT_EQ(play.AwardedTeam(), 2);
}

} // namespace
