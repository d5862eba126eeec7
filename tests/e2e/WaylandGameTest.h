#pragma once

#include "WaylandSession.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

// What every test of the real game on a headless sway shares: one session
// for the whole suite with the game, the sample boards and the sounds staged
// for its user, and the game started from the folder that holds Sounds/.
class CWaylandGameTest : public testing::Test {
protected:
    static void StartSession(const QList<QSize>& outputSizes) {
        s_session = std::make_unique<CWaylandSession>(outputSizes);
        if (!s_session->IsUp())
            return;
#ifdef VIRTUAL_KEYBOARD
        s_session->UseTyper(QStringLiteral(VIRTUAL_KEYBOARD));
#endif
        s_strGame =
            s_session->Stage(QStringLiteral(QUIZMORA_BINARY), QStringLiteral("bin/quizmora"));
        s_strQuestions = s_session->Stage(QStringLiteral(QUIZMORA_SOURCE_DIR "/questions"),
                                          QStringLiteral("questions"));
        s_strStart = QFileInfo(s_session->Stage(QStringLiteral(QUIZMORA_SOURCE_DIR "/Sounds"),
                                                QStringLiteral("start/Sounds")))
                         .absolutePath();
    }
    static void TearDownTestSuite() {
        s_session.reset();
    }

    void SetUp() override {
        if (!CWaylandSession::Unavailable().isEmpty())
            GTEST_SKIP() << qPrintable(CWaylandSession::Unavailable());
        ASSERT_TRUE(s_session->IsUp()) << qPrintable(s_session->Problem());
    }

    void TearDown() override {
        if (m_game && m_game->state() != QProcess::NotRunning) {
            m_game->kill();
            m_game->waitForFinished(5000);
        }
    }

    // Starts the game with these arguments and a sample board, with a home
    // of its own and no sound device.
    void StartGameProcess(QStringList arguments, const QString& board) {
        m_game = std::make_unique<QProcess>();
        QProcessEnvironment environment = s_session->Environment();
        environment.insert(QStringLiteral("HOME"),
                           s_session->MakeFolder(QStringLiteral("home-%1").arg(++s_nRun)));
        // A night the game keeps stays in the test's own home.
        environment.remove(QStringLiteral("XDG_STATE_HOME"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        m_game->setProcessEnvironment(environment);
        m_game->setWorkingDirectory(s_strStart);
        m_game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        s_session->Start(*m_game, s_strGame,
                         arguments << s_strQuestions + QLatin1Char('/') + board);
        ASSERT_TRUE(m_game->waitForStarted(10000));
    }

    // The game's exit status; -1000 when it did not end in time, -2000 when
    // it crashed.
    int WaitForExit(int timeoutMs = 15000) {
        if (m_game->state() != QProcess::NotRunning && !m_game->waitForFinished(timeoutMs))
            return -1000;
        return m_game->exitStatus() == QProcess::NormalExit ? m_game->exitCode() : -2000;
    }

    static inline std::unique_ptr<CWaylandSession> s_session;
    static inline QString s_strGame;
    static inline QString s_strQuestions;
    static inline QString s_strStart;
    static inline int s_nRun = 0;

    std::unique_ptr<QProcess> m_game;
};
