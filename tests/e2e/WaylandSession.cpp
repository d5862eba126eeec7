/*
 * Builds a throwaway sway compositor in a fresh temporary folder and drives it through
 * command-line tools. The constructor's steps run in a fixed order, since later ones need what
 * earlier ones left: the user, the folder, the config, then sway and its sockets. The socket names
 * found there feed Environment(), which Start() gives to programs that bring no environment of
 * their own. Queries, typing and screenshots go through Start(), and nothing is cached, so each
 * query asks sway afresh. When a step fails, its reason stays in m_strProblem.
 */
#include "WaylandSession.h"
#include "ScreenPolling.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <filesystem>
#include <system_error>

#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr int POLL_MS = 50;

// The copy is shallow: its strings still point into storage that getpwnam() reuses, so callers
// read only the numeric ids from it.
std::optional<passwd> UserEntry() {
    const passwd* entry = ::getpwnam(CWaylandSession::USER);
    if (entry == nullptr)
        return std::nullopt;
    return *entry;
}

QRect RectOf(const QJsonObject& object) {
    return {object.value(QLatin1String("x")).toInt(), object.value(QLatin1String("y")).toInt(),
            object.value(QLatin1String("width")).toInt(),
            object.value(QLatin1String("height")).toInt()};
}

// Client windows are the tree's nodes that belong to a process.
void CollectWindows(const QJsonObject& node, const QString& output,
                    QList<CWaylandSession::Window>& windows) {
    const QString type = node.value(QLatin1String("type")).toString();
    // An output node sets the name for everything below it, and other nodes pass on the one they
    // were given. A window anywhere under the node named HEADLESS-2 thus gets HEADLESS-2 as its
    // output.
    const QString here =
        type == QLatin1String("output") ? node.value(QLatin1String("name")).toString() : output;
    if (node.contains(QLatin1String("pid"))) {
        CWaylandSession::Window window;
        window.appId = node.value(QLatin1String("app_id")).toString();
        window.title = node.value(QLatin1String("name")).toString();
        window.rect = RectOf(node.value(QLatin1String("rect")).toObject());
        window.bFullScreen = node.value(QLatin1String("fullscreen_mode")).toInt() != 0;
        window.border = node.value(QLatin1String("border")).toString();
        window.bFocused = node.value(QLatin1String("focused")).toBool();
        window.output = here;
        windows.append(window);
    }
    // Floating windows hang in a list of their own, and without the second name they would be
    // missed.
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray())
            CollectWindows(child.toObject(), here, windows);
    }
}

} // namespace

CWaylandSession::CWaylandSession(const QList<QSize>& outputSizes) {
    m_strProblem = Unavailable();
    if (!m_strProblem.isEmpty())
        return;
    // The chain stops at the first step that fails, and that step has already set m_strProblem.
    // m_bUp therefore turns true only after every step has worked.
    if (!EnsureUser() || !MakeBase() || !WriteConfig(outputSizes) ||
        !StartSway(static_cast<int>(outputSizes.size())))
        return;
    m_bUp = true;
}

// Sway is stopped before its folder goes, since its log, sockets and home are in there. Programs
// begun through Start() belong to the caller's QProcess and are not stopped here.
CWaylandSession::~CWaylandSession() {
    if (m_sway) {
        m_sway->terminate();
        if (!m_sway->waitForFinished(3000))
            m_sway->kill();
        m_sway->waitForFinished(3000);
    }
    if (!m_strBase.isEmpty()) {
        std::error_code error;
        std::filesystem::remove_all(m_strBase.toStdString(), error);
    }
}

