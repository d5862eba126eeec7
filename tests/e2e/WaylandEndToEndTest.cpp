// The real quizmora on a headless sway, played with the keyboard alone
// (headless sway has no pointer), read back from the screen and from what
// sway says of its windows.
#include "GameScreens.h"
#include "WaylandGameTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString OUTPUT = QStringLiteral("HEADLESS-1");

QSize ScreenSize() {
    const QStringList size =
        qEnvironmentVariable("E2E_SCREEN", QStringLiteral("1024x768")).split(QLatin1Char('x'));
    return {size.value(0).toInt(), size.value(1).toInt()};
}

// What a clue is played with, and what the host sees of it on the board.
// Each clue is played in one wtype call, from the key that opens it to the
// one that closes it: a keyboard made while the game shows another window or
// waits for a sound has its first keys read with another keyboard's keymap.
struct ClueCase {
    bool bRevealFirst;
    QStringList keys;
    const char* closeKey;
    // Teams whose score caption changes, one bit each; -1 where not looked at.
    int changedTeams;
};

class WaylandEndToEnd : public CWaylandGameTest {
protected:
    static void SetUpTestSuite() {
        s_screens = {ScreenSize().width(), ScreenSize().height()};
        StartSession({ScreenSize()});
    }

    void StartGame(const QString& board = QStringLiteral("capitals.qzm")) {
        StartGameProcess({}, board);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(WaitFor([](const QImage& image) { return s_screens.IsBoard(image); }, 15000))
            << "the board did not come up";
        ExpectFocusedWindowFillsTheOutput("the board at the start");
    }

    // The result screen has the keyboard by now (sway said so), so one press
    // must end the game.
    void CloseTheLastScreen(const QString& key) {
        ASSERT_TRUE(s_session->Key(key));
        EXPECT_EQ(WaitForExit(), 0);
    }

    bool WaitFor(const std::function<bool(const QImage&)>& test, int timeoutMs = 10000) {
        return s_session->WaitForScreen(OUTPUT, test, timeoutMs, &m_lastScreen);
    }

    // sway's own word on the window with the keyboard: full screen, over the
    // whole output, so no title bar and no border is drawn.
    void ExpectFocusedWindowFillsTheOutput(const char* what) {
        const std::optional<CWaylandSession::Output> output = s_session->OutputNamed(OUTPUT);
        ASSERT_TRUE(output.has_value());
        std::optional<CWaylandSession::Window> window;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            window = s_session->FocusedWindow();
            if (window && window->bFullScreen && window->rect == output->rect)
                return;
            QThread::msleep(50);
        }
        ASSERT_TRUE(window.has_value()) << what << ": no window has the keyboard";
        ADD_FAILURE() << what << ": full screen " << window->bFullScreen << ", border "
                      << qPrintable(window->border) << ", at " << window->rect.x() << ","
                      << window->rect.y() << " " << window->rect.width() << "x"
                      << window->rect.height() << ", output " << output->rect.width() << "x"
                      << output->rect.height();
    }

    // Where E2E_SCREENSHOTS names a folder, what the test saw last is kept.
    void SaveScreenshot(const QString& name) const {
        const QString folder = qEnvironmentVariable("E2E_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        m_lastScreen.save(folder + QLatin1Char('/') + name);
    }

    // Tab walks the board's tab order: cell 0, the four scores, cells 1 to 15.
    static QStringList KeysToOpen(int cell) {
        QStringList keys;
        const int tabs = cell == 0 ? 0 : (cell == 1 ? 5 : 1);
        for (int tab = 0; tab < tabs; ++tab)
            keys << QStringLiteral("-k") << QStringLiteral("Tab");
        return keys << QStringLiteral("-k") << QStringLiteral("space");
    }

    void PlayClue(int cell, const ClueCase& clue, bool bLast) {
        const QImage before = m_lastScreen;
        ASSERT_TRUE(s_session->Keys(KeysToOpen(cell)));
        if (!WaitFor([](const QImage& image) { return s_screens.IsClue(image); })) {
            SaveScreenshot(QStringLiteral("no-clue-for-cell-%1.png").arg(cell));
            FAIL() << "no clue screen for cell " << cell;
        }
        ExpectFocusedWindowFillsTheOutput("the clue screen");
        QStringList keys;
        if (clue.bRevealFirst)
            keys << QStringLiteral("-k") << QStringLiteral("5") << QStringLiteral("-s")
                 << QStringLiteral("1500");
        keys << clue.keys << QStringLiteral("-k") << QLatin1String(clue.closeKey);
        QProcess typing;
        s_session->StartKeys(typing, keys);
        if (clue.bRevealFirst) {
            EXPECT_TRUE(WaitFor([](const QImage& image) { return s_screens.ResponseShown(image); }))
                << "5 did not reveal the response of cell " << cell;
        }
        ASSERT_TRUE(typing.waitForFinished(20000));
        if (bLast)
            return;
        if (!WaitFor([cell](const QImage& image) {
                return s_screens.IsBoard(image) && s_screens.CellPlayed(image, cell);
            })) {
            SaveScreenshot(QStringLiteral("board-after-cell-%1.png").arg(cell));
            FAIL() << "the board did not come back after cell " << cell;
        }
        ExpectFocusedWindowFillsTheOutput("the board after a clue");
        for (int team = 0; team < 4 && clue.changedTeams >= 0; ++team) {
            const bool bChanged =
                s_screens.ScoreBox(m_lastScreen, team) != s_screens.ScoreBox(before, team);
            EXPECT_EQ(bChanged, ((clue.changedTeams >> team) & 1) != 0)
                << "cell " << cell << ", team " << team + 1;
        }
    }

    static inline GameScreens s_screens;

    QImage m_lastScreen;
};

