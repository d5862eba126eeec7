#pragma once

#include "WavePlayer.h"

#include <ostream>
#include <string>
#include <vector>

// Notes every wave a cue player asks for instead of playing it.
class CWaveRecorder final : public IWavePlayer {
public:
    struct Played {
        std::string path;
        bool bWait;
        bool operator==(const Played&) const = default;
        // How a failing test names it.
        friend void PrintTo(const Played& played, std::ostream* out) {
            *out << played.path << (played.bWait ? " (waits)" : "");
        }
    };

    void PlayWave(const std::string& path, bool bWait) override {
        m_played.push_back({path, bWait});
    }
    void StartWave(const std::string& path, bool bWait, EndListener onEnd) override {
        m_played.push_back({path, bWait});
        if (onEnd)
            m_ends.push_back(std::move(onEnd));
    }

    void StopWave() override { ++m_nStops; }

    std::vector<EndListener> m_ends;
    int m_nStops = 0;

    std::vector<Played> m_played;
};
