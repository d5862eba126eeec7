/*
 * Runs mutter headless on a private D-Bus and gives tests its focused window, a way to press keys
 * and a picture of its screen. The constructor brings the pieces up in a fixed order, each step
 * needing the ones before it. After that, keys travel as D-Bus calls on the session StartKeyboard
 * opened, and screenshots read the PipeWire node that StartScreenCast waited for. Window state has
 * no such call: FocusedWindow reads mutter's whole log afresh and parses it, so it depends on the
 * debug topics StartMutter turns on.
 */
#include "MutterSession.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

// Both waiting loops here look every 50 ms for up to 20 s, about 400 looks before they give up.
constexpr int TIMEOUT_MS = 20000;
constexpr int POLL_MS = 50;
// An evdev code, which KeyEvent passes on to mutter unchanged.
constexpr unsigned KEY_LEFTSHIFT = 42;
const QString LOG = QStringLiteral("mutter.log");
// These two strings serve both as the bus name and as the interface of the service's root object;
// its sessions and streams use them with a suffix such as .Session.
const QString REMOTE_DESKTOP = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString SCREEN_CAST = QStringLiteral("org.gnome.Mutter.ScreenCast");
// The connector mutter gives its first virtual monitor.
const QString MONITOR = QStringLiteral("Meta-0");

// Takes groups 1 to 4 as x, y, width and height, so a pattern handed to it must capture in that
// order: 10,20 +800,600 becomes a rect at 10,20 of size 800 by 600.
QRect RectOf(const QRegularExpressionMatch& match) {
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
            match.captured(4).toInt()};
}

// From the debug topic focus: the window mutter focused last.
QString LastFocused(const QString& log) {
    // The closing newline in the pattern keeps a half-written name from matching.
    static const QRegularExpression focus(QStringLiteral(R"(FOCUS: \* Focus --> (\S+)\n)"));
    QString name;
    // Later matches overwrite earlier ones, so the newest focus line wins.
    for (const QRegularExpressionMatch& match : focus.globalMatch(log))
        name = match.captured(1);
    // mutter logs NULL when no window has the focus; that and a log with no focus line at all both
    // come out as an empty name.
    return name == QLatin1String("NULL") ? QString() : name;
}

// From the debug topics window-ops and geometry: the window's last
// full-screen and decoration state, and the outcome of the last time mutter
// fitted it to a monitor. A fitting names the window, then the monitor, then
// the rect after each constraint; constrain_partially_onscreen is the last
// one mutter applies.
CCompositorSession::Window WindowIn(const QString& log, const QString& name) {
    // Built anew on each call because it holds the window's name, which is escaped so that its
    // characters are matched literally. The patterns below are the same for every window and can
    // be static.
    const QRegularExpression state(
        QStringLiteral(R"(WINDOW_OPS: Window %1 (fullscreen|decorated) = (\d))")
            .arg(QRegularExpression::escape(name)));
    static const QRegularExpression fitting(
        QStringLiteral(R"(GEOMETRY: Constraining (\S+) in move )"));
    static const QRegularExpression monitor(
        QStringLiteral(R"(entire_monitor\s*: (-?\d+),(-?\d+) \+(\d+),(\d+))"));
    static const QRegularExpression fitted(QStringLiteral(
        R"(info->current is (-?\d+),(-?\d+) \+(\d+),(\d+) after constrain_partially_onscreen)"));
    CCompositorSession::Window window;
    window.name = name;
    // The monitor and rect lines name no window, so they belong to the latest Constraining line.
    // This says whether that line was about our window; without it another window's placement
    // would be taken for ours.
    bool bFitting = false;
    QRect fittingMonitor;
    for (const QString& line : log.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = state.match(line); match.hasMatch()) {
            const bool bSet = match.captured(2) == QLatin1String("1");
            if (match.captured(1) == QLatin1String("fullscreen"))
                window.bFullScreen = bSet;
            else
                window.bDecorated = bSet;
        } else if (const QRegularExpressionMatch match = fitting.match(line); match.hasMatch()) {
            // A fitting of another window clears the flag, so its lines are skipped until ours is
            // fitted again.
            bFitting = match.captured(1) == name;
        } else if (const QRegularExpressionMatch match = monitor.match(line);
                   bFitting && match.hasMatch()) {
            // Held back until the final rect arrives, so that rect and output change together and
            // come from the same fitting.
            fittingMonitor = RectOf(match);
        } else if (const QRegularExpressionMatch match = fitted.match(line);
                   bFitting && match.hasMatch()) {
            window.rect = RectOf(match);
            window.output = fittingMonitor;
        }
    }
    // A field that no log line mentioned keeps the default it has in Window.
    return window;
}

} // namespace

