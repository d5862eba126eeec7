/*
 * Runs parec as a child process and turns its raw samples into times at which sound was heard. A
 * reader thread takes each chunk from a pipe, finds its first and last frames that are not silent,
 * and records them under the mutex. The two waiting methods sleep on the condition variable, which
 * the reader signals after each chunk, and judge by those records. Shutdown depends on order: the
 * child ends first, which ends the pipe and so the reader.
 */
#include "SinkMonitor.h"

#include <csignal>
#include <cstdint>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Both constants have to agree with parec's arguments below: two channels of two bytes each make a
// frame of four.
constexpr int RATE = 44100;
constexpr int FRAME_BYTES = 4;

} // namespace

CSinkMonitor::CSinkMonitor(const std::string& server, const std::string& source) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string serverArgument = "--server=" + server;
    std::string deviceArgument = "--device=" + source;
    std::vector<std::string> arguments = {"parec",        "--raw",        "--format=s16le",
                                          "--channels=2", "--rate=44100", "--latency-msec=2",
                                          serverArgument, deviceArgument};
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&m_pid, "parec", &actions, nullptr, argv.data(), environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end left open, the reader would never see the pipe end,
    // and the destructor's join would hang.
    close(fds[1]);
    m_nPipe = fds[0];
    if (m_pid > 0)
        m_reader = std::thread(&CSinkMonitor::Read, this);
}

CSinkMonitor::~CSinkMonitor() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    if (m_reader.joinable())
        m_reader.join();
    if (m_nPipe >= 0)
        close(m_nPipe);
}

void CSinkMonitor::Read() {
    std::vector<std::int16_t> buffer(4096);
    for (;;) {
        const ssize_t got = read(m_nPipe, buffer.data(), buffer.size() * sizeof(std::int16_t));
        if (got <= 0)
            return;
        const auto arrived = Clock::now();
        const auto frames = static_cast<int>(got / FRAME_BYTES);
        int first = -1;
        int last = -1;
        for (int frame = 0; frame < frames; ++frame) {
            if (buffer[2 * frame] != 0 || buffer[2 * frame + 1] != 0) {
                if (first < 0)
                    first = frame;
                last = frame;
            }
        }
        // The last frame read was heard as it arrived; earlier ones before it.
        const auto heard = [&](int frame) {
            // In a chunk of 441 frames, frame 0 is placed 10 ms before the arrival.
            return arrived - std::chrono::microseconds(1'000'000LL * (frames - frame) / RATE);
        };
        std::lock_guard lock(m_mutex);
        // Updated for silent chunks too, as WaitForSilence measures by it.
        m_lastArrival = arrived;
        if (first >= 0)
            m_sounds.push_back({heard(first), heard(last)});
        m_arrived.notify_all();
    }
}

std::optional<CSinkMonitor::Clock::time_point>
CSinkMonitor::FirstSoundAfter(Clock::time_point since, Clock::duration timeout) {
    std::unique_lock lock(m_mutex);
    const auto giveUp = Clock::now() + timeout;
    std::size_t looked = 0;
    for (;;) {
        for (; looked < m_sounds.size(); ++looked) {
            // A stretch already sounding at the given time counts, but its start is moved up to
            // that time.
            if (m_sounds[looked].lastSound >= since)
                return std::max(m_sounds[looked].firstSound, since);
        }
        if (m_arrived.wait_until(lock, giveUp) == std::cv_status::timeout)
            return std::nullopt;
    }
}

bool CSinkMonitor::WaitForSilence(Clock::duration quiet, Clock::duration timeout) {
    std::unique_lock lock(m_mutex);
    const auto giveUp = Clock::now() + timeout;
    for (;;) {
        const auto lastSound = m_sounds.empty() ? Clock::time_point{} : m_sounds.back().lastSound;
        // Silence is measured in sound received, not time waited: with the last sound at 1.0 s and
        // 300 ms asked for, a chunk must arrive at 1.3 s or later.
        if (m_lastArrival - lastSound >= quiet)
            return true;
        if (m_arrived.wait_until(lock, giveUp) == std::cv_status::timeout)
            return false;
    }
}
