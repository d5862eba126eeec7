// The wave player on SDL's dummy driver, which takes samples in real time
// without a sound card.
#include "SdlWavePlayer.h"
#include "Eventually.h"
#include "TempDir.h"
#include "WaveBytes.h"
#include "WaveDecoder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using WaveBytes::Encoding;

const bool g_bDummyDriver = [] { return ::setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }();

// No upper bound here is a speed target (those are benchmarks): each is one
// a busy machine meets and a broken player does not. A play that must not
// hold the caller, or must end with its sound, is held by a broken player to
// its cap at least; a capped play, to the end of a much longer sound.
constexpr auto HELD = CSdlWavePlayer::LONGEST_WAIT;

Clock::duration TimeOf(auto&& action) {
    const auto start = Clock::now();
    action();
    return Clock::now() - start;
}

class SdlWavePlayerTest : public testing::Test {
protected:
    // The device opens in the background; these tests start once it is open.
    void SetUp() override {
        ASSERT_TRUE(g_bDummyDriver);
        ASSERT_TRUE(m_player.HasDevice());
    }

    std::string Wave(const std::string& name, double seconds) {
        return m_dir.WriteFile(name, WaveBytes::Make(Encoding::Pcm16, 22050, 1, seconds)).string();
    }

    CTempDir m_dir;
    CSdlWavePlayer m_player;
};

// The most memory the process has held so far.
long PeakMemoryKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(SdlWavePlayerTest, WaitingPlayLastsAtLeastTheSound) {
    const std::string path = Wave("half.wav", 0.5);
    const auto took = TimeOf([&] { m_player.PlayWave(path, true); });
    EXPECT_GE(took, 500ms);
    EXPECT_LT(took, HELD) << "the play did not end with its sound";
    EXPECT_FALSE(m_player.IsPlaying());
}

// A play that the game waits for never holds the game's thread: its end is
// handed to the poster, from another thread, once the sound has been heard.
TEST_F(SdlWavePlayerTest, AStartedWaitingSoundReturnsAtOnceAndTellsItsEndAfterTheSound) {
    const std::string path = Wave("half.wav", 0.5);
    std::atomic<int> ends = 0;
    std::atomic<bool> bPostedElsewhere = false;
    const std::thread::id game = std::this_thread::get_id();
    m_player.SetEndPoster([&](IWavePlayer::EndListener onEnd) {
        bPostedElsewhere = std::this_thread::get_id() != game;
        onEnd();
    });
    Clock::time_point endedAt;
    const auto start = Clock::now();
    const auto took = TimeOf([&] {
        m_player.StartWave(path, true, [&] {
            endedAt = Clock::now();
            ++ends;
        });
    });
    EXPECT_LT(took, 400ms) << "the start waited for the sound";
    EXPECT_TRUE(m_player.IsPlaying());
    ASSERT_TRUE(Eventually([&] { return ends.load() == 1; }, HELD + 1s));
    EXPECT_GE(endedAt - start, 500ms);
    EXPECT_TRUE(bPostedElsewhere);
    EXPECT_FALSE(m_player.IsPlaying());
}

// A later sound cuts a waited-for one off: the first end comes then, and
// each sound's end comes once.
TEST_F(SdlWavePlayerTest, ACutWaitingSoundEndsWithTheCut) {
    std::atomic<int> firstEnds = 0;
    std::atomic<int> secondEnds = 0;
    m_player.SetEndPoster([](IWavePlayer::EndListener onEnd) { onEnd(); });
    m_player.StartWave(Wave("long.wav", 10.0), true, [&] { ++firstEnds; });
    m_player.StartWave(Wave("short.wav", 0.3), true, [&] { ++secondEnds; });
    ASSERT_TRUE(Eventually([&] { return secondEnds.load() == 1; }, HELD));
    EXPECT_EQ(firstEnds.load(), 1);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(firstEnds.load(), 1);
    EXPECT_EQ(secondEnds.load(), 1);
}

// The dummy device rounds a buffer to a power of two; SDL must still hand
// the player buffers of the size it asked for, or it writes past them.
TEST(SdlWavePlayerBufferTest, BufferSizesADeviceRoundsPlayWhole) {
    for (const int frames : {384, 640, 1000}) {
        SCOPED_TRACE(frames);
        CTempDir dir;
        const std::string path =
            dir.WriteFile("tone.wav", WaveBytes::Make(Encoding::Pcm16, 44100, 1, 0.3)).string();
        CSdlWavePlayer player(frames);
        ASSERT_TRUE(player.HasDevice());
        const auto took = TimeOf([&] { player.PlayWave(path, true); });
        EXPECT_GE(took, 300ms);
        EXPECT_FALSE(player.IsPlaying());
    }
}