CMutterSession::CMutterSession(QSize outputSize) : CCompositorSession(QStringLiteral("mutter")) {
    if (!Problem().isEmpty())
        return;
    // The chain stops at the first step that fails. The bus must exist before mutter can claim
    // names on it, and both names must be there before the keyboard and screen cast steps call
    // them.
    m_bUp = JoinBus() && StartPipeWire() && StartMutter(outputSize) &&
            WaitForBusNames(QStringLiteral("mutter"), {REMOTE_DESKTOP, SCREEN_CAST}, LOG) &&
            StartKeyboard() && StartScreenCast();
}

// Reports only the first thing missing. Programs come first because the element check below runs
// gst-inspect-1.0 itself.
QString CMutterSession::Unavailable() {
    for (const char* program : {"mutter", "pipewire", "wireplumber", "gst-launch-1.0",
                                "gst-inspect-1.0", "dbus-daemon"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(program));
    }
    // The elements that turn one frame of the stream into a PNG.
    for (const char* element : {"pipewiresrc", "videoconvert", "pngenc", "fdsink"}) {
        QProcess inspect;
        inspect.start(QStringLiteral("gst-inspect-1.0"), {QLatin1String(element)});
        // gst-inspect-1.0 exits with a nonzero status for an element it doesn't know; one that
        // takes over 10 s counts as missing too.
        if (!inspect.waitForFinished(10000) || inspect.exitCode() != 0)
            return QStringLiteral("GStreamer's %1 is not installed").arg(QLatin1String(element));
    }
    return {};
}

bool CMutterSession::StartPipeWire() {
    const QProcess* pipewire =
        StartService(QStringLiteral("pipewire.log"), QStringLiteral("pipewire"), {});
    if (pipewire == nullptr)
        return false;
    QElapsedTimer timer;
    timer.start();
    // WirePlumber is a client of this socket, so it is started only once the socket exists.
    while (!QFileInfo::exists(m_strRuntime + QStringLiteral("/pipewire-0"))) {
        if (timer.elapsed() > TIMEOUT_MS || pipewire->state() != QProcess::Running)
            return Fail(QStringLiteral("PipeWire made no socket: ") +
                        Log(QStringLiteral("pipewire.log")).right(2000));
        QThread::msleep(POLL_MS);
    }
    return StartService(QStringLiteral("wireplumber.log"), QStringLiteral("wireplumber"), {}) !=
           nullptr;
}

bool CMutterSession::StartMutter(QSize outputSize) {
    QProcessEnvironment environment;
    // LastFocused reads the focus topic, and WindowIn reads window-ops for the state and geometry
    // for the rects. Dropping a topic leaves its pattern with nothing to match.
    environment.insert(QStringLiteral("MUTTER_DEBUG"), QStringLiteral("focus,window-ops,geometry"));
    const QProcess* mutter =
        StartService(LOG, QStringLiteral("mutter"),
                     {QStringLiteral("--headless"), QStringLiteral("--wayland"),
                      QStringLiteral("--no-x11"), QStringLiteral("--virtual-monitor"),
                      QStringLiteral("%1x%2").arg(outputSize.width()).arg(outputSize.height()),
                      QStringLiteral("--wayland-display=") + m_strDisplay},
                     environment);
    return mutter != nullptr && WaitForDisplay(*mutter, LOG);
}

bool CMutterSession::StartKeyboard() {
    const QDBusReply<QDBusObjectPath> session = m_bus.call(QDBusMessage::createMethodCall(
        REMOTE_DESKTOP, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), REMOTE_DESKTOP,
        QStringLiteral("CreateSession")));
    if (!session.isValid())
        return Fail(QStringLiteral("no remote desktop session: ") + session.error().message());
    // Kept before Start because KeyEvent addresses every key to this path, including the Shift
    // sent at the end of this method.
    m_strKeyboardSession = session.value().path();
    const QDBusMessage started = m_bus.call(QDBusMessage::createMethodCall(
        REMOTE_DESKTOP, m_strKeyboardSession, REMOTE_DESKTOP + QStringLiteral(".Session"),
        QStringLiteral("Start")));
    if (started.type() != QDBusMessage::ReplyMessage)
        return Fail(QStringLiteral("the remote desktop session did not start: ") +
                    started.errorMessage());
    // mutter adds the keyboard to the seat on its first key, and that key is
    // lost; a Shift now gives the game a seat with a keyboard from the start.
    return Key(KEY_LEFTSHIFT) || Fail(QStringLiteral("mutter took no key"));
}

