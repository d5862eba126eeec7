#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reads the frame headers of what a phone sends on its channel once the web
// socket is open, and only those (2 to 14 bytes each): the payloads pass
// unread, and the web socket layer behind reads the frames themselves. It
// counts each frame begun, control frames (ping, pong, close) as much as
// messages, and notices a frame that breaks the rules a client must keep:
// every frame masked, and a length that fits 63 bits.
class BuzzFrameWatch {
public:
    struct Reading {
        // Frames whose headers ended in these bytes.
        int nFrames = 0;
        // A frame broke the rules: the connection must fail.
        bool bBroken = false;
    };

    // The next bytes of the stream, in order.
    Reading Take(std::string_view bytes);

private:
    // The header of the frame being read, while it is incomplete.
    std::string m_strHeader;
    std::uint64_t m_nPayloadLeft = 0;
    bool m_bBroken = false;
};
