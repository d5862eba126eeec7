// What the host's console costs the room: click to clue, key 5 to the
// response and Enter to the board, read from the room's screen, with
// --host-view against --screen alone, interleaved in one run. The two
// screens are those of a Xephyr with two X screens (Xvfb cannot be given
// two outputs), nested in a private Xvfb. Not a test: it measures and prints.
#include "BenchFigures.h"
#include "GameScreens.h"
#include "GameStartFolders.h"
#include "TwoXScreens.h"
#include "XScreen.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using namespace BenchFigures;
using namespace GameScreens;

constexpr int DEFAULT_RUNS = 5;
constexpr int CELLS_PER_RUN[] = {4, 9, 14, 1, 6};
// One frame at 60 Hz.
constexpr double FRAME_MS = 1000.0 / 60;

struct Steps {
    std::vector<double> clue;
    std::vector<double> response;
    std::vector<double> back;
};

// A click on the room's screen through xdotool: XTEST straight from here
// loses the click that follows a move onto another X screen. Its start-up
// is in both sides' figures alike.
void ClickOnRoom(const QProcessEnvironment& environment, int x, int y) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), {"mousemove", "--screen", "1", QString::number(x),
                                              QString::number(y), "click", "1"});
    xdotool.waitForFinished(5000);
}

std::optional<Steps> RunGame(CXScreen& room, const QProcessEnvironment& environment,
                             const QString& start, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(start);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    CGameStartFolders::ForgetKeptNights(environment);
    process.start(QStringLiteral(QUIZMORA_BINARY), arguments);
    const auto fail = [&process](const char* what) -> std::optional<Steps> {
        std::fprintf(stderr, "host view bench: %s\n", what);
        process.kill();
        process.waitForFinished(5000);
        return std::nullopt;
    };
    if (!room.WaitFor(IsBoard, 15s))
        return fail("no board");
    // The console comes up after the board's first frame. The pointer is
    // brought to the room's screen first, on the ground below the cells: the
    // first click after it crosses from another screen is not timed.
    QThread::msleep(800);
    ClickOnRoom(environment, 5, room.Height() - 5);
    QThread::msleep(300);
    Steps steps;
    for (const int cell : CELLS_PER_RUN) {
        if (!TimeStep(
                room, [&] { ClickOnRoom(environment, CellX(room, cell), CellY(cell)); }, IsClue,
                steps.clue))
            return fail("no clue");
        if (!TimeStep(
                room, [&] { room.Key("5"); }, ResponseShown, steps.response))
            return fail("no response");
        if (!TimeStep(
                room, [&] { room.Key("Return"); }, IsBoard, steps.back))
            return fail("no board after the clue");
    }
    room.Key("Escape");
    if (!process.waitForFinished(10000))
        return fail("did not end");
    return steps;
}

void Add(std::vector<double>& into, const std::vector<double>& from) {
    into.insert(into.end(), from.begin(), from.end());
}

void Report(const char* what, const std::vector<double>& alone, const std::vector<double>& viewed) {
    const double without = Median(alone);
    const double with = Median(viewed);
    std::printf("  %-26s without %7.1f ms   with the host's view %7.1f ms   ratio %.2f   "
                "difference %+.1f ms (%s a frame)\n",
                what, without, with, without > 0 ? with / without : 0.0, with - without,
                with - without < FRAME_MS ? "under" : "NOT under");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt > 0 ? std::max(1, arguments.value(runsAt + 1).toInt()) : DEFAULT_RUNS;
    CTwoXScreens screens(QSize(1024, 768), QSize(1024, 768));
    if (!screens.IsUp()) {
        std::printf("host view bench: no X server with two screens (Xvfb and Xephyr)\n");
        return 0;
    }
    // The room's screen is the second X screen of the nested server.
    CXScreen room((screens.Display() + QStringLiteral(".1")).toStdString());
    if (!room.IsOpen()) {
        std::printf("host view bench: the room's screen cannot be read\n");
        return 0;
    }
    const CGameStartFolders folders;
    const QString board = CGameStartFolders::SampleBoard();
    const QProcessEnvironment environment = folders.Quiet(screens.Environment());

    Steps alone;
    Steps viewed;
    for (int run = 0; run < runs; ++run) {
        if (auto steps = RunGame(room, environment, folders.Start(), {"--screen", "2", board})) {
            Add(alone.clue, steps->clue);
            Add(alone.response, steps->response);
            Add(alone.back, steps->back);
        }
        if (auto steps = RunGame(room, environment, folders.Start(), {"--host-view", board})) {
            Add(viewed.clue, steps->clue);
            Add(viewed.response, steps->response);
            Add(viewed.back, steps->back);
        }
    }
    std::printf("the room's screen, medians of %zu and %zu clues (%d runs each):\n",
                alone.clue.size(), viewed.clue.size(), runs);
    Report("click to clue", alone.clue, viewed.clue);
    Report("key 5 to the response", alone.response, viewed.response);
    Report("Enter to the board", alone.back, viewed.back);
    return 0;
}
