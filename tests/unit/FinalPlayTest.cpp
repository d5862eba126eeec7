/*
 * Plays the final of a game night from the host's side and checks stages, scores, undo and
 * restoring. A night is given its scores, its round is ended, and the final then moves from wagers
 * to the clue, to one reveal for each team above zero, to the response and the result. CFinalPlay
 * takes the host's keys and the countdown ticks, while wagers and answers also go straight into
 * CGameNight, which holds the state the tests read back. CClueRecorder stands between the two for
 * sounds: it logs the cues and can hold them open.
 */
#include "FinalPlay.h"

#include "ClueRecorder.h"
#include "NightProgramMaker.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace NightProgramMaker;

// Indexed by team from 0, so W takes the wager from team 2, whose index is 1.
constexpr std::uint32_t PENALTY_KEYS[TEAM_COUNT] = {VirtualKey::Q, VirtualKey::W, VirtualKey::E,
                                                    VirtualKey::R};

// The digit keys have consecutive codes, so index 2 gives the key 3. The same digits type a wager
// while the revealed team has none, so what a press does depends on the state of the reveal.
std::uint32_t AwardKey(int team) {
    return VirtualKey::DIGIT_1 + static_cast<std::uint32_t>(team);
}

// A night of one round whose scores stand as given when the final begins.
class FinalTest : public ::testing::Test {
protected:
    // The scores must be in place before the round ends, because that step begins the final and
    // they decide who takes part. A failed assertion here leaves only this helper, not the test
    // that called it.
    void Begin(const TeamScores& scores) {
        m_night.SetProgram(Program({{1, {}}}, true));
        GiveScores(m_night, scores);
        ASSERT_TRUE(m_night.EndRound());
        ASSERT_EQ(m_night.Phase(), NightPhase::Final);
    }

    // Sends the digits from the left, so 600 becomes the keys 6, 0, 0. Nothing is confirmed: the
    // caller has to press Enter. The amount must not be negative, as a minus sign would turn into
    // some other key code.
    void TypeAmount(std::int32_t amount) {
        for (char digit : std::to_string(amount))
            m_final.HostKeyUp(VirtualKey::DIGIT_0 + static_cast<std::uint32_t>(digit - '0'));
    }

    void Tick(int count) {
        for (int tick = 0; tick < count; ++tick)
            m_final.CountdownTick();
    }

    // The two members below hold on to this night, so it is declared first and destroyed last.
    CGameNight m_night;
    CClueRecorder m_cues{m_night};
    CFinalPlay m_final{m_cues, m_night};
};

struct TeamPlay {
    // A wager from the phone or the console before the clue, one typed by
    // the host at the reveal, or none.
    enum Source { Before, AtReveal, Never };
    Source source = Never;
    std::int32_t wager = 0;
    // Empty means that no answer is handed in, since the night refuses an empty one.
    std::string answer;
    // +1 the award key, -1 the penalty key, 0 neither.
    int verdict = 0;
};

struct MixCase {
    const char* name;
    TeamScores start;
    std::array<TeamPlay, TEAM_COUNT> teams;
    // Team indices in the order of the reveal: lowest score first, equal scores by team number,
    // teams at or below zero left out.
    std::vector<int> order;
    TeamScores after;
    const char* result;
};

