// The wave player on ALSA with a device that is not there, as on a machine
// with neither sound server nor card: every opening of the device fails, and
// ALSA complains about it on stderr unless it is told not to.
#include "SdlWavePlayer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

const bool g_bMissingDevice = [] {
    return ::setenv("SDL_AUDIODRIVER", "alsa", 1) == 0 &&
           ::setenv("AUDIODEV", "quizmora-no-such-device", 1) == 0;
}();

// While one lives, the process's stderr goes to a file.
class CStderrCapture final {
public:
    explicit CStderrCapture(const std::filesystem::path& file) {
        m_nSaved = ::dup(STDERR_FILENO);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~CStderrCapture() {
        ::dup2(m_nSaved, STDERR_FILENO);
        ::close(m_nSaved);
    }
    CStderrCapture(const CStderrCapture&) = delete;
    CStderrCapture& operator=(const CStderrCapture&) = delete;

private:
    int m_nSaved = -1;
};

std::string Line(int number) {
    return "game line " + std::to_string(number) + "\n";
}

// Lines the game writes on stderr, one after another, until told to stop.
class CStderrWriter final {
public:
    CStderrWriter()
        : m_thread([this] {
              while (!m_bStop) {
                  const std::string line = Line(m_nWritten);
                  if (::write(STDERR_FILENO, line.data(), line.size()) ==
                      static_cast<ssize_t>(line.size()))
                      ++m_nWritten;
                  std::this_thread::sleep_for(100us);
              }
          }) {}
    ~CStderrWriter() { Stop(); }
    CStderrWriter(const CStderrWriter&) = delete;
    CStderrWriter& operator=(const CStderrWriter&) = delete;

    // Gives how many lines were written.
    int Stop() {
        m_bStop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_nWritten;
    }

private:
    std::atomic<bool> m_bStop = false;
    int m_nWritten = 0;
    std::thread m_thread;
};

// Whatever the game prints while a device is looked for reaches the host's
// terminal, and nothing of ALSA's does.
TEST(SdlWavePlayerAlsa, LookingForAMissingDevicePrintsNothingAndLosesNoLineOfTheGame) {
    ASSERT_TRUE(g_bMissingDevice);
    CTempDir dir;
    const auto file = dir.Path() / "stderr.txt";
    int written = 0;
    {
        CStderrCapture capture(file);
        CStderrWriter writer;
        {
            CSdlWavePlayer player;
            EXPECT_FALSE(player.HasDevice());
        }
        written = writer.Stop();
    }
    ASSERT_GT(written, 0);
    std::ifstream captured(file);
    std::string line;
    std::string foreign;
    int next = 0;
    while (std::getline(captured, line)) {
        if (line + "\n" == Line(next))
            ++next;
        else if (!line.starts_with("game line "))
            foreign += line + "\n";
    }
    EXPECT_EQ(foreign, "");
    EXPECT_EQ(next, written) << "lines of the game were lost";
}

} // namespace