QString CWaylandSession::Unavailable() {
    for (const char* tool : {"sway", "swaymsg", "grim", "wtype"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
    }
    if (RunsAsOtherUser() && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return QStringLiteral("setpriv is not installed");
    return {};
}

bool CWaylandSession::RunsAsOtherUser() {
    return ::geteuid() == 0;
}

bool CWaylandSession::EnsureUser() {
    if (!RunsAsOtherUser() || UserEntry())
        return true;
    // Another session may make it at the same moment; what counts is that it
    // exists afterwards.
    QProcess::execute(QStringLiteral("useradd"),
                      {"--system", "--user-group", "--no-create-home", "--home-dir", "/nonexistent",
                       "--shell", "/usr/sbin/nologin", QLatin1String(USER)});
    if (UserEntry())
        return true;
    m_strProblem = QStringLiteral("could not make the user %1").arg(QLatin1String(USER));
    return false;
}

bool CWaylandSession::MakeBase() {
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/quizmora-sway.XXXXXX";
    // mkdtemp() fills in the X's in the buffer itself. m_strBase is set only after it succeeds, so
    // on failure the destructor finds it empty and removes nothing.
    if (::mkdtemp(pattern.data()) == nullptr) {
        m_strProblem = QStringLiteral("no temporary folder");
        return false;
    }
    m_strBase = QString::fromLocal8Bit(pattern);
    m_strRuntime = m_strBase + QStringLiteral("/run");
    QDir().mkpath(m_strRuntime);
    QDir().mkpath(m_strBase + QStringLiteral("/home"));
    ::chmod(m_strRuntime.toLocal8Bit().constData(), 0700);
    // Comes after the subfolders so that they change hands too. Under root the base would
    // otherwise stay closed to the user sway runs as.
    GiveToUser(m_strBase);
    return true;
}

bool CWaylandSession::WriteConfig(const QList<QSize>& outputSizes) {
    // Borders and title bars stay as sway has them: a window that lost full
    // screen shows them.
    QString config = QStringLiteral("xwayland disable\n");
    int x = 0;
    for (qsizetype index = 0; index < outputSizes.size(); ++index) {
        // Each output starts where the one before ends. Sizes 1920x1080 and 1280x720 give
        // HEADLESS-1 at position 0 0 and HEADLESS-2 at position 1920 0, with x left at 3200.
        const QSize size = outputSizes[index];
        config += QStringLiteral("output HEADLESS-%1 mode %2x%3 position %4 0\n")
                      .arg(index + 1)
                      .arg(size.width())
                      .arg(size.height())
                      .arg(x);
        x += size.width();
    }
    QFile file(m_strBase + QStringLiteral("/config"));
    // The count of bytes written can be compared with the count of characters because the config
    // is plain ASCII; a character outside it would take more bytes and make this fail.
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) != config.size()) {
        m_strProblem = QStringLiteral("could not write the sway config");
        return false;
    }
    file.close();
    GiveToUser(file.fileName());
    return true;
}

bool CWaylandSession::StartSway(int outputCount) {
    // Starts out empty rather than as a copy of the test's environment, so a display or session
    // the test itself runs in does not reach sway.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), m_strBase + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_strRuntime);
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QString::number(outputCount));
    m_sway = std::make_unique<QProcess>();
    m_sway->setProcessEnvironment(environment);
    m_sway->setStandardOutputFile(m_strBase + QStringLiteral("/sway.log"));
    m_sway->setStandardErrorFile(m_strBase + QStringLiteral("/sway.log"));
    const QStringList command = AsUser(
        QStringLiteral("sway"), {QStringLiteral("-c"), m_strBase + QStringLiteral("/config")});
    m_sway->start(command.first(), command.mid(1));
    // Under root the started program is setpriv, which then becomes sway, so this alone does not
    // show that sway runs. WaitForSockets() settles that.
    if (!m_sway->waitForStarted(5000)) {
        m_strProblem = QStringLiteral("sway did not start");
        return false;
    }
    // Has to come before Outputs(): swaymsg finds sway through the socket path that
    // WaitForSockets() stores.
    if (!WaitForSockets())
        return false;
    QElapsedTimer timer;
    timer.start();
    // A swaymsg call that fails gives an empty list, which counts as not ready yet and is tried
    // again.
    while (Outputs().size() != outputCount) {
        if (timer.elapsed() > START_TIMEOUT_MS) {
            m_strProblem = QStringLiteral("sway did not make %1 outputs").arg(outputCount);
            return false;
        }
        QThread::msleep(POLL_MS);
    }
    return true;
}

