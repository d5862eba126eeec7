// The buzzers in the game, with phones on the buzz channel and controllers
// through SDL's virtual joystick: the clue screen names the first team, a
// penalty opens buzzing for the others, an award and 5 close it, the phones
// are told, and the join screen comes on J and moves controllers between teams.
#include "BoardDlg.h"
#include "BuzzClueScreen.h"
#include "BuzzNight.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "Eventually.h"
#include "GameBuzzers.h"
#include "HostConsole.h"
#include "JoinDlg.h"
#include "RoomEvents.h"
#include "ScreenTestSupport.h"
#include "WallClock.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using ScreenTest::ReleaseKey;

// A phone on the channel, its team chosen. It answers the game's probes
// after its hold, as a phone on a slow network would; a hold below zero
// answers none.
struct Phone {
    std::unique_ptr<QWebSocket> socket;
    QStringList heard;
    int holdMs = 0;

    bool Join(const BuzzService& service, int team) {
        const QString origin = QString("http://127.0.0.1:%1").arg(service.Port());
        socket = std::make_unique<QWebSocket>(origin);
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                         [this](const QString& text) { Hear(text); });
        socket->open(
            QUrl(QString("ws://127.0.0.1:%1/%2/channel").arg(service.Port()).arg(service.Token())));
        if (!Eventually([&] { return socket->state() == QAbstractSocket::ConnectedState; }))
            return false;
        socket->sendTextMessage(QString("join %1").arg(team + 1));
        return static_cast<bool>(
            Eventually([&] { return heard.contains(QString("team %1").arg(team + 1)); }));
    }
    void Hear(const QString& text) {
        heard << text;
        if (!text.startsWith("ping ") || holdMs < 0)
            return;
        const QString answer = "pong " + text.mid(5);
        QTimer::singleShot(holdMs, Qt::PreciseTimer, socket.get(),
                           [this, answer] { socket->sendTextMessage(answer); });
    }
    void Buzz() {
        socket->sendTextMessage(QString("buzz %1").arg(WallClock::MicrosecondsSinceStart()));
    }
    QString State() const {
        const QStringList states = heard.filter("state ");
        return states.isEmpty() ? QString() : states.last().mid(6);
    }
};

class BuzzRoomTest : public testing::Test, protected ScreenTest::CTestRoom {
protected:
    void SetUp() override {
        QString problem;
        ASSERT_TRUE(m_buzzers.Start(0, &problem)) << problem.toStdString();
        ASSERT_TRUE(m_phones[0].Join(Service(), 0));
        ASSERT_TRUE(m_phones[1].Join(Service(), 1));
        ASSERT_TRUE(Eventually([&] { return Members().size() == 2; }));
    }

    BuzzService& Service() { return m_buzzers.Room().Service(); }
    const std::map<std::uint32_t, BuzzMember>& Members() { return m_buzzers.Buzzers().Members(); }
    QString PressOrder() { return QString::fromStdString(m_buzzers.Buzzers().PressOrder()); }
    // The game has measured `count` phones' round trips, none below the
    // hold.
    bool AllMeasured(int holdMs, int count) {
        return static_cast<bool>(Eventually([&] {
            int measured = 0;
            for (const auto& [device, member] : Members()) {
                if (member.roundTripUs < 0)
                    continue;
                if (member.roundTripUs < holdMs * 1000)
                    return false;
                ++measured;
            }
            return measured == count;
        }));
    }

    void OpenClue() {
        m_clue.Open();
        ASSERT_TRUE(Eventually([&] { return m_phones[0].State() == "open"; }));
    }

    QLabel* Winner() const { return m_clue.Winner(); }
    bool WinnerShows(const QString& name) const { return m_clue.WinnerShows(name); }
    bool States(const QString& first, const QString& second) const {
        return m_phones[0].State() == first && m_phones[1].State() == second;
    }

    CBoardDlg m_board{m_room};
    CGameBuzzers m_buzzers{m_room, m_board};
    std::array<Phone, 2> m_phones;
    BuzzClueScreen m_clue{m_room};
};

TEST_F(BuzzRoomTest, APressWithNoClueOpenDoesNothing) {
    m_phones[0].Buzz();
    m_phones[0].socket->sendTextMessage("ping 1");
    ASSERT_TRUE(Eventually([&] { return !m_phones[0].heard.filter("pong 1 ").isEmpty(); }));
    QApplication::processEvents();
    EXPECT_TRUE(PressOrder().isEmpty());
    EXPECT_EQ(m_cues.Count(SoundCue::Buzz), 0);
}

