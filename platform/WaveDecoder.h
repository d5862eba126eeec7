#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Sound files decoded into samples of a device's format, so that any rate,
// width or encoding plays at its pitch: waves by SDL's reader, and what it
// does not read (Ogg Vorbis, FLAC, MP3) by libsndfile.
namespace WaveDecoder {

// Far past any sound a game plays; a larger file is not read at all.
constexpr std::size_t LARGEST_FILE = std::size_t{64} << 20;

// Nothing for data that is no playable sound.
std::optional<std::vector<std::uint8_t>> Decode(const std::uint8_t* data, std::size_t size,
                                                const SDL_AudioSpec& target);
// Samples of a device format, but with the sound's own channel count where
// that is one: a mono sound takes half the memory, and the player sends each
// sample to both channels.
struct DecodedSound {
    std::vector<std::uint8_t> bytes;
    int channels;
};

// Nothing for a file that is missing, unreadable, larger than LARGEST_FILE
// or no playable sound.
std::optional<DecodedSound> DecodeFile(const std::string& path, const SDL_AudioSpec& target);

// A sound file's bytes held in memory, decoded as DecodeFile decodes a file.
std::optional<DecodedSound> DecodeBytes(const std::uint8_t* data, std::size_t size,
                                        const SDL_AudioSpec& target);

} // namespace WaveDecoder
