// How fast the game answers the host, against a plain Qt Widgets program
// running the same flow, in one interleaved run on a private X server with
// XTEST input and the screen polled through shared memory. Prints medians
// over nine runs (of three clues each for the clue steps), each beside the
// baseline's, once with no sound device and once with a PulseAudio server.
// Not a test: it measures and prints.
#include "BenchFigures.h"
#include "GameScreens.h"
#include "GameStartFolders.h"
#include "PulseServer.h"
#include "X11Session.h"
#include "XScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int DEFAULT_RUNS = 9;
// The cells opened in each run, one per column but the first.
constexpr int CELLS_PER_RUN[] = {4, 9, 14};
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

using namespace BenchFigures;
using namespace GameScreens;

// Milliseconds, one entry a time the step was taken.
struct Steps {
    // One entry a run, counted from before the kept nights are cleared and the program is started.
    std::vector<double> chooser;
    std::vector<double> board;
    std::vector<double> clue;
    std::vector<double> response;
    std::vector<double> back;
    // From just before Enter to the night's landing. Stays empty for the baseline, and has no
    // entry for a clue whose night did not land within the second that FirstAfter waits.
    std::vector<double> saved;
    // Kilobytes, unlike the other fields, read once a run when the board first shows.
    std::vector<double> rssKb;

    // Appends one run's figures to the totals. The list names the fields by member pointer, so a
    // field added to the struct has to be added here too, or its figures never reach the medians.
    void Add(const Steps& run) {
        for (auto field : {&Steps::chooser, &Steps::board, &Steps::clue, &Steps::response,
                           &Steps::back, &Steps::saved, &Steps::rssKb})
            (this->*field).insert((this->*field).end(), (run.*field).begin(), (run.*field).end());
    }
};

// Takes the resident size from the kernel's status text: "VmRSS:   61440 kB" loses its first six
// characters, is trimmed and split at the space, and gives 61440. A process that has gone, or a
// status without that line, gives -1.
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

// When the game's kept night lands in its folder: the time a game killed
// after Enter would still lose that clue. The folder is made before the game
// starts, as the game would make it, so that it can be watched; a thread of
// its own notes the moment each night lands.
class CNightWatch final {
public:
    explicit CNightWatch(const QString& folder) : m_nFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        // Asks only for files renamed into the folder, so one still being written there under
        // another name is not taken for a landing.
        if (m_nFd >= 0)
            ::inotify_add_watch(m_nFd, QFile::encodeName(folder).constData(), IN_MOVED_TO);
        // Started last, once the descriptor and the watch are in place, since the thread uses them
        // at once.
        m_thread = std::thread([this] { Watch(); });
    }
    ~CNightWatch() {
        // The thread sees the flag after at most one 50 ms poll. It is joined before the
        // descriptor is closed, so that it cannot poll a number that is closed or in use for
        // something else.
        m_bStop = true;
        m_thread.join();
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    CNightWatch(const CNightWatch&) = delete;
    CNightWatch& operator=(const CNightWatch&) = delete;

    // The first landing after the given time, waiting a second for it.
    std::optional<Clock::time_point> FirstAfter(Clock::time_point since) {
        const auto giveUp = Clock::now() + 1s;
        while (Clock::now() < giveUp) {
            {
                const std::lock_guard lock(m_mutex);
                // One thread adds the landings in time order, so the first that is late enough is
                // also the earliest.
                for (const Clock::time_point landed : m_landings) {
                    if (landed >= since)
                        return landed;
                }
            }
            // Slept with the lock released, so that Watch can add a landing meanwhile. The pause
            // does not blur the figure: the time returned is the one Watch noted, not the one at
            // which it is found here.
            std::this_thread::sleep_for(5ms);
        }
        return std::nullopt;
    }

private:
    // Runs until told to stop. Without an inotify descriptor it returns at once, and FirstAfter
    // then waits its second and finds nothing.
    void Watch() {
        while (!m_bStop && m_nFd >= 0) {
            pollfd ready{m_nFd, POLLIN, 0};
            if (::poll(&ready, 1, 50) != 1)
                continue;
            // Noted before the events are drained and the lock is taken, so that neither adds to
            // the figure.
            const auto landed = Clock::now();
            char events[4096];
            // The events themselves are thrown away. The descriptor does not block, so the loop
            // ends once the queue is empty; left unread, they would wake the next poll at once and
            // count the same landing again.
            while (::read(m_nFd, events, sizeof events) > 0) {
            }
            const std::lock_guard lock(m_mutex);
            m_landings.push_back(landed);
        }
    }

    int m_nFd;
    std::atomic<bool> m_bStop{false};
    std::mutex m_mutex;
    std::vector<Clock::time_point> m_landings;
    std::thread m_thread;
};

