/*
 * Encodes a tone with MediaSamples::Tone, hands the bytes to SoundDecoder and checks the Sound
 * that comes back. The same result type carries success and refusal: a decoded Sound has samples,
 * a rate and a format, a refused one has no samples and a problem text. Two tables drive the
 * parameterised tests, one of formats that must decode and one of input that must be refused with
 * a given reason. The single tests cover the limits: the longest sound, cut files, a misleading
 * file name, and paths that cannot be read.
 */
#include "SoundDecoder.h"

#include "MediaSamples.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace {

using SoundDecoder::Format;

// The pointer is borrowed from the string, so it holds only while the string lives and is not
// changed.
const std::uint8_t* Data(const std::string& bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// Callers pass temporaries, such as a substr, which are gone once the calling statement ends. The
// tests read the Sound after that, so it must own its samples and not point into the bytes.
SoundDecoder::Sound DecodeBytes(const std::string& bytes) {
    return SoundDecoder::Decode(Data(bytes), bytes.size());
}

struct FormatCase {
    const char* name;
    int sfFormat;
    Format format;
    int rate;
    int channels;
    // Frames count one sample for every channel together: the stereo Wav16 case, 22050 frames at
    // 44100, lasts half a second and holds 44100 samples.
    long frames;
    // MP3 frames are 1152 samples; the encoder's delay is taken off by the
    // decoder from the encoder's own tag, to within a frame.
    long tolerance;
};

class EachFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(EachFormat, DecodesToItsLengthRateAndChannels) {
    const FormatCase& c = GetParam();
    const std::string bytes = MediaSamples::Tone(c.sfFormat, c.rate, c.channels, c.frames);
    // Stops here when the encoder gave nothing, so that a libsndfile without the format is not
    // mistaken for a decoder that fails.
    ASSERT_FALSE(bytes.empty()) << "libsndfile wrote no " << c.name;
    const SoundDecoder::Sound sound = DecodeBytes(bytes);
    ASSERT_TRUE(sound.Decoded()) << sound.problem;
    EXPECT_EQ(sound.format, c.format);
    EXPECT_EQ(sound.rate, c.rate);
    EXPECT_EQ(sound.channels, c.channels);
    // A tolerance of 0 demands the exact length, which every case but the MP3 ones does, Ogg
    // Vorbis included.
    EXPECT_NEAR(static_cast<double>(sound.Frames()), static_cast<double>(c.frames),
                static_cast<double>(c.tolerance));
    // The tone at half of full scale, as written.
    const auto [low, high] = std::minmax_element(sound.samples.begin(), sound.samples.end());
    // Half of the 16-bit full scale of 32768 is 16384. The band of 1500 leaves room for lossy
    // coding, but float or 24-bit input scaled wrongly to 16 bits falls outside it.
    EXPECT_NEAR(*high, 16384, 1500);
    EXPECT_NEAR(*low, -16384, 1500);
}

// The lambda turns each case's name into the end of the test's name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Sounds, EachFormat,
    testing::Values(
        FormatCase{"Wav16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Format::Wav, 44100, 2, 22050, 0},
        FormatCase{"WavFloat", SF_FORMAT_WAV | SF_FORMAT_FLOAT, Format::Wav, 48000, 1, 12345, 0},
        FormatCase{"Wav24", SF_FORMAT_WAV | SF_FORMAT_PCM_24, Format::Wav, 96000, 2, 9600, 0},
        FormatCase{"Flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, Format::Flac, 48000, 1, 48000, 0},
        FormatCase{"OggVorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, Format::OggVorbis, 44100, 2,
                   44100, 0},
        FormatCase{"Mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, Format::Mp3, 44100, 1, 44100,
                   1152},
        FormatCase{"Mp3Stereo", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, Format::Mp3, 48000, 2,
                   24000, 1152}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The bytes come from a function, so they are made when the test runs and not when the cases are
// registered; the one of over 64 MiB is thus not held through the whole run. The problem is only a
// part of the expected text.
struct RefusedCase {
    const char* name;
    std::function<std::string()> bytes;
    const char* problem;
};

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, SaysWhy) {
    const RefusedCase& c = GetParam();
    const SoundDecoder::Sound sound = DecodeBytes(c.bytes());
    EXPECT_FALSE(sound.Decoded());
    // No samples may be left over from a decode that failed partway.
    EXPECT_TRUE(sound.samples.empty());
    EXPECT_NE(sound.problem.find(c.problem), std::string::npos) << sound.problem;
}

// 16-bit samples take two bytes, so Wav(8000, 1, 800) carries 1600 bytes of sound after its
// header.
std::string Wav(int rate, int channels, long frames) {
    return MediaSamples::Tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, channels, frames);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, Refused,
    testing::Values(RefusedCase{"Empty", [] { return std::string(); }, "the file is empty"},
                    RefusedCase{"Text", [] { return std::string("Quizmora night\n"); },
                                "give WAV, Ogg Vorbis, FLAC or MP3"},
                    RefusedCase{"Aiff",
                                [] {
                                    // A whole, valid sound, refused for its format alone.
                                    return MediaSamples::Tone(SF_FORMAT_AIFF | SF_FORMAT_PCM_16,
                                                              8000, 1, 800);
                                },
                                "give WAV, Ogg Vorbis, FLAC or MP3"},
                    RefusedCase{"OggOpusIsNoVorbis",
                                [] {
                                    // Opus shares the Ogg container with Vorbis, so the first
                                    // bytes look right and the refusal comes later, with another
                                    // text than for an unknown format.
                                    return MediaSamples::Tone(SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000,
                                                              1, 4800);
                                },
                                "damaged or of a kind"},
                    RefusedCase{"WavHeaderAlone", [] { return Wav(8000, 1, 800).substr(0, 30); },
                                "begins as a WAV sound but is damaged"},
                    RefusedCase{"FlacHeaderAlone",
                                [] {
                                    // Ten bytes keep the four of the FLAC marker, enough to be
                                    // known as FLAC, but cut the stream description that follows.
                                    return MediaSamples::Tone(SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
                                                              8000, 1, 800)
                                        .substr(0, 10);
                                },
                                "FLAC sound but is damaged"},
                    RefusedCase{"OverTenMinutes", [] { return Wav(8000, 1, 8000L * 600 + 1); },
                                "over 10 minutes"},
                    RefusedCase{"NineChannels", [] { return Wav(8000, 9, 80); }, "9 channels"},
                    RefusedCase{"OverTheFileLimit",
                                [] {
                                    std::string bytes = Wav(8000, 1, 800);
                                    // Zeros pad a good WAV to one byte over the limit, so its size
                                    // is what gets it refused.
                                    bytes.resize(SoundDecoder::LARGEST_FILE + 1);
                                    return bytes;
                                },
                                "over 64 MiB"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The limit is inclusive: 8000 * 600 = 4800000 frames are 600 seconds and pass, while the
// OverTenMinutes case has one frame more and is refused.
TEST(Sound, TenMinutesIsAllowed) {
    const SoundDecoder::Sound sound = DecodeBytes(Wav(8000, 1, 8000L * 600));
    ASSERT_TRUE(sound.Decoded()) << sound.problem;
    EXPECT_DOUBLE_EQ(sound.Seconds(), 600.0);
}

// A header may claim more than the file holds: what is there plays.
TEST(Sound, TruncatedWavGivesWhatItHolds) {
    const std::string whole = Wav(8000, 1, 8000);
    // Keeps the 44 bytes of header and 4000 of the 8000 two-byte frames, while the header still
    // claims them all.
    const SoundDecoder::Sound sound = DecodeBytes(whole.substr(0, 44 + 2 * 4000));
    ASSERT_TRUE(sound.Decoded()) << sound.problem;
    EXPECT_EQ(sound.Frames(), 4000u);
}

// Cut anywhere, each format either decodes or is refused, never past the
// bytes it has.
TEST(Sound, CutAnywhereNeverCrashes) {
    for (const int sfFormat :
         {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
          SF_FORMAT_FLAC | SF_FORMAT_PCM_16, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}) {
        const std::string whole = MediaSamples::Tone(sfFormat, 22050, 1, 11025);
        // The step gives at most 37 cuts a format, and the 1 added keeps it above zero for a tiny
        // file. A WAV of 22094 bytes is cut at 1, 599, 1197 and so on, through the header and the
        // sound alike.
        for (std::size_t length = 1; length < whole.size(); length += whole.size() / 37 + 1) {
            const SoundDecoder::Sound sound = DecodeBytes(whole.substr(0, length));
            EXPECT_TRUE(sound.Decoded() || !sound.problem.empty());
            // The slack of one MP3 frame makes the bound 12177; a cut file must not yield more
            // than the whole one held.
            EXPECT_LE(sound.Frames(), 11025u + 1152u);
        }
    }
}

// The name says MP3 and the bytes are FLAC: the format reported must follow the bytes.
TEST(SoundFile, IsReadByItsBytesWhateverItsName) {
    CTempDir folder;
    const auto path = folder.WriteFile(
        "anthem.mp3", MediaSamples::Tone(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 4410));
    const SoundDecoder::Sound sound = SoundDecoder::DecodeFile(path.string());
    ASSERT_TRUE(sound.Decoded()) << sound.problem;
    EXPECT_EQ(sound.format, Format::Flac);
    EXPECT_EQ(sound.Frames(), 4410u);
}

TEST(SoundFile, MissingOrPipeIsSaidAndNeverWaitedFor) {
    CTempDir folder;
    EXPECT_NE(
        SoundDecoder::DecodeFile((folder.Path() / "gone.ogg").string()).problem.find("cannot open"),
        std::string::npos);
    const auto pipe = folder.Path() / "pipe.ogg";
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // decoder that opened it plainly would hang the test. Mode 0600 lets the owner read it, so
    // permissions are not the cause of the refusal.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_NE(SoundDecoder::DecodeFile(pipe.string()).problem.find("cannot open"),
              std::string::npos);
}

} // namespace