bool CMutterSession::StartScreenCast() {
    const QDBusReply<QDBusObjectPath> session = m_bus.call(
        QDBusMessage::createMethodCall(SCREEN_CAST, QStringLiteral("/org/gnome/Mutter/ScreenCast"),
                                       SCREEN_CAST, QStringLiteral("CreateSession"))
        << QVariantMap());
    if (!session.isValid())
        return Fail(QStringLiteral("no screen cast session: ") + session.error().message());
    const QString sessionInterface = SCREEN_CAST + QStringLiteral(".Session");
    const QDBusReply<QDBusObjectPath> stream =
        m_bus.call(QDBusMessage::createMethodCall(SCREEN_CAST, session.value().path(),
                                                  sessionInterface, QStringLiteral("RecordMonitor"))
                   << MONITOR << QVariantMap());
    if (!stream.isValid())
        return Fail(QStringLiteral("no screen cast of %1: ").arg(MONITOR) +
                    stream.error().message());
    // Connected before Start, since the signal may come as soon as the cast runs and would
    // otherwise be missed.
    m_bus.connect(SCREEN_CAST, stream.value().path(), SCREEN_CAST + QStringLiteral(".Stream"),
                  QStringLiteral("PipeWireStreamAdded"), this, SLOT(OnStreamAdded(uint)));
    const QDBusMessage started = m_bus.call(QDBusMessage::createMethodCall(
        SCREEN_CAST, session.value().path(), sessionInterface, QStringLiteral("Start")));
    if (started.type() != QDBusMessage::ReplyMessage)
        return Fail(QStringLiteral("the screen cast did not start: ") + started.errorMessage());
    QElapsedTimer timer;
    timer.start();
    // Zero means no node yet. The signal reaches OnStreamAdded only while events are processed, so
    // sleeping alone would never end this wait early.
    while (m_nStreamNode == 0 && timer.elapsed() < TIMEOUT_MS) {
        QCoreApplication::processEvents();
        QThread::msleep(POLL_MS);
    }
    return m_nStreamNode != 0 || Fail(QStringLiteral("the screen cast made no PipeWire stream"));
}

void CMutterSession::OnStreamAdded(uint node) {
    m_nStreamNode = node;
}

// Waits for mutter's reply, so true means the call was accepted, not that a window has acted on
// the key.
bool CMutterSession::KeyEvent(unsigned evdevCode, bool bPressed) {
    const QDBusMessage reply =
        m_bus.call(QDBusMessage::createMethodCall(REMOTE_DESKTOP, m_strKeyboardSession,
                                                  REMOTE_DESKTOP + QStringLiteral(".Session"),
                                                  QStringLiteral("NotifyKeyboardKeycode"))
                   << evdevCode << bPressed);
    return reply.type() == QDBusMessage::ReplyMessage;
}

// The release is sent only if the press was accepted.
bool CMutterSession::Key(unsigned evdevCode) {
    return KeyEvent(evdevCode, true) && KeyEvent(evdevCode, false);
}

std::optional<CCompositorSession::Window> CMutterSession::FocusedWindow() {
    // If the log has no newline yet, lastIndexOf gives -1 and the cut is at 0, which leaves an
    // empty log and so no window.
    QString log = Log(LOG);
    // A line still being written is left for the next look.
    log.truncate(log.lastIndexOf(QLatin1Char('\n')) + 1);
    const QString name = LastFocused(log);
    if (name.isEmpty())
        return std::nullopt;
    return WindowIn(log, name);
}

QImage CMutterSession::Screenshot() {
    QProcess gstreamer;
    gstreamer.setProcessEnvironment(Environment());
    gstreamer.setStandardErrorFile(QProcess::nullDevice());
    // One buffer ends the pipeline by itself, and -q keeps gst-launch's own messages off standard
    // output, where fdsink writes the PNG.
    gstreamer.start(QStringLiteral("gst-launch-1.0"),
                    {QStringLiteral("-q"), QStringLiteral("pipewiresrc"),
                     QStringLiteral("path=%1").arg(m_nStreamNode), QStringLiteral("num-buffers=1"),
                     QStringLiteral("!"), QStringLiteral("videoconvert"), QStringLiteral("!"),
                     QStringLiteral("pngenc"), QStringLiteral("!"), QStringLiteral("fdsink")});
    if (!gstreamer.waitForFinished(10000)) {
        // A pipeline that got no frame within 10 s is ended here, and the caller gets a null
        // image, as with the other failures.
        gstreamer.kill();
        gstreamer.waitForFinished(3000);
        return {};
    }
    if (gstreamer.exitStatus() != QProcess::NormalExit || gstreamer.exitCode() != 0)
        return {};
    // Gives callers one known pixel layout, whatever format the PNG decoded to.
    return QImage::fromData(gstreamer.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}
