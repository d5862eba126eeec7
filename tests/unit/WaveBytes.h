/*
 * Builds a complete wave file in memory: a 440 Hz tone in the chosen encoding, behind a 44-byte
 * header. The samples are made first because the header states their size, and all numbers go
 * through one little-endian writer.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

// Small wave files made on the spot for the player's tests.
namespace WaveBytes {

enum class Encoding { Pcm8, Pcm16, Float32, MuLaw };

// Lowest byte first, so 0x1234 in 2 bytes becomes 34 12. At most 4 bytes, since a shift by 32 or
// more is undefined here.
inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::string Make(Encoding encoding, int rate, int channels, double seconds) {
    const int bits = encoding == Encoding::Pcm16 ? 16 : encoding == Encoding::Float32 ? 32 : 8;
    const int formatTag = encoding == Encoding::Float32 ? 3 : encoding == Encoding::MuLaw ? 7 : 1;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    std::string data;
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double sample = 0.3 * std::sin(2 * M_PI * 440.0 * frame / rate);
        for (int channel = 0; channel < channels; ++channel) {
            switch (encoding) {
            case Encoding::Pcm8:
                // Eight-bit samples are unsigned around 128, so the tone stays between 89 and 166.
                PutLe(data, static_cast<std::uint32_t>(128 + sample * 127), 1);
                break;
            case Encoding::Pcm16:
                // Goes through int16_t first, because converting a negative double straight to an
                // unsigned type is undefined.
                PutLe(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)),
                      2);
                break;
            case Encoding::Float32: {
                const float value = static_cast<float>(sample);
                std::uint32_t raw;
                static_assert(sizeof raw == sizeof value);
                __builtin_memcpy(&raw, &value, sizeof raw);
                PutLe(data, raw, 4);
                break;
            }
            case Encoding::MuLaw:
                // Keeps just the sign, which mu-law holds in the top bit, so this tone is a square
                // wave.
                PutLe(data, sample >= 0 ? 0xF0 : 0x70, 1);
                break;
            }
        }
    }
    std::string out = "RIFF";
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    PutLe(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, static_cast<std::uint32_t>(formatTag), 2);
    PutLe(out, static_cast<std::uint32_t>(channels), 2);
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    PutLe(out, static_cast<std::uint32_t>(rate) * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, static_cast<std::uint32_t>(bits), 2);
    out += "data";
    PutLe(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

} // namespace WaveBytes