class CBench {
public:
    CBench(CX11Session& session, QString startFolder, QString board)
        : m_session(session), m_screen(session.Display().toStdString()),
          m_strStart(std::move(startFolder)), m_strBoard(std::move(board)) {}

    bool Ready() const { return m_screen.IsOpen(); }

    // Takes one program from its start to its end. A failure at any step drops all that was
    // measured in that run, so the totals hold complete runs alone.
    std::optional<Steps> Run(const QString& program, const QProcessEnvironment& environment) {
        Steps steps;
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_strStart);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto started = Clock::now();
        CGameStartFolders::ForgetKeptNights(environment);
        // Watching before the program starts, so that no landing can come too early to be seen.
        // The baseline gets a watch as well, which keeps the set-up alike on both sides.
        CNightWatch nights(environment.value(QStringLiteral("HOME")) +
                           QStringLiteral("/.local/state/quizmora"));
        process.start(program, {});
        const auto chooser = m_screen.WaitFor(IsChooser, 15s);
        if (!chooser || !m_session.FocusWindowNamed(QStringLiteral("^Open Question File$")))
            return Fail(process, "no chooser");
        steps.chooser.push_back(Ms(*chooser - started));
        // This pause and the one after typing fall between timed steps and are in no figure.
        QThread::msleep(300);
        m_session.Type(m_strBoard);
        QThread::msleep(200);

        if (!TimeStep(
                m_screen, [&] { m_screen.Key("Return"); }, IsBoard, steps.board))
            return Fail(process, "no board");
        steps.rssKb.push_back(static_cast<double>(ResidentKb(process.processId())));
        for (const int cell : CELLS_PER_RUN) {
            if (!TimeStep(
                    m_screen, [&] { m_screen.Click(CellX(m_screen, cell), CellY(cell)); }, IsClue,
                    steps.clue))
                return Fail(process, "no clue");
            if (!TimeStep(
                    m_screen, [&] { m_screen.Key("5"); }, ResponseShown, steps.response))
                return Fail(process, "no response");
            // Taken before the key is sent, so the figure for the night includes the key's own way
            // to the game.
            const auto closed = Clock::now();
            if (!TimeStep(
                    m_screen, [&] { m_screen.Key("Return"); }, IsBoard, steps.back))
                return Fail(process, "no board after the clue");
            // The baseline keeps no night.
            const bool bKeepsNight = program == QStringLiteral(QUIZMORA_BINARY);
            // Asked only after the board is back, which costs nothing in accuracy, as the landing
            // already carries its time. Skipping the baseline spares it a full second's wait at
            // each clue.
            if (const auto landed = bKeepsNight ? nights.FirstAfter(closed) : std::nullopt)
                steps.saved.push_back(Ms(*landed - closed));
        }
        m_screen.Key("Escape");
        if (!process.waitForFinished(10000))
            return Fail(process, "did not end");
        return steps;
    }

private:
    // Ends the program and waits for it to go, so that the next run does not find its window on
    // the shared screen. The empty result lets Run return this call directly.
    std::optional<Steps> Fail(QProcess& process, const char* what) {
        std::fprintf(stderr, "latency bench: %s\n", what);
        process.kill();
        process.waitForFinished(5000);
        return std::nullopt;
    }

    // Borrowed, so the session has to outlive the bench.
    CX11Session& m_session;
    CXScreen m_screen;
    QString m_strStart;
    QString m_strBoard;
};

