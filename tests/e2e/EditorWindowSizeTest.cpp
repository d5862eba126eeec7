// The real quizmora-editor on laptop-sized X screens, with and without a
// window manager: its window opens within the screen, and with no window
// manager to maximise it, it fills the screen.
#include "Eventually.h"
#include "X11Session.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One case of the test. The window manager "none" stands for a bare X server, where the window has
// to fill the screen by itself.
struct Desktop {
    const char* windowManager;
    int width;
    int height;
};

// gtest finds this by its name and argument type and prints "openbox 1366x768" for a failed case,
// where it would otherwise show the raw bytes of the struct.
void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.windowManager << " " << desktop.width << "x" << desktop.height;
}

// Each test starts its own X server, because the screen size and window manager are given when the
// session is made.
class EditorWindowSize : public testing::TestWithParam<Desktop> {
protected:
    void SetUp() override {
        const QString windowManager = QString::fromLatin1(GetParam().windowManager);
        if (const QString missing = CX11Session::Unavailable(windowManager); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            GTEST_SKIP() << "xwininfo is not installed";
        m_session =
            std::make_unique<CX11Session>(GetParam().width, GetParam().height, windowManager);
        ASSERT_TRUE(m_session->IsUp()) << qPrintable(m_session->Problem());
        ASSERT_TRUE(m_home.isValid() && m_scratch.isValid());
    }

    void TearDown() override {
        // The editor is a plain member, not a pointer, so after a skipped SetUp it is simply not
        // running.
        if (m_editor.state() != QProcess::NotRunning) {
            m_editor.kill();
            m_editor.waitForFinished(5000);
        }
    }

    // The editor window's place on the root window, as xwininfo reads it:
    // xdotool counts a window manager's frame twice.
    QRect EditorGeometry() const {
        QProcess search;
        search.setProcessEnvironment(m_session->Environment());
        search.start(QStringLiteral("xdotool"),
                     {"search", "--onlyvisible", "--name", "Quizmora Editor"});
        search.waitForFinished(10000);
        // xdotool prints one window number a line; the first is taken if several windows match.
        const QString window =
            QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0);
        // No window yet gives an empty rectangle, which the polling test takes as a reason to try
        // again.
        if (window.isEmpty())
            return {};
        QProcess xwininfo;
        xwininfo.setProcessEnvironment(m_session->Environment());
        xwininfo.start(QStringLiteral("xwininfo"), {"-id", window});
        xwininfo.waitForFinished(10000);
        const QString output = QString::fromLatin1(xwininfo.readAllStandardOutput());
        // Reads the number after a label: "Width: 1366" gives 1366. The match minds capitals, so
        // the line "Border width" is not taken for the width. A label that is not found gives -1,
        // and a width or height of -1 makes the rectangle empty, so a failed reading cannot pass.
        const auto value = [&output](const char* name) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)))
                    .match(output);
            return match.hasMatch() ? match.captured(1).toInt() : -1;
        };
        return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                value("Height")};
    }

    std::unique_ptr<CX11Session> m_session;
    QTemporaryDir m_home;
    QTemporaryDir m_scratch;
    QProcess m_editor;
};

TEST_P(EditorWindowSize, OpensWithinTheScreenAndFillsItWithNoWindowManager) {
    QProcessEnvironment environment = m_session->Environment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    // With these gone and a new home, settings or copies from outside the test do not affect how
    // the window opens.
    environment.remove(QStringLiteral("XDG_STATE_HOME"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    m_editor.setProcessEnvironment(environment);
    m_editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_editor.start(QStringLiteral(QUIZMORA_EDITOR),
                   {m_scratch.filePath(QStringLiteral("capitals.qzm"))});
    ASSERT_TRUE(m_editor.waitForStarted(10000));
    ASSERT_TRUE(m_session->FocusWindowNamed(QStringLiteral("capitals.qzm - Quizmora Editor")))
        << "the editor did not come up";

    // A window manager may take a moment to place it.
    const QRect screen(0, 0, GetParam().width, GetParam().height);
    // Compared as a std::string, since comparing two char pointers would compare addresses and not
    // text.
    const bool bBare = std::string(GetParam().windowManager) == "none";
    QRect window;
    EXPECT_TRUE(Eventually(
        [&] {
            // Kept outside the lambda, so the message and the checks below use the last reading.
            window = EditorGeometry();
            // With a window manager, lying within the screen is enough; without one, the window
            // must equal it. On 1366x768 a window of full size placed at 10,20 fails, as its right
            // edge would be at 1375 and the last column is 1365.
            return !window.isEmpty() && screen.contains(window) && (!bBare || window == screen);
        },
        10000, 100))
        << "at " << window.x() << "," << window.y() << ", " << window.width() << "x"
        << window.height();
    // Being within the screen would let a tiny window pass. On the 1024 wide screens this leaves
    // exactly the full width; on the 1366 wide ones, anything from 1024 up to 1366.
    EXPECT_GE(window.width(), 1024) << "far smaller than the screen";
    if (bBare)
        EXPECT_EQ(window, screen) << "a strip of the screen is left bare: " << window.width() << "x"
                                  << window.height();
}

INSTANTIATE_TEST_SUITE_P(Desktops, EditorWindowSize,
                         testing::Values(Desktop{"none", 1366, 768}, Desktop{"openbox", 1366, 768},
                                         Desktop{"none", 1024, 768}, Desktop{"openbox", 1024, 768}),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             // Makes names such as none_1366x768, since gtest takes only letters,
                             // digits and underscores there.
                             return std::string(info.param.windowManager) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
