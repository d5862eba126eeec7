#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Sounds for clues, decoded by libsndfile: WAV, Ogg Vorbis, FLAC and MP3,
// told apart by their first bytes whatever the file's name says, into
// 16-bit samples at the sound's own rate and channels, for the game's player
// to convert to its device. Safe to call from any thread.
namespace SoundDecoder {

constexpr std::size_t LARGEST_FILE = std::size_t{64} << 20;
constexpr int LONGEST_SECONDS = 10 * 60;
// Ten minutes of stereo at 96 kHz; more channels or a higher rate for that
// long would hold more than a night's pictures.
constexpr std::size_t LARGEST_DECODED = std::size_t{256} << 20;
constexpr int MOST_CHANNELS = 8;
constexpr int LOWEST_RATE = 1000;
constexpr int HIGHEST_RATE = 384000;

enum class Format { Wav, OggVorbis, Flac, Mp3 };

// "WAV", "Ogg Vorbis", "FLAC", "MP3".
const char* FormatName(Format format);

// The format the bytes begin as, or nothing for any other.
std::optional<Format> FormatOf(const std::uint8_t* data, std::size_t size);

struct Sound {
    Format format = Format::Wav;
    int rate = 0;
    int channels = 0;
    // Interleaved, channels to a frame.
    std::vector<std::int16_t> samples;
    // Why nothing was decoded, in words for the host; empty when decoded.
    std::string problem;

    bool Decoded() const { return problem.empty(); }
    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
};

Sound Decode(const std::uint8_t* data, std::size_t size);

// The same for a plain file; a pipe or a device named as a sound is
// refused, and so is a file over LARGEST_FILE.
Sound DecodeFile(const std::string& path);

} // namespace SoundDecoder
