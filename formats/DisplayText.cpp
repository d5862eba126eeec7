/*
 * Turns board bytes of either encoding into UTF-8, and trims and cuts UTF-8 text without splitting
 * a character. BoardBytesToUtf8 validates through FirstInvalidUtf8, which steps from sequence to
 * sequence, and falls back to Windows-1252, whose code points AppendUtf8 encodes. The trimming and
 * cutting functions return views into the caller's bytes, which must outlive them.
 */
#include "DisplayText.h"

#include <array>
#include <cstdint>

namespace DisplayText {

namespace {

// Code points of bytes 0x80..0x9F. The five bytes Windows-1252 leaves
// undefined keep their C1 control code points, as Windows maps them.
constexpr std::array<char32_t, 32> HIGH_CONTROL_RANGE = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid sequence starting at bytes[at], or 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    char32_t lowest = 0;
    char32_t code = 0;
    // The high bits of the lead byte give the length, the low bits start the code point; lowest is
    // the smallest code point that needs that length.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, lowest = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, lowest = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, lowest = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and the reads below stay in bounds.
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if (!IsContinuation(next))
            return 0;
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    const bool bSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // C0 80 decodes to 0, below 0x80: an overlong form, refused like surrogates.
    if (code < lowest || code > 0x10FFFF || bSurrogate)
        return 0;
    return length;
}

// Unicode's white space (Zs, Zl, Zp and the spacing controls) in UTF-8.
constexpr std::string_view WHITE_SPACE[] = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

std::size_t WhiteSpaceAtStart(std::string_view text) {
    for (std::string_view space : WHITE_SPACE) {
        if (text.substr(0, space.size()) == space)
            return space.size();
    }
    return 0;
}

std::size_t WhiteSpaceAtEnd(std::string_view text) {
    for (std::string_view space : WHITE_SPACE) {
        // Without the size check the subtraction would wrap around on a short text and substr
        // would throw.
        if (text.size() >= space.size() && text.substr(text.size() - space.size()) == space)
            return space.size();
    }
    return 0;
}

} // namespace

// Takes one character per turn, so mixed runs go too; text of nothing but white space comes back
// empty.
std::string_view TrimWhiteSpace(std::string_view utf8) {
    while (const std::size_t space = WhiteSpaceAtStart(utf8))
        utf8.remove_prefix(space);
    while (const std::size_t space = WhiteSpaceAtEnd(utf8))
        utf8.remove_suffix(space);
    return utf8;
}

// Expects a code point up to 0x10FFFF; 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsValidUtf8(std::string_view bytes) {
    return FirstInvalidUtf8(bytes) == std::string_view::npos;
}

std::size_t FirstInvalidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, at);
        if (length == 0)
            return at;
        at += length;
    }
    return std::string_view::npos;
}

std::string_view CutUtf8(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes)
        return utf8;
    // utf8[cut] is the first byte dropped. With "a" and E2 82 AC cut to 3 bytes, cut backs off
    // from 3 to 1 and leaves "a".
    std::size_t cut = maxBytes;
    // Back off over continuation bytes to the start of the cut character.
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(utf8[cut])))
        --cut;
    return utf8.substr(0, cut);
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Outside 0x80..0x9F a Windows-1252 byte equals its code point.
        if (byte >= 0x80 && byte < 0xA0)
            AppendUtf8(out, HIGH_CONTROL_RANGE[byte - 0x80]);
        else
            AppendUtf8(out, byte);
    }
    return out;
}

// UTF-8 is tried first because accented Windows-1252 text seldom happens to be valid UTF-8. One
// invalid sequence makes the whole text Windows-1252: a lone E9 at the end becomes C3 A9.
std::string BoardBytesToUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return Windows1252ToUtf8(bytes);
}

} // namespace DisplayText