bool CWaylandSession::WaitForSockets() {
    QElapsedTimer timer;
    timer.start();
    const QDir runtime(m_strRuntime);
    while (timer.elapsed() < START_TIMEOUT_MS) {
        // Sockets are neither files nor folders to QDir, so QDir::System is needed to list them.
        // The expression keeps wayland-1 but drops names such as wayland-1.lock.
        const QStringList displays =
            runtime.entryList({QStringLiteral("wayland-*")}, QDir::System)
                .filter(QRegularExpression(QStringLiteral("^wayland-[0-9]+$")));
        const QStringList ipc =
            runtime.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        // Clients need the first and swaymsg the second. The folder is new for this session, so
        // the first match will do.
        if (!displays.isEmpty() && !ipc.isEmpty()) {
            m_strDisplay = displays.first();
            m_strSwaySocket = runtime.filePath(ipc.first());
            return true;
        }
        if (m_sway->state() != QProcess::Running)
            break;
        QThread::msleep(POLL_MS);
    }
    QFile log(m_strBase + QStringLiteral("/sway.log"));
    log.open(QIODevice::ReadOnly);
    m_strProblem = QStringLiteral("sway made no display: ") +
                   QString::fromLocal8Bit(log.readAll().right(2000));
    return false;
}

// Hands a path, and everything under it when it is a folder, to the session's user. It does
// nothing without root, and it gives up silently at the first entry that cannot be changed.
void CWaylandSession::GiveToUser(const QString& path) const {
    if (!RunsAsOtherUser())
        return;
    const std::optional<passwd> user = UserEntry();
    if (!user)
        return;
    const std::filesystem::path root = path.toStdString();
    std::error_code error;
    // lchown() changes a link itself and not what it points to, so a link cannot pass on ownership
    // of something outside the session.
    if (::lchown(root.c_str(), user->pw_uid, user->pw_gid) != 0)
        return;
    if (!std::filesystem::is_directory(root, error))
        return;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (::lchown(it->path().c_str(), user->pw_uid, user->pw_gid) != 0)
            return;
    }
}

QString CWaylandSession::MakeFolder(const QString& name) const {
    const QString path = m_strBase + QStringLiteral("/") + name;
    QDir().mkpath(path);
    GiveToUser(path);
    return path;
}