TEST_F(BuzzRoomTest, APenaltyOpensBuzzingForTheOthersAndAnAwardClosesIt) {
    OpenClue();
    m_phones[0].Buzz();
    ASSERT_TRUE(Eventually([&] { return WinnerShows("Team 1"); }));
    ASSERT_TRUE(Eventually([&] { return States("won", "locked"); }));
    EXPECT_EQ(m_cues.Count(SoundCue::Buzz), 1);
    // The name stands in the band above the clue, clear of the clue itself.
    EXPECT_FALSE(Winner()->geometry().intersects(m_clue.Dialog()->m_editClue->geometry()));
    EXPECT_FALSE(Winner()->geometry().intersects(m_clue.Dialog()->m_editCountdown->geometry()));

    ReleaseKey(m_clue.Dialog(), Qt::Key_Q);
    ASSERT_TRUE(Eventually([&] { return States("out", "open"); }));
    EXPECT_FALSE(Winner()->isVisible());
    m_phones[0].Buzz();
    m_phones[1].Buzz();
    ASSERT_TRUE(Eventually([&] { return WinnerShows("Team 2"); }));
    ASSERT_TRUE(Eventually([&] { return States("out", "won"); }));
    // The first round stays listed above the second.
    EXPECT_EQ(PressOrder(), "Team 1 first\nTeam 2 first");

    ReleaseKey(m_clue.Dialog(), Qt::Key_2);
    ASSERT_TRUE(Eventually([&] { return States("closed", "closed"); }));
    m_phones[0].Buzz();
    m_phones[0].socket->sendTextMessage("ping 2");
    ASSERT_TRUE(Eventually([&] { return !m_phones[0].heard.filter("pong 2 ").isEmpty(); }));
    QApplication::processEvents();
    EXPECT_EQ(m_cues.Count(SoundCue::Buzz), 2);
}

TEST_F(BuzzRoomTest, TheCountPausesWhileTheTeamThatBuzzedAnswersAndGoesOnAfterItsPenalty) {
    OpenClue();
    const ClueState& clue = m_room.Night().Clue();
    m_phones[1].Buzz();
    ASSERT_TRUE(Eventually([&] { return WinnerShows("Team 2"); }));
    EXPECT_FALSE(m_clue.Dialog()->CountdownRunning());
    const int secondsLeft = clue.secondsLeft;
    // Past the time of a tick or two, the count has not moved.
    QTest::qWait(CluePlay::COUNTDOWN_PERIOD_MS + CluePlay::COUNTDOWN_PERIOD_MS / 2);
    EXPECT_EQ(clue.secondsLeft, secondsLeft);
    EXPECT_EQ(m_clue.Dialog()->m_editCountdown->Text(), QString::number(clue.countShown));

    ReleaseKey(m_clue.Dialog(), Qt::Key_W);
    ASSERT_TRUE(Eventually([&] { return States("open", "out"); }));
    EXPECT_TRUE(m_clue.Dialog()->CountdownRunning());
    ASSERT_TRUE(Eventually([&] { return clue.secondsLeft == secondsLeft - 1; }));
}

TEST_F(BuzzRoomTest, FiveDuringTheWaitClosesBuzzingWithNoWinner) {
    // A phone that answers the game's probes late holds the wait at its
    // longest, as the room's round trips allow.
    m_phones[1] = Phone{};
    m_phones[1].holdMs = 150;
    ASSERT_TRUE(m_phones[1].Join(Service(), 1));
    ASSERT_TRUE(Eventually([&] {
        for (const auto& [device, member] : Members()) {
            if (m_buzzers.Buzzers().CreditUs(device) == BuzzRules::MAX_WAIT_US)
                return true;
        }
        return false;
    }));
    OpenClue();
    m_phones[0].Buzz();
    ASSERT_TRUE(Eventually([&] { return !PressOrder().isEmpty(); }));
    ReleaseKey(m_clue.Dialog(), Qt::Key_5);
    ASSERT_TRUE(Eventually([&] { return States("closed", "closed"); }));
    // Past the longest wait, still nobody.
    QTest::qWait(2 * BuzzRules::MAX_WAIT_US / 1000);
    EXPECT_FALSE(Winner()->isVisible());
    EXPECT_EQ(m_cues.Count(SoundCue::Buzz), 0);
}

TEST_F(BuzzRoomTest, JBringsTheJoinScreenWhereControllersChooseTheirTeam) {
    CHostConsole console(m_room);
    console.AddPanel(m_buzzers.MakeConsolePanel(&console));
    console.show();
    EXPECT_TRUE(console.findChild<QLabel*>("BuzzAddress")->text().contains(Service().Url()));
    EXPECT_FALSE(console.findChild<QLabel*>("BuzzCode")->pixmap().isNull());
    m_room.Events().NoteOpened(&m_board);
    m_room.Window().show();
    // Plugged in before the join screen, pressed twice on it: team 2.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_TRUE(Eventually([&] { return Members().size() == 3; }));
    bool bJoinSeen = false;
    QString secondTeam;
    QTimer::singleShot(0, [&] {
        CJoinDlg* join = nullptr;
        bJoinSeen = static_cast<bool>(Eventually([&] {
            join = ScreenTest::ShownScreen<CJoinDlg>();
            return join != nullptr;
        }));
        if (!bJoinSeen)
            return;
        EXPECT_TRUE(join->m_labelAddress->text().startsWith(Service().Url()));
        EXPECT_FALSE(join->m_labelCode->pixmap().isNull());
        EXPECT_TRUE(join->m_labelMembers[0]->text().contains("Phone"));
        EXPECT_TRUE(join->m_labelWaiting->text().startsWith("Press a button to choose a team: "));
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
        EXPECT_TRUE(Eventually([&] { return join->m_labelMembers[0]->text().count('\n') == 1; }));
        EXPECT_TRUE(join->m_labelWaiting->text().isEmpty());
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
        EXPECT_TRUE(Eventually([&] { return join->m_labelMembers[1]->text().count('\n') == 1; }));
        secondTeam = join->m_labelMembers[1]->text();
        ScreenTest::TypeKey(join, Qt::Key_Return);
    });
    ScreenTest::TypeKey(&console, Qt::Key_J);
    EXPECT_TRUE(bJoinSeen);
    EXPECT_EQ(ScreenTest::ShownScreen<CJoinDlg>(), nullptr);
    m_room.Events().NoteClosed(&m_board);
    // On the board the controller buzzes for its team.
    OpenClue();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_X, 1);
    EXPECT_TRUE(Eventually([&] { return WinnerShows("Team 2"); })) << secondTeam.toStdString();
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
}

} // namespace

