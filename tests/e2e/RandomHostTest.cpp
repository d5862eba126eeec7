// A host who presses anything at all: a minute of random keys, held keys,
// chords and clicks on the real game under a private X server, the game
// started again whenever it ends. It must never crash, never stop answering
// its window for 10 s, never end with a status but 0 and never print a line
// on stderr. The seed is printed; QUIZMORA_RANDOM_HOST_SEED replays a run.
#include "WindowPing.h"
#include "X11Session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

namespace {

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
constexpr auto LONGEST_SILENCE = std::chrono::seconds(10);
constexpr auto PING_INTERVAL = std::chrono::milliseconds(500);

// What a host can reach for, by xdotool's key names.
const char* const TAPPED_KEYS[] = {
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "0",
    "KP_1",
    "KP_2",
    "KP_3",
    "KP_4",
    "KP_5",
    "KP_0",
    "q",
    "w",
    "e",
    "r",
    "Q",
    "space",
    "b",
    "x",
    "Return",
    "Escape",
    "Tab",
    "KP_Enter",
    "ISO_Left_Tab",
};
const char* const MODIFIERS[] = {"shift", "ctrl", "alt", "Caps_Lock"};

std::uint64_t Seed() {
    const QByteArray given = qgetenv("QUIZMORA_RANDOM_HOST_SEED");
    if (!given.isEmpty())
        return given.toULongLong();
    return std::random_device{}();
}

int Seconds() {
    const int given = qEnvironmentVariableIntValue("QUIZMORA_RANDOM_HOST_SECONDS");
    return given > 0 ? given : 60;
}

class RandomHost : public testing::Test {
protected:
    void SetUp() override {
        if (const QString missing = CX11Session::Unavailable(QStringLiteral("none"));
            !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        ASSERT_TRUE(m_session.IsUp()) << qPrintable(m_session.Problem());
        ASSERT_TRUE(m_ping.IsConnected());
        ASSERT_TRUE(m_start.isValid() && m_home.isValid() && m_runtime.isValid());
        m_seed = Seed();
        m_random.seed(m_seed);
        std::printf("random host seed %llu (QUIZMORA_RANDOM_HOST_SEED=%llu replays it)\n",
                    static_cast<unsigned long long>(m_seed),
                    static_cast<unsigned long long>(m_seed));
        std::fflush(stdout);
    }

    void TearDown() override {
        if (m_game && m_game->state() != QProcess::NotRunning) {
            m_game->kill();
            m_game->waitForFinished(5000);
        }
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool OneIn(int count) { return Pick(count) == 0; }
    template <typename T, std::size_t N> T PickFrom(const T (&items)[N]) {
        return items[Pick(static_cast<int>(N))];
    }

    // Started from a folder without sounds and on a dummy device, so every
    // cue, waiting ones too, returns at once and no silence is excused.
    void StartGame() {
        m_game = std::make_unique<QProcess>();
        QProcessEnvironment environment = m_session.Environment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        // A night the game keeps stays in the test's own home.
        environment.remove(QStringLiteral("XDG_STATE_HOME"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_game->setProcessEnvironment(environment);
        m_game->setWorkingDirectory(m_start.path());
        // Each game is a night of its own, not offered the one before.
        m_game->start(QStringLiteral(QUIZMORA_BINARY),
                      {QStringLiteral("--new"),
                       QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm")});
        ASSERT_TRUE(m_game->waitForStarted(10000));
        ++m_nGames;
        // A game that never shows its board answers no ping: that fails
        // here. The first key must not go to the last game's window.
        ASSERT_TRUE(m_session.FocusWindowNamed(QStringLiteral("^Quizmora$"), 15000))
            << "game " << m_nGames << " showed no board";
    }

    // QProcess learns of the end only when asked; nothing here runs its loop.
    bool HasEnded() {
        return m_game->state() == QProcess::NotRunning || m_game->waitForFinished(0);
    }

    // Reads what the game left behind once it has ended; a fault fails.
    void CheckEnding() {
        m_game->waitForFinished(5000);
        const QByteArray errors = m_game->readAllStandardError();
        EXPECT_EQ(m_game->exitStatus(), QProcess::NormalExit) << "game " << m_nGames << " crashed";
        EXPECT_EQ(m_game->exitCode(), 0) << "game " << m_nGames;
        EXPECT_EQ(errors, QByteArray()) << "game " << m_nGames << " wrote on stderr";
        m_ping.Forget();
    }

    void Tap() { m_session.Key(QString::fromLatin1(PickFrom(TAPPED_KEYS))); }

    void Hold() {
        const QString key = QString::fromLatin1(PickFrom(TAPPED_KEYS));
        m_session.KeyDown(key);
        QThread::msleep(100 + Pick(1200));
        m_session.KeyUp(key);
    }

    // Two or three keys down together, let go in any order.
    void Chord() {
        QStringList keys;
        keys << (OneIn(2) ? QString::fromLatin1(PickFrom(MODIFIERS))
                          : QString::fromLatin1(PickFrom(TAPPED_KEYS)));
        keys << QString::fromLatin1(PickFrom(TAPPED_KEYS));
        if (OneIn(3))
            keys << QString::fromLatin1(PickFrom(TAPPED_KEYS));
        for (const QString& key : keys)
            m_session.KeyDown(key);
        QThread::msleep(Pick(200));
        std::shuffle(keys.begin(), keys.end(), m_random);
        for (const QString& key : keys)
            m_session.KeyUp(key);
    }

    // Mostly on a cell, so clues open; now and then anywhere.
    void Click() {
        const int spacing = WIDTH / 5;
        if (OneIn(4)) {
            m_session.Click(Pick(WIDTH), Pick(HEIGHT));
            return;
        }
        const int column = Pick(4);
        const int row = Pick(4);
        m_session.Click(column * spacing + spacing / 2, 100 + 150 * row + 75);
    }

    void Act() {
        const int choice = Pick(20);
        if (choice < 11)
            Tap();
        else if (choice < 13)
            Hold();
        else if (choice < 15)
            Chord();
        else
            Click();
        QThread::msleep(Pick(120));
    }

    // Pings the game now and then; fails once a ping has gone unanswered
    // for too long.
    void CheckAnswering() {
        if (m_ping.Waiting()) {
            ASSERT_LT(m_ping.WaitingFor(), LONGEST_SILENCE)
                << "game " << m_nGames << " stopped answering its window";
            return;
        }
        if (CWindowPing::Clock::now() - m_lastPing >= PING_INTERVAL) {
            m_ping.Send(m_game->processId());
            m_lastPing = CWindowPing::Clock::now();
        }
    }

    CX11Session m_session{WIDTH, HEIGHT, QStringLiteral("none")};
    CWindowPing m_ping{m_session.Display()};
    QTemporaryDir m_start;
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    std::uint64_t m_seed = 0;
    std::mt19937_64 m_random;
    std::unique_ptr<QProcess> m_game;
    int m_nGames = 0;
    int m_nActions = 0;
    CWindowPing::Clock::time_point m_lastPing{};
};

TEST_F(RandomHost, NothingAHostPressesHangsOrBreaksTheGame) {
    QElapsedTimer timer;
    timer.start();
    StartGame();
    while (timer.elapsed() < Seconds() * 1000LL && !HasFailure()) {
        if (HasEnded()) {
            CheckEnding();
            if (HasFailure())
                break;
            StartGame();
            continue;
        }
        Act();
        ++m_nActions;
        CheckAnswering();
    }
    std::printf("%d host actions over %d games (seed %llu)\n", m_nActions, m_nGames,
                static_cast<unsigned long long>(m_seed));
    if (!HasFailure() && !HasEnded()) {
        // The run is over: the game ends as a host ends it, and cleanly.
        m_session.Key(QStringLiteral("Escape"));
        m_session.Key(QStringLiteral("Escape"));
        m_session.Key(QStringLiteral("Escape"));
        if (m_game->waitForFinished(10000))
            CheckEnding();
    }
}

} // namespace
