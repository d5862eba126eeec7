// Real phones against the real game: headless Chromium pages at a phone's
// size join two teams through the page the game serves, a clue opens on the
// room's screen, and the first press by its stamp is the one the room and the
// host's console show. One phone's traffic can go through a loopback proxy
// that holds it 40 ms each way: pressing 10 ms before a phone without the
// proxy, it must still win.
#include "BoardDlg.h"
#include "BuzzClueScreen.h"
#include "BuzzNight.h"
#include "BuzzTeamColors.h"
#include "ChromiumPhone.h"
#include "ClueDlg.h"
#include "DelayProxy.h"
#include "Eventually.h"
#include "GameBuzzers.h"
#include "HostConsole.h"
#include "RoomEvents.h"
#include "ScreenTestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int PROXY_HOLD_MS = 40;
constexpr int HEAD_START_MS = 10;
constexpr int ATTEMPTS = 3;

class BuzzBrowserTest : public testing::Test, protected ScreenTest::CTestRoom {
protected:
    void SetUp() override {
        if (ChromiumPhone::Browser().isEmpty())
            GTEST_SKIP() << "Chromium is not installed (apt-get install chromium)";
        QString problem;
        ASSERT_TRUE(m_buzzers.Start(0, &problem)) << problem.toStdString();
        m_console.AddPanel(m_buzzers.MakeConsolePanel(&m_console));
    }

    QUrl PageUrl(quint16 port) {
        return QUrl(
            QString("http://127.0.0.1:%1/%2").arg(port).arg(m_buzzers.Room().Service().Token()));
    }

    // A phone on the page, joined to a team (0..3), its clock in step.
    std::unique_ptr<ChromiumPhone> JoinedPhone(quint16 port, int team) {
        auto phone = std::make_unique<ChromiumPhone>();
        QString problem;
        EXPECT_TRUE(phone->Open(PageUrl(port), &problem)) << problem.toStdString();
        EXPECT_TRUE(phone->Tap(QString("team%1").arg(team + 1)));
        EXPECT_TRUE(Eventually([&] { return phone->Evaluate("pingId").toInt() >= 7; }, 20000));
        return phone;
    }

    int JoinedTo(int team) const {
        int count = 0;
        for (const auto& [device, member] : m_buzzers.Buzzers().Members())
            count += member.team == team ? 1 : 0;
        return count;
    }

    static QString Status(ChromiumPhone& phone) {
        return phone.Evaluate("document.getElementById('status').textContent").toString();
    }

    static QString State(ChromiumPhone& phone) {
        return phone.Evaluate("document.getElementById('buzz').className").toString();
    }

    void OpenClue() { m_clue.Open(); }
    QLabel* Winner() const { return m_clue.Winner(); }
    QString ConsolePresses() const { return m_console.findChild<QLabel*>("BuzzPresses")->text(); }

    // The room's screen as drawn, with the team's colour in the band above
    // the clue.
    bool RoomShowsColorOf(int team) const {
        const QImage screen = m_clue.Dialog()->grab().toImage();
        const QColor color = QColor::fromRgb(BUZZ_TEAM_COLORS[static_cast<std::size_t>(team)]);
        return CountColour(screen, QRect(0, 0, screen.width(), 100), color) > screen.width() * 50;
    }

    CBoardDlg m_board{m_room};
    CGameBuzzers m_buzzers{m_room, m_board};
    CHostConsole m_console{m_room};
    BuzzClueScreen m_clue{m_room};
};

TEST_F(BuzzBrowserTest, TheRoomAndTheConsoleSeeWhoBuzzedFirst) {
    const quint16 port = m_buzzers.Room().Service().Port();
    auto first = JoinedPhone(port, 0);
    auto second = JoinedPhone(port, 1);
    ASSERT_TRUE(Eventually([&] { return JoinedTo(0) == 1 && JoinedTo(1) == 1; }));
    EXPECT_EQ(State(*first), "closed");
    OpenClue();
    ASSERT_TRUE(Eventually([&] { return State(*first) == "open" && State(*second) == "open"; }));
    ASSERT_TRUE(second->Tap("buzz"));
    ASSERT_TRUE(Eventually([&] { return Winner() && Winner()->isVisible(); }));
    EXPECT_EQ(Winner()->text().toStdString(), "Team 2");
    EXPECT_TRUE(RoomShowsColorOf(1));
    EXPECT_EQ(m_cues.Count(SoundCue::Buzz), 1);
    ASSERT_TRUE(Eventually([&] { return State(*second) == "won" && State(*first) == "locked"; }));
    // The late press is listed too, with its gap.
    ASSERT_TRUE(first->Tap("buzz"));
    ASSERT_TRUE(Eventually([&] { return ConsolePresses().contains("Team 1 +"); }))
        << ConsolePresses().toStdString();
    EXPECT_TRUE(ConsolePresses().startsWith("Team 2 first, Team 1 +"))
        << ConsolePresses().toStdString();
    EXPECT_EQ(Winner()->text().toStdString(), "Team 2");
    EXPECT_EQ(m_cues.Count(SoundCue::Buzz), 1);
}