namespace {

TEST_F(BuzzRoomTest, APhoneThatLiesAboutItsClockLosesToAnHonestOneThatPressedFirst) {
    // The honest phone is on a slow network, 30 ms each way: its press takes
    // 30 ms to come, and it answers the game's probes 60 ms late. The liar
    // answers none, presses 10 ms after it with a stamp 50 ms before it, and
    // its press comes first.
    constexpr int ONE_WAY_MS = 30;
    struct Case {
        const char* name;
        QString claim;
    };
    for (const Case& c : {Case{"it claims a round trip of a tenth of a second", "rtt 100000"},
                          Case{"it claims no round trip at all", QString()}}) {
        SCOPED_TRACE(c.name);
        m_phones = {};
        ASSERT_TRUE(Eventually([&] { return Members().empty(); }));
        Phone honest;
        honest.holdMs = 2 * ONE_WAY_MS;
        ASSERT_TRUE(honest.Join(Service(), 2));
        Phone liar;
        liar.holdMs = -1;
        ASSERT_TRUE(liar.Join(Service(), 3));
        if (!c.claim.isEmpty())
            liar.socket->sendTextMessage(c.claim);
        ASSERT_TRUE(AllMeasured(2 * ONE_WAY_MS, 1));
        m_clue.Close();
        m_clue.Open();
        ASSERT_TRUE(Eventually([&] { return honest.State() == "open" && liar.State() == "open"; }));
        // Long enough open that the liar's stamp falls within the clue.
        QTest::qWait(200);
        const qint64 pressedUs = WallClock::MicrosecondsSinceStart();
        QTimer::singleShot(ONE_WAY_MS / 3, Qt::PreciseTimer, liar.socket.get(), [&] {
            liar.socket->sendTextMessage(QString("buzz %1").arg(pressedUs - 50'000));
        });
        QTimer::singleShot(ONE_WAY_MS, Qt::PreciseTimer, honest.socket.get(), [&] {
            honest.socket->sendTextMessage(QString("buzz %1").arg(pressedUs));
        });
        ASSERT_TRUE(Eventually([&] { return Winner() && Winner()->isVisible(); }));
        EXPECT_EQ(Winner()->text().toStdString(), "Team 3") << PressOrder().toStdString();
        // The liar's press came first and counted, as made when it came.
        EXPECT_TRUE(PressOrder().startsWith("Team 3 first, Team 4 +"))
            << PressOrder().toStdString();
    }
}

TEST_F(BuzzRoomTest, AChangeOfTeamDuringAClueCountsOnlyOnceTheClueHasClosed) {
    OpenClue();
    // Join 3, buzz, join 1: the press is team 1's, whose phone it was.
    m_phones[0].socket->sendTextMessage("join 3");
    m_phones[0].Buzz();
    m_phones[0].socket->sendTextMessage("join 1");
    ASSERT_TRUE(Eventually([&] { return Winner() && Winner()->isVisible(); }));
    EXPECT_EQ(Winner()->text().toStdString(), "Team 1");
    // Penalised, team 1 cannot leave its lock the same way.
    ReleaseKey(m_clue.Dialog(), Qt::Key_Q);
    ASSERT_TRUE(Eventually([&] { return !Winner()->isVisible(); }));
    m_phones[0].socket->sendTextMessage("join 3");
    m_phones[0].Buzz();
    m_phones[0].socket->sendTextMessage("ping 5");
    ASSERT_TRUE(Eventually([&] { return !m_phones[0].heard.filter("pong 5 ").isEmpty(); }));
    QTest::qWait(2 * BuzzRules::MAX_WAIT_US / 1000);
    EXPECT_FALSE(Winner()->isVisible());
    m_phones[1].Buzz();
    ASSERT_TRUE(Eventually([&] { return Winner()->isVisible(); }));
    EXPECT_EQ(Winner()->text().toStdString(), "Team 2");
    EXPECT_EQ(PressOrder(), "Team 1 first\nTeam 2 first");
    // On the next clue the phone plays for the team it went to.
    m_clue.Close();
    OpenClue();
    m_phones[0].Buzz();
    ASSERT_TRUE(Eventually([&] { return WinnerShows("Team 3"); }));
}

} // namespace
