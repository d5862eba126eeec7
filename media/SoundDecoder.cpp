/*
 * Decodes a sound held in memory into 16-bit samples through libsndfile, within limits on file
 * size, length, channels, rate and decoded size. Decode guesses the format from the first bytes,
 * opens the data through the MemoryFile callbacks, and goes on only if libsndfile found the same
 * format. ReadFrames then reads in chunks and counts what really arrives, because the header's
 * length is only a claim. Failures end in Fail, which returns a Sound with a problem and no
 * samples. DecodeFile reads a file from disk and hands it to Decode.
 */
#include "SoundDecoder.h"

#include "WholeFile.h"
#include "Wording.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace SoundDecoder {

namespace {

// A frame is one sample for each channel, so a stereo chunk holds 8192 floats.
constexpr sf_count_t CHUNK_FRAMES = 4096;

// The bytes of a sound held in memory, as libsndfile reads a file.
struct MemoryFile {
    // Borrowed, not copied: the bytes must outlive the open SNDFILE.
    const std::uint8_t* data;
    sf_count_t size;
    // Seek and Read keep this between 0 and size, which is what makes the pointer arithmetic in
    // Read valid.
    sf_count_t at = 0;
};

sf_count_t Length(void* file) {
    return static_cast<MemoryFile*>(file)->size;
}

// An offset counts from the start unless whence says otherwise. Landing exactly on the end is
// allowed; a target outside the data returns -1 and leaves the position alone.
sf_count_t Seek(sf_count_t offset, int whence, void* opaque) {
    auto* file = static_cast<MemoryFile*>(opaque);
    sf_count_t to = offset;
    if (whence == SEEK_CUR)
        to = file->at + offset;
    else if (whence == SEEK_END)
        to = file->size + offset;
    if (to < 0 || to > file->size)
        return -1;
    file->at = to;
    return to;
}

sf_count_t Read(void* into, sf_count_t count, void* opaque) {
    auto* file = static_cast<MemoryFile*>(opaque);
    // Gives what is left when more is asked for: at 8 of 10 bytes, a request for 4 gets 2. At the
    // end, or for a negative count, it gives 0.
    const sf_count_t got =
        std::clamp<sf_count_t>(file->size - file->at, 0, std::max<sf_count_t>(count, 0));
    std::memcpy(into, file->data + file->at, static_cast<std::size_t>(got));
    file->at += got;
    return got;
}

// Fills the write slot of the callback table; the sound is opened for reading only.
sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* file) {
    return static_cast<MemoryFile*>(file)->at;
}

bool StartsWith(const std::uint8_t* data, std::size_t size, std::size_t at, const char* text) {
    const std::size_t length = std::strlen(text);
    return size >= at + length && std::memcmp(data + at, text, length) == 0;
}

// An MPEG audio frame's sync word, with a layer and a bit rate that exist.
bool IsMpegFrame(const std::uint8_t* data, std::size_t size) {
    // The sync is eleven set bits, the first byte and the top three of the second. Layer bits 00
    // and bit rate index 1111 are not valid. FF FB 90 passes: its layer bits are 01 and its bit
    // rate index is 1001.
    return size >= 4 && data[0] == 0xff && (data[1] & 0xe0) == 0xe0 && (data[1] & 0x06) != 0 &&
           (data[2] & 0xf0) != 0xf0;
}

// What libsndfile found must be what the first bytes promised: no other of
// its many readers is let at a host's file.
bool MatchesFormat(Format format, int sfFormat) {
    const int major = sfFormat & SF_FORMAT_TYPEMASK;
    const int minor = sfFormat & SF_FORMAT_SUBMASK;
    switch (format) {
    case Format::Wav:
        return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX;
    case Format::OggVorbis:
        // Ogg is a container that can carry other codecs, and FormatOf saw only the container's
        // mark, so the codec is checked as well.
        return major == SF_FORMAT_OGG && minor == SF_FORMAT_VORBIS;
    case Format::Flac:
        return major == SF_FORMAT_FLAC;
    case Format::Mp3:
        return major == SF_FORMAT_MPEG;
    }
    return false;
}

// Clearing alone would keep the memory reserved, so the vector is also asked to give it back.
// Format, rate and channels stay as far as they were set.
Sound Fail(Sound sound, std::string problem) {
    sound.samples.clear();
    sound.samples.shrink_to_fit();
    sound.problem = std::move(problem);
    return sound;
}

std::string TooLong() {
    return "it plays for over " + std::to_string(LONGEST_SECONDS / 60) +
           " minutes, longer than any clue's sound may";
}

