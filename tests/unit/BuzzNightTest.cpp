// The night's buzzers on a clock of the test's: how far each phone's stamp is
// believed (the round trip the game measured, within what the room's phones
// show), and a change of team that waits for the clue's end.
#include "BuzzNight.h"
#include "BuzzCredit.h"
#include "BuzzNightObserver.h"
#include "BuzzRoundTrip.h"
#include "GameNight.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// A night and its buzzers on a clock the test sets.
struct TestNight {
    // Phone n+1 on team n % 4, measured at each round trip (-1: not yet).
    void JoinRoom(const std::vector<std::int64_t>& roundTripsUs) {
        for (std::size_t i = 0; i < roundTripsUs.size(); ++i) {
            const auto device = static_cast<std::uint32_t>(i + 1);
            // Devices count from 1 and teams from 0, and a fifth phone would share team 0 with the
            // first.
            m_buzzers.JoinPhone(device, static_cast<int>(i) % TEAM_COUNT);
            if (roundTripsUs[i] >= 0)
                m_buzzers.MeasurePhone(device, roundTripsUs[i]);
        }
    }

    void OpenClue(std::int64_t atUs) {
        m_nNowUs = atUs;
        // Each call takes the next cell, so a test can open several clues in turn. A failed ASSERT
        // here leaves only this helper, not the test that called it.
        ASSERT_TRUE(m_night.OpenClue(m_nNextCell++));
    }

    // Moves the clock first, because the buzzers read it to see whether the decision is due.
    // Before that time the result is NO_TEAM.
    int DecideAt(std::int64_t atUs) {
        m_nNowUs = atUs;
        m_buzzers.DecideIfDue();
        return m_buzzers.Winner();
    }

    // The buzzers refer to the night and their clock reads m_nNowUs through this, so both are
    // declared before them, and the object has to stay where it was built.
    CGameNight m_night;
    std::int64_t m_nNowUs = 0;
    int m_nNextCell = 0;
    CBuzzNight m_buzzers{m_night, [this] { return m_nNowUs; }};
};

class BuzzNightTest : public testing::Test, protected TestNight {};