QStringList KeysOf(std::initializer_list<const char*> keysyms) {
    QStringList arguments;
    for (const char* keysym : keysyms)
        arguments << QStringLiteral("-k") << QLatin1String(keysym);
    return arguments;
}

// Every host key of the clue screen, and sixteen clues each followed by a
// board that is full screen again, then the result screen.
TEST_F(WaylandEndToEnd, WholeGameWithEveryHostKey) {
    StartGame();
    const ClueCase clues[] = {
        {true, KeysOf({"1"}), "Return", 0b0001},
        {false, KeysOf({"2"}), "Return", 0b0010},
        {false, KeysOf({"3"}), "KP_Enter", 0b0100},
        {true, KeysOf({"4"}), "Return", 0b1000},
        {false, KeysOf({"q", "w", "e", "r"}), "Escape", 0b1111},
        {false, KeysOf({"space", "b"}), "Escape", 0b0000},
        // Shift makes no difference to a host key.
        {false, {"-M", "shift", "-k", "q", "-m", "shift"}, "Return", 0b0001},
    };
    const ClueCase plain{false, {}, "Return", 0};
    for (int cell = 0; cell < 16; ++cell) {
        PlayClue(cell, cell < static_cast<int>(std::size(clues)) ? clues[cell] : plain, cell == 15);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(WaitFor([](const QImage& image) { return s_screens.IsResult(image); }))
        << "no result screen after the sixteenth cell";
    ExpectFocusedWindowFillsTheOutput("the result screen");
    CloseTheLastScreen(QStringLiteral("Return"));
}

TEST_F(WaylandEndToEnd, XOnTheBoardShowsTheResultThatFillsTheOutput) {
    StartGame(QStringLiteral("science.qzm"));
    ASSERT_TRUE(s_session->Key(QStringLiteral("x")));
    ASSERT_TRUE(WaitFor([](const QImage& image) { return s_screens.IsResult(image); }));
    ExpectFocusedWindowFillsTheOutput("the result screen");
    CloseTheLastScreen(QStringLiteral("Escape"));
}

// On a French keyboard the top row types "&", "é", ... without Shift; its
// keys still award by position, as on X11.
TEST_F(WaylandEndToEnd, TopRowDigitsCountByPositionOnAzerty) {
#ifndef VIRTUAL_KEYBOARD
    GTEST_SKIP() << "built without our virtual keyboard (wayland-client, xkbcommon, "
                    "wayland-scanner): wtype cannot type on another layout";
#endif
    StartGame();
    const QImage before = m_lastScreen;
    ASSERT_TRUE(s_session->KeysOnLayout(QStringLiteral("fr"), KeysToOpen(0)));
    ASSERT_TRUE(WaitFor([](const QImage& image) { return s_screens.IsClue(image); }));
    // Evdev code 3 is the key of the digit 2.
    ASSERT_TRUE(
        s_session->KeysOnLayout(QStringLiteral("fr"), {"-c", "3", "-s", "2500", "-k", "Return"}));
    ASSERT_TRUE(WaitFor([](const QImage& image) {
        return s_screens.IsBoard(image) && s_screens.CellPlayed(image, 0);
    }));
    EXPECT_NE(s_screens.ScoreBox(m_lastScreen, 1), s_screens.ScoreBox(before, 1)) << "team 2";
    EXPECT_EQ(s_screens.ScoreBox(m_lastScreen, 0), s_screens.ScoreBox(before, 0)) << "team 1";
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(WaylandEndToEnd, EscapeEndsTheBoard) {
    StartGame();
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

} // namespace
