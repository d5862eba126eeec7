#pragma once

#include <string>
#include <string_view>

// Question files keep their bytes as written. Files saved as UTF-8 are shown
// as such; anything else is taken as Windows-1252, the single-byte set of the
// files written for the original game.
namespace DisplayText {

bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);
std::string BoardBytesToUtf8(std::string_view bytes);

} // namespace DisplayText
