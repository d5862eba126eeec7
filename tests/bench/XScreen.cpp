/*
 * Reads an X display's root window into memory shared with the server, and sends it key and mouse
 * events. The constructor opens the display and sets up one image the size of the screen; Grab has
 * the server refill it, and the pixel methods read it in place, so they see the screen as of the
 * last Grab. WaitFor repeats grab and test until the test holds or time runs out. Check IsOpen
 * before the rest, which relies on the connection and image being there.
 */
#include "XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <optional>
#include <thread>

#include <sys/ipc.h>
#include <sys/shm.h>

// The image keeps a pointer to shm, so both must stay in this one object for as long as the image
// lives.
struct CXScreen::Connection {
    Display* pDisplay = nullptr;
    XImage* pImage = nullptr;
    XShmSegmentInfo shm{};
};

CXScreen::CXScreen(const std::string& display) : m_x(std::make_unique<Connection>()) {
    Display*& m_pDisplay = m_x->pDisplay;
    XShmSegmentInfo& m_shm = m_x->shm;
    m_pDisplay = XOpenDisplay(display.c_str());
    // Returning early leaves m_pPixels null, which is how IsOpen tells failure; the destructor
    // still closes a display that did open.
    if (m_pDisplay == nullptr || !XShmQueryExtension(m_pDisplay))
        return;
    const int screen = DefaultScreen(m_pDisplay);
    m_nWidth = DisplayWidth(m_pDisplay, screen);
    m_nHeight = DisplayHeight(m_pDisplay, screen);
    XImage* image =
        XShmCreateImage(m_pDisplay, DefaultVisual(m_pDisplay, screen),
                        static_cast<unsigned>(DefaultDepth(m_pDisplay, screen)), ZPixmap, nullptr,
                        &m_shm, static_cast<unsigned>(m_nWidth), static_cast<unsigned>(m_nHeight));
    if (image == nullptr)
        return;
    m_shm.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height,
               IPC_CREAT | 0600);
    m_shm.shmaddr = image->data = static_cast<char*>(shmat(m_shm.shmid, nullptr, 0));
    m_shm.readOnly = False;
    XShmAttach(m_pDisplay, &m_shm);
    // XShmAttach is only queued; the sync makes the server handle it before the segment is marked
    // for removal.
    XSync(m_pDisplay, False);
    // Gone with the last detach, however the benchmark ends.
    shmctl(m_shm.shmid, IPC_RMID, nullptr);
    m_x->pImage = image;
    m_pPixels = image->data;
    m_nBytesPerLine = image->bytes_per_line;
}

CXScreen::~CXScreen() {
    if (m_x->pImage != nullptr) {
        XShmDetach(m_x->pDisplay, &m_x->shm);
        XDestroyImage(m_x->pImage);
        shmdt(m_x->shm.shmaddr);
    }
    if (m_x->pDisplay != nullptr)
        XCloseDisplay(m_x->pDisplay);
}

void CXScreen::Grab() {
    XShmGetImage(m_x->pDisplay, DefaultRootWindow(m_x->pDisplay), m_x->pImage, 0, 0, AllPlanes);
}

std::uint32_t CXScreen::Pixel(int x, int y) const {
    // Takes 32 bits per pixel and masks off the top byte, which holds no colour. x and y are not
    // checked and must lie on the screen.
    const auto* row = reinterpret_cast<const std::uint32_t*>(m_pPixels + y * m_nBytesPerLine);
    return row[x] & 0xFFFFFFu;
}

// The rectangle is clipped at the right and bottom only, so x and y must not be negative, and step
// must be at least 1. Width 10 with step 4 looks at columns x, x + 4 and x + 8.
int CXScreen::Count(int x, int y, int width, int height, std::uint32_t colour, int step) const {
    int count = 0;
    for (int row = y; row < y + height && row < m_nHeight; row += step) {
        for (int column = x; column < x + width && column < m_nWidth; column += step)
            count += Pixel(column, row) == colour ? 1 : 0;
    }
    return count;
}

int CXScreen::CountOther(int x, int y, int width, int height, std::uint32_t colour,
                         int step) const {
    int count = 0;
    for (int row = y; row < y + height && row < m_nHeight; row += step) {
        for (int column = x; column < x + width && column < m_nWidth; column += step)
            count += Pixel(column, row) != colour ? 1 : 0;
    }
    return count;
}

std::optional<CXScreen::Clock::time_point>
CXScreen::WaitFor(const std::function<bool(const CXScreen&)>& test,
                  std::chrono::milliseconds timeout, std::chrono::microseconds pause) {
    const auto giveUp = Clock::now() + timeout;
    while (Clock::now() < giveUp) {
        // What the grab shows was on the screen by the time it began.
        const auto seen = Clock::now();
        Grab();
        if (test(*this))
            return seen;
        std::this_thread::sleep_for(pause);
    }
    return std::nullopt;
}

void CXScreen::Key(const char* name) {
    Display* display = m_x->pDisplay;
    // Only the key itself is pressed, without Shift, so "A" and "a" press the same key.
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void CXScreen::Click(int x, int y) {
    Display* display = m_x->pDisplay;
    // The motion goes first because a button event carries no position; -1 means the screen the
    // pointer is on.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}