TEST_F(BuzzNightTest, APhoneIsCreditedWhatTheGameMeasuredWithinTheRoomsBound) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> roundTripsUs;
        std::uint32_t device;
        std::int64_t creditUs;
    };
    // The room's bound is twice the median of the measured round trips, the phone's own included,
    // and the credit is the least of its round trip, that bound and the cap. For 10, 12, 10 and
    // 300 ms the median is 11, so the late phone gets 22 ms. With 10 and 300 ms the median is 155,
    // and twice that is over the cap.
    const std::vector<Case> cases = {
        {"a phone not measured yet gets nothing", {5'000, -1}, 2, 0},
        {"a phone alone gets its round trip", {30'000}, 1, 30'000},
        {"a slow phone beside a quick one keeps its round trip", {1'000, 80'000}, 2, 80'000},
        {"one that answers late among honest phones gets twice their median",
         {10'000, 12'000, 10'000, 300'000},
         4,
         22'000},
        {"an odd count takes the middle one", {10'000, 300'000, 8'000}, 2, 20'000},
        {"one that answers late beside a single honest phone gets up to the cap",
         {10'000, 300'000},
         2,
         BuzzCredit::MAX_CREDIT_US},
        {"no phone gets more than the cap", {150'000}, 1, BuzzCredit::MAX_CREDIT_US},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameNight night;
        CBuzzNight buzzers(night, [] { return 0; });
        for (std::size_t i = 0; i < c.roundTripsUs.size(); ++i) {
            buzzers.JoinPhone(static_cast<std::uint32_t>(i + 1), static_cast<int>(i) % TEAM_COUNT);
            if (c.roundTripsUs[i] >= 0)
                buzzers.MeasurePhone(static_cast<std::uint32_t>(i + 1), c.roundTripsUs[i]);
        }
        EXPECT_EQ(buzzers.CreditUs(c.device), c.creditUs);
    }
}

TEST_F(BuzzNightTest, AnEarlyStampCountsNoEarlierThanItsPhonesCredit) {
    // Phone 1 (team 1) on a slow network presses first; phone 4 (team 4),
    // never measured, arrives first with a stamp far earlier than either.
    JoinRoom({60'000, -1, -1, -1});
    OpenClue(0);
    // With no credit this press counts at its arrival, 110 ms. Phone 1 may be believed back to 130
    // - 60 = 70 ms, so its stamp of 100 ms stands and it wins by 10 ms although it arrived later.
    m_buzzers.PressPhone(4, 50'000, 110'000);
    m_buzzers.PressPhone(1, 100'000, 130'000);
    // The wait lasts as long as the slow phone's credit.
    EXPECT_EQ(m_buzzers.DecisionDueUs(), 170'000);
    // The first press arrived at 110 ms and the largest credit is 60 ms, so one microsecond before
    // 170 ms there is still no winner.
    EXPECT_EQ(DecideAt(169'999), NO_TEAM);
    EXPECT_EQ(DecideAt(170'000), 0);
    EXPECT_EQ(m_buzzers.PressOrder(), "Team 1 first, Team 4 +10 ms");
}

TEST_F(BuzzNightTest, ThePressOrderNamesTheTeamsAsTheRoomDoesAndFollowsARename) {
    m_night.SetTeamNames({"Owls", "Foxes", "", "Bears"});
    JoinRoom({10'000, 10'000, 10'000, 10'000});
    OpenClue(0);
    // With 10 ms of credit, phone 3 counts at 20 ms (arrival 30) and phone 1 at 21 ms (arrival
    // 31), both later than their stamps. Phone 4's stamp of 111 ms lies within its credit and
    // stands, which gives +1 and +91 ms.
    m_buzzers.PressPhone(3, 15'000, 30'000);
    m_buzzers.PressPhone(1, 20'000, 31'000);
    m_buzzers.PressPhone(4, 111'000, 120'000);
    EXPECT_EQ(DecideAt(200'000), 2);
    EXPECT_EQ(m_buzzers.PressOrder(), "Team 3 first, Owls +1 ms, Bears +91 ms");
    // Renaming after the decision changes the text at once, so the order is kept by team and the
    // names are looked up when it is asked for.
    m_night.SetTeamNames({"Owls", "Foxes", "The Quizzly Bears", "Bears"});
    EXPECT_EQ(m_buzzers.PressOrder(), "The Quizzly Bears first, Owls +1 ms, Bears +91 ms");
}

TEST_F(BuzzNightTest, NobodyBuzzesOnAWagerClue) {
    NightProgram program = NightProgram::OneBoard(BoardText{});
    program.bNightFile = true;
    // Makes the first cell a wager clue. It is opened on the night directly below, because a team
    // and a stake must be confirmed before its play starts.
    program.rounds[0].wagerCells = {0};
    m_night.SetProgram(program);
    JoinRoom({10'000, 10'000});
    ASSERT_TRUE(m_night.OpenClue(0));
    m_night.ChooseWagerTeam(1);
    m_night.TypeWagerDigit(5);
    ASSERT_TRUE(m_night.ConfirmWager());
    m_buzzers.PressPhone(1, 15'000, 30'000);
    m_buzzers.PressPhone(2, 16'000, 31'000);
    // By 200 ms an ordinary clue would have been decided long ago, so NO_TEAM means that the
    // presses were not taken at all.
    EXPECT_EQ(DecideAt(200'000), NO_TEAM);
    EXPECT_EQ(m_buzzers.PressOrder(), "");
    m_night.CloseClue();
    // The next clue is buzzed as ever.
    m_nNextCell = 1;
    OpenClue(300'000);
    m_buzzers.PressPhone(2, 315'000, 330'000);
    EXPECT_EQ(DecideAt(500'000), 1);
}

TEST_F(BuzzNightTest, AStampFromTheFutureCountsAsItsArrival) {
    JoinRoom({10'000, 10'000});
    OpenClue(0);
    // A stamp of 900 ms on a press that arrived at 20 ms is cut back to 20. Phone 2 is believed at
    // 15 ms, within its 10 ms of credit, and leads by 5.
    m_buzzers.PressPhone(1, 900'000, 20'000);
    m_buzzers.PressPhone(2, 15'000, 21'000);
    EXPECT_EQ(DecideAt(200'000), 1);
    EXPECT_EQ(m_buzzers.PressOrder(), "Team 2 first, Team 1 +5 ms");
}

TEST_F(BuzzNightTest, APressCountsForTheTeamItsPhoneHadWhenTheClueOpened) {
    struct Case {
        const char* name;
        // Phone 1 starts on team 1, phone 2 on team 2.
        std::function<void(TestNight&)> play;
        int winner;
        std::string order;
    };
    // In the second case the penalty opens buzzing again and phone 1 presses first, but it still
    // counts for the team that is out, so phone 2 wins. The press order keeps one line for each
    // round of buzzing.
    const std::vector<Case> cases = {
        {"join 3, buzz, join 1 buzzes for team 1",
         [](TestNight& t) {
             t.m_buzzers.JoinPhone(1, 2);
             t.m_buzzers.PressPhone(1, 10'000, 10'000);
             t.m_buzzers.JoinPhone(1, 0);
         },
         0, "Team 1 first"},
        {"a penalised team cannot leave its lock by changing team",
         [](TestNight& t) {
             t.m_buzzers.PressPhone(1, 10'000, 10'000);
             EXPECT_EQ(t.DecideAt(20'000), 0);
             t.m_night.Penalise(0);
             EXPECT_EQ(t.m_buzzers.TeamState(0), BuzzTeamState::Out);
             t.m_buzzers.JoinPhone(1, 2);
             t.m_buzzers.PressPhone(1, 30'000, 30'000);
             t.m_buzzers.PressPhone(2, 40'000, 40'000);
         },
         1, "Team 1 first\nTeam 2 first"},
        {"a phone that comes during the clue plays for the first team it takes",
         [](TestNight& t) {
             t.m_buzzers.JoinPhone(9, 3);
             t.m_buzzers.JoinPhone(9, 1);
             t.m_buzzers.PressPhone(9, 10'000, 10'000);
         },
         3, "Team 4 first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestNight t;
        // Round trips of 0 give no credit, so each press counts at its arrival.
        t.JoinRoom({0, 0});
        t.OpenClue(0);
        c.play(t);
        EXPECT_EQ(t.DecideAt(500'000), c.winner);
        EXPECT_EQ(t.m_buzzers.PressOrder(), c.order);
    }
}

TEST_F(BuzzNightTest, AChangeOfTeamCountsFromTheClosedClueOn) {
    JoinRoom({0, 0});
    OpenClue(0);
    m_buzzers.JoinPhone(1, 2);
    // The member list shows the new team at once, while presses keep counting for the old one
    // until the clue closes.
    EXPECT_EQ(m_buzzers.Members().at(1).team, 2);
    m_night.CloseClue();
    OpenClue(1'000'000);
    m_buzzers.PressPhone(1, 1'010'000, 1'010'000);
    EXPECT_EQ(DecideAt(1'500'000), 2);
}

// A view that outlives the buzzers (a closed clue page kept by the board) is
// told they go, and is off their list by then.
TEST(BuzzNightGoingTest, ItsObserversAreToldAndLetGo) {
    struct Watcher final : IBuzzNightObserver {
        void OnBuzzersGone() override { ++nGone; }
        int nGone = 0;
    } watcher, removed;
    CGameNight night;
    {
        // The inner scope destroys the buzzers while both watchers are still alive. One that was
        // removed before then must hear nothing.
        CBuzzNight buzzers(night, [] { return std::int64_t{0}; });
        buzzers.AddObserver(&watcher);
        buzzers.AddObserver(&removed);
        buzzers.RemoveObserver(&removed);
    }
    EXPECT_EQ(watcher.nGone, 1);
    EXPECT_EQ(removed.nGone, 0);
}

TEST(BuzzRoundTripTest, KeepsTheLowestOfTheLastAnswersToItsOwnProbes) {
    CBuzzRoundTrip roundTrip;
    EXPECT_TRUE(roundTrip.IsProbeDue(0));
    EXPECT_EQ(roundTrip.BestUs(), -1);
    // An answer to a probe never sent changes nothing.
    EXPECT_FALSE(roundTrip.NoteAnswer(7, 100));
    roundTrip.NoteSent(7, 1'000);
    EXPECT_FALSE(roundTrip.IsProbeDue(1'000));
    EXPECT_TRUE(roundTrip.IsProbeDue(1'000 + CBuzzRoundTrip::QUICK_GAP_US));
    EXPECT_TRUE(roundTrip.NoteAnswer(7, 41'000));
    // From sending at 1,000 to the answer at 41,000 is 40,000 microseconds. Until a first answer
    // the best is -1, which marks a phone not yet measured.
    EXPECT_EQ(roundTrip.BestUs(), 40'000);
    // Each probe is answered once.
    EXPECT_FALSE(roundTrip.NoteAnswer(7, 42'000));
    // A lower one counts; after enough slower answers it is forgotten.
    std::int64_t atUs = 100'000;
    roundTrip.NoteSent(8, atUs);
    EXPECT_TRUE(roundTrip.NoteAnswer(8, atUs + 5'000));
    EXPECT_EQ(roundTrip.BestUs(), 5'000);
    // As many slower answers as are kept push out both earlier ones, so the best rises from 5,000
    // to 30,000. A phone whose network gets slower is not held to an old low value.
    for (std::int64_t id = 100; id < 100 + static_cast<std::int64_t>(CBuzzRoundTrip::KEPT_ANSWERS);
         ++id) {
        atUs += CBuzzRoundTrip::STEADY_GAP_US;
        roundTrip.NoteSent(id, atUs);
        EXPECT_TRUE(roundTrip.NoteAnswer(id, atUs + 30'000));
    }
    EXPECT_EQ(roundTrip.BestUs(), 30'000);
}

TEST(BuzzRoundTripTest, ProbesQuicklyFirstAndGivesUpOnProbesNeverAnswered) {
    CBuzzRoundTrip roundTrip;
    std::int64_t atUs = 0;
    for (int probe = 1; probe <= CBuzzRoundTrip::QUICK_PROBES + 1; ++probe) {
        ASSERT_TRUE(roundTrip.IsProbeDue(atUs));
        roundTrip.NoteSent(probe, atUs);
        // The gap after a probe depends on how many have been sent: it is quick up to the last
        // quick probe and steady from there on. The check one microsecond early and the ASSERT at
        // the top of the next pass pin each gap exactly.
        const std::int64_t gapUs = probe < CBuzzRoundTrip::QUICK_PROBES
                                       ? CBuzzRoundTrip::QUICK_GAP_US
                                       : CBuzzRoundTrip::STEADY_GAP_US;
        EXPECT_FALSE(roundTrip.IsProbeDue(atUs + gapUs - 1)) << probe;
        atUs += gapUs;
    }
    // Only the last few stay in flight.
    EXPECT_FALSE(roundTrip.NoteAnswer(1, atUs));
    // The last probe is still waiting for its answer, so the failure above comes from the age of
    // probe 1 and not from answers being refused altogether.
    EXPECT_TRUE(roundTrip.NoteAnswer(CBuzzRoundTrip::QUICK_PROBES + 1, atUs));
}

TEST(BuzzCreditTest, BelievesAStampOnlyBetweenItsCreditAndItsArrival) {
    // The arguments are stamp, arrival and credit, and the stamp is held between arrival minus
    // credit and arrival. An arrival of 100 with a credit of 30 allows 70 to 100, so 50 becomes
    // 70, 80 stays and 150 becomes 100.
    EXPECT_EQ(BuzzCredit::BelievableStampUs(50, 100, 30), 70);
    EXPECT_EQ(BuzzCredit::BelievableStampUs(80, 100, 30), 80);
    EXPECT_EQ(BuzzCredit::BelievableStampUs(150, 100, 30), 100);
    EXPECT_EQ(BuzzCredit::BelievableStampUs(50, 100, 0), 100);
    // With no phone measured there is no median to take, and the bound is 0.
    EXPECT_EQ(BuzzCredit::RoomBoundUs({-1, -1}), 0);
}

} // namespace