TEST_F(BuzzBrowserTest, APhoneKeepsItsTeamThroughALostNetworkAndAReload) {
    DelayProxy proxy(m_buzzers.Room().Service().Port(), 0);
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost, 0));
    auto phone = JoinedPhone(proxy.serverPort(), 2);
    ASSERT_TRUE(Eventually([&] { return JoinedTo(2) == 1; }));
    proxy.CutAll();
    ASSERT_TRUE(Eventually([&] { return JoinedTo(2) == 0; }));
    // Back by itself, for its team, with no one touching it.
    QElapsedTimer away;
    away.start();
    ASSERT_TRUE(Eventually([&] { return JoinedTo(2) == 1; }));
    std::printf("reconnected %lld ms after the network came back\n",
                static_cast<long long>(away.elapsed()));
    ASSERT_TRUE(phone->Reload());
    ASSERT_TRUE(Eventually([&] { return JoinedTo(2) == 1; }));
    EXPECT_EQ(phone->Evaluate("getComputedStyle(document.getElementById('teams')).display")
                  .toString()
                  .toStdString(),
              "none");
    OpenClue();
    ASSERT_TRUE(Eventually([&] { return State(*phone) == "open"; }));
    ASSERT_TRUE(phone->Tap("buzz"));
    ASSERT_TRUE(Eventually([&] { return Winner() && Winner()->isVisible(); }));
    EXPECT_EQ(Winner()->text().toStdString(), "Team 3");
}

// The game away for a while, every attempt to reach it refused: the page says
// so soon, keeps trying, and is back soon after the game is.
TEST_F(BuzzBrowserTest, APhoneSaysWhenItCannotReachTheGameAndComesBackByItself) {
    constexpr int SAYS_SO_MS = 3000;
    constexpr int REFUSED_MS = 5000;
    constexpr int BACK_MS = 2000;
    DelayProxy proxy(m_buzzers.Room().Service().Port(), 0);
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost, 0));
    const quint16 port = proxy.serverPort();
    auto phone = JoinedPhone(port, 1);
    ASSERT_TRUE(Eventually([&] { return JoinedTo(1) == 1; }));
    proxy.close();
    proxy.CutAll();
    QElapsedTimer away;
    away.start();
    ASSERT_TRUE(Eventually([&] { return Status(*phone).contains("reach the game"); }, SAYS_SO_MS))
        << Status(*phone).toStdString();
    std::printf("said so %lld ms after the game went away\n",
                static_cast<long long>(away.elapsed()));
    QStringList seen;
    ASSERT_TRUE(Eventually(
        [&] {
            const QString status = Status(*phone);
            if (!seen.contains(status))
                seen << status;
            return away.elapsed() > REFUSED_MS;
        },
        2 * REFUSED_MS, 50));
    EXPECT_EQ(seen.join(" | ").toStdString(),
              "Team 2 \u2013 Can\u2019t reach the game, trying again");
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost, port));
    QElapsedTimer back;
    back.start();
    ASSERT_TRUE(Eventually(
        [&] { return JoinedTo(1) == 1 && Status(*phone) == "Team 2 \u2013 Wait for a clue"; },
        BACK_MS))
        << Status(*phone).toStdString();
    std::printf("connected again %lld ms after the game came back\n",
                static_cast<long long>(back.elapsed()));
}

TEST_F(BuzzBrowserTest, APressMadeFirstWinsThroughASlowerNetwork) {
    DelayProxy proxy(m_buzzers.Room().Service().Port(), PROXY_HOLD_MS);
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost, 0));
    auto slow = JoinedPhone(proxy.serverPort(), 2);
    auto quick = JoinedPhone(m_buzzers.Room().Service().Port(), 3);
    ASSERT_TRUE(Eventually([&] { return JoinedTo(2) == 1 && JoinedTo(3) == 1; }));
    // Its clock sees the round trip the proxy makes.
    EXPECT_GE(slow->Evaluate("bestRoundTrip").toDouble(), 2 * PROXY_HOLD_MS);
    // The pages stamp their presses on the machine's one clock too: a busy
    // machine can hand the second browser its press first, and then the
    // clue is played again.
    double gapMs = 0;
    for (int attempt = 0; attempt < ATTEMPTS && gapMs <= 0; ++attempt) {
        m_clue.Close();
        OpenClue();
        ASSERT_TRUE(Eventually([&] { return State(*slow) == "open" && State(*quick) == "open"; }));
        QElapsedTimer headStart;
        ASSERT_TRUE(slow->PressNoWait("buzz"));
        headStart.start();
        while (headStart.elapsed() < HEAD_START_MS) {
        }
        ASSERT_TRUE(quick->PressNoWait("buzz"));
        ASSERT_TRUE(Eventually([&] { return Winner() && Winner()->isVisible(); }));
        gapMs = quick->Evaluate("pressedAt").toDouble() - slow->Evaluate("pressedAt").toDouble();
        std::printf("attempt %d: the slow phone pressed %.1f ms first\n", attempt + 1, gapMs);
    }
    ASSERT_GT(gapMs, 0) << "the slow phone never pressed first";
    EXPECT_EQ(Winner()->text().toStdString(), "Team 3") << ConsolePresses().toStdString();
    ASSERT_TRUE(Eventually([&] { return ConsolePresses().contains("Team 4 +"); }));
    EXPECT_TRUE(ConsolePresses().startsWith("Team 3 first, Team 4 +"))
        << ConsolePresses().toStdString();
}

} // namespace
