// The room's screens and the host's console on a headless sway with two
// outputs: a laptop (HEADLESS-1) and a projector (HEADLESS-2). Played with
// the keyboard alone (headless sway has no pointer; the console's clicks are
// tested on the offscreen platform), read back with grim from each output.
#include "TwoOutputsGameTest.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class HostViewWayland : public CTwoOutputsGameTest {
protected:
    // Opens a clue from the focused window, then checks that the console
    // has the response and the room does not, until 5 reveals it; Enter
    // brings both back to the board.
    void PlayClueWith(int cell, const QStringList& openKeys, bool bFromConsole) {
        const auto focus = [&] {
            if (bFromConsole)
                FocusConsole();
            else
                FocusRoom();
        };
        focus();
        ASSERT_TRUE(s_session->Keys(openKeys));
        ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
            return s.IsClue(image) && !s.ResponseShown(image);
        })) << "no clue for cell "
            << cell;
        ASSERT_TRUE(WaitForLaptop([](const QImage& image) {
            return Count(image, HIDDEN_MARK) > 100 && Count(image, SHOWN_MARK) == 0;
        })) << "the console does not hold the response back";
        SaveScreens(QStringLiteral("cell-%1-hidden").arg(cell));
        // The clue screen came up and may have taken the keyboard.
        focus();
        ASSERT_TRUE(s_session->Key(QStringLiteral("5")));
        EXPECT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
            return s.ResponseShown(image);
        })) << "5 did not reveal the response in the room";
        EXPECT_TRUE(WaitForLaptop([](const QImage& image) {
            return Count(image, SHOWN_MARK) > 100 && Count(image, HIDDEN_MARK) == 0;
        })) << "the console did not mark the response as shown";
        SaveScreens(QStringLiteral("cell-%1-shown").arg(cell));
        ASSERT_TRUE(s_session->Key(QStringLiteral("Return")));
        EXPECT_TRUE(WaitForRoom([cell](const GameScreens& s, const QImage& image) {
            return s.IsBoard(image) && s.CellPlayed(image, cell);
        })) << "the room did not come back to the board";
        SaveScreens(QStringLiteral("cell-%1-back").arg(cell));
        EXPECT_TRUE(WaitForLaptop([](const QImage& image) {
            return Count(image, SHOWN_MARK) == 0 && Count(image, HIDDEN_MARK) == 0 &&
                   Count(image, GameScreens::CELL_BLUE) > 500;
        })) << "the console did not come back to the board";
    }
};

TEST_F(HostViewWayland, ScreenPutsTheRoomOnTheNamedOutputAndNothingOnTheOther) {
    StartGame({QStringLiteral("--screen"), PROJECTOR});
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) { return s.IsBoard(image); }, 15000))
        << "the board did not come up on " << qPrintable(PROJECTOR);
    // sway leaves the keyboard on the output it was on; the host clicks the
    // board to give it the keyboard.
    FocusRoom();
    const QImage laptop = s_session->Screenshot(LAPTOP);
    EXPECT_EQ(Count(laptop, GameScreens::GROUND_BLUE), 0);
    EXPECT_EQ(Count(laptop, GameScreens::CELL_BLUE), 0);
    for (const CWaylandSession::Window& window : s_session->Windows())
        EXPECT_EQ(window.output, PROJECTOR) << qPrintable(window.title);
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(HostViewWayland, ConsoleOnTheFirstOutputRoomOnTheSecondResponsesFirstToTheHost) {
    StartGame({QStringLiteral("--host-view")});
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) { return s.IsBoard(image); }, 15000))
        << "the board did not come up on " << qPrintable(PROJECTOR);
    std::optional<CWaylandSession::Window> console;
    ASSERT_TRUE(s_session->WaitForWindow(
        QStringLiteral("quizmora"),
        [](const CWaylandSession::Window& window) { return window.title == CONSOLE_TITLE; }, 10000,
        &console))
        << "no console";
    // The console is the laptop's, the board the projector's alone.
    ASSERT_TRUE(s_session->WaitForWindow(
        QStringLiteral("quizmora"),
        [](const CWaylandSession::Window& window) {
            return window.title == CONSOLE_TITLE && window.output == LAPTOP && !window.bFullScreen;
        },
        5000, &console))
        << "the console is on " << qPrintable(console->output);
    for (const CWaylandSession::Window& window : s_session->Windows()) {
        if (window.title != CONSOLE_TITLE) {
            EXPECT_EQ(window.output, PROJECTOR) << qPrintable(window.title);
        }
    }
    // Its miniature of the room shows the board too.
    EXPECT_TRUE(WaitForLaptop([](const QImage& image) {
        return Count(image, GameScreens::CELL_BLUE) > 500 &&
               Count(image, GameScreens::GROUND_BLUE) > 500;
    }));
    // Cell 0 from the console's keyboard, cell 1 from the room's.
    PlayClueWith(0, {QStringLiteral("-k"), QStringLiteral("space")}, true);
    if (HasFatalFailure())
        return;
    QStringList toCellOne;
    for (int tab = 0; tab < 5; ++tab)
        toCellOne << QStringLiteral("-k") << QStringLiteral("Tab");
    PlayClueWith(1, toCellOne << QStringLiteral("-k") << QStringLiteral("space"), false);
    if (HasFatalFailure())
        return;
    FocusConsole();
    ASSERT_TRUE(s_session->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

} // namespace
