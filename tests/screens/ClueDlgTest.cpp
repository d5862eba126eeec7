/*
 * Runs the clue screen as a player sees it and checks its geometry, its painted colours, what key
 * presses and releases do, and what is left in memory after many runs. Screen, scores and recorded
 * sound cues all hang on one test room, so a test works the screen by keys and then reads the
 * outcome from the room. Checks that need a live screen are queued before RunPage, which returns
 * once a closing key has ended the page. Expected positions come from a table chosen by the
 * current screen size.
 */
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "Colors.h"
#include "GameState.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace ScreenTest;

// Boxes are x, y, width and height in screen pixels; screen is the key by which a row is picked.
struct ClueLayout {
    QSize screen;
    QRect clue;
    QRect response;
    QRect countdown;
};

// The layouts of the screen sizes the tests are registered with.
std::optional<ClueLayout> ExpectedLayout() {
    // The clue and response boxes halve what is left after 100 rows at the top and 100 for the
    // countdown. At 768 rows that is 568 / 2 = 284 each. At 767 it is 567 / 2 = 283, which leaves
    // row 666 to neither box.
    const ClueLayout layouts[] = {
        {{1024, 768}, {0, 100, 1024, 284}, {0, 384, 1024, 284}, {0, 668, 1024, 100}},
        {{1920, 1080}, {0, 100, 1920, 440}, {0, 540, 1920, 440}, {0, 980, 1920, 100}},
        {{1024, 767}, {0, 100, 1024, 283}, {0, 383, 1024, 283}, {0, 667, 1024, 100}},
    };
    for (const auto& layout : layouts) {
        if (layout.screen == ScreenSize())
            return layout;
    }
    // At an unlisted size the tests that compare positions fail at their ASSERT_TRUE, before the
    // empty optional is dereferenced.
    return std::nullopt;
}

// The first cell of the $300 row.
constexpr int CELL_OF_300 = 2;

class ClueDlgTest : public testing::Test, protected CTestRoom {
protected:
    // The room, a base class, is built first, then m_clue from it, and only then does this body
    // open the clue. The screen therefore has to cope with a clue opened after its own
    // construction.
    ClueDlgTest() { m_night.OpenClue(CELL_OF_300); }
    void SetUp() override {
        m_clue.SetResponse("Paris");
        m_clue.SetClue("It stands on the Seine");
    }

    // Runs the screen; check runs while it is up, then Escape closes it.
    int RunWhileUp(const std::function<void()>& check) {
        // A fatal assertion inside check returns from check alone, so Escape is still pressed and
        // RunPage can end.
        WhenRunning([&] {
            check();
            PressKey(&m_clue, Qt::Key_Escape);
        });
        return RunPage(m_clue);
    }

    QImage Screenshot() { return m_clue.grab().toImage(); }

    CClueDlg m_clue{m_room};
};

TEST_F(ClueDlgTest, ShowsFifteenBeforeItIsShown) {
    EXPECT_EQ(m_clue.m_editCountdown->Text(), QStringLiteral("15"));
    // Before the dialog is shown isVisible() would be false for every child; isVisibleTo() tells
    // whether the box itself is hidden.
    EXPECT_FALSE(m_clue.m_editResponse->isVisibleTo(&m_clue));
}

TEST_F(ClueDlgTest, FillsTheScreenWithTheLayoutOfItsSize) {
    const auto expected = ExpectedLayout();
    ASSERT_TRUE(expected) << "no layout for " << ScreenSize().width() << "x"
                          << ScreenSize().height();
    RunWhileUp([&] {
        EXPECT_EQ(m_clue.geometry(), QRect(QPoint(0, 0), expected->screen));
        EXPECT_EQ(m_clue.m_editClue->geometry(), expected->clue);
        EXPECT_EQ(m_clue.m_editResponse->geometry(), expected->response);
        EXPECT_EQ(m_clue.m_editCountdown->geometry(), expected->countdown);
        EXPECT_FALSE(m_clue.m_editResponse->isVisible());
        EXPECT_EQ(m_clue.m_editClue->Text(), QStringLiteral("It stands on the Seine"));
        EXPECT_EQ(m_clue.m_editCountdown->Text(), QStringLiteral("15"));
        EXPECT_FALSE(m_clue.m_btnOK->isVisible());
    });
}

