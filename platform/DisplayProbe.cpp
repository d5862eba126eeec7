/*
 * Finds out whether a display server can be reached, from a few environment variables and trial
 * connections to Unix sockets. Problem first lets through platforms that need no display, then
 * tries X and Wayland, where one answer is enough. If neither answers, the text names each
 * variable that was set. The overload without arguments supplies getenv as the source of the
 * variables.
 */
#include "DisplayProbe.h"

#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace DisplayProbe {

namespace {

// True when something accepts a connection on the Unix socket; an abstract
// name starts with '@'.
bool Answers(const std::string& path) {
    sockaddr_un address{};
    // A path as long as sun_path is refused too, which leaves room for the closing zero.
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    if (path[0] == '@')
        address.sun_path[0] = '\0';
    // The length ends with the name's last byte. For an abstract name every byte within the length
    // counts, so passing the whole structure would name another socket.
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool bConnected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return bConnected;
}

// A local X display (":0", ":1.0", "unix:2") answers on its socket; a display
// on another host is left to the toolkit.
bool XServerAnswers(const std::string& display) {
    const std::string::size_type colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix")
        return true;
    // For ":1.0" the colon is at 0 and the dot at 2, which leaves one character, "1". Without a
    // dot the count is huge and substr stops at the end of the text.
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::string socket = "/tmp/.X11-unix/X" + number;
    return Answers(socket) || Answers("@" + socket);
}

bool CompositorAnswers(const std::string& display, const std::optional<std::string>& runtime) {
    // An absolute WAYLAND_DISPLAY is the socket itself; any other is a name inside the runtime
    // folder, and cannot be tried without one.
    if (!display.empty() && display[0] == '/')
        return Answers(display);
    return runtime && Answers(*runtime + "/" + display);
}

// Platforms that draw without a display server.
bool NeedsNoDisplay(const std::optional<std::string>& platform) {
    if (!platform || platform->empty())
        return false;
    // Options after a colon are cut off first. The prefix test also covers names such as
    // "wayland-egl".
    const std::string name = platform->substr(0, platform->find(':'));
    return name != "xcb" && name.rfind("wayland", 0) != 0;
}

} // namespace

std::optional<std::string> Problem(const Environment& environment) {
    if (NeedsNoDisplay(environment("QT_QPA_PLATFORM")))
        return std::nullopt;
    const std::optional<std::string> x = environment("DISPLAY");
    const std::optional<std::string> wayland = environment("WAYLAND_DISPLAY");
    const bool bX = x && !x->empty();
    const bool bWayland = wayland && !wayland->empty();
    if (!bX && !bWayland)
        return "cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    if ((bX && XServerAnswers(*x)) ||
        (bWayland && CompositorAnswers(*wayland, environment("XDG_RUNTIME_DIR"))))
        return std::nullopt;
    std::string why;
    if (bX)
        why = "no X server answers on DISPLAY=" + *x;
    if (bWayland)
        why += (why.empty() ? "" : ", ") +
               std::string("no compositor answers on WAYLAND_DISPLAY=") + *wayland;
    return "cannot open a display (" + why + ")";
}

std::optional<std::string> Problem() {
    return Problem([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    });
}

} // namespace DisplayProbe
