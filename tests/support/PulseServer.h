#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// A private PulseAudio server with one null sink, in a runtime folder of its
// own, as a desktop session has one. Whatever plays to the sink can be read
// back live from its monitor source.
class CPulseServer final {
public:
    static constexpr const char* SINK = "quizmora_bench";

    // With a log file, the server writes its debug log there (it counts
    // underruns).
    explicit CPulseServer(std::filesystem::path runtimeDir, std::string logFile = {})
        : m_runtimeDir(std::move(runtimeDir)), m_strLog(std::move(logFile)) {}
    ~CPulseServer() { Stop(); }
    CPulseServer(const CPulseServer&) = delete;
    CPulseServer& operator=(const CPulseServer&) = delete;

    static bool Installed() { return std::system("command -v pulseaudio >/dev/null 2>&1") == 0; }

    std::string Socket() const { return (m_runtimeDir / "pulse" / "native").string(); }
    std::string Address() const { return "unix:" + Socket(); }
    std::string Monitor() const { return std::string(SINK) + ".monitor"; }

    // Points this process's sound clients (SDL, parec) at the server.
    void UseFromThisProcess() const {
        ::setenv("XDG_RUNTIME_DIR", m_runtimeDir.c_str(), 1);
        ::setenv("PULSE_SERVER", Address().c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    }

    bool Start() {
        std::filesystem::create_directories(m_runtimeDir);
        std::filesystem::permissions(m_runtimeDir, std::filesystem::perms::owner_all);
        const std::string sink = std::string("module-null-sink sink_name=") + SINK + " rate=44100";
        std::vector<std::string> arguments = {"pulseaudio",
                                              "-n",
                                              "--daemonize=no",
                                              "--exit-idle-time=-1",
                                              "--use-pid-file=false",
                                              "-L",
                                              sink,
                                              "-L",
                                              "module-native-protocol-unix"};
        if (m_strLog.empty()) {
            arguments.insert(arguments.end(), {"--log-target=stderr", "--log-level=error"});
        } else {
            arguments.insert(arguments.end(),
                             {"--log-target=file:" + m_strLog, "--log-level=debug"});
        }
        std::vector<std::string> environment = {"XDG_RUNTIME_DIR=" + m_runtimeDir.string(),
                                                "HOME=" + m_runtimeDir.string(),
                                                "PATH=/usr/bin:/bin"};
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        if (::posix_spawnp(&m_pid, "pulseaudio", nullptr, nullptr, argv.data(), envp.data()) != 0) {
            m_pid = -1;
            return false;
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (Accepts())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Stop();
        return false;
    }

    // Stops the server as SIGSTOP does: it holds every connection and
    // answers nothing, as a hung server does.
    void Freeze() const {
        if (m_pid > 0)
            ::kill(m_pid, SIGSTOP);
    }
    void Thaw() const {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
    }

    void Stop() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        // A frozen server takes the signal once it runs again.
        Thaw();
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    bool Accepts() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = Socket();
        if (path.size() >= sizeof address.sun_path) {
            ::close(fd);
            return false;
        }
        path.copy(address.sun_path, path.size());
        const bool bOk = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bOk;
    }

    std::filesystem::path m_runtimeDir;
    std::string m_strLog;
    pid_t m_pid = -1;
};
