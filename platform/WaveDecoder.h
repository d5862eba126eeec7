#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Wave files decoded into samples of a device's format, so that any rate,
// width or encoding SDL reads plays at its pitch.
namespace WaveDecoder {

// Nothing for data that is no playable wave.
std::optional<std::vector<std::uint8_t>> Decode(const std::uint8_t* data, std::size_t size,
                                                const SDL_AudioSpec& target);
// Nothing for a file that is missing, unreadable or no playable wave.
std::optional<std::vector<std::uint8_t>> DecodeFile(const std::string& path,
                                                    const SDL_AudioSpec& target);

} // namespace WaveDecoder