TEST_F(FinalTest, EveryMixOfWagersAnswersAndJudgements) {
    using P = TeamPlay;
    // In the first case the order is 500, 1000, 2000, thus indices 2, 0, 1. Team 3 has no wager
    // and keeps its 500, team 1 wins its 1000 and stands at 2000, and team 2 loses 1500 of 2000.
    // Team 4 has nothing and is not revealed.
    const MixCase cases[] = {
        {"a wager before, one at the reveal, one never; right, wrong, neither",
         {1000, 2000, 500, 0},
         {P{P::Before, 1000, "Titanic", 1}, P{P::AtReveal, 1500, "", -1},
          P{P::Never, 0, "Lusitania", 0}, P{}},
         {2, 0, 1},
         {2000, 500, 500, 0},
         "Team 1 Wins!"},
        {"a tie after the final, and ties in the order by team number",
         {1000, 1000, -200, 300},
         {P{P::Before, 500, "Titanic", 1}, P{P::Before, 500, "Titanic", 1}, P{},
          P{P::AtReveal, 300, "Olympic", -1}},
         {3, 0, 1},
         {1500, 1500, -200, 0},
         "Teams 1 and 2 Tie!"},
        {"everything wagered at the reveal and lost",
         {100, 200, 300, 400},
         {P{P::AtReveal, 100, "", -1}, P{P::AtReveal, 200, "", -1}, P{P::AtReveal, 300, "", -1},
          P{P::AtReveal, 400, "", -1}},
         {0, 1, 2, 3},
         {0, 0, 0, 0},
         "Teams 1,2,3 and 4 Tie!"},
        {"nothing wagered and nothing judged",
         {700, 800, 900, 600},
         {P{P::Before, 0, "a", 1}, P{P::Never, 0, "b", 0}, P{P::Before, 900, "c", 0},
          P{P::Never, 0, "", 0}},
         {3, 0, 1, 2},
         {700, 800, 900, 600},
         "Team 3 Wins!"},
        {"a lone team at $0 or below for the others",
         {0, -500, 50, 0},
         {P{}, P{}, P{P::Before, 50, "Titanic", 1}, P{}},
         {2},
         {0, -500, 100, 0},
         "Team 3 Wins!"},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh night, so the fixture's own members stay unused here.
        CGameNight night;
        CClueRecorder cues(night);
        CFinalPlay final(cues, night);
        night.SetProgram(Program({{1, {}}}, true));
        GiveScores(night, c.start);
        ASSERT_TRUE(night.EndRound());
        // The loop below expects this same order to the end, although judgements change the scores
        // in between.
        EXPECT_EQ(FinalRules::RevealOrder(night.Final()), c.order);
        for (int team = 0; team < TEAM_COUNT; ++team) {
            // Wagers made beforehand have to go in now, because the first Enter closes that stage.
            if (c.teams[team].source == TeamPlay::Before) {
                EXPECT_TRUE(night.SetFinalWager(team, c.teams[team].wager));
            }
        }
        final.Enter();
        ASSERT_EQ(night.CurrentFinalStage(), FinalStage::Clue);
        for (int team = 0; team < TEAM_COUNT; ++team) {
            if (!c.teams[team].answer.empty()) {
                EXPECT_TRUE(night.SetFinalAnswer(team, c.teams[team].answer));
            }
        }
        final.Enter();
        for (int team : c.order) {
            ASSERT_EQ(night.CurrentFinalStage(), FinalStage::Reveal);
            ASSERT_EQ(FinalRules::RevealedTeam(night.Final()), team);
            EXPECT_EQ(night.Final().answers[team], c.teams[team].answer);
            const TeamPlay& play = c.teams[team];
            if (play.source == TeamPlay::AtReveal) {
                for (char digit : std::to_string(play.wager))
                    final.HostKeyUp(VirtualKey::DIGIT_0 + static_cast<std::uint32_t>(digit - '0'));
                // This Enter confirms the typed amount. A team that wagered before must not get
                // it, for with no amount typed Enter moves on to the next team.
                final.Enter();
                EXPECT_EQ(night.Final().wagers[team], play.wager);
            }
            // Every other team's keys do nothing.
            for (int other = 0; other < TEAM_COUNT; ++other) {
                // Without a wager the digit keys would type an amount instead of judging, so the
                // foreign keys are tried only once one stands.
                if (other != team && night.Final().wagers[team] != NO_WAGER) {
                    final.HostKeyUp(AwardKey(other));
                    final.HostKeyUp(PENALTY_KEYS[other]);
                }
            }
            EXPECT_EQ(night.Final().verdicts[team], 0) << "the others' keys judged nobody";
            if (play.verdict > 0)
                final.HostKeyUp(AwardKey(team));
            if (play.verdict < 0)
                final.HostKeyUp(PENALTY_KEYS[team]);
            EXPECT_EQ(night.Final().verdicts[team], play.verdict);
            // Goes to the next team in the order, and after the last one to the response. It does
            // so for an unjudged team too.
            final.Enter();
        }
        ASSERT_EQ(night.CurrentFinalStage(), FinalStage::Response);
        EXPECT_EQ(night.Scores(), c.after);
        final.Enter();
        EXPECT_TRUE(night.Ended());
        EXPECT_EQ(MakeResultText(night.Scores()), c.result);
    }
}

TEST_F(FinalTest, WithNoTeamAboveZeroNobodyPlaysIt) {
    // The final still begins, but with nobody in it a single Enter leads straight to the result.
    Begin({0, -100, 0, -1});
    EXPECT_TRUE(FinalRules::RevealOrder(m_night.Final()).empty());
    EXPECT_FALSE(m_night.SetFinalWager(0, 0));
    EXPECT_FALSE(m_night.AdvanceFinal());
    m_final.Enter();
    EXPECT_TRUE(m_night.Ended());
    EXPECT_EQ(m_night.Phase(), NightPhase::Result);
}

