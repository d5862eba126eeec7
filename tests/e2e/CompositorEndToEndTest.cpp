// The real quizmora on GNOME's compositor (mutter) or KDE's (KWin), each
// headless: the board comes up full screen over the whole output, by the
// compositor's own word and by its pixels, and Escape ends the game with
// status 0. E2E_COMPOSITOR names the compositor, E2E_SCREEN the output size.
#include "GameScreens.h"
#include "KWinSession.h"
#include "MutterSession.h"

#include <QDir>

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <memory>

#ifndef FAKE_INPUT_KEYS
#define FAKE_INPUT_KEYS ""
#endif

namespace {

// A size such as "1280x720" splits at the x into 1280 and 720. A missing or unreadable half
// becomes 0 rather than stopping the test here.
QSize ScreenSize() {
    const QStringList size =
        qEnvironmentVariable("E2E_SCREEN", QStringLiteral("1024x768")).split(QLatin1Char('x'));
    return {size.value(0).toInt(), size.value(1).toInt()};
}

QString Compositor() {
    return qEnvironmentVariable("E2E_COMPOSITOR");
}

// The reason this machine cannot run the compositor, or an empty string when it can. Whatever is
// not mutter is taken for KWin, so SetUp checks the name before it calls this or MakeSession.
QString Unavailable() {
    if (Compositor() == QLatin1String("mutter"))
        return CMutterSession::Unavailable();
    return CKWinSession::Unavailable(QStringLiteral(FAKE_INPUT_KEYS));
}

std::unique_ptr<CCompositorSession> MakeSession() {
    if (Compositor() == QLatin1String("mutter"))
        return std::make_unique<CMutterSession>(ScreenSize());
    return std::make_unique<CKWinSession>(ScreenSize(), QStringLiteral(FAKE_INPUT_KEYS));
}

// Full screen by the compositor's word, on an output of the size asked for,
// over all of it, with no frame of the compositor's.
bool FillsTheOutput(const CCompositorSession::Window& window) {
    // At 1024x768 both rectangles must be exactly 0,0 1024x768. Comparing the output with
    // ScreenSize() as well keeps a window that fills an output of the wrong size from passing.
    return window.bFullScreen && !window.bDecorated &&
           window.output == QRect(QPoint(0, 0), ScreenSize()) && window.rect == window.output;
}

// Takes the optional as WaitForWindow leaves it, so a failure can also tell that no window had the
// keyboard.
std::string Describe(const std::optional<CCompositorSession::Window>& window) {
    if (!window)
        return "no window has the keyboard";
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1: full screen %2, decorated %3, at %4 on an output at %5")
        .arg(window->name)
        .arg(window->bFullScreen)
        .arg(window->bDecorated)
        .arg(rect(window->rect), rect(window->output))
        .toStdString();
}

class CompositorEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        // A wrong compositor name fails, a compositor this machine cannot run skips, and one that
        // should run but does not come up fails.
        const QString compositor = Compositor();
        ASSERT_TRUE(compositor == QLatin1String("mutter") || compositor == QLatin1String("kwin"))
            << "E2E_COMPOSITOR is neither mutter nor kwin";
        if (const QString reason = Unavailable(); !reason.isEmpty())
            GTEST_SKIP() << qPrintable(reason);
        m_session = MakeSession();
        ASSERT_TRUE(m_session->IsUp()) << qPrintable(m_session->Problem());
    }

    void TearDown() override {
        // TearDown also runs after a skip or a failure in SetUp, when there is no game yet.
        if (m_game && m_game->state() != QProcess::NotRunning) {
            m_game->kill();
            m_game->waitForFinished(5000);
        }
        // The session goes after the game, which is its client and has its home in the session's
        // folder.
        m_session.reset();
    }

    void StartGame() {
        m_game = std::make_unique<QProcess>();
        QProcessEnvironment environment = m_session->Environment();
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        m_game->setProcessEnvironment(environment);
        m_game->setWorkingDirectory(QStringLiteral(QUIZMORA_SOURCE_DIR));
        m_game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_game->start(QStringLiteral(QUIZMORA_BINARY),
                      {QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm")});
        ASSERT_TRUE(m_game->waitForStarted(10000));
    }

    int WaitForExit() {
        // waitForFinished() also returns false for a process that has already ended, so the state
        // is asked first. The two negative values, -1000 for still running and -2000 for a crash,
        // cannot be mistaken for an exit status, which is 0 to 255.
        if (m_game->state() != QProcess::NotRunning && !m_game->waitForFinished(15000))
            return -1000;
        return m_game->exitStatus() == QProcess::NormalExit ? m_game->exitCode() : -2000;
    }

    // Where E2E_SCREENSHOTS names a folder, what the test saw last is kept.
    static void SaveScreenshot(const QImage& image, const QString& name) {
        const QString folder = qEnvironmentVariable("E2E_SCREENSHOTS");
        if (folder.isEmpty() || image.isNull())
            return;
        QDir().mkpath(folder);
        image.save(folder + QLatin1Char('/') + name);
    }

    std::unique_ptr<CCompositorSession> m_session;
    std::unique_ptr<QProcess> m_game;
};

TEST_F(CompositorEndToEnd, BoardFillsTheOutputAndEscapeEndsTheGame) {
    StartGame();
    const GameScreens screens{ScreenSize().width(), ScreenSize().height()};
    QImage screen;
    const bool bBoard = m_session->WaitForScreen(
        [&screens](const QImage& image) { return screens.IsBoard(image); }, 20000, &screen);
    // Kept before the check, so the picture is there when the board never came up too.
    SaveScreenshot(screen, QStringLiteral("board.png"));
    EXPECT_TRUE(bBoard) << "no board over the whole output; the output was " << screen.width()
                        << "x" << screen.height();
    std::optional<CCompositorSession::Window> window;
    // These checks do not end the test, so Escape is still tried after a wrong picture or a wrong
    // window.
    EXPECT_TRUE(m_session->WaitForWindow(FillsTheOutput, 10000, &window)) << Describe(window);
    ASSERT_TRUE(m_session->Key(KEY_ESC));
    EXPECT_EQ(WaitForExit(), 0);
}

} // namespace
