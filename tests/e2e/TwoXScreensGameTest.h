#pragma once

#include "Eventually.h"
#include "GameStartFolders.h"
#include "HostViewScreens.h"
#include "TwoXScreens.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// What every test of the real game on two X screens shares: the screens for
// the whole suite (the laptop's first, the projector's second, no window
// manager), the game started from a folder of its own with the sounds, a
// home and a runtime folder of its own and no sound device, and the looks
// at both screens and at the game's windows there.
class CTwoXScreensGameTest : public testing::Test, protected CHostViewScreens {
protected:
    static constexpr int LAPTOP = 0;
    static constexpr int PROJECTOR = 1;

    static void SetUpTestSuite() {
        if (CTwoXScreens::Unavailable().isEmpty())
            s_screens = std::make_unique<CTwoXScreens>(LAPTOP_SIZE, PROJECTOR_SIZE);
    }
    static void TearDownTestSuite() { s_screens.reset(); }

    void SetUp() override {
        if (const QString missing = CTwoXScreens::Unavailable(); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        ASSERT_TRUE(s_screens->IsUp()) << qPrintable(s_screens->Problem());
        ASSERT_TRUE(m_folders.IsReady()) << "no start, home or runtime folder for the game";
    }

    void TearDown() override {
        if (m_game && m_game->state() != QProcess::NotRunning) {
            m_game->kill();
            m_game->waitForFinished(5000);
        }
    }

    // Starts the game with the options and the board.
    void StartGame(const QStringList& options,
                   const QString& board = CGameStartFolders::SampleBoard()) {
        QProcessEnvironment environment = m_folders.WithOwnHome(s_screens->Environment());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folders.Runtime());
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_game = std::make_unique<QProcess>();
        m_game->setProcessEnvironment(environment);
        m_game->setWorkingDirectory(m_folders.Start());
        m_game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_game->start(QStringLiteral(QUIZMORA_BINARY), QStringList(options) << board);
        ASSERT_TRUE(m_game->waitForStarted(10000));
    }

    // The game's exit status; -1000 when it did not end in time, -2000 when
    // it crashed.
    int WaitForExit(int timeoutMs = 15000) {
        if (m_game->state() != QProcess::NotRunning && !m_game->waitForFinished(timeoutMs))
            return -1000;
        return m_game->exitStatus() == QProcess::NormalExit ? m_game->exitCode() : -2000;
    }

    // Reads the projector (into m_lastRoom) or the laptop (into
    // m_lastLaptop) until the picture passes the test.
    bool WaitForRoom(const std::function<bool(const GameScreens&, const QImage&)>& test,
                     int timeoutMs = 10000) {
        return s_screens->WaitForScreen(
            PROJECTOR, [&](const QImage& image) { return test(Room(), image); }, timeoutMs,
            &m_lastRoom);
    }
    bool WaitForLaptop(const std::function<bool(const QImage&)>& test, int timeoutMs = 10000) {
        return s_screens->WaitForScreen(LAPTOP, test, timeoutMs, &m_lastLaptop);
    }

    // Nothing of the game on the laptop's screen, neither window nor pixel.
    void ExpectNothingOnTheLaptop() {
        EXPECT_EQ(s_screens->WindowsOn(LAPTOP, GAME_CLASS), QStringList());
        const QImage laptop = s_screens->Screenshot(LAPTOP);
        ASSERT_FALSE(laptop.isNull());
        for (const QColor& colour :
             {GameScreens::GROUND_BLUE, GameScreens::CELL_BLUE, GameScreens::YELLOW})
            EXPECT_EQ(Count(laptop, colour), 0) << qPrintable(colour.name());
    }

    // The console is the laptop's one window of the game, maximised rather
    // than full screen; the projector has the room's alone. Its window is
    // kept in m_strConsole.
    void FindConsoleAloneOnTheLaptop() {
        QStringList windows;
        static_cast<void>(Eventually(
            [&] {
                windows = s_screens->WindowsOn(LAPTOP, GAME_CLASS);
                return !windows.isEmpty();
            },
            10000, 100));
        ASSERT_EQ(windows.size(), 1) << "not one window of the game on the laptop";
        m_strConsole = windows.front();
        QStringList name;
        ASSERT_TRUE(s_screens->Xdo({"getwindowname", m_strConsole}, &name));
        EXPECT_EQ(name.value(0), CONSOLE_TITLE);
        const QString state = s_screens->WindowState(m_strConsole);
        EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
                    !state.contains(QStringLiteral("FULLSCREEN")))
            << qPrintable(state);
        const QStringList room = s_screens->WindowsOn(PROJECTOR, GAME_CLASS);
        ASSERT_FALSE(room.isEmpty());
        for (const QString& window : room) {
            EXPECT_TRUE(
                s_screens->WindowState(window).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")))
                << qPrintable(window);
        }
    }

    // Gives the keyboard to the console, as the window manager would on a
    // click on it.
    void FocusConsole() {
        ASSERT_TRUE(s_screens->Focus(m_strConsole));
        ASSERT_EQ(s_screens->FocusedWindow(), m_strConsole);
    }
    // The host clicks the ground of the room's screen that is up.
    void FocusRoom() {
        ASSERT_TRUE(s_screens->Click(PROJECTOR, 5, PROJECTOR_SIZE.height() - 5));
        ASSERT_TRUE(Eventually(
            [] {
                return s_screens->WindowsOn(PROJECTOR, GAME_CLASS)
                    .contains(s_screens->FocusedWindow());
            },
            5000, 50))
            << "the click did not give the keyboard to the room";
    }

    static inline std::unique_ptr<CTwoXScreens> s_screens;

    CGameStartFolders m_folders;
    std::unique_ptr<QProcess> m_game;
    QString m_strConsole;
};
