// How soon a cue is heard, through a real PulseAudio server with a null sink
// whose monitor is read live: the game on a private X server driven with
// XTEST, against a bare SDL program with the same device buffer as the floor.
// Prints medians, and the underruns the server counted over a game of
// sixteen clues. With --buffers it also plays thirty-two cues through the
// game's wave player at several buffer sizes and prints the underruns of each;
// run it so while the machine is busy (a parallel build, say), to choose the
// buffer. Not a test: it measures and prints.
#include "BenchFigures.h"
#include "GameScreens.h"
#include "GameStartFolders.h"
#include "PulseServer.h"
#include "SdlWavePlayer.h"
#include "SinkMonitor.h"
#include "X11Session.h"
#include "XScreen.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using namespace BenchFigures;
using namespace GameScreens;

constexpr int RUNS = 5;
// The screen is only waited for here, not timed: poll it gently.
constexpr auto POLL_PAUSE = 20ms;
const char* const JINGLE = QUIZMORA_SOURCE_DIR "/Sounds/woohoo_short.wav";

void Print(const char* what, const std::vector<double>& values) {
    std::printf("  %-40s median %6.1f ms over %zu\n", what, Median(values), values.size());
}

// The server's own count of streams it found running dry.
int UnderrunsIn(const std::string& log) {
    std::ifstream file(log);
    std::string line;
    int count = 0;
    while (std::getline(file, line))
        count += line.find("Implicit underrun") != std::string::npos ? 1 : 0;
    return count;
}

struct GameFigures {
    std::vector<double> opening;
    std::vector<double> jingle;
    std::vector<double> wrong;
    int underruns = -1;
};

class CGameRun {
public:
    CGameRun(CX11Session& session, CXScreen& screen, CSinkMonitor& monitor, std::string log)
        : m_session(session), m_screen(screen), m_monitor(monitor), m_strLog(std::move(log)) {}

