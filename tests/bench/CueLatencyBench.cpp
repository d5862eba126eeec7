// Prints how long it takes from PlayCue to the first samples of the sound
// reaching the audio device: once with the device still to be opened, then
// for cues played one after another. Not a test: it measures and prints.
#include "CuePlayer.h"
#include "SdlWavePlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::optional<double> MillisecondsToFirstSample(CSdlWavePlayer& wave, CCuePlayer& cues,
                                                SoundCue cue) {
    const auto start = Clock::now();
    cues.PlayCue(cue);
    const auto giveUp = start + std::chrono::seconds(3);
    while (Clock::now() < giveUp) {
        const auto first = wave.FirstSampleTime();
        if (first && *first >= start)
            return std::chrono::duration<double, std::milli>(*first - start).count();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::nullopt;
}

} // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(QUIZMORA_SOURCE_DIR);
    CSdlWavePlayer wave;
    int draw = 0;
    CCuePlayer cues(wave, [&draw] { return draw++; });

    const auto first = MillisecondsToFirstSample(wave, cues, SoundCue::BoardOpening);
    std::vector<double> later;
    const SoundCue rotation[] = {SoundCue::Result, SoundCue::BoardOpening, SoundCue::RightAnswer};
    for (int i = 0; i < 30; ++i) {
        const SoundCue cue = rotation[i % 3];
        if (cue == SoundCue::RightAnswer)
            draw = 5; // the one right-answer file that does not wait
        if (const auto latency = MillisecondsToFirstSample(wave, cues, cue))
            later.push_back(*latency);
    }
    std::printf("audio driver: %s\n", std::getenv("SDL_AUDIODRIVER"));
    if (first)
        std::printf("PlayCue to first sample, device opened on the way: %.1f ms\n", *first);
    else
        std::printf("PlayCue to first sample, device opened on the way: no sample (no device)\n");
    if (later.empty()) {
        std::printf("PlayCue to first sample, later cues: no samples\n");
        return 0;
    }
    std::sort(later.begin(), later.end());
    std::printf("PlayCue to first sample, %zu later cues: median %.1f ms, max %.1f ms\n",
                later.size(), later[later.size() / 2], later.back());
    return 0;
}
