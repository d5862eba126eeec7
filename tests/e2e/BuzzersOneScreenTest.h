#pragma once

#include "BuzzerAddress.h"
#include "GameScreens.h"
#include "PixelCount.h"
#include "X11Session.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// What the tests of the real game with --buzzers on one X screen share: the
// screen for the whole suite (1024x768, no window manager), the game started
// on the sample board with a home and a runtime folder of its own and no
// sound device, and the looks at the join screen.
class CBuzzersOneScreenTest : public testing::Test {
protected:
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;
    // Team 1's and team 2's colours.
    static inline const QColor TEAM_1{0xd6, 0x28, 0x28};
    static inline const QColor TEAM_2{0x1f, 0x78, 0xb4};

    static void SetUpTestSuite() {
        s_session = std::make_unique<CX11Session>(WIDTH, HEIGHT, "none");
    }
    static void TearDownTestSuite() { s_session.reset(); }

    void SetUp() override {
        if (const QString missing = CX11Session::Unavailable("none"); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        ASSERT_TRUE(s_session->IsUp()) << qPrintable(s_session->Problem());
        ASSERT_TRUE(m_home.isValid() && m_runtime.isValid());
    }

    void TearDown() override {
        if (m_game.state() != QProcess::NotRunning) {
            m_game.kill();
            m_game.waitForFinished(5000);
        }
    }

    // Starts the game with buzzers on the port ("0": any free one), its
    // stderr passed on or kept for the test to read.
    void StartGame(const QString& port, QProcess::ProcessChannelMode channels) {
        QProcessEnvironment environment = s_session->Environment();
        environment.insert("HOME", m_home.path());
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        m_game.setProcessEnvironment(environment);
        m_game.setWorkingDirectory(QUIZMORA_SOURCE_DIR);
        m_game.setProcessChannelMode(channels);
        m_game.start(QUIZMORA_BINARY, {"--buzzers", "--buzzer-port", port,
                                       QUIZMORA_SOURCE_DIR "/questions/capitals.qzm"});
        ASSERT_TRUE(m_game.waitForStarted(10000));
    }

    bool WaitFor(const std::function<bool(const QImage&)>& test, int timeoutMs = 15000) {
        return s_session->WaitForScreen(test, timeoutMs, &m_last);
    }

    // The teams' colours, and the code's black and white.
    bool IsJoinScreen(const QImage& image) const {
        return CountColour(image, m_screens.FullScreen(), TEAM_1) > 1000 &&
               CountColour(image, m_screens.FullScreen(), TEAM_2) > 1000 &&
               CountColour(image, m_screens.FullScreen(), Qt::black) > 5000 &&
               CountColour(image, m_screens.FullScreen(), Qt::white) > 5000;
    }

    static inline std::unique_ptr<CX11Session> s_session;
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    QProcess m_game;
    QImage m_last;
    GameScreens m_screens{WIDTH, HEIGHT};
};
