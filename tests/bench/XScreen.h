#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <memory>

// The whole screen of an X display read back through shared memory, fast
// enough to poll every millisecond or so, and XTEST input sent straight to
// the server, so that timings hold no helper process's start-up.
class CXScreen final {
public:
    using Clock = std::chrono::steady_clock;

    explicit CXScreen(const std::string& display);
    ~CXScreen();
    CXScreen(const CXScreen&) = delete;
    CXScreen& operator=(const CXScreen&) = delete;

    bool IsOpen() const { return m_pPixels != nullptr; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    // Reads the screen; Pixel() then gives 0xRRGGBB.
    void Grab();
    std::uint32_t Pixel(int x, int y) const;
    // Pixels of the colour in the rectangle, every step-th in each direction.
    int Count(int x, int y, int width, int height, std::uint32_t colour, int step = 1) const;
    int CountOther(int x, int y, int width, int height, std::uint32_t colour, int step) const;

    // Grabs until the test holds; the time of the grab that saw it, or none.
    // Grabs as fast as it can, or with a pause between grabs so as to leave
    // the processors to the program under measurement.
    std::optional<Clock::time_point>
    WaitFor(const std::function<bool(const CXScreen&)>& test, std::chrono::milliseconds timeout,
            std::chrono::microseconds pause = std::chrono::microseconds(300));

    // A key pressed and let go (a keysym name: "Return", "5", "q").
    void Key(const char* name);
    void Click(int x, int y);

private:
    // Xlib stays out of this header: its macros clash with Qt's names.
    struct Connection;
    std::unique_ptr<Connection> m_x;
    const char* m_pPixels = nullptr;
    int m_nBytesPerLine = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