// A host's own long sound in place of a short one must not freeze the game.
TEST_F(SdlWavePlayerTest, AWaitingPlayHoldsTheGameAtMostFiveSecondsAndTheSoundPlaysOn) {
    const std::string path = Wave("long.wav", 15.0);
    const auto took = TimeOf([&] { m_player.PlayWave(path, true); });
    EXPECT_GE(took, CSdlWavePlayer::LONGEST_WAIT);
    EXPECT_LT(took, 15s) << "the game was held to the end of the sound";
    EXPECT_TRUE(m_player.IsPlaying());
}

TEST_F(SdlWavePlayerTest, NonWaitingPlayReturnsAtOnceAndPlaysOn) {
    const std::string path = Wave("long.wav", 10.0);
    const auto took = TimeOf([&] { m_player.PlayWave(path, false); });
    EXPECT_LT(took, HELD) << "the play waited";
    EXPECT_TRUE(m_player.IsPlaying());
}

TEST_F(SdlWavePlayerTest, NewSoundCutsTheOldOne) {
    m_player.PlayWave(Wave("long.wav", 20.0), false);
    const auto took = TimeOf([&] { m_player.PlayWave(Wave("short.wav", 0.3), true); });
    EXPECT_LT(took, HELD) << "the waiting play must not wait for the cut sound";
    EXPECT_FALSE(m_player.IsPlaying());
}

TEST_F(SdlWavePlayerTest, PreparedSoundsAreDecodedAheadAndPlayFromMemory) {
    const std::string first = Wave("first.wav", 0.3);
    const std::string second = Wave("second.wav", 0.3);
    m_player.Prepare({first, second});
    ASSERT_TRUE(Eventually([&] { return m_player.DecodeCount() == 2; }));
    m_player.PlayWave(first, true);
    m_player.PlayWave(second, false);
    EXPECT_EQ(m_player.DecodeCount(), 2) << "a prepared sound was read again";
    EXPECT_TRUE(m_player.IsPlaying());
}

TEST_F(SdlWavePlayerTest, ASoundChangedOnDiskPlaysAsItIsNow) {
    const std::string path = Wave("changing.wav", 0.2);
    m_player.Prepare({path});
    ASSERT_TRUE(Eventually([&] { return m_player.DecodeCount() == 1; }));
    Wave("changing.wav", 1.0);
    const auto took = TimeOf([&] { m_player.PlayWave(path, true); });
    EXPECT_GE(took, 1000ms) << "the old, shorter sound played";
    EXPECT_EQ(m_player.DecodeCount(), 2);

    // Added after start-up, and removed again.
    const std::string added = Wave("added.wav", 0.6);
    EXPECT_GE(TimeOf([&] { m_player.PlayWave(added, true); }), 600ms);
    std::filesystem::remove(added);
    m_player.PlayWave(added, false);
    EXPECT_FALSE(m_player.IsPlaying()) << "the removed sound played from memory";
    EXPECT_LT(TimeOf([&] { m_player.PlayWave(added, true); }), HELD);
    EXPECT_FALSE(m_player.IsPlaying());
}

// A copy made with cp -p, or a restore from a backup, keeps the size and
// the modification time of the file it replaces.
TEST_F(SdlWavePlayerTest, ASoundReplacedByOneOfTheSameSizeAndTimeIsReadAgain) {
    struct ReplaceCase {
        const char* name;
        bool bRenamedOver;
    };
    for (const ReplaceCase& replace :
         {ReplaceCase{"rewritten in place", false}, ReplaceCase{"renamed over", true}}) {
        SCOPED_TRACE(replace.name);
        const std::string path = Wave("replaced.wav", 0.2);
        m_player.PlayWave(path, false);
        const int decodes = m_player.DecodeCount();
        const auto modified = std::filesystem::last_write_time(path);
        // The change time must be able to move on.
        std::this_thread::sleep_for(20ms);
        // As many bytes, in stereo at twice the rate: another sound.
        const std::string other = WaveBytes::Make(Encoding::Pcm16, 44100, 2, 0.05);
        ASSERT_EQ(other.size(), std::filesystem::file_size(path));
        const std::string written =
            m_dir.WriteFile(replace.bRenamedOver ? "copy.wav" : "replaced.wav", other).string();
        std::filesystem::last_write_time(written, modified);
        if (replace.bRenamedOver)
            std::filesystem::rename(written, path);
        m_player.PlayWave(path, false);
        EXPECT_EQ(m_player.DecodeCount(), decodes + 1) << "the old sound played";
    }
}

