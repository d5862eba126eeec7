/*
 * Runs the display probe against made-up environments and checks when it reports a problem and in
 * which words. The fixture gives each test its own temporary runtime folder and turns a map of
 * variables into the lookup function the probe asks. One test expects an exact message for
 * displays that are unset or do not answer. The other puts listening sockets into the folder, so
 * that a compositor seems to answer, and expects no problem at all.
 */
#include "DisplayProbe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A Unix socket that listens for as long as the object lives.
class CListeningSocket {
public:
    explicit CListeningSocket(const std::string& path) {
        // A listening Unix socket lets a client connect before anyone calls accept, so this class
        // needs no thread and no accept loop to look like a live server.
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The copy leaves the last byte alone, and the braces above have zeroed it, so the path
        // stays terminated.
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        // The file comes into being with bind, and listen runs only if that worked. The
        // constructor cannot use a gtest assertion to stop the test, so it keeps the outcome for
        // IsListening.
        m_bListening = ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::listen(m_fd, 4) == 0;
    }
    // Closing leaves the socket's file on disk; TearDown removes it together with the folder.
    ~CListeningSocket() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    CListeningSocket(const CListeningSocket&) = delete;
    CListeningSocket& operator=(const CListeningSocket&) = delete;
    bool IsListening() const { return m_bListening; }

private:
    int m_fd = -1;
    bool m_bListening = false;
};

class DisplayProbeTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/display-probe.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_runtime = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_runtime); }

    std::optional<std::string> ProblemWith(const std::map<std::string, std::string>& variables) {
        // A variable missing from the map comes back as nullopt, one set to nothing as an empty
        // string. The cases "nothing set" and "both empty" rely on that difference, and expect the
        // same message for both.
        return DisplayProbe::Problem([&variables](const char* name) -> std::optional<std::string> {
            const auto found = variables.find(name);
            if (found == variables.end())
                return std::nullopt;
            return found->second;
        });
    }

    // An X display number with no server, on this machine, now.
    static std::string FreeXDisplay() {
        for (int number = 4000; number < 4100; ++number) {
            // An X server for display N keeps its local socket at X followed by N in this folder,
            // so a number without a file there has no local server.
            if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
                return ":" + std::to_string(number);
        }
        return ":4100";
    }

    std::filesystem::path m_runtime;
};

struct ProblemCase {
    const char* what;
    std::map<std::string, std::string> variables;
    // The whole expected message. Where no problem is expected it stays empty and is not compared.
    std::string problem;
};

TEST_F(DisplayProbeTest, NamesWhatIsMissing) {
    const std::string x = FreeXDisplay();
    const std::string runtime = m_runtime.string();
    const ProblemCase cases[] = {
        {"nothing set", {}, "cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {"both empty",
         {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
         "cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {"an X display nobody serves",
         {{"DISPLAY", x}},
         "cannot open a display (no X server answers on DISPLAY=" + x + ")"},
        {"a Wayland display nobody serves",
         {{"WAYLAND_DISPLAY", "wayland-77"}, {"XDG_RUNTIME_DIR", runtime}},
         "cannot open a display (no compositor answers on WAYLAND_DISPLAY=wayland-77)"},
        {"a Wayland display without a runtime folder",
         {{"WAYLAND_DISPLAY", "wayland-77"}},
         "cannot open a display (no compositor answers on WAYLAND_DISPLAY=wayland-77)"},
        {"neither answers",
         {{"DISPLAY", x}, {"WAYLAND_DISPLAY", "wayland-77"}, {"XDG_RUNTIME_DIR", runtime}},
         ("cannot open a display (no X server answers on DISPLAY=" + x +
          ", no compositor answers on WAYLAND_DISPLAY=wayland-77)")},
        {"a malformed X display",
         {{"DISPLAY", "nonsense"}},
         "cannot open a display (no X server answers on DISPLAY=nonsense)"},
    };
    for (const ProblemCase& testCase : cases) {
        const std::optional<std::string> problem = ProblemWith(testCase.variables);
        // This must stop the test, because the next line reads the optional's value.
        ASSERT_TRUE(problem.has_value()) << testCase.what;
        EXPECT_EQ(*problem, testCase.problem) << testCase.what;
    }
}

TEST_F(DisplayProbeTest, AnAnsweringDisplayOrADisplaylessPlatformIsNoProblem) {
    // Both sockets have to outlive the loop below, since they answer only while these objects
    // exist.
    const CListeningSocket compositor((m_runtime / "wayland-5").string());
    ASSERT_TRUE(compositor.IsListening());
    const CListeningSocket absolute((m_runtime / "elsewhere").string());
    ASSERT_TRUE(absolute.IsListening());
    const std::string runtime = m_runtime.string();
    const std::string x = FreeXDisplay();
    const ProblemCase cases[] = {
        {"compositor in the runtime folder",
         {{"WAYLAND_DISPLAY", "wayland-5"}, {"XDG_RUNTIME_DIR", runtime}},
         ""},
        {"compositor by full path", {{"WAYLAND_DISPLAY", (m_runtime / "elsewhere").string()}}, ""},
        {"a dead X display beside a live compositor",
         {{"DISPLAY", x}, {"WAYLAND_DISPLAY", "wayland-5"}, {"XDG_RUNTIME_DIR", runtime}},
         ""},
        {"a remote X display is left to the toolkit", {{"DISPLAY", "far.example:0"}}, ""},
        {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
        {"offscreen with options", {{"QT_QPA_PLATFORM", "offscreen:configfile=s.json"}}, ""},
    };
    for (const ProblemCase& testCase : cases)
        EXPECT_EQ(ProblemWith(testCase.variables), std::nullopt) << testCase.what;
    // Only a platform that needs no display excuses the missing variables; naming one that does
    // need it leaves the problem standing.
    EXPECT_NE(ProblemWith({{"QT_QPA_PLATFORM", "xcb"}}), std::nullopt) << "xcb needs a display";
    EXPECT_NE(ProblemWith({{"QT_QPA_PLATFORM", "wayland"}}), std::nullopt);
}

} // namespace
