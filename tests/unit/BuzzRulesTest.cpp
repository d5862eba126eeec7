/*
 * Plays scripted clues against the buzzer rules and compares what each step returned, the winner
 * and the order of the presses. Each case is a list of steps with times written into them, so no
 * real clock is involved. Play turns the steps into calls on one BuzzRules object, which carries
 * the open clue, the joined devices and the teams that are out from step to step. Devices join
 * before the first step, because the length of the wait depends on their delays.
 */
#include "BuzzRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One step of a clue, in microseconds of the game's clock: the clue opening,
// a press arriving, the host's penalty, the clue closing (award, 5 or the
// time-out), a device leaving, or the game asking for a decision.
struct Step {
    // The kind decides which of the fields below Play reads; the helpers leave the others at their
    // defaults. Close and Leave carry no time, since the calls they stand for take none.
    enum Kind { Open, Press, Penalty, Close, Leave, Decide } kind;
    // When the event reaches the game. The wait runs from this time, while the order of presses
    // follows stampUs.
    std::int64_t atUs = 0;
    int team = NO_TEAM;
    std::uint32_t device = 0;
    // When the press was made. It can lie well before atUs: a press stamped 95'000 that arrives at
    // 150'000 still beats one stamped 99'000 that arrived at 100'000.
    std::int64_t stampUs = 0;
};

Step Open(std::int64_t at) {
    return {Step::Open, at};
}
Step Press(std::int64_t at, int team, std::uint32_t device, std::int64_t stamp) {
    return {Step::Press, at, team, device, stamp};
}
Step Penalty(std::int64_t at, int team) {
    return {Step::Penalty, at, team};
}
Step Close() {
    return {Step::Close};
}
Step Leave(std::uint32_t device) {
    return {Step::Leave, 0, NO_TEAM, device};
}
Step Decide(std::int64_t at) {
    return {Step::Decide, at};
}

struct Device {
    std::uint32_t id;
    int team;
    // Bounds how long a press waits for this phone. With only 5'000 phones still in, a press
    // arriving at 20'000 is decided at 25'000; with the 250'000 one in, the limit of 100'000
    // applies instead.
    std::int64_t delayUs;
};

// A phone for each team and a second for team 2 (device 5); phone 4 is slower
// to report (250 ms) than the game waits, the others quick (5 ms).
const std::vector<Device> ROOM = {
    {1, 0, 5'000}, {2, 1, 5'000}, {3, 2, 5'000}, {4, 3, 250'000}, {5, 1, 5'000}};

struct Case {
    const char* name;
    // Run in order on one BuzzRules, so a later step sees what the earlier ones left, even across
    // a Close and a second Open.
    std::vector<Step> steps;
    // What each step gave, one word a step: press outcomes, winners, "-".
    std::vector<std::string> log;
    // The winner standing after the last step, counted from 0, while the log and the order count
    // teams from 1: winner 3 is "team 4".
    int winner;
    // The presses kept at the end, sorted by stamp and not by who won. It stays empty when no
    // press was accepted.
    std::string order;
};

// Turns an outcome into a word, so that a failed comparison prints a readable log instead of bare
// enum values.
std::string Word(BuzzRules::PressOutcome outcome) {
    switch (outcome) {
    case BuzzRules::PressOutcome::Ignored:
        return "ignored";
    case BuzzRules::PressOutcome::StartedWait:
        return "wait";
    case BuzzRules::PressOutcome::Counted:
        return "counted";
    case BuzzRules::PressOutcome::Late:
        return "late";
    }
    return "?";
}

// Each branch must add exactly one word, or the log would slip out of step with the expected one.
// The rules come in by reference so that the caller can still ask for the winner and the presses
// afterwards.
std::vector<std::string> Play(BuzzRules& rules, const std::vector<Step>& steps) {
    std::vector<std::string> log;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Open:
            rules.OpenClue(step.atUs);
            log.push_back("-");
            break;
        case Step::Press:
            log.push_back(Word(rules.Press({step.team, step.device, step.stampUs}, step.atUs)));
            break;
        case Step::Penalty:
            // The time matters here: after a penalty at 300'000 to the winner, a press stamped
            // 250'000 is ignored although it arrives later, and one stamped 399'000 starts a new
            // wait.
            rules.Penalise(step.team, step.atUs);
            log.push_back("-");
            break;
        case Step::Close:
            rules.CloseClue();
            log.push_back("-");
            break;
        case Step::Leave:
            rules.LeaveDevice(step.device);
            log.push_back("-");
            break;
        case Step::Decide: {
            // Asking too early is harmless and gives "none", so cases ask one microsecond before
            // the wait ends and again when it does, as with 109'999 and 110'000.
            const int winner = rules.Decide(step.atUs);
            log.push_back(winner == NO_TEAM ? "none" : "team " + std::to_string(winner + 1));
            break;
        }
        }
    }
    return log;
}

