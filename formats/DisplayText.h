#pragma once

#include <string>
#include <string_view>

// Question files keep their bytes as written. Files saved as UTF-8 are shown
// as such; anything else is taken as Windows-1252, the single-byte set of the
// files written for the original game.
namespace DisplayText {

// The mark some programs write before UTF-8 text. At the start of a
// question file it is no part of category 1's name.
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

constexpr bool StartsWithByteOrderMark(std::string_view bytes) {
    return bytes.substr(0, UTF8_BOM.size()) == UTF8_BOM;
}

constexpr std::string_view WithoutByteOrderMark(std::string_view bytes) {
    return StartsWithByteOrderMark(bytes) ? bytes.substr(UTF8_BOM.size()) : bytes;
}

bool IsValidUtf8(std::string_view bytes);
// Appends one code point, encoded.
void AppendUtf8(std::string& out, char32_t code);
// Where the first byte that is no part of a valid sequence stands, or npos.
std::size_t FirstInvalidUtf8(std::string_view bytes);
// The longest start of a UTF-8 text that fits maxBytes without splitting a
// character.
std::string_view CutUtf8(std::string_view utf8, std::size_t maxBytes);
std::string Windows1252ToUtf8(std::string_view bytes);
std::string BoardBytesToUtf8(std::string_view bytes);
// A UTF-8 text without the white space at either end, of every kind Unicode
// counts (spaces, tabs, line breaks, no-break and ideographic spaces).
std::string_view TrimWhiteSpace(std::string_view utf8);

} // namespace DisplayText
