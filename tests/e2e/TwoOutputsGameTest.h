#pragma once

#include "Eventually.h"
#include "HostViewScreens.h"
#include "WaylandGameTest.h"

#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <functional>

// What every test of the real game on a headless sway with two outputs
// shares: a laptop's (HEADLESS-1) and a projector's (HEADLESS-2) for the
// whole suite, the game started from the laptop, and the looks at both
// outputs and the keyboard given to a window, as the host would give it.
class CTwoOutputsGameTest : public CWaylandGameTest, protected CHostViewScreens {
protected:
    static inline const QString LAPTOP = QStringLiteral("HEADLESS-1");
    static inline const QString PROJECTOR = QStringLiteral("HEADLESS-2");

    static void SetUpTestSuite() { StartSession({LAPTOP_SIZE, PROJECTOR_SIZE}); }

    // The host starts the game from the laptop. A Wayland client cannot place
    // a normal window on an output: sway opens it on the output it has in
    // focus.
    void StartGame(const QStringList& options,
                   const QString& board = QStringLiteral("capitals.qzm")) {
        ASSERT_TRUE(s_session->Run(QStringLiteral("swaymsg"),
                                   {QStringLiteral("focus output %1").arg(LAPTOP)}));
        StartGameProcess(options, board);
    }

    // Reads the projector (into m_lastRoom) or the laptop (into
    // m_lastLaptop) until the picture passes the test.
    bool WaitForRoom(const std::function<bool(const GameScreens&, const QImage&)>& test,
                     int timeoutMs = 10000) {
        return s_session->WaitForScreen(
            PROJECTOR, [&](const QImage& image) { return test(Room(), image); }, timeoutMs,
            &m_lastRoom);
    }
    bool WaitForLaptop(const std::function<bool(const QImage&)>& test, int timeoutMs = 10000) {
        return s_session->WaitForScreen(LAPTOP, test, timeoutMs, &m_lastLaptop);
    }

    // Gives the keyboard to the window so titled, as the host would with a
    // click on it.
    void Focus(const QString& titlePattern) {
        ASSERT_TRUE(s_session->Run(QStringLiteral("swaymsg"),
                                   {QStringLiteral("[title=\"%1\"] focus").arg(titlePattern)}))
            << qPrintable(titlePattern);
        const QRegularExpression title(titlePattern);
        ASSERT_TRUE(Eventually(
            [&] {
                const auto focused = s_session->FocusedWindow();
                return focused && title.match(focused->title).hasMatch();
            },
            3000, 50))
            << "the keyboard did not go to " << qPrintable(titlePattern);
    }
    void FocusConsole() { Focus(QStringLiteral("^Quizmora - host.s view$")); }
    // The room's screen that is up: the board is titled, the clue screen not.
    void FocusRoom() {
        ASSERT_TRUE(s_session->Run(QStringLiteral("swaymsg"),
                                   {QStringLiteral("focus output %1").arg(PROJECTOR)}));
        QThread::msleep(200);
    }
};
