#pragma once

#include "WavePlayer.h"

#include <string>
#include <vector>

// Notes every wave a cue player asks for instead of playing it.
class CWaveRecorder final : public IWavePlayer {
public:
    struct Played {
        std::string path;
        bool bWait;
        bool operator==(const Played&) const = default;
    };

    void PlayWave(const std::string& path, bool bWait) override {
        m_played.push_back({path, bWait});
    }

    std::vector<Played> m_played;
};