// More than any sound a game plays: never read, so memory stays flat.
TEST_F(SdlWavePlayerTest, AFileLargerThanAnySoundIsSilentAndNotRead) {
    for (const std::uintmax_t size : {WaveDecoder::LARGEST_FILE + 1, std::uintmax_t{256} << 20}) {
        SCOPED_TRACE(size);
        const std::string path = Wave("huge.wav", 0.1);
        // A wave header whose data chunk runs to the end: silence, as holes.
        std::filesystem::resize_file(path, size);
        const long peakBefore = PeakMemoryKiB();
        m_player.PlayWave(path, true);
        EXPECT_FALSE(m_player.IsPlaying());
        EXPECT_EQ(m_player.DecodeCount(), 0) << "the file was read";
        EXPECT_LT(PeakMemoryKiB() - peakBefore, 16 * 1024) << "memory grew with the file";
    }
}

// The game ends on SIGINT and SIGTERM itself; SDL must not take them over.
TEST_F(SdlWavePlayerTest, AnOpenDeviceLeavesSignalsToTheGame) {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(::sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}

TEST_F(SdlWavePlayerTest, ClosingStopsTheSoundAndLaterPlaysAreSilent) {
    const std::string path = Wave("long.wav", 10.0);
    m_player.PlayWave(path, false);
    ASSERT_TRUE(m_player.IsPlaying());
    EXPECT_TRUE(m_player.Close());
    EXPECT_FALSE(m_player.IsPlaying());
    EXPECT_FALSE(m_player.DeviceReady());
    m_player.PlayWave(path, false);
    EXPECT_FALSE(m_player.IsPlaying()) << "a play after closing sounded";
    EXPECT_LT(TimeOf([&] { m_player.PlayWave(path, true); }), HELD);
    EXPECT_FALSE(m_player.IsPlaying());
    EXPECT_TRUE(m_player.Close()) << "closing twice";
}

TEST_F(SdlWavePlayerTest, UnplayableFilesReturnWithoutEffect) {
    const std::string valid = WaveBytes::Make(Encoding::Pcm16, 22050, 1, 0.2);
    const std::string paths[] = {
        (m_dir.Path() / "missing.wav").string(),
        m_dir.Path().string(),
        m_dir.WriteFile("empty.wav", "").string(),
        m_dir.WriteFile("text.wav", "this is no wave file").string(),
        m_dir.WriteFile("cut.wav", valid.substr(0, 30)).string(),
        m_dir.WriteFile("header.wav", valid.substr(0, 44)).string(),
    };
    for (const auto& path : paths) {
        const auto took = TimeOf([&] { m_player.PlayWave(path, true); });
        EXPECT_LT(took, HELD) << path;
        EXPECT_FALSE(m_player.IsPlaying()) << path;
    }
}

struct FormatCase {
    Encoding encoding;
    int rate;
    int channels;
};

TEST(SdlWavePlayerOpening, APlayBeforeTheDeviceIsOpenStartsOnceItIs) {
    CTempDir dir;
    const std::string path =
        dir.WriteFile("early.wav", WaveBytes::Make(Encoding::Pcm16, 22050, 1, 2.0)).string();
    CSdlWavePlayer player;
    // Nothing has opened the device yet: the play must not wait for it.
    player.PlayWave(path, false);
    EXPECT_FALSE(player.DeviceReady()) << "the play waited for the device";
    EXPECT_TRUE(Eventually([&] { return player.IsPlaying(); }));
}

TEST(SdlWavePlayerOpening, AWaitingPlayBeforeTheDeviceIsOpenStillWaitsForItsEnd) {
    CTempDir dir;
    const std::string path =
        dir.WriteFile("early.wav", WaveBytes::Make(Encoding::Pcm16, 22050, 1, 0.5)).string();
    CSdlWavePlayer player;
    EXPECT_GE(TimeOf([&] { player.PlayWave(path, true); }), 500ms);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(SdlWaveDecode, EveryEncodingComesOutAtTheDeviceRate) {
    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    const FormatCase cases[] = {
        {Encoding::Pcm8, 11025, 1},    {Encoding::Pcm16, 22050, 1}, {Encoding::Pcm16, 48000, 2},
        {Encoding::Float32, 44100, 2}, {Encoding::MuLaw, 8000, 1},
    };
    for (const auto& testCase : cases) {
        const std::string bytes =
            WaveBytes::Make(testCase.encoding, testCase.rate, testCase.channels, 1.0);
        const auto samples = WaveDecoder::Decode(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), device);
        ASSERT_TRUE(samples.has_value()) << testCase.rate;
        // One second at 44100 frames of 4 bytes: the pitch is kept when the
        // length in device frames matches the length in time.
        const double seconds = static_cast<double>(samples->size()) / (44100 * 4);
        EXPECT_NEAR(seconds, 1.0, 0.01) << testCase.rate;
    }
}

} // namespace
