/*
 * Sends a process's window a ping over X and measures how long the answer is taking. Send() finds
 * the window and keeps one ping out at a time, Waiting() reads the answers, and m_nOutstanding,
 * the stamp of the ping now out or 0 for none, links them. WaitingFor() reads only that state, so
 * call Waiting() first to count answers already received. Send() and Waiting() need a connection
 * that opened.
 */
#include "WindowPing.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window may go between being listed and being asked about.
int IgnoreError(Display*, XErrorEvent*) {
    // Xlib's own handler would end the whole test here; the return value is ignored.
    return 0;
}

} // namespace

CWindowPing::CWindowPing(const QString& display) {
    // The handler is set for the whole process, not for this connection alone.
    XSetErrorHandler(&IgnoreError);
    m_pDisplay = XOpenDisplay(display.toLocal8Bit().constData());
    if (m_pDisplay == nullptr)
        return;
    m_root = DefaultRootWindow(m_pDisplay);
    m_atomProtocols = XInternAtom(m_pDisplay, "WM_PROTOCOLS", False);
    m_atomPing = XInternAtom(m_pDisplay, "_NET_WM_PING", False);
    m_atomPid = XInternAtom(m_pDisplay, "_NET_WM_PID", False);
    // Answers are sent to the root window, for those listening to its
    // structure (Qt) or to its children's (others).
    XSelectInput(m_pDisplay, m_root, StructureNotifyMask | SubstructureNotifyMask);
    XFlush(m_pDisplay);
}

CWindowPing::~CWindowPing() {
    if (m_pDisplay != nullptr)
        XCloseDisplay(m_pDisplay);
}

std::int64_t CWindowPing::PidOf(unsigned long window) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::int64_t pid = -1;
    if (XGetWindowProperty(m_pDisplay, window, m_atomPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count == 1)
        pid = static_cast<std::int64_t>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

unsigned long CWindowPing::VisibleWindowOf(std::int64_t pid) const {
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(m_pDisplay, m_root, &rootReturn, &parent, &children, &count) == 0)
        return 0;
    unsigned long found = 0;
    // Only direct children of the root are asked, and the first match wins; 0 means none.
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(m_pDisplay, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && PidOf(children[i]) == pid)
            found = children[i];
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

bool CWindowPing::Send(std::int64_t pid) {
    if (m_nOutstanding != 0)
        return true;
    const unsigned long window = VisibleWindowOf(pid);
    if (window == 0)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = m_atomProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(m_atomPing);
    event.xclient.data.l[1] = m_nNextStamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(m_pDisplay, window, False, NoEventMask, &event);
    XFlush(m_pDisplay);
    // Stamps start at 1, so 0 is free to mean no ping. The first Send() leaves 1 outstanding and 2
    // as the next stamp.
    m_nOutstanding = m_nNextStamp++;
    m_sent = Clock::now();
    return true;
}

bool CWindowPing::Waiting() {
    while (XPending(m_pDisplay) > 0) {
        XEvent event{};
        XNextEvent(m_pDisplay, &event);
        // The stamp must match, so a late answer to a forgotten ping 1 does not settle ping 2.
        // Other events are dropped.
        if (event.type == ClientMessage && event.xclient.message_type == m_atomProtocols &&
            static_cast<unsigned long>(event.xclient.data.l[0]) == m_atomPing &&
            event.xclient.data.l[1] == m_nOutstanding)
            m_nOutstanding = 0;
    }
    return m_nOutstanding != 0;
}

CWindowPing::Clock::duration CWindowPing::WaitingFor() const {
    return m_nOutstanding != 0 ? Clock::now() - m_sent : Clock::duration::zero();
}