TEST_F(FinalTest, WagersAndAnswersOnlyWhereTheyFit) {
    Begin({1000, 0, -300, 200});
    struct Case {
        const char* name;
        int team;
        std::int32_t amount;
        bool bTaken;
    };
    // The rows run in order on one night. Amounts from 0 up to the team's score are taken, both
    // ends included, and a refused amount leaves the earlier one in place. Team index 3 goes from
    // 0 past the refused -1 to 150.
    const Case wagers[] = {{"the whole score", 0, 1000, true},
                           {"past the score", 0, 1001, false},
                           {"nothing", 3, 0, true},
                           {"below nothing", 3, -1, false},
                           {"a team at $0", 1, 0, false},
                           {"a team in debt", 2, 0, false},
                           {"a changed mind", 3, 150, true},
                           {"no team", NO_TEAM, 0, false}};
    for (const Case& c : wagers)
        EXPECT_EQ(m_night.SetFinalWager(c.team, c.amount), c.bTaken) << c.name;
    EXPECT_EQ(m_night.Final().wagers[3], 150);
    EXPECT_FALSE(m_night.SetFinalAnswer(0, "Titanic")) << "before the clue";

    m_final.Enter();
    EXPECT_FALSE(m_night.SetFinalWager(0, 10)) << "after the clue has shown";
    EXPECT_FALSE(m_night.SetFinalAnswer(1, "Titanic")) << "a team that does not take part";
    EXPECT_FALSE(m_night.SetFinalAnswer(0, "")) << "an empty answer";
    // The limit is 100 bytes: 101 are refused here and exactly 100 are taken on the next line.
    EXPECT_FALSE(m_night.SetFinalAnswer(0, std::string(101, 'a'))) << "101 bytes";
    EXPECT_TRUE(m_night.SetFinalAnswer(0, std::string(100, 'a')));
    EXPECT_TRUE(m_night.SetFinalAnswer(0, "Titanic")) << "the answer typed again";
    EXPECT_EQ(m_night.Final().answers[0], "Titanic");
}

TEST_F(FinalTest, TheClueCountsAsAClueDoesAndItsEndBeginsTheReveal) {
    Begin({1000, 500, 0, 0});
    // Holds the sounds open, so that the wait after the buzzer can be looked at before
    // EndHeldSounds finishes it.
    m_cues.m_bHold = true;
    m_final.Enter();
    EXPECT_EQ(m_night.FinalPlay().countShown, 10);
    EXPECT_TRUE(m_night.FinalPlay().bCounting);
    std::vector<int> shown;
    // The first tick still shows 10, so it takes eleven ticks to reach 0. Only the twelfth, below,
    // makes the time run out.
    for (int tick = 0; tick < 11; ++tick) {
        m_final.CountdownTick();
        shown.push_back(m_night.FinalPlay().countShown);
    }
    EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(m_night.SetFinalAnswer(1, "Titanic")) << "at 0 the time is not yet up";
    m_final.CountdownTick();
    EXPECT_EQ(m_cues.m_log.back(), "cue TimeOut");
    EXPECT_TRUE(m_final.WaitingForSound());
    EXPECT_FALSE(m_night.SetFinalAnswer(0, "Titanic")) << "the time is up";
    EXPECT_EQ(m_night.CurrentFinalStage(), FinalStage::Clue) << "the buzzer is still heard";
    // A tick that arrives during the wait must not keep the end of the sound from beginning the
    // reveal.
    m_final.CountdownTick();
    m_cues.EndHeldSounds();
    EXPECT_EQ(m_night.CurrentFinalStage(), FinalStage::Reveal);
    EXPECT_EQ(FinalRules::RevealedTeam(m_night.Final()), 1);
}

TEST_F(FinalTest, SpaceStopsTheCountBJeersAndEnterBeginsTheReveal) {
    Begin({1000, 500, 0, 0});
    m_final.Enter();
    Tick(3);
    m_final.HostKeyUp(VirtualKey::SPACE);
    EXPECT_FALSE(m_night.FinalPlay().bCounting);
    // Kept as read, so the check is only that five more ticks change nothing once the count has
    // stopped.
    const int left = m_night.FinalPlay().secondsLeft;
    Tick(5);
    EXPECT_EQ(m_night.FinalPlay().secondsLeft, left);
    m_final.HostKeyUp(VirtualKey::B);
    EXPECT_EQ(m_cues.m_log.back(), "cue WrongAnswer");
    m_final.Enter();
    EXPECT_EQ(m_night.CurrentFinalStage(), FinalStage::Reveal);
}