// The member pointer picks the same step on both sides. A ratio above 1 means the game is slower:
// 30 ms against 20 ms prints 1.50. It prints 0.00 when the baseline's median is not above zero.
void Report(const char* what, const Steps& game, const Steps& baseline,
            std::vector<double> Steps::*field) {
    const double mine = Median(game.*field);
    const double theirs = Median(baseline.*field);
    std::printf("  %-34s quizmora %7.1f ms   baseline %7.1f ms   ratio %.2f\n", what, mine, theirs,
                theirs > 0 ? mine / theirs : 0.0);
}

// Game and baseline take turns, so that a slow spell of the machine falls on both rather than on
// one.
void RunSetting(const char* name, int runs, CX11Session& session,
                const QProcessEnvironment& environment, const QString& start,
                const QString& board) {
    CBench bench(session, start, board);
    if (!bench.Ready()) {
        std::printf("%s: the screen cannot be read\n", name);
        return;
    }
    Steps game;
    Steps baseline;
    for (int run = 0; run < runs; ++run) {
        if (auto steps = bench.Run(QStringLiteral(QUIZMORA_BINARY), environment))
            game.Add(*steps);
        if (auto steps = bench.Run(QStringLiteral(BASELINE_BINARY), environment))
            baseline.Add(*steps);
    }
    // The chooser has exactly one entry for each complete run, so its size is the number of runs
    // that count; the two sides may differ after a failure.
    std::printf("%s (%zu and %zu runs of %d):\n", name, game.chooser.size(),
                baseline.chooser.size(), runs);
    Report("process start to chooser", game, baseline, &Steps::chooser);
    Report("Return in the chooser to the board", game, baseline, &Steps::board);
    Report("click to clue", game, baseline, &Steps::clue);
    Report("key 5 to the response", game, baseline, &Steps::response);
    Report("Enter to the board", game, baseline, &Steps::back);
    std::printf("  %-34s quizmora %7.1f ms   (a kill before it loses the clue)\n",
                "Enter to the night on disk", Median(game.saved));
    const double mine = Median(game.rssKb);
    const double theirs = Median(baseline.rssKb);
    std::printf("  %-34s quizmora %7.1f MB   baseline %7.1f MB   ratio %.2f\n",
                "resident memory on the board", mine / 1024, theirs / 1024,
                theirs > 0 ? mine / theirs : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // --runs N measures more runs where the default nine are too noisy.
    const QStringList arguments = QCoreApplication::arguments();
    // The index is -1 when the option is absent, and 0 is the program's own name. A missing or
    // unreadable number converts to 0 and is raised to one run.
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt > 0 ? std::max(1, arguments.value(runsAt + 1).toInt()) : DEFAULT_RUNS;
    CX11Session session(WIDTH, HEIGHT, QStringLiteral("none"));
    if (!session.IsUp()) {
        std::printf("latency bench: no X server: %s\n", qPrintable(session.Problem()));
        return 0;
    }
    const CGameStartFolders folders;
    const QString start = folders.Start();
    const QString board = CGameStartFolders::SampleBoard();

    const QProcessEnvironment quiet = folders.Quiet(session.Environment());
    // Measured and printed before PulseAudio is looked for, so these figures come out even where
    // the second setting cannot run.
    RunSetting("no sound device", runs, session, quiet, start, board);

    if (!CPulseServer::Installed()) {
        std::printf("with PulseAudio: pulseaudio is not installed\n");
        return 0;
    }
    CPulseServer server(std::filesystem::path(folders.Runtime().toStdString()) / "pulse-bench");
    if (!server.Start()) {
        std::printf("with PulseAudio: the server did not start\n");
        return 0;
    }
    // A copy that differs from the quiet environment by this one variable, so that the two
    // settings can be compared.
    QProcessEnvironment pulse = quiet;
    pulse.insert(QStringLiteral("PULSE_SERVER"), QString::fromStdString(server.Address()));
    RunSetting("with a PulseAudio server", runs, session, pulse, start, board);
    return 0;
}
