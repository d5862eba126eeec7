/*
 * Walks a byte stream that may be cut anywhere, switching between two states: skipping payload
 * still owed, or gathering a header byte by byte until it is whole. Both states live in members,
 * so each chunk must be handed over once and in order. A broken stream stays broken: later calls
 * read nothing more.
 */
#include "BuzzFrameWatch.h"

#include <algorithm>

namespace {

constexpr unsigned char MASK_BIT = 0x80;
constexpr unsigned char LENGTH_BITS = 0x7f;
constexpr std::size_t MASK_BYTES = 4;

// The header's length once its first two bytes are known.
std::size_t HeaderBytes(unsigned char second) {
    const unsigned char length = second & LENGTH_BITS;
    const std::size_t extended = length == 126 ? 2 : length == 127 ? 8 : 0;
    // A second byte of 0xfe is masked with length 126, so 2 + 2 + 4 = 8 bytes; 0xff gives 2 + 8 +
    // 4 = 14.
    return 2 + extended + ((second & MASK_BIT) ? MASK_BYTES : 0);
}

std::uint64_t PayloadBytes(std::string_view header) {
    const unsigned char length = static_cast<unsigned char>(header[1]) & LENGTH_BITS;
    if (length < 126)
        return length;
    const std::size_t digits = length == 126 ? 2 : 8;
    std::uint64_t value = 0;
    // The digits are big-endian: 0x01 0x00 gives 256. Take calls this only once the header is
    // whole.
    for (std::size_t i = 0; i < digits; ++i)
        value = (value << 8) | static_cast<unsigned char>(header[2 + i]);
    return value;
}

} // namespace

BuzzFrameWatch::Reading BuzzFrameWatch::Take(std::string_view bytes) {
    Reading reading;
    while (!bytes.empty() && !m_bBroken) {
        if (m_nPayloadLeft > 0) {
            const std::size_t skipped =
                static_cast<std::size_t>(std::min<std::uint64_t>(m_nPayloadLeft, bytes.size()));
            m_nPayloadLeft -= skipped;
            bytes.remove_prefix(skipped);
            continue;
        }
        m_strHeader.push_back(bytes.front());
        bytes.remove_prefix(1);
        if (m_strHeader.size() < 2)
            continue;
        const unsigned char second = static_cast<unsigned char>(m_strHeader[1]);
        // A server fails the connection on a frame that is not masked.
        if (!(second & MASK_BIT)) {
            m_bBroken = true;
            break;
        }
        if (m_strHeader.size() < HeaderBytes(second))
            continue;
        // The frame counts from here, before its payload arrives; with an empty payload the next
        // byte starts a new header.
        m_nPayloadLeft = PayloadBytes(m_strHeader);
        m_strHeader.clear();
        ++reading.nFrames;
        // The top bit of a 64-bit length must be clear.
        if (m_nPayloadLeft >> 63)
            m_bBroken = true;
    }
    reading.bBroken = m_bBroken;
    return reading;
}
