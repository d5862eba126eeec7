// Prints how long the wave player keeps its caller, on SDL's dummy driver:
// a waiting play past the end of its sound, a play that should not wait,
// and a play of a file that cannot be played. The tests bound these only
// where a broken player is far off; these are the figures. Not a test: it
// measures and prints.
#include "BenchFigures.h"
#include "SdlWavePlayer.h"
#include "TempDir.h"
#include "WaveBytes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using WaveBytes::Encoding;

constexpr int RUNS = 10;

double MsOf(auto&& action) {
    const auto start = Clock::now();
    action();
    return BenchFigures::Ms(Clock::now() - start);
}

} // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    CTempDir dir;
    const std::string half =
        dir.WriteFile("half.wav", WaveBytes::Make(Encoding::Pcm16, 22050, 1, 0.5)).string();
    const std::string longSound =
        dir.WriteFile("long.wav", WaveBytes::Make(Encoding::Pcm16, 22050, 1, 2.0)).string();
    const std::string text = dir.WriteFile("text.wav", "this is no wave file").string();
    CSdlWavePlayer player;
    std::vector<double> pastTheEnd;
    std::vector<double> notWaiting;
    std::vector<double> unplayable;
    for (int run = 0; run < RUNS; ++run) {
        pastTheEnd.push_back(MsOf([&] { player.PlayWave(half, true); }) - 500);
        notWaiting.push_back(MsOf([&] { player.PlayWave(longSound, false); }));
        unplayable.push_back(MsOf([&] { player.PlayWave(text, true); }));
    }
    std::printf("wave player, median of %d on the %s driver:\n", RUNS,
                std::getenv("SDL_AUDIODRIVER"));
    std::printf("  a waiting play past its 0.5 s sound: %.1f ms\n",
                BenchFigures::Median(pastTheEnd));
    std::printf("  a play that does not wait: %.1f ms\n", BenchFigures::Median(notWaiting));
    std::printf("  a waiting play of a file that is no sound: %.1f ms\n",
                BenchFigures::Median(unplayable));
    return 0;
}