    // One game: Return to the opening tune, then the given clues, each with a
    // wrong answer (Q) and an award (1).
    bool Play(const QProcessEnvironment& environment, const QString& start, int clues,
              GameFigures& figures) {
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(start);
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        CGameStartFolders::ForgetKeptNights(environment);
        game.start(QStringLiteral(QUIZMORA_BINARY), {});
        if (!m_screen.WaitFor(IsChooser, 15s, POLL_PAUSE) ||
            !m_session.FocusWindowNamed(QStringLiteral("^Open Question File$")))
            return Fail(game, "no chooser");
        QThread::msleep(500);
        m_session.Type(QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm"));
        m_monitor.WaitForSilence(300ms, 5s);
        const auto returned = Clock::now();
        m_screen.Key("Return");
        if (const auto heard = m_monitor.FirstSoundAfter(returned, 5s))
            figures.opening.push_back(Ms(*heard - returned));
        if (!m_screen.WaitFor(IsBoard, 10s, POLL_PAUSE))
            return Fail(game, "no board");
        // Counted while the game plays; the stream's end as the program quits
        // is no underrun.
        const int underrunsBefore = UnderrunsIn(m_strLog);
        for (int cell = 0; cell < clues; ++cell) {
            m_monitor.WaitForSilence(300ms, 10s);
            m_screen.Click(CellX(m_screen, cell), CellY(cell));
            if (!m_screen.WaitFor(IsClue, 10s, POLL_PAUSE))
                return Fail(game, "no clue");
            QThread::msleep(200);
            if (!Measure("q", figures.wrong) || !Measure("1", figures.jingle))
                return Fail(game, "no sound");
            m_monitor.WaitForSilence(300ms, 10s);
            m_screen.Key("Return");
            // The sixteenth clue leads to the result screen.
            const bool bLast = cell == 15;
            if (!m_screen.WaitFor(bLast ? IsResult : IsBoard, 10s, POLL_PAUSE))
                return Fail(game, "no board after the clue");
        }
        QThread::msleep(300);
        figures.underruns = UnderrunsIn(m_strLog) - underrunsBefore;
        m_screen.Key(clues < 16 ? "Escape" : "Return");
        if (!game.waitForFinished(15000))
            return Fail(game, "did not end");
        return true;
    }

private:
    bool Measure(const char* key, std::vector<double>& into) {
        m_monitor.WaitForSilence(300ms, 10s);
        const auto pressed = Clock::now();
        m_screen.Key(key);
        const auto heard = m_monitor.FirstSoundAfter(pressed, 5s);
        if (!heard)
            return false;
        into.push_back(Ms(*heard - pressed));
        return true;
    }

    bool Fail(QProcess& game, const char* what) {
        std::fprintf(stderr, "sound latency bench: %s\n", what);
        game.kill();
        game.waitForFinished(5000);
        return false;
    }

    CX11Session& m_session;
    CXScreen& m_screen;
    CSinkMonitor& m_monitor;
    std::string m_strLog;
};

struct FloorFigures {
    std::vector<double> heard;
    int underruns = 0;
};

// The bare SDL program, started by a byte on its stdin. Its underruns count
// from its first cue to its last, as the game's do.
FloorFigures MeasureFloor(int bufferFrames, const QProcessEnvironment& environment,
                          CSinkMonitor& monitor, const std::string& log) {
    FloorFigures figures;
    QProcess floor;
    floor.setProcessEnvironment(environment);
    floor.start(QStringLiteral(SDL_FLOOR_BINARY), {QString::number(bufferFrames), JINGLE});
    if (!floor.waitForReadyRead(10000))
        return figures;
    floor.readAll();
    const int underrunsBefore = UnderrunsIn(log);
    for (int run = 0; run < RUNS; ++run) {
        monitor.WaitForSilence(300ms, 10s);
        const auto written = Clock::now();
        floor.write("\n");
        floor.waitForBytesWritten(1000);
        if (const auto heard = monitor.FirstSoundAfter(written, 5s))
            figures.heard.push_back(Ms(*heard - written));
    }
    monitor.WaitForSilence(300ms, 10s);
    figures.underruns = UnderrunsIn(log) - underrunsBefore;
    floor.write("q");
    floor.waitForFinished(5000);
    return figures;
}

// Thirty-two cues through the game's own player. Counted once the stream
// runs, and before it ends: its start and its end are no underruns.
int UnderrunsOverCues(int bufferFrames, const std::string& log) {
    CSdlWavePlayer player(bufferFrames);
    player.Prepare({JINGLE});
    if (!player.HasDevice())
        return -1;
    player.PlayWave(JINGLE, true);
    const int before = UnderrunsIn(log);
    for (int cue = 0; cue < 32; ++cue)
        player.PlayWave(JINGLE, true);
    // The server writes its log line a moment after the stream ran dry.
    std::this_thread::sleep_for(300ms);
    return UnderrunsIn(log) - before;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const bool bBuffers = argc > 1 && std::string(argv[1]) == "--buffers";
    if (!CPulseServer::Installed()) {
        std::printf("sound latency bench: pulseaudio is not installed\n");
        return 0;
    }
    QTemporaryDir scratch;
    const std::string log = scratch.filePath(QStringLiteral("pulse.log")).toStdString();
    CPulseServer server(std::filesystem::path(scratch.path().toStdString()) / "runtime", log);
    if (!server.Start()) {
        std::printf("sound latency bench: the server did not start\n");
        return 0;
    }
    server.UseFromThisProcess();
    CSinkMonitor monitor(server.Address(), server.Monitor());
    if (!monitor.IsRunning()) {
        std::printf("sound latency bench: parec did not start\n");
        return 0;
    }
    CX11Session session(1024, 768, QStringLiteral("none"));
    CXScreen screen(session.Display().toStdString());
    if (!session.IsUp() || !screen.IsOpen()) {
        std::printf("sound latency bench: no X server\n");
        return 0;
    }
    const CGameStartFolders folders;
    QProcessEnvironment environment = folders.WithOwnHome(session.Environment());
    environment.insert(QStringLiteral("PULSE_SERVER"), QString::fromStdString(server.Address()));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    CGameRun run(session, screen, monitor, log);
    GameFigures figures;
    std::vector<double> floor;
    int floorUnderruns = 0;
    for (int game = 0; game < RUNS; ++game) {
        run.Play(environment, folders.Start(), 1, figures);
        const auto some =
            MeasureFloor(CSdlWavePlayer::DEFAULT_BUFFER_FRAMES, environment, monitor, log);
        floor.insert(floor.end(), some.heard.begin(), some.heard.end());
        floorUnderruns += some.underruns;
    }
    // A whole game of sixteen clues, whose cues count with the others.
    GameFigures whole;
    const bool bWhole = run.Play(environment, folders.Start(), 16, whole);
    figures.jingle.insert(figures.jingle.end(), whole.jingle.begin(), whole.jingle.end());
    figures.wrong.insert(figures.wrong.end(), whole.wrong.begin(), whole.wrong.end());

    std::printf("through PulseAudio, device buffer %d frames:\n",
                CSdlWavePlayer::DEFAULT_BUFFER_FRAMES);
    Print("Return in the chooser to the opening tune", figures.opening);
    Print("key 1 on a clue to the jingle", figures.jingle);
    Print("key Q on a clue to the wrong sound", figures.wrong);
    Print("bare SDL program, same buffer (the floor)", floor);
    const double key = Median(figures.jingle);
    const double bare = Median(floor);
    if (bare > 0)
        std::printf("  key to sound against the floor: jingle %.2f, wrong sound %.2f\n", key / bare,
                    Median(figures.wrong) / bare);
    if (bWhole)
        std::printf("  underruns over a game of 16 clues: %d\n", whole.underruns);
    else
        std::printf("  underruns over a game of 16 clues: the game did not run through\n");
    std::printf("  underruns of the bare SDL program over its %zu cues: %d\n", floor.size(),
                floorUnderruns);

    if (bBuffers) {
        std::printf("buffer sizes:\n");
        for (const int frames : {384, 512, 576, 640, 768, 1024}) {
            const auto bareAt = MeasureFloor(frames, environment, monitor, log);
            std::printf("  %4d frames: bare SDL median %5.1f ms, underruns over 32 cues %d\n",
                        frames, Median(bareAt.heard), UnderrunsOverCues(frames, log));
        }
    }
    return 0;
}
