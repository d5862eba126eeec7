/*
 * Runs a virtual KWin for the tests and answers what they ask of it: key presses through a helper
 * program, the active window through a script loaded over D-Bus, and the screen's pixels through a
 * pipe. The constructor brings up the bus and then KWin, and the queries rest on both. A window
 * query makes a round trip: a script file is written, KWin runs it and prints JSON to its log, and
 * the log is polled for that line. Failures come back as empty values or false.
 */
#include "KWinSession.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int TIMEOUT_MS = 20000;
// Paces both the search of the log and the wait for pixels.
constexpr int POLL_MS = 50;
const QString SERVICE = QStringLiteral("org.kde.KWin");
// Serves as the bus name and as the interface of the screenshot call.
const QString SCREENSHOT_SERVICE = QStringLiteral("org.kde.KWin.ScreenShot2");
const QString LOG = QStringLiteral("kwin.log");

// The active window as KWin has it, printed on one line of KWin's log.
// A server-side frame makes the frame larger than the client's buffer.
constexpr const char* QUERY_SCRIPT = R"(const window = workspace.activeClient;
function rect(r) { return [r.x, r.y, r.width, r.height]; }
print("%1 " + JSON.stringify(window ? {
    name: window.desktopFileName,
    fullScreen: window.fullScreen,
    frame: rect(window.frameGeometry),
    buffer: rect(window.bufferGeometry),
    output: rect(workspace.clientArea(KWin.FullScreenArea, window))
} : null));
)";

// Expects x, y, width, height, the order in which the script's rect() writes them. A missing entry
// reads as 0, so a value that is no array gives an empty rectangle at the origin.
QRect RectOf(const QJsonValue& value) {
    const QJsonArray array = value.toArray();
    return {array.at(0).toInt(), array.at(1).toInt(), array.at(2).toInt(), array.at(3).toInt()};
}

// What KWin says of the image it writes into the pipe.
struct ImageFormat {
    int width = 0;
    int height = 0;
    // In bytes, unlike the width, which is in pixels.
    int stride = 0;
    QImage::Format format = QImage::Format_Invalid;
};

// Nothing for an error reply or one without arguments. Keys missing from the map read as 0, so a
// reply without a size is refused below.
std::optional<ImageFormat> FormatOf(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QVariantMap result = qdbus_cast<QVariantMap>(reply.arguments().first());
    ImageFormat format;
    format.width = result.value(QStringLiteral("width")).toInt();
    format.height = result.value(QStringLiteral("height")).toInt();
    format.stride = result.value(QStringLiteral("stride")).toInt();
    format.format = static_cast<QImage::Format>(result.value(QStringLiteral("format")).toInt());
    // Keeps stride times height positive, as Screenshot() takes that product for the number of
    // bytes to read.
    if (format.width <= 0 || format.height <= 0 || format.stride < format.width)
        return std::nullopt;
    return format;
}

} // namespace

CKWinSession::CKWinSession(QSize outputSize, const QString& keyProgram)
    : CCompositorSession(QStringLiteral("kwin")), m_strKeyProgram(keyProgram) {
    if (!Problem().isEmpty())
        return;
    // Each step runs only if the one before it succeeded. The names come last, since KWin can own
    // them only once it is running on the bus.
    m_bUp = JoinBus() && StartKWin(outputSize) &&
            WaitForBusNames(QStringLiteral("KWin"), {SERVICE, SCREENSHOT_SERVICE}, LOG);
}

// An empty answer means that the session can be tried; otherwise it is the reason to give for not
// trying.
QString CKWinSession::Unavailable(const QString& keyProgram) {
    for (const char* program : {"kwin_wayland", "dbus-daemon"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(program));
    }
    if (keyProgram.isEmpty())
        return QStringLiteral("built without KWin's fake input protocol");
    return {};
}

bool CKWinSession::StartKWin(QSize outputSize) {
    // The installed kwin_wayland carries file capabilities that a container
    // may not grant; a copy has none. Its Qt platform plugin wants the name.
    const QString kwin = m_strBase + QStringLiteral("/bin/kwin_wayland");
    QDir().mkpath(m_strBase + QStringLiteral("/bin"));
    if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("kwin_wayland")), kwin))
        return Fail(QStringLiteral("could not copy kwin_wayland"));
    QProcessEnvironment environment;
    // The session's clients may type and take screenshots; scripts may print.
    environment.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    // RunScript() finds its answers among these debug lines.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("kwin_scripting.debug=true"));
    const QProcess* process = StartService(
        LOG, kwin,
        {QStringLiteral("--virtual"), QStringLiteral("--width"),
         QString::number(outputSize.width()), QStringLiteral("--height"),
         QString::number(outputSize.height()), QStringLiteral("--socket"), m_strDisplay},
        environment);
    return process != nullptr && WaitForDisplay(*process, LOG);
}

