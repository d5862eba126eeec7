// The thirteen sounds the game ships, made by tools/make_sounds: each under
// its exact name, 16-bit PCM, of a length fitting its role, below full scale
// and silent at both ends.
#include "CuePlayer.h"
#include "SoundCue.h"
#include "WaveRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// What ReadWave fills in. A format of 0 means that no format chunk was read.
struct Wave {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    // Channels interleaved: with two of them, values 0 and 1 sound together.
    std::vector<std::int16_t> samples;
};

// Reads count bytes, at most four, lowest byte first: 0x44 0xAC gives 0xAC44, or 44100. The caller
// makes sure that the bytes exist.
std::uint32_t Le(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Walks the chunks of a RIFF file. A file that cannot be opened gives no bytes and fails the size
// check below.
bool ReadWave(const std::string& path, Wave& wave) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t length = Le(bytes, at + 4, 4);
        // A chunk that claims more bytes than the file holds fails the whole read.
        if (at + 8 + length > bytes.size())
            return false;
        if (id == "fmt ") {
            wave.format = static_cast<int>(Le(bytes, at + 8, 2));
            wave.channels = static_cast<int>(Le(bytes, at + 10, 2));
            wave.rate = static_cast<int>(Le(bytes, at + 12, 4));
            wave.bits = static_cast<int>(Le(bytes, at + 22, 2));
        } else if (id == "data") {
            // Pairs of bytes, so an odd last byte is left out. The cast back to 16 bits restores
            // the sign: 0xFFFF becomes -1.
            for (std::size_t i = 0; i + 1 < length; i += 2)
                wave.samples.push_back(static_cast<std::int16_t>(Le(bytes, at + 8 + i, 2)));
        }
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + length + (length & 1);
    }
    return wave.format != 0 && !wave.samples.empty();
}

// Lengths in seconds, both ends included.
struct SoundRole {
    const char* name;
    double shortest;
    double longest;
};

// A fixed draw for each pass takes the place of chance, so the same files are asked for in each
// run. One recorder gathers the paths of all passes.
TEST(SoundFiles, EveryCueFileIsShippedUnderItsName) {
    CWaveRecorder recorder;
    for (int draw = 0; draw < 6; ++draw) {
        CCuePlayer player(recorder, [draw] { return draw; });
        for (SoundCue cue : {SoundCue::BoardOpening, SoundCue::TimeOut, SoundCue::WrongAnswer,
                             SoundCue::RightAnswer, SoundCue::Result, SoundCue::Buzz})
            player.PlayCue(cue);
    }
    for (const auto& played : recorder.m_played) {
        std::ifstream file(std::string(QUIZMORA_SOURCE_DIR "/") + played.path, std::ios::binary);
        EXPECT_TRUE(file.good()) << played.path;
    }
}

TEST(SoundFiles, EachFitsItsRole) {
    const SoundRole roles[] = {
        {"buzzer2.wav", 0.8, 1.5},
        {"buzz_in.wav", 0.1, 0.4},
        {"doh.wav", 0.3, 1.5},
        {"homer_wrong.wav", 0.3, 1.5},
        {"melsebrn.wav", 0.3, 1.5},
        {"haha.wav", 0.3, 1.5},
        {"SIMPSN45.wav", 1.0, 2.0},
        {"Cometopapa.wav", 1.0, 2.0},
        {"USA.wav", 1.0, 2.0},
        {"bowels_long.wav", 1.0, 2.0},
        {"woohoo_short.wav", 1.0, 2.0},
        {"ten_thousand_dollars.wav", 3.0, 5.0},
        {"feeling_stupid.wav", 2.0, 6.0},
        {"invincible.wav", 2.0, 6.0},
    };
    for (const auto& role : roles) {
        Wave wave;
        ASSERT_TRUE(ReadWave(std::string(QUIZMORA_SOURCE_DIR "/Sounds/") + role.name, wave))
            << role.name;
        EXPECT_EQ(wave.format, 1) << role.name;
        EXPECT_EQ(wave.bits, 16) << role.name;
        // The sample count covers all channels: 44100 values in two channels at 22050 a second
        // last one second.
        const double seconds = static_cast<double>(wave.samples.size()) / wave.channels / wave.rate;
        EXPECT_GE(seconds, role.shortest) << role.name;
        EXPECT_LE(seconds, role.longest) << role.name;
        int peak = 0;
        // Taken as int, because the magnitude of -32768 does not fit in 16 bits.
        for (std::int16_t sample : wave.samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        // With whole-number division the peak must lie from 8192 to 29489.
        EXPECT_LT(peak, 32767 * 9 / 10) << role.name << " is too loud";
        EXPECT_GT(peak, 32767 / 4) << role.name << " is too quiet";
        // Starting and ending at silence keeps the speakers from clicking.
        EXPECT_LT(std::abs(wave.samples.front()), 64) << role.name;
        // front() and back() need a sample, which ReadWave's success guarantees.
        EXPECT_LT(std::abs(wave.samples.back()), 64) << role.name;
    }
}

} // namespace
