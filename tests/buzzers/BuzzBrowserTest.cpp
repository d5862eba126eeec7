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
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QRectF>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int PROXY_HOLD_MS = 40;
constexpr int HEAD_START_MS = 10;
constexpr int ATTEMPTS = 3;

// The luminance of a colour on a screen, 0 to 1, as contrast ratios count it.
double Luminance(QColor colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text as drawn in a box of the image: its most frequent
// colour is the background, and the pixel that stands out most from it is the
// text's (the middle of a stroke, not its smoothed edge).
double DrawnContrast(const QImage& image, const QRect& box) {
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.empty())
        return 0;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double best = 1;
    for (const auto& [rgb, count] : counts)
        best = std::max(best, Contrast(QColor::fromRgb(background), QColor::fromRgb(rgb)));
    return best;
}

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

    // An element's box on the page, in its pixels.
    static QRect Box(ChromiumPhone& phone, const QString& id) {
        const QJsonObject box =
            phone
                .Evaluate(QString("(() => { const r = document.getElementById('%1')"
                                  ".getBoundingClientRect(); return {x: r.x, y: r.y, "
                                  "w: r.width, h: r.height}; })()")
                              .arg(id))
                .toObject();
        return QRectF(box["x"].toDouble(), box["y"].toDouble(), box["w"].toDouble(),
                      box["h"].toDouble())
            .toAlignedRect();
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

// A phone shows its own number, as the join screen lists it, and a reload
// brings it back as the same phone: no number is used up.
TEST_F(BuzzBrowserTest, APhoneKeepsItsNumberThroughReloadsAndShowsIt) {
    const quint16 port = m_buzzers.Room().Service().Port();
    auto first = JoinedPhone(port, 0);
    auto second = JoinedPhone(port, 1);
    ASSERT_TRUE(Eventually([&] { return JoinedTo(0) == 1 && JoinedTo(1) == 1; }));
    const auto label = [](ChromiumPhone& phone) {
        return phone.Evaluate("document.getElementById('phone').textContent").toString();
    };
    const auto names = [&] {
        QStringList listed;
        for (const auto& [device, member] : m_buzzers.Buzzers().Members())
            listed << QString::fromStdString(member.name);
        listed.sort();
        return listed;
    };
    ASSERT_TRUE(Eventually([&] { return !label(*first).isEmpty() && !label(*second).isEmpty(); }));
    const QStringList phones = {label(*first), label(*second)};
    EXPECT_TRUE(phones[0].startsWith("Phone ")) << phones[0].toStdString();
    EXPECT_NE(phones[0], phones[1]);
    EXPECT_EQ(names(), QStringList({phones[0], phones[1]}));
    // The number stands on the page, inside it and clear of the team's name.
    const QRect box = Box(*first, "phone");
    EXPECT_FALSE(box.isEmpty());
    EXPECT_TRUE(QRect(0, 0, ChromiumPhone::WIDTH, ChromiumPhone::HEIGHT).contains(box));
    EXPECT_FALSE(box.intersects(Box(*first, "status")));

    QSignalSpy joined(&m_buzzers.Room().Service(), &BuzzService::PhoneJoined);
    for (int reload = 1; reload <= 2; ++reload) {
        ASSERT_TRUE(first->Reload());
        ASSERT_TRUE(Eventually([&] { return joined.size() == reload; }, 20000));
        EXPECT_EQ(QString("Phone %1").arg(joined.last()[0].toUInt()), phones[0]);
        EXPECT_EQ(joined.last()[1].toInt(), 0);
        ASSERT_TRUE(Eventually([&] { return label(*first) == phones[0]; }));
        EXPECT_EQ(names(), QStringList({phones[0], phones[1]}));
    }
    OpenClue();
    ASSERT_TRUE(Eventually([&] { return State(*first) == "open"; }));
    ASSERT_TRUE(first->Tap("buzz"));
    ASSERT_TRUE(Eventually([&] { return Winner() && Winner()->isVisible(); }));
    EXPECT_EQ(Winner()->text().toStdString(), "Team 1");
}

// The page names the teams as the room does, and follows a rename.
TEST_F(BuzzBrowserTest, ThePhoneShowsTheTeamsByName) {
    m_room.Night().SetTeamNames({"Owls", "Foxes", "Bears", ""});
    auto phone = std::make_unique<ChromiumPhone>();
    QString problem;
    ASSERT_TRUE(phone->Open(PageUrl(m_buzzers.Room().Service().Port()), &problem))
        << problem.toStdString();
    const auto buttons = [&] {
        return phone
            ->Evaluate("[...document.querySelectorAll('#teams h1, #teams button')]"
                       ".map(e => e.textContent).join(' | ')")
            .toString()
            .toStdString();
    };
    ASSERT_TRUE(Eventually([&] {
        return buttons() == "Pick your team | Owls | Foxes | Bears | Team 4";
    })) << buttons();
    ASSERT_TRUE(phone->Tap("team3"));
    ASSERT_TRUE(Eventually([&] { return JoinedTo(2) == 1; }));
    OpenClue();
    ASSERT_TRUE(Eventually([&] { return State(*phone) == "open"; }));
    ASSERT_TRUE(phone->Tap("buzz"));
    ASSERT_TRUE(Eventually([&] { return Status(*phone) == "Bears \u2013 You buzzed first!"; }))
        << Status(*phone).toStdString();
    ASSERT_TRUE(Eventually([&] { return ConsolePresses() == "Bears first"; }))
        << ConsolePresses().toStdString();
    m_room.Night().SetTeamNames({"Owls", "Foxes", "The Quizzly Bears", ""});
    EXPECT_TRUE(Eventually([&] {
        return Status(*phone) == "The Quizzly Bears \u2013 You buzzed first!";
    })) << Status(*phone).toStdString();
    EXPECT_TRUE(Eventually([&] { return ConsolePresses() == "The Quizzly Bears first"; }))
        << ConsolePresses().toStdString();
}

// A team penalised for its buzz reads that it is out, on every team's colour,
// as plainly as any other text.
TEST_F(BuzzBrowserTest, OutForThisClueIsLegible) {
    constexpr double LEGIBLE = 4.5;
    const quint16 port = m_buzzers.Room().Service().Port();
    std::vector<std::unique_ptr<ChromiumPhone>> phones;
    for (int team = 0; team < TEAM_COUNT; ++team)
        phones.push_back(JoinedPhone(port, team));
    OpenClue();
    for (int team = 0; team < TEAM_COUNT; ++team) {
        ChromiumPhone& phone = *phones[static_cast<std::size_t>(team)];
        ASSERT_TRUE(Eventually([&] { return State(phone) == "open"; }));
        ASSERT_TRUE(phone.Tap("buzz"));
        ASSERT_TRUE(Eventually([&] { return State(phone) == "won"; }));
        ScreenTest::ReleaseKey(m_clue.Dialog(),
                               std::array{Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R}[team]);
        ASSERT_TRUE(Eventually([&] { return State(phone) == "out"; }));
        ASSERT_TRUE(Eventually([&] { return Status(phone).endsWith("Out for this clue"); }));
        const QImage shot = phone.Screenshot();
        ASSERT_FALSE(shot.isNull());
        const double contrast = DrawnContrast(shot, Box(phone, "status"));
        std::printf("team %d out: contrast %.1f:1\n", team + 1, contrast);
        EXPECT_GE(contrast, LEGIBLE) << "team " << team + 1;
    }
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