// Samples are read as floats, full scale at 1.0 in every format: libsndfile
// gives a float file's samples to 16-bit reads unscaled, or scaled to the
// file's own peak. A sample over full scale is clipped, not wrapped round.
std::int16_t ToSample(float value) {
    // 1.0 becomes 32767, -1.0 becomes -32767, and 1.5 is clipped to 32767. Without the clamp, a
    // loud sample would not fit in 16 bits.
    return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

// Reads every frame, never past the limits whatever the header claimed.
Sound ReadFrames(SNDFILE* file, Sound sound) {
    // The tighter of two limits, playing time and decoded bytes. At 48000 Hz in stereo, a second
    // is 48000 frames and 192000 bytes. Rate and channels must already be checked, since this
    // divides by channels.
    const std::size_t framesAllowed =
        std::min<std::size_t>(static_cast<std::size_t>(LONGEST_SECONDS) * sound.rate,
                              LARGEST_DECODED / sizeof(std::int16_t) / sound.channels);
    std::vector<float> chunk(static_cast<std::size_t>(CHUNK_FRAMES) * sound.channels);
    std::size_t frames = 0;
    for (;;) {
        const sf_count_t got = sf_readf_float(file, chunk.data(), CHUNK_FRAMES);
        if (got <= 0)
            break;
        frames += static_cast<std::size_t>(got);
        // Counted before the chunk is appended, so samples never grows past the limit. The playing
        // time is named as the reason when both limits are passed.
        if (frames > framesAllowed)
            return Fail(std::move(sound),
                        frames > static_cast<std::size_t>(LONGEST_SECONDS) * sound.rate
                            ? TooLong()
                            : "it would take over " + Wording::MebibytesOf(LARGEST_DECODED) +
                                  " decoded");
        // Only the frames that arrived are converted; the rest of a short last chunk is left over
        // from the read before.
        std::transform(chunk.begin(), chunk.begin() + got * sound.channels,
                       std::back_inserter(sound.samples), &ToSample);
    }
    // An error counts only when nothing was read. A file that breaks off midway keeps the frames
    // that came before the break.
    if (sf_error(file) != SF_ERR_NO_ERROR && frames == 0)
        return Fail(std::move(sound), std::string("the ") + FormatName(sound.format) +
                                          " sound is damaged: " + sf_strerror(file));
    if (frames == 0)
        return Fail(std::move(sound), "it holds no sound");
    // The header may have claimed more frames than came, and Decode reserved room for the claim.
    sound.samples.shrink_to_fit();
    return sound;
}

} // namespace

const char* FormatName(Format format) {
    switch (format) {
    case Format::Wav:
        return "WAV";
    case Format::OggVorbis:
        return "Ogg Vorbis";
    case Format::Flac:
        return "FLAC";
    case Format::Mp3:
        return "MP3";
    }
    return "WAV";
}

std::optional<Format> FormatOf(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr)
        return std::nullopt;
    // The four bytes between the two marks are the RIFF length and are not looked at.
    if (StartsWith(data, size, 0, "RIFF") && StartsWith(data, size, 8, "WAVE"))
        return Format::Wav;
    if (StartsWith(data, size, 0, "OggS"))
        return Format::OggVorbis;
    if (StartsWith(data, size, 0, "fLaC"))
        return Format::Flac;
    // An MP3 may open with an ID3 tag or go straight into its first frame, so either is taken.
    if (StartsWith(data, size, 0, "ID3") || IsMpegFrame(data, size))
        return Format::Mp3;
    return std::nullopt;
}

// Once the file is open, every way out closes it, and that happens while memory and io still
// exist, as libsndfile calls back into them.
Sound Decode(const std::uint8_t* data, std::size_t size) {
    Sound sound;
    if (size == 0)
        return Fail(std::move(sound), "the file is empty");
    if (size > LARGEST_FILE)
        return Fail(std::move(sound), "the file is over " + Wording::MebibytesOf(LARGEST_FILE) +
                                          ", more than any clue's sound needs");
    const std::optional<Format> format = FormatOf(data, size);
    if (!format)
        return Fail(std::move(sound),
                    "it is no sound Quizmora plays: give WAV, Ogg Vorbis, FLAC or MP3");
    sound.format = *format;
    MemoryFile memory{data, static_cast<sf_count_t>(size)};
    SF_VIRTUAL_IO io{&Length, &Seek, &Read, &Write, &Tell};
    // libsndfile wants the format field zero when it opens a file for reading, so the structure is
    // cleared.
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    const std::string damaged = std::string("it begins as a ") + FormatName(*format) +
                                " sound but is damaged or of a kind libsndfile cannot read";
    if (file == nullptr)
        return Fail(std::move(sound), damaged);
    if (!MatchesFormat(*format, info.format)) {
        sf_close(file);
        return Fail(std::move(sound), damaged);
    }
    // This comes before the length is worked out, which divides by the rate, and before
    // ReadFrames, which divides by the channels.
    if (info.channels < 1 || info.channels > MOST_CHANNELS || info.samplerate < LOWEST_RATE ||
        info.samplerate > HIGHEST_RATE) {
        sf_close(file);
        return Fail(std::move(sound), "it has " + std::to_string(info.channels) + " channels at " +
                                          std::to_string(info.samplerate) + " Hz: give at most " +
                                          std::to_string(MOST_CHANNELS) +
                                          " channels at a usual rate");
    }
    sound.rate = info.samplerate;
    sound.channels = info.channels;
    // The length claimed is refused at once when too long; the frames read
    // are still counted, since a claim may lie.
    if (info.frames > 0 && info.frames / info.samplerate > LONGEST_SECONDS) {
        // Only whole seconds were compared, so a claim less than a second over the limit gets past
        // and is left to the count in ReadFrames.
        sf_close(file);
        return Fail(std::move(sound), TooLong());
    }
    // Held once at the length claimed, within the limits, rather than grown
    // by doubling.
    if (info.frames > 0)
        sound.samples.reserve(std::min({static_cast<std::size_t>(info.frames),
                                        static_cast<std::size_t>(LONGEST_SECONDS) * info.samplerate,
                                        LARGEST_DECODED / sizeof(std::int16_t) / info.channels}) *
                              info.channels);
    sound = ReadFrames(file, std::move(sound));
    sf_close(file);
    return sound;
}

Sound DecodeFile(const std::string& path) {
    const WholeFile file = ReadWholeFile(path, LARGEST_FILE);
    if (!file.Opened())
        return Fail(Sound{}, "cannot open: " + file.openReason);
    if (!file.readError.empty())
        return Fail(Sound{}, "cannot read: " + file.readError);
    if (file.bLonger)
        return Fail(Sound{}, "the file is over " + Wording::MebibytesOf(LARGEST_FILE) +
                                 ", more than any clue's sound needs");
    // Decode reads straight from this file's bytes and returns samples of its own, so the file can
    // go once it returns.
    return Decode(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
}

} // namespace SoundDecoder