// Read a case by pairing the steps and the log word by word. In the late-press case, Team 1 wins
// with stamp 19'000; Team 2's press arrives after the decision with stamp 18'000, so it heads the
// order, 1 ms ahead, yet the winner stays. Gaps are shown in whole milliseconds: stamps 18'000 and
// 18'500 give "+1 ms".
const std::vector<Case> CASES = {
    {"a press with no clue open does nothing",
     {Press(1'000, 0, 1, 1'000), Decide(200'000)},
     {"ignored", "none"},
     NO_TEAM,
     ""},
    {"a press after the clue closed does nothing",
     {Open(0), Close(), Press(10'000, 0, 1, 9'000), Decide(200'000)},
     {"-", "-", "ignored", "none"},
     NO_TEAM,
     ""},
    {"a press made before the clue opened does nothing",
     {Open(50'000), Press(51'000, 1, 2, 49'000), Decide(200'000)},
     {"-", "ignored", "none"},
     NO_TEAM,
     ""},
    {"the first press waits as long as it may, then the earliest stamp wins",
     {Open(0), Press(100'000, 0, 1, 99'000), Decide(199'999), Press(150'000, 3, 4, 95'000),
      Decide(200'000)},
     {"-", "wait", "none", "counted", "team 4"},
     3,
     "Team 4 first, Team 1 +4 ms"},
    {"the wait is never longer than a tenth of a second",
     {Open(0), Press(10'000, 1, 2, 9'000), Decide(109'999), Decide(110'000)},
     {"-", "wait", "none", "team 2"},
     1,
     "Team 2 first"},
    {"the wait ends when the slowest phone still in could have reported",
     {Open(0), Penalty(1'000, 3), Press(20'000, 0, 1, 19'000), Decide(24'999), Decide(25'000)},
     {"-", "-", "wait", "none", "team 1"},
     0,
     "Team 1 first"},
    {"two presses with the same stamp go to the one that arrived first",
     {Open(0), Press(20'000, 2, 3, 15'000), Press(21'000, 0, 1, 15'000), Decide(200'000)},
     {"-", "wait", "counted", "team 3"},
     2,
     "Team 3 first, Team 1 +0 ms"},
    {"a press after the decision is late and changes nothing",
     {Open(0), Press(20'000, 0, 1, 19'000), Decide(200'000), Press(210'000, 1, 2, 18'000)},
     {"-", "wait", "team 1", "late"},
     0,
     "Team 2 first, Team 1 +1 ms"},
    {"a penalty to the winner opens buzzing for the others",
     {Open(0), Press(20'000, 0, 1, 19'000), Decide(200'000), Penalty(300'000, 0),
      Press(400'000, 1, 2, 399'000), Decide(600'000)},
     {"-", "wait", "team 1", "-", "wait", "team 2"},
     1,
     "Team 2 first"},
    {"a penalised team pressing again is out until the clue closes",
     {Open(0), Press(20'000, 0, 1, 19'000), Decide(200'000), Penalty(300'000, 0),
      Press(310'000, 0, 1, 309'000), Decide(600'000), Close(), Open(1'000'000),
      Press(1'010'000, 0, 1, 1'009'000), Decide(1'200'000)},
     {"-", "wait", "team 1", "-", "ignored", "none", "-", "-", "wait", "team 1"},
     0,
     "Team 1 first"},
    {"a press made before the penalty does not count after it",
     {Open(0), Press(20'000, 0, 1, 19'000), Decide(200'000), Penalty(300'000, 0),
      Press(301'000, 1, 2, 250'000), Decide(600'000)},
     {"-", "wait", "team 1", "-", "ignored", "none"},
     NO_TEAM,
     ""},
    {"a penalty to another team leaves the winner and keeps that team out",
     {Open(0), Press(20'000, 0, 1, 19'000), Decide(200'000), Penalty(300'000, 2),
      Press(301'000, 2, 3, 300'500)},
     {"-", "wait", "team 1", "-", "ignored"},
     0,
     "Team 1 first"},
    {"a penalty during the wait drops that team's press",
     {Open(0), Press(20'000, 0, 1, 19'000), Press(21'000, 1, 2, 20'000), Penalty(22'000, 0),
      Decide(200'000)},
     {"-", "wait", "counted", "-", "team 2"},
     1,
     "Team 2 first"},
    {"an award during the wait closes buzzing with no winner",
     {Open(0), Press(20'000, 0, 1, 19'000), Close(), Decide(200'000),
      Press(210'000, 1, 2, 209'000)},
     {"-", "wait", "-", "none", "ignored"},
     NO_TEAM,
     ""},
    {"a phone that leaves mid-clue no longer holds the wait, and its press stays",
     {Open(0), Press(20'000, 3, 4, 18'000), Leave(4), Press(21'000, 0, 1, 19'000), Decide(26'000)},
     {"-", "wait", "-", "counted", "team 4"},
     3,
     "Team 4 first, Team 1 +1 ms"},
    {"a second phone of a team with an earlier stamp speaks for its team",
     {Open(0), Press(20'000, 1, 2, 19'000), Press(21'000, 0, 1, 18'500),
      Press(22'000, 1, 5, 18'000), Decide(200'000)},
     {"-", "wait", "counted", "counted", "team 2"},
     1,
     "Team 2 first, Team 1 +1 ms"},
    {"a press for no team does nothing",
     {Open(0), Press(20'000, 4, 1, 19'000), Press(20'000, NO_TEAM, 1, 19'000), Decide(200'000)},
     {"-", "ignored", "ignored", "none"},
     NO_TEAM,
     ""},
};

TEST(BuzzRulesTest, PlaysEachCase) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        // New rules for each case, so no penalty, press or open clue carries over.
        BuzzRules rules;
        for (const Device& device : ROOM)
            rules.JoinDevice(device.id, device.team, device.delayUs);
        EXPECT_EQ(Play(rules, c.steps), c.log);
        EXPECT_EQ(rules.Winner(), c.winner);
        EXPECT_EQ(FormatPressOrder(rules.Presses()), c.order);
    }
}

// A team is armed only while a clue is open and the team is not out. A penalty lasts for one clue:
// team 0 is armed again once the next clue opens.
TEST(BuzzRulesTest, ArmsOnlyTeamsStillIn) {
    BuzzRules rules;
    EXPECT_FALSE(rules.IsArmedFor(0));
    rules.OpenClue(0);
    EXPECT_TRUE(rules.IsArmedFor(0));
    rules.Penalise(0, 10);
    EXPECT_FALSE(rules.IsArmedFor(0));
    EXPECT_TRUE(rules.IsArmedFor(1));
    EXPECT_TRUE(rules.IsOut(0));
    rules.CloseClue();
    EXPECT_FALSE(rules.IsArmedFor(1));
    rules.OpenClue(20);
    EXPECT_TRUE(rules.IsArmedFor(0));
}

TEST(BuzzRulesTest, WaitsForNothingWithNoDeviceJoined) {
    BuzzRules rules;
    rules.OpenClue(0);
    // With no press yet there is nothing to decide, which is told as -1 and not as a time.
    EXPECT_EQ(rules.DecisionDueUs(), -1);
    // Team 2 presses from device 9, which never joined, and the press still counts. No joined
    // phone could report later, so the decision is due on arrival, at 7.
    rules.Press({2, 9, 5}, 7);
    EXPECT_EQ(rules.DecisionDueUs(), 7);
    EXPECT_EQ(rules.Decide(7), 2);
}

} // namespace
