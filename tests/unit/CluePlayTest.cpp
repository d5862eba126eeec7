#include "CluePlay.h"
#include "ClueScreenRecorder.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// One event of a play: the screen shown, a tick of a timer, or a released key.
struct Event {
    enum Kind { Start, Tick, Key } kind;
    std::uint32_t arg = 0;
};

using Events = std::vector<Event>;

const Event START{Event::Start};

Event KeyUp(std::uint32_t key) {
    return {Event::Key, key};
}

Events Ticks(int count, std::uint32_t timerId = CluePlay::COUNTDOWN_TIMER_ID) {
    return Events(static_cast<std::size_t>(count), Event{Event::Tick, timerId});
}

Events Concat(std::initializer_list<Events> parts) {
    Events all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Log CountdownLog(int ticks) {
    Log log = {"count 15", "start 1025 1000"};
    for (int tick = 1; tick <= ticks && tick <= 16; ++tick)
        log.push_back("count " + std::to_string(tick == 1 ? 15 : 16 - tick));
    return log;
}

// Only what the ticks show, without the start.
Log TickLog(int ticks) {
    const Log log = CountdownLog(ticks);
    return Log(log.begin() + 2, log.end());
}

const Log TIME_OUT = {"cue TimeOut", "stop 1025", "reveal"};
const Log AWARD = {"reveal", "stop 1025", "cue RightAnswer"};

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
         Concat({CountdownLog(0), {"stop 1025", "stop 1025"}}),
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
         Concat({CountdownLog(0), AWARD, {"cue WrongAnswer", "stop 1025"}}),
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
         Concat({CountdownLog(3), {"stop 1025"}}),
         NO_TEAM,
         {0, 0, 0, 0}},
        {"StopUsesTheIdOfTheLastTick",
         100,
         {START, {Event::Tick, 77}, KeyUp(SPACE)},
         {"count 15", "start 1025 1000", "count 15", "stop 77"},
         NO_TEAM,
         {0, 0, 0, 0}},
    };
}

class CluePlayCase : public testing::TestWithParam<PlayCase> {};

TEST_P(CluePlayCase, GivesTheEffectsCuesAndScoresOfItsRules) {
    const PlayCase& testCase = GetParam();
    g_teamScores = {0, 0, 0, 0};
    CClueScreenRecorder screen;
    CluePlay play(screen);
    play.m_nValue = testCase.value;
    std::int32_t previousCount = play.m_nSecondsLeft;

    for (const Event& event : testCase.events) {
        if (event.kind == Event::Start)
            play.StartCountdown();
        else if (event.kind == Event::Tick)
            play.CountdownTick(event.arg);
        else
            play.HostKeyUp(event.arg);
        // The invariants hold between any two events.
        ASSERT_EQ(play.m_bAnswered, play.m_nTeam != NO_TEAM);
        ASSERT_LE(play.m_nSecondsLeft, previousCount);
        ASSERT_GE(play.m_nSecondsLeft, -1);
        previousCount = play.m_nSecondsLeft;
    }

    EXPECT_EQ(screen.m_log, testCase.expectedLog);
    EXPECT_EQ(play.m_nTeam, testCase.expectedTeam);
    EXPECT_EQ(g_teamScores, testCase.expectedScores);
}

INSTANTIATE_TEST_SUITE_P(Sequences, CluePlayCase, testing::ValuesIn(PlayCases()),
                         [](const auto& info) { return info.param.name; });

TEST(CluePlay, StartsWithTheFieldsOfANewClue) {
    CClueScreenRecorder screen;
    CluePlay play(screen);
    EXPECT_EQ(play.m_nTeam, NO_TEAM);
    EXPECT_EQ(play.m_nSecondsLeft, 15);
    EXPECT_FALSE(play.m_bAnswered);
    EXPECT_EQ(play.m_nTimerId, 1025u);
    EXPECT_TRUE(screen.m_log.empty());
}

TEST(CluePlay, WrongAnswerIsHeardBeforeTheScoreDrops) {
    g_teamScores = {0, 0, 0, 0};
    CClueScreenRecorder screen;
    CluePlay play(screen);
    play.m_nValue = 300;
    play.HostKeyUp(VirtualKey::Q);
    ASSERT_EQ(screen.m_scoresAtCue.size(), 1u);
    EXPECT_EQ(screen.m_scoresAtCue[0][0], 0);
    EXPECT_EQ(g_teamScores[0], -300);
}

// Records whether the clue already counted as answered while its cue played.
class CAnsweredProbe final : public IClueScreen {
public:
    void ShowCount(int) override {}
    void RevealResponse() override {}
    void StartCountdownTimer(std::uint32_t, int) override {}
    void StopCountdownTimer(std::uint32_t) override {}
    void PlayCue(SoundCue) override { m_bAnsweredDuringCue = m_pPlay->m_bAnswered; }

    const CluePlay* m_pPlay = nullptr;
    bool m_bAnsweredDuringCue = true;
};

TEST(CluePlay, AwardCountsAsAnsweredOnlyAfterItsCue) {
    CAnsweredProbe screen;
    CluePlay play(screen);
    screen.m_pPlay = &play;
    play.HostKeyUp(VirtualKey::DIGIT_3);
    EXPECT_FALSE(screen.m_bAnsweredDuringCue);
    EXPECT_TRUE(play.m_bAnswered);
    EXPECT_EQ(play.m_nTeam, 2);
}

} // namespace