QString CWaylandSession::Stage(const QString& source, const QString& name) const {
    const QString target = m_strBase + QStringLiteral("/stage/") + name;
    QDir().mkpath(QFileInfo(target).absolutePath());
    std::error_code error;
    std::filesystem::copy(source.toStdString(), target.toStdString(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing,
                          error);
    // The whole stage folder is handed over, because under root the parents made above belong to
    // root too.
    GiveToUser(m_strBase + QStringLiteral("/stage"));
    return target;
}

QProcessEnvironment CWaylandSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These would lead a program to the X server or message bus of the desktop the test runs in.
    for (const char* name : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY"})
        environment.remove(QLatin1String(name));
    // A bare name such as wayland-1, which clients look up inside XDG_RUNTIME_DIR, so the two must
    // be set together.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_strDisplay);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_strRuntime);
    environment.insert(QStringLiteral("SWAYSOCK"), m_strSwaySocket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("HOME"), m_strBase + QStringLiteral("/home"));
    return environment;
}

// Returns the program first and its arguments after it, as StartSway() and Start() expect. setpriv
// leaves the environment as it is, so what was set on the process still reaches the program behind
// it.
QStringList CWaylandSession::AsUser(const QString& program, const QStringList& arguments) const {
    if (!RunsAsOtherUser())
        return QStringList{program} + arguments;
    const std::optional<passwd> user = UserEntry();
    const QString uid = QString::number(user ? user->pw_uid : 65534);
    const QString gid = QString::number(user ? user->pw_gid : 65534);
    return QStringList{QStringLiteral("setpriv"),
                       QStringLiteral("--reuid=") + uid,
                       QStringLiteral("--regid=") + gid,
                       QStringLiteral("--clear-groups"),
                       QStringLiteral("--"),
                       program} +
           arguments;
}

void CWaylandSession::Start(QProcess& process, const QString& program,
                            const QStringList& arguments) const {
    // An environment set by the caller is used whole and nothing is added, so one that needs an
    // extra variable should begin with Environment().
    if (process.processEnvironment().isEmpty())
        process.setProcessEnvironment(Environment());
    const QStringList command = AsUser(program, arguments);
    process.start(command.first(), command.mid(1));
}

bool CWaylandSession::Run(const QString& program, const QStringList& arguments, QByteArray* output,
                          int timeoutMs) const {
    QProcess process;
    // A tool's complaint shows in the test's log.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Start(process, program, arguments);
    const bool bDone = process.waitForFinished(timeoutMs);
    // A tool that overruns its time is ended here. What it wrote until then still reaches output,
    // but the result is false.
    if (!bDone) {
        process.kill();
        process.waitForFinished(1000);
    }
    if (output != nullptr)
        *output = process.readAllStandardOutput();
    return bDone && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

namespace {

// The pause of 150 milliseconds parts the throwaway key from those that count. A call with -k
// Return becomes -k Shift_L -s 150 -k Return.
QStringList AfterAnIgnoredKey(const QStringList& arguments) {
    return QStringList{QStringLiteral("-k"), QStringLiteral("Shift_L"), QStringLiteral("-s"),
                       QStringLiteral("150")} +
           arguments;
}

} // namespace

// The later typing calls use the staged copy, since m_strTyper holds its path from here on.
void CWaylandSession::UseTyper(const QString& program) {
    m_strTyper = Stage(program, QStringLiteral("bin/") + QFileInfo(program).fileName());
}

bool CWaylandSession::Keys(const QStringList& wtypeArguments) const {
    return Run(m_strTyper, AfterAnIgnoredKey(wtypeArguments));
}

bool CWaylandSession::KeysOnLayout(const QString& layout, const QStringList& wtypeArguments) const {
    return Run(m_strTyper,
               QStringList{QStringLiteral("-l"), layout} + AfterAnIgnoredKey(wtypeArguments));
}

void CWaylandSession::StartKeys(QProcess& process, const QStringList& wtypeArguments) const {
    Start(process, m_strTyper, AfterAnIgnoredKey(wtypeArguments));
}

QList<CWaylandSession::Output> CWaylandSession::Outputs() const {
    QByteArray json;
    if (!Run(QStringLiteral("swaymsg"), {"-r", "-t", "get_outputs"}, &json))
        return {};
    QList<Output> outputs;
    for (const QJsonValue& value : QJsonDocument::fromJson(json).array()) {
        const QJsonObject object = value.toObject();
        outputs.append({object.value(QLatin1String("name")).toString(),
                        RectOf(object.value(QLatin1String("rect")).toObject())});
    }
    return outputs;
}

std::optional<CWaylandSession::Output> CWaylandSession::OutputNamed(const QString& name) const {
    for (const Output& output : Outputs()) {
        if (output.name == name)
            return output;
    }
    return std::nullopt;
}

QList<CWaylandSession::Window> CWaylandSession::Windows() const {
    QByteArray json;
    if (!Run(QStringLiteral("swaymsg"), {"-r", "-t", "get_tree"}, &json))
        return {};
    QList<Window> windows;
    CollectWindows(QJsonDocument::fromJson(json).object(), QString(), windows);
    return windows;
}

std::optional<CWaylandSession::Window> CWaylandSession::FocusedWindow() const {
    for (const Window& window : Windows()) {
        if (window.bFocused)
            return window;
    }
    return std::nullopt;
}

// Looks at least once, even with a timeout of 0, because the clock is read after the windows. Of
// several windows with the app id, one that passes is enough.
bool CWaylandSession::WaitForWindow(const QString& appId,
                                    const std::function<bool(const Window&)>& test, int timeoutMs,
                                    std::optional<Window>* last) const {
    QElapsedTimer timer;
    timer.start();
    while (true) {
        for (const Window& window : Windows()) {
            if (window.appId != appId)
                continue;
            // Stored before the test, so after a timeout the caller can see the last window that
            // did not pass. It stays untouched if no window had this app id.
            if (last != nullptr)
                *last = window;
            if (test(window))
                return true;
        }
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(POLL_MS);
    }
}

QImage CWaylandSession::Screenshot(const QString& output) const {
    QByteArray png;
    // The final dash makes grim write the PNG to standard output, so no file is needed.
    if (!Run(QStringLiteral("grim"), {"-o", output, "-"}, &png, 15000))
        return {};
    return QImage::fromData(png, "PNG");
}

bool CWaylandSession::WaitForScreen(const QString& output,
                                    const std::function<bool(const QImage&)>& test, int timeoutMs,
                                    QImage* last) const {
    return PollScreen([&] { return Screenshot(output); }, test, timeoutMs, last, POLL_MS);
}
