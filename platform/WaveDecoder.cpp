/*
 * Decodes sound bytes in two stages: a reader yields raw samples with their own format, then
 * ConvertSamples brings them to the target's. The public functions all go through DecodeTo, which
 * tries SDL on a copy with corrected chunk sizes and falls back to DecodeOther with the untouched
 * data. DecodeBytes and DecodeFile keep a mono sound mono and report its channel count, while
 * Decode always gives the target's channels. Failures come back as an empty optional, but a
 * readable sound without samples gives an empty vector.
 */
#include "WaveDecoder.h"

#include "SdlLibrary.h"
#include "SoundDecoder.h"
#include "WholeFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace WaveDecoder {

namespace {

std::optional<std::vector<std::uint8_t>> ConvertSamples(const SDL_AudioSpec& source,
                                                        const Uint8* samples, Uint32 length,
                                                        const SDL_AudioSpec& target,
                                                        const CSdlLibrary& sdl) {
    if (samples == nullptr || length == 0)
        return std::vector<std::uint8_t>();
    SDL_AudioCVT cvt;
    if (sdl.BuildAudioCVT(&cvt, source.format, source.channels, source.freq, target.format,
                          target.channels, target.freq) < 0)
        return std::nullopt;
    // Both cvt.len and the enlarged buffer must fit SDL's int sizes: with len_mult 4, the longest
    // input is 536870911 bytes.
    if (length > static_cast<Uint32>(INT32_MAX / std::max(1, cvt.len_mult)))
        return std::nullopt;
    // SDL converts in place and may need len_mult times the input as working room: 1000 bytes with
    // len_mult 4 take a buffer of 4000.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
    std::memcpy(buffer.data(), samples, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && sdl.ConvertAudio(&cvt) < 0)
        return std::nullopt;
    // The result is often shorter than the working room; when no conversion was needed, len_cvt is
    // not used and the input length stands.
    buffer.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    return buffer;
}

std::uint32_t ReadLe32(const std::uint8_t* bytes) {
    // The top byte is widened to unsigned first, since shifting it as an int could reach the sign
    // bit.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void WriteLe32(std::uint8_t* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A damaged file may claim chunks far larger than itself, and SDL allocates
// what a chunk claims before it reads. Each claim is cut to what is there.
void ClampChunkSizes(std::vector<std::uint8_t>& wave) {
    // SDL also takes a file whose RIFF header is missing and that starts
    // straight with "WAVE".
    std::size_t at = 0;
    if (wave.size() >= 12 && std::memcmp(wave.data(), "RIFF", 4) == 0) {
        // The RIFF size leaves out its own 8-byte id and size: a 100-byte file can claim at most
        // 92.
        const auto bodySize =
            static_cast<std::uint32_t>(std::min<std::size_t>(wave.size() - 8, UINT32_MAX));
        if (ReadLe32(wave.data() + 4) > bodySize)
            WriteLe32(wave.data() + 4, bodySize);
        at = 12;
    } else if (wave.size() >= 4 && std::memcmp(wave.data(), "WAVE", 4) == 0) {
        at = 4;
    } else {
        return;
    }
    while (at + 8 <= wave.size()) {
        const std::size_t available = wave.size() - at - 8;
        std::uint32_t length = ReadLe32(wave.data() + at + 4);
        // In a 100-byte file, a first chunk at 12 that claims 5000 has 80 bytes available; it is
        // cut to 80, and the walk then ends at 100.
        if (length > available) {
            length = static_cast<std::uint32_t>(std::min<std::size_t>(available, UINT32_MAX));
            WriteLe32(wave.data() + at + 4, length);
        }
        // Chunks are padded to an even length, so one of 5 bytes moves on by 14.
        at += 8 + length + (length & 1);
    }
}

} // namespace

namespace {

// A sound SDL does not read (Ogg Vorbis, FLAC, MP3, or a wave of an
// encoding SDL lacks) is decoded by libsndfile, then converted as a wave is.
std::optional<DecodedSound> DecodeOther(const std::uint8_t* data, std::size_t size,
                                        const SDL_AudioSpec& target, bool bKeepMono,
                                        const CSdlLibrary& sdl) {
    const SoundDecoder::Sound sound = SoundDecoder::Decode(data, size);
    // The byte count is passed on as a Uint32, so a longer result would be cut short by the cast.
    if (!sound.Decoded() || sound.samples.size() * sizeof(std::int16_t) > UINT32_MAX)
        return std::nullopt;
    SDL_AudioSpec spec{};
    spec.freq = sound.rate;
    spec.format = AUDIO_S16SYS;
    spec.channels = static_cast<Uint8>(sound.channels);
    SDL_AudioSpec into = target;
    if (bKeepMono && spec.channels == 1)
        into.channels = 1;
    auto converted =
        ConvertSamples(spec, reinterpret_cast<const Uint8*>(sound.samples.data()),
                       static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t)), into, sdl);
    if (!converted)
        return std::nullopt;
    return DecodedSound{std::move(*converted), into.channels};
}

// Decodes to the target's rate and encoding; with bKeepMono a mono sound
// stays mono.
std::optional<DecodedSound> DecodeTo(const std::uint8_t* data, std::size_t size,
                                     const SDL_AudioSpec& target, bool bKeepMono) {
    const CSdlLibrary* sdl = CSdlLibrary::Get();
    // SDL takes the memory's size as an int.
    if (sdl == nullptr || data == nullptr || size == 0 ||
        size > static_cast<std::size_t>(INT32_MAX))
        return std::nullopt;
    // A copy, because the clamping writes into it; it must outlive the SDL stream, which reads
    // straight from it.
    std::vector<std::uint8_t> wave(data, data + size);
    ClampChunkSizes(wave);
    SDL_RWops* source = sdl->RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (source == nullptr)
        return std::nullopt;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream itself, on failure too, so neither path closes it here.
    if (sdl->LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr)
        return DecodeOther(data, size, target, bKeepMono, *sdl);
    SDL_AudioSpec into = target;
    if (bKeepMono && spec.channels == 1)
        into.channels = 1;
    auto converted = ConvertSamples(spec, samples, length, into, *sdl);
    // The converted samples are a separate buffer, so SDL's can be freed before the result is
    // checked.
    sdl->FreeWAV(samples);
    if (!converted)
        return std::nullopt;
    return DecodedSound{std::move(*converted), into.channels};
}

} // namespace

std::optional<std::vector<std::uint8_t>> Decode(const std::uint8_t* data, std::size_t size,
                                                const SDL_AudioSpec& target) {
    // The caller gets no channel count back, so mono is not kept here.
    auto sound = DecodeTo(data, size, target, false);
    if (!sound)
        return std::nullopt;
    return std::move(sound->bytes);
}

std::optional<DecodedSound> DecodeBytes(const std::uint8_t* data, std::size_t size,
                                        const SDL_AudioSpec& target) {
    if (size > LARGEST_FILE)
        return std::nullopt;
    return DecodeTo(data, size, target, true);
}

std::optional<DecodedSound> DecodeFile(const std::string& path, const SDL_AudioSpec& target) {
    // A pipe named as a sound would hold the game in its open: plain files only.
    const WholeFile file = ReadWholeFile(path, LARGEST_FILE);
    // A partial read is refused, as it could otherwise decode as a sound cut short.
    if (!file.Opened() || !file.readError.empty() || file.bLonger)
        return std::nullopt;
    return DecodeTo(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size(),
                    target, true);
}

} // namespace WaveDecoder