// One run of the helper per key, its output going to the test's own. A helper that does not start,
// crashes, returns non-zero or takes over ten seconds counts as a failure.
bool CKWinSession::Key(unsigned evdevCode) {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(m_strKeyProgram, {QString::number(evdevCode)});
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The query's number goes into both the file's name and the marker the script prints. The file is
// closed on return, so its text is on disk before KWin loads it.
QString CKWinSession::WriteQueryScript(int query) const {
    const QString path = m_strBase + QStringLiteral("/query-%1.js").arg(query);
    QFile file(path);
    const QByteArray text = QString::fromLatin1(QUERY_SCRIPT)
                                .arg(QStringLiteral("quizmora-window-%1").arg(query))
                                .toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

// The marker is also the name the script is loaded under, and by which it is unloaded at the end,
// even when no line came in time; the result is then empty.
QString CKWinSession::RunScript(const QString& path, const QString& marker) {
    const QDBusReply<int> id =
        m_bus.call(QDBusMessage::createMethodCall(SERVICE, QStringLiteral("/Scripting"),
                                                  QStringLiteral("org.kde.kwin.Scripting"),
                                                  QStringLiteral("loadScript"))
                   << path << marker);
    if (!id.isValid() || id.value() < 0)
        return {};
    // The id is the script's object path: id 3 is run at "/3".
    m_bus.call(QDBusMessage::createMethodCall(SERVICE, QStringLiteral("/%1").arg(id.value()),
                                              QStringLiteral("org.kde.kwin.Script"),
                                              QStringLiteral("run")));
    // The script has run once its line is in the log.
    QString line;
    QElapsedTimer timer;
    timer.start();
    // The space at the end keeps query 1 from taking the line of query 10.
    const QString prefix = QStringLiteral("js: ") + marker + QLatin1Char(' ');
    while (line.isEmpty() && timer.elapsed() < 5000) {
        for (const QString& logLine : Log(LOG).split(QLatin1Char('\n'))) {
            if (logLine.startsWith(prefix))
                line = logLine.mid(prefix.size());
        }
        if (line.isEmpty())
            QThread::msleep(POLL_MS);
    }
    m_bus.call(QDBusMessage::createMethodCall(SERVICE, QStringLiteral("/Scripting"),
                                              QStringLiteral("org.kde.kwin.Scripting"),
                                              QStringLiteral("unloadScript"))
               << marker);
    return line;
}

std::optional<CCompositorSession::Window> CKWinSession::FocusedWindow() {
    // A fresh number each time, since the log still holds the lines of earlier queries.
    const int query = ++m_nQueries;
    const QString path = WriteQueryScript(query);
    if (path.isEmpty())
        return std::nullopt;
    const QString line = RunScript(path, QStringLiteral("quizmora-window-%1").arg(query));
    const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
    // Covers both a script that printed nothing and KWin's "null" when no window is active.
    if (object.isEmpty())
        return std::nullopt;
    Window window;
    window.name = object.value(QLatin1String("name")).toString();
    window.bFullScreen = object.value(QLatin1String("fullScreen")).toBool();
    window.rect = RectOf(object.value(QLatin1String("frame")));
    // Any difference counts, in place or in size: a frame of 800x630 around a buffer of 800x600 is
    // decorated.
    window.bDecorated = window.rect != RectOf(object.value(QLatin1String("buffer")));
    window.output = RectOf(object.value(QLatin1String("output")));
    return window;
}

// Asynchronous because a pipe holds little: if KWin wrote the picture before replying, a blocking
// call would leave nobody to empty it.
QDBusPendingCall CKWinSession::CaptureWorkspace(int pipe) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        SCREENSHOT_SERVICE, QStringLiteral("/org/kde/KWin/ScreenShot2"), SCREENSHOT_SERVICE,
        QStringLiteral("CaptureWorkspace"));
    call << QVariantMap{{QStringLiteral("include-cursor"), false},
                        {QStringLiteral("native-resolution"), true}}
         << QVariant::fromValue(QDBusUnixFileDescriptor(pipe));
    return m_bus.asyncCall(call, 10000);
}

QImage CKWinSession::Screenshot() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {};
    // KWin may write the pixels before or after its reply, and the pending
    // call keeps a copy of the pipe open, so the reply says how much to read.
    QDBusPendingCall pending = CaptureWorkspace(fds[1]);
    ::close(fds[1]);
    std::optional<ImageFormat> format;
    QByteArray data;
    char buffer[65536];
    pollfd wait = {fds[0], POLLIN, 0};
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        if (!format && pending.isFinished()) {
            format = FormatOf(pending.reply());
            if (!format)
                break;
        }
        // Counting bytes ends the loop, as the end of the file may not come while a copy of the
        // write end is open. For 1920x1080 at 4 bytes a pixel the stride is 7680 and the total
        // 8294400, at least 127 reads.
        if (format && data.size() >= qsizetype(format->stride) * format->height)
            break;
        // The short wait returns to the check for a reply even when no pixels arrive.
        if (::poll(&wait, 1, POLL_MS) > 0) {
            const ssize_t count = ::read(fds[0], buffer, sizeof buffer);
            if (count <= 0)
                break;
            data.append(buffer, count);
        }
    }
    ::close(fds[0]);
    // A picture cut short by the timeout or a failed read is dropped, so that QImage does not look
    // past the end of the data.
    if (!format || data.size() < qsizetype(format->stride) * format->height)
        return {};
    const QImage image(reinterpret_cast<const uchar*>(data.constData()), format->width,
                       format->height, format->stride, format->format);
    return image.convertToFormat(QImage::Format_RGB32);
}
