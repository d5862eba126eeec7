// How fast the game answers the host, against a plain Qt Widgets program
// running the same flow, in one interleaved run on a private X server with
// XTEST input and the screen polled through shared memory. Prints medians of
// five runs, each beside the baseline's, once with no sound device and once
// with a PulseAudio server. Not a test: it measures and prints.
#include "PulseServer.h"
#include "X11Session.h"
#include "GameScreens.h"
#include "XScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int DEFAULT_RUNS = 5;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

using namespace GameScreens;

struct Steps {
    double chooser = -1;
    double board = -1;
    double clue = -1;
    double response = -1;
    double back = -1;
    long rssKb = -1;
};

double Ms(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

long ResidentKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

class CBench {
public:
    CBench(CX11Session& session, QString startFolder, QString board)
        : m_session(session), m_screen(session.Display().toStdString()),
          m_strStart(std::move(startFolder)), m_strBoard(std::move(board)) {}

    bool Ready() const { return m_screen.IsOpen(); }

    std::optional<Steps> Run(const QString& program, const QProcessEnvironment& environment) {
        Steps steps;
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_strStart);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto started = Clock::now();
        process.start(program, {});
        const auto chooser = m_screen.WaitFor(IsChooser, 15s);
        if (!chooser || !m_session.FocusWindowNamed(QStringLiteral("^Open Question File$")))
            return Fail(process, "no chooser");
        steps.chooser = Ms(*chooser - started);
        QThread::msleep(300);
        m_session.Type(m_strBoard);
        QThread::msleep(200);

        auto step = [&](auto&& act, auto&& test, double& into) {
            const auto before = Clock::now();
            act();
            const auto seen = m_screen.WaitFor(test, 15s);
            if (!seen)
                return false;
            into = Ms(*seen - before);
            // Let the screen settle before the next step.
            QThread::msleep(400);
            return true;
        };
        if (!step([&] { m_screen.Key("Return"); }, IsBoard, steps.board))
            return Fail(process, "no board");
        steps.rssKb = ResidentKb(process.processId());
        if (!step([&] { m_screen.Click(CellX(m_screen, 4), CellY(4)); }, IsClue, steps.clue))
            return Fail(process, "no clue");
        if (!step([&] { m_screen.Key("5"); }, ResponseShown, steps.response))
            return Fail(process, "no response");
        if (!step([&] { m_screen.Key("Return"); }, IsBoard, steps.back))
            return Fail(process, "no board after the clue");
        m_screen.Key("Escape");
        if (!process.waitForFinished(10000))
            return Fail(process, "did not end");
        return steps;
    }

private:
    std::optional<Steps> Fail(QProcess& process, const char* what) {
        std::fprintf(stderr, "latency bench: %s\n", what);
        process.kill();
        process.waitForFinished(5000);
        return std::nullopt;
    }

    CX11Session& m_session;
    CXScreen m_screen;
    QString m_strStart;
    QString m_strBoard;
};

double Median(std::vector<double> values) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(const char* what, const std::vector<Steps>& game, const std::vector<Steps>& baseline,
            double Steps::*field) {
    std::vector<double> a;
    std::vector<double> b;
    for (const Steps& steps : game)
        a.push_back(steps.*field);
    for (const Steps& steps : baseline)
        b.push_back(steps.*field);
    const double mine = Median(a);
    const double theirs = Median(b);
    std::printf("  %-34s quizmora %7.1f ms   baseline %7.1f ms   ratio %.2f\n", what, mine, theirs,
                theirs > 0 ? mine / theirs : 0.0);
}

void RunSetting(const char* name, int runs, CX11Session& session,
                const QProcessEnvironment& environment, const QString& start, const QString& board) {
    CBench bench(session, start, board);
    if (!bench.Ready()) {
        std::printf("%s: the screen cannot be read\n", name);
        return;
    }
    std::vector<Steps> game;
    std::vector<Steps> baseline;
    for (int run = 0; run < runs; ++run) {
        if (auto steps = bench.Run(QStringLiteral(QUIZMORA_BINARY), environment))
            game.push_back(*steps);
        if (auto steps = bench.Run(QStringLiteral(BASELINE_BINARY), environment))
            baseline.push_back(*steps);
    }
    std::printf("%s (%zu and %zu runs of %d):\n", name, game.size(), baseline.size(), runs);
    Report("process start to chooser", game, baseline, &Steps::chooser);
    Report("Return in the chooser to the board", game, baseline, &Steps::board);
    Report("click to clue", game, baseline, &Steps::clue);
    Report("key 5 to the response", game, baseline, &Steps::response);
    Report("Enter to the board", game, baseline, &Steps::back);
    std::vector<double> a;
    std::vector<double> b;
    for (const Steps& steps : game)
        a.push_back(static_cast<double>(steps.rssKb));
    for (const Steps& steps : baseline)
        b.push_back(static_cast<double>(steps.rssKb));
    std::printf("  %-34s quizmora %7.1f MB   baseline %7.1f MB   ratio %.2f\n",
                "resident memory on the board", Median(a) / 1024, Median(b) / 1024,
                Median(b) > 0 ? Median(a) / Median(b) : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // --runs N measures more runs where the default five are too noisy.
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt > 0 ? std::max(1, arguments.value(runsAt + 1).toInt()) : DEFAULT_RUNS;
    CX11Session session(WIDTH, HEIGHT, QStringLiteral("none"));
    if (!session.IsUp()) {
        std::printf("latency bench: no X server: %s\n", qPrintable(session.Problem()));
        return 0;
    }
    QTemporaryDir start;
    QTemporaryDir home;
    QTemporaryDir runtime;
    QFile::link(QStringLiteral(QUIZMORA_SOURCE_DIR "/Sounds"), start.filePath(QStringLiteral("Sounds")));
    const QString board = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");

    QProcessEnvironment quiet = session.Environment();
    quiet.insert(QStringLiteral("HOME"), home.path());
    // No sound server and no card: SDL finds no device.
    quiet.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const char* name : {"PULSE_SERVER", "SDL_AUDIODRIVER", "DBUS_SESSION_BUS_ADDRESS"})
        quiet.remove(QString::fromLatin1(name));
    RunSetting("no sound device", runs, session, quiet, start.path(), board);

    if (!CPulseServer::Installed()) {
        std::printf("with PulseAudio: pulseaudio is not installed\n");
        return 0;
    }
    CPulseServer server(std::filesystem::path(runtime.path().toStdString()) / "pulse-bench");
    if (!server.Start()) {
        std::printf("with PulseAudio: the server did not start\n");
        return 0;
    }
    QProcessEnvironment pulse = quiet;
    pulse.insert(QStringLiteral("PULSE_SERVER"), QString::fromStdString(server.Address()));
    RunSetting("with a PulseAudio server", runs, session, pulse, start.path(), board);
    return 0;
}