TEST_F(FinalTest, UndoTakesEveryStepBackAndTheResultGoesBackToTheLastJudgement) {
    // Team 2 has 600 and is revealed before team 1 with 1000. It loses its 600 and stands at 0,
    // and team 1 wins 800 and stands at 1800.
    Begin({1000, 600, 0, 0});
    ASSERT_TRUE(m_night.SetFinalWager(0, 800));
    m_final.Enter();
    ASSERT_TRUE(m_night.SetFinalAnswer(1, "Lusitania"));
    m_final.Enter();
    // Team 2 first, its wager typed, then judged wrong.
    TypeAmount(600);
    m_final.Enter();
    m_final.HostKeyUp(VirtualKey::W);
    ASSERT_EQ(m_night.Score(1), 0);
    m_final.Enter();
    m_final.HostKeyUp(VirtualKey::DIGIT_1);
    ASSERT_EQ(m_night.Score(0), 1800);
    m_final.Enter();
    m_final.Enter();
    ASSERT_TRUE(m_night.Ended());

    // One call goes back past the result, the response and the last judgement, so team 1 is shown
    // unjudged with its 1000 again.
    ASSERT_TRUE(m_night.UndoFromResult());
    EXPECT_EQ(m_night.Phase(), NightPhase::Final);
    EXPECT_EQ(FinalRules::RevealedTeam(m_night.Final()), 0);
    EXPECT_EQ(m_night.Final().verdicts[0], 0);
    EXPECT_EQ(m_night.Score(0), 1000);
    m_final.HostKeyUp(VirtualKey::Q);
    EXPECT_EQ(m_night.Score(0), 200) << "judged again";
    // Takes the new judgement off once more, so that the table below starts at the move to team 1.
    ASSERT_TRUE(m_night.Undo());

    // The name tells which step is taken back; stage and scores are what must stand afterwards.
    struct Back {
        const char* name;
        FinalStage stage;
        TeamScores scores;
    };
    const Back steps[] = {
        {"the move to team 1", FinalStage::Reveal, {1000, 0, 0, 0}},
        {"team 2's judgement", FinalStage::Reveal, {1000, 600, 0, 0}},
        {"team 2's typed wager", FinalStage::Reveal, {1000, 600, 0, 0}},
        {"the reveal's start", FinalStage::Clue, {1000, 600, 0, 0}},
        {"team 2's answer", FinalStage::Clue, {1000, 600, 0, 0}},
        {"the clue", FinalStage::Wagers, {1000, 600, 0, 0}},
        {"team 1's wager", FinalStage::Wagers, {1000, 600, 0, 0}},
    };
    for (const Back& back : steps) {
        ASSERT_TRUE(m_night.Undo()) << back.name;
        EXPECT_EQ(m_night.CurrentFinalStage(), back.stage) << back.name;
        EXPECT_EQ(m_night.Scores(), back.scores) << back.name;
    }
    EXPECT_EQ(m_night.Final().wagers[0], NO_WAGER);
    EXPECT_EQ(m_night.Final().answers[1], "");
    ASSERT_TRUE(m_night.Undo()) << "the round's end";
    EXPECT_EQ(m_night.Phase(), NightPhase::Board);
    EXPECT_FALSE(m_night.InFinal());
    // Eight steps are the seven of the table and the end of the round. The judgement with Q lies
    // beyond them and stays undone, which is why team 1 has 1000 and not 200.
    for (int step = 0; step < 8; ++step)
        ASSERT_TRUE(m_night.Redo());
    EXPECT_EQ(m_night.Scores(), (TeamScores{1000, 0, 0, 0}));
    EXPECT_EQ(FinalRules::RevealedTeam(m_night.Final()), 0);
    EXPECT_EQ(m_night.Final().answers[1], "Lusitania");
}

TEST_F(FinalTest, ANightTakenUpInItsFinalGoesOnThere) {
    Begin({1000, 500, 0, 0});
    ASSERT_TRUE(m_night.SetFinalWager(1, 400));
    m_final.Enter();
    ASSERT_TRUE(m_night.SetFinalAnswer(0, "Titanic"));
    const CNightHistory& kept = m_night.History();

    // As the game starts: the steps come back before the night file's rounds.
    CGameNight resumed;
    // Only the steps, the undone steps and the starting names are handed over, so stage, wager,
    // answer and scores all have to follow from these.
    resumed.Restore(kept.Steps(), kept.Undone(), kept.StartNames());
    resumed.SetProgram(Program({{1, {}}}, true));
    EXPECT_EQ(resumed.Phase(), NightPhase::Final);
    EXPECT_EQ(resumed.CurrentFinalStage(), FinalStage::Clue);
    EXPECT_EQ(resumed.Final().wagers[1], 400);
    EXPECT_EQ(resumed.Final().answers[0], "Titanic");
    EXPECT_EQ(resumed.FinalPlay().secondsLeft, 10);
    EXPECT_EQ(resumed.Scores(), (TeamScores{1000, 500, 0, 0}));
}

} // namespace
