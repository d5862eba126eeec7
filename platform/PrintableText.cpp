/*
 * Goes through the bytes once, and each step either copies one whole character or writes one
 * escape, then moves on by the bytes it used. ASCII is settled first, then C1 controls, then
 * longer sequences, which DisplayText::IsValidUtf8 must accept.
 */
#include "PrintableText.h"

#include "DisplayText.h"

#include <cstdio>

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    out += text;
}

// C1 controls are U+0080..U+009F, written in UTF-8 as C2 80..C2 9F.
bool IsC1Control(std::string_view bytes, std::size_t at) {
    return at + 1 < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xC2 &&
           static_cast<unsigned char>(bytes[at + 1]) >= 0x80 &&
           static_cast<unsigned char>(bytes[at + 1]) <= 0x9F;
}

// The length a UTF-8 lead byte announces; 0 for a byte that leads nothing.
std::size_t SequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

} // namespace

std::string PrintableText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x20 || byte == 0x7F) {
            AppendEscaped(out, byte);
            ++at;
            continue;
        }
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++at;
            continue;
        }
        // Tested before the general case because C2 9B is valid UTF-8 and would pass as a
        // character. It comes out as \x9B, without its lead byte.
        if (IsC1Control(bytes, at)) {
            AppendEscaped(out, static_cast<unsigned char>(bytes[at + 1]));
            at += 2;
            continue;
        }
        const std::size_t length = SequenceLength(byte);
        // At the end of the text substr gives fewer bytes than asked, which shows a sequence cut
        // short.
        const std::string_view sequence = bytes.substr(at, length);
        if (length == 0 || sequence.size() < length || !DisplayText::IsValidUtf8(sequence)) {
            // Only the lead byte is used up, so E2 41 becomes \xE2 followed by a plain A.
            AppendEscaped(out, byte);
            ++at;
            continue;
        }
        out.append(sequence);
        at += length;
    }
    return out;
}