TEST_F(ClueDlgTest, PaintsBlueBandsAndKeepsTheResponseDarkUntilRevealed) {
    const auto expected = ExpectedLayout();
    ASSERT_TRUE(expected);
    const int width = expected->screen.width();
    const int height = expected->screen.height();
    RunWhileUp([&] {
        const QImage before = Screenshot();
        for (const QPoint corner : {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, height - 1),
                                    QPoint(width - 1, height - 1)})
            EXPECT_EQ(before.pixelColor(corner).rgb(), BACKGROUND_BLUE.rgb());
        EXPECT_TRUE(AllColour(before, QRect(0, 0, width, 100), BACKGROUND_BLUE));
        // Between the response box and the countdown box only the ground shows.
        const int gapTop = expected->response.bottom() + 1;
        // QRect::bottom() is the last row inside the box, hence the + 1 above. At 1024x767 the gap
        // starts at 666 and is one row high; at 1024x768 it is 0 and there is nothing to check.
        const int gapHeight = expected->countdown.top() - gapTop;
        if (gapHeight > 0) {
            EXPECT_TRUE(AllColour(before, QRect(0, gapTop, width, gapHeight), BACKGROUND_BLUE));
        }
        EXPECT_GT(CountColour(before, expected->clue, TEXT_YELLOW), 100);
        EXPECT_GT(CountColour(before, expected->countdown, TEXT_YELLOW), 50);
        // Not one yellow pixel may appear here: even a partly drawn response would give the answer
        // away.
        EXPECT_EQ(CountColour(before, expected->response, TEXT_YELLOW), 0);

        ReleaseKey(&m_clue, Qt::Key_5);
        const QImage after = Screenshot();
        EXPECT_GT(CountColour(after, expected->response, TEXT_YELLOW), 100);
    });
}

TEST_F(ClueDlgTest, AwardRevealsTheResponseAndReportsTheTeam) {
    const auto expected = ExpectedLayout();
    ASSERT_TRUE(expected);
    RunWhileUp([&] {
        ReleaseKey(&m_clue, Qt::Key_3);
        EXPECT_GT(CountColour(Screenshot(), expected->response, TEXT_YELLOW), 100);
    });
    // Teams count from 0, so the key 3 reports team 2.
    EXPECT_EQ(m_clue.AwardedTeam(), 2);
    EXPECT_EQ(m_cues.Count(SoundCue::RightAnswer), 1);
}

TEST_F(ClueDlgTest, OverlongClueShowsItsFirstCharacters) {
    const auto expected = ExpectedLayout();
    ASSERT_TRUE(expected);
    // The run of 240 letters has no space to break at, and the line is still expected to stay
    // single and to start at the left edge.
    const std::string clue = "Begin " + std::string(240, 'M');
    m_clue.SetClue(clue.c_str());
    RunWhileUp([&] {
        const auto [left, right] = ColumnsWithColour(Screenshot(), expected->clue, TEXT_YELLOW);
        EXPECT_LT(left, 12);
        EXPECT_EQ(m_clue.m_editClue->Lines().size(), 1);
    });
}

TEST_F(ClueDlgTest, MarkupInAClueStaysLiteral) {
    m_clue.SetClue("<b>bold?</b> <img src=\"x.png\">");
    RunWhileUp([&] {
        EXPECT_EQ(m_clue.m_editClue->Lines().first(),
                  QStringLiteral("<b>bold?</b> <img src=\"x.png\">"));
    });
}

