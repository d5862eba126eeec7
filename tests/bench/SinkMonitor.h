#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

// What a PulseAudio sink plays, read live from its monitor through parec:
// for every stretch read, when it arrived and where sound was in it, so that
// the moment a sample was heard can be worked out.
class CSinkMonitor final {
public:
    using Clock = std::chrono::steady_clock;

    CSinkMonitor(const std::string& server, const std::string& source);
    ~CSinkMonitor();
    CSinkMonitor(const CSinkMonitor&) = delete;
    CSinkMonitor& operator=(const CSinkMonitor&) = delete;

    bool IsRunning() const { return m_pid > 0; }

    // When the first sound after since was heard, waiting up to timeout.
    std::optional<Clock::time_point> FirstSoundAfter(Clock::time_point since,
                                                     Clock::duration timeout);
    // Waits until nothing has been heard for quiet, up to timeout.
    bool WaitForSilence(Clock::duration quiet, Clock::duration timeout);

private:
    struct Stretch {
        Clock::time_point firstSound;
        Clock::time_point lastSound;
    };

    void Read();

    pid_t m_pid = -1;
    int m_nPipe = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Stretch> m_sounds;
    Clock::time_point m_lastArrival{};
};
