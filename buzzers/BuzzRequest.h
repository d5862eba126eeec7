#pragma once

#include <cstddef>
#include <string_view>

// The buzzers' door reading one request head: the request line and the
// headers up to the empty line, MAX_BYTES at most in all. A request asks for
// the page at the token's path, for the channel (an upgrade to a web socket,
// from the page's own origin), for another code's page or channel (a wrong
// or stale code, told apart so it can get a page that says so), or for
// nothing the door gives. No request
// carries a body: one that announces a body is refused before any of it is
// read. Nothing here needs a socket, so every byte a stranger may send can be
// tried on it alone.
struct BuzzRequest {
    static constexpr std::size_t MAX_BYTES = 4096;

    enum class Kind { Incomplete, Page, Channel, WrongCode, Refused };

    Kind kind = Kind::Incomplete;
    // The bytes of the head, its empty line included; 0 while incomplete, and
    // for a head that never ended within MAX_BYTES.
    std::size_t length = 0;
    // The client asked to close the connection after this answer.
    bool bClose = false;
    // For a wrong code, the code asked for: the path's first part, within
    // the bytes read.
    std::string_view code;
    // A wrong code asked for as a page, not for a channel.
    bool bAsksForPage = false;
};

// The request at the start of bytes, against the page's and the channel's
// paths ("/TOKEN" and "/TOKEN/channel").
BuzzRequest ReadBuzzRequest(std::string_view bytes, std::string_view pagePath,
                            std::string_view channelPath);