TEST_F(ClueDlgTest, EnterAndEscapeCloseOnThePress) {
    const std::pair<Qt::Key, int> closers[] = {{Qt::Key_Return, QDialog::Accepted},
                                               {Qt::Key_Enter, QDialog::Accepted},
                                               {Qt::Key_Escape, QDialog::Rejected}};
    for (const auto& [key, result] : closers) {
        // Each key gets a room and a screen of its own, so no result or award carries over from
        // the key before.
        CTestRoom room;
        room.m_night.OpenClue(0);
        CClueDlg clue(room.m_room);
        // The init-capture copies key because C++17 does not let a lambda capture a structured
        // binding directly.
        WhenRunning([&clue, key = key] { PressKey(&clue, key); });
        EXPECT_EQ(RunPage(clue), result);
        EXPECT_EQ(clue.AwardedTeam(), NO_TEAM);
    }
}

TEST_F(ClueDlgTest, KeyReleasesReachThePlayWhereverTheFocusIs) {
    RunWhileUp([&] {
        QWidget* focusTargets[] = {m_clue.m_editClue, m_clue.m_editCountdown, &m_clue};
        for (QWidget* target : focusTargets) {
            target->setFocus();
            ReleaseKey(&m_clue, Qt::Key_Q);
        }
        // Shift makes no difference; a key press alone does nothing.
        ReleaseKey(&m_clue, Qt::Key_Q, Qt::ShiftModifier);
        PressKey(&m_clue, Qt::Key_W);
    });
    // Q is released once for each of three focus targets and once with Shift: 4 x $300 = $1200 off
    // the first team. The press of W adds no penalty and no cue.
    EXPECT_EQ(m_night.Scores(), (TeamScores{-1200, 0, 0, 0}));
    EXPECT_EQ(m_cues.Count(SoundCue::WrongAnswer), 4);
}

TEST_F(ClueDlgTest, AutoRepeatAndAltReleasesDoNothing) {
    RunWhileUp([&] {
        // The final true marks the release as auto-repeat, which a held key sends over and over;
        // counting those would penalise a team many times for one press.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(WindowOf(&m_clue), &repeat);
        ReleaseKey(&m_clue, Qt::Key_1, Qt::AltModifier);
        // A 1 with the keypad modifier is ignored as well, so only the plain digit awards.
        ReleaseKey(&m_clue, Qt::Key_1, Qt::KeypadModifier);
    });
    EXPECT_EQ(m_night.Scores(), (TeamScores{0, 0, 0, 0}));
    EXPECT_EQ(m_clue.AwardedTeam(), NO_TEAM);
    EXPECT_TRUE(m_cues.m_cues.empty());
}

TEST(ClueDlgObjects, ManyScreensLeaveNothingBehind) {
    CTestRoom room;
    // Every screen plays the one clue, which stays open.
    room.m_night.OpenClue(0);
    auto runOne = [&room] {
        CClueDlg clue(room.m_room);
        clue.SetClue("A clue");
        clue.SetResponse("A response");
        WhenRunning([&clue] {
            ReleaseKey(&clue, Qt::Key_5);
            PressKey(&clue, Qt::Key_Escape);
        });
        RunPage(clue);
    };
    runOne(); // the first run builds the toolkit's caches
    QCoreApplication::processEvents();
    const auto widgetsBefore = QApplication::allWidgets().size();
    const auto windowsBefore = QGuiApplication::allWindows().size();
    const auto childrenBefore = qApp->children().size();
    // The counts are compared exactly, so even one object left by a single run out of the 1000
    // fails the test.
    for (int i = 0; i < 1000; ++i)
        runOne();
    // processEvents() alone can leave deleteLater() requests pending outside a running event loop,
    // so they are sent explicitly, for all receivers, before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
    EXPECT_EQ(QGuiApplication::allWindows().size(), windowsBefore);
    EXPECT_EQ(qApp->children().size(), childrenBefore);
}

} // namespace
