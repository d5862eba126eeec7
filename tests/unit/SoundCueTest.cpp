/*
 * Checks which sound file a cue leads to, how often a random number is drawn for it, and that
 * muting silences later cues. The player gets a recorder in place of a real wave player and a draw
 * function the test controls, so each outcome is fixed and no sound device is needed. The list of
 * all cue files is checked against the same choice function, so the two cannot drift apart
 * unnoticed.
 */
#include "SoundCue.h"
#include "CuePlayer.h"
#include "WaveRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Played = CWaveRecorder::Played;

struct CueCase {
    SoundCue cue;
    int draw;
    Played expected;
};

// The large draws pin the wrap-around by remainder: 32767 % 4 is 3, the last wrong answer sound,
// while 32765 % 6 is 5 and 32766 % 6 is 0, the last and first right answer sounds.
TEST(CuePlayer, PlaysTheFileOfEachCueAndDraw) {
    const CueCase cases[] = {
        {SoundCue::BoardOpening, 0, {"Sounds/feeling_stupid.wav", false}},
        {SoundCue::TimeOut, 0, {"Sounds/buzzer2.wav", true}},
        {SoundCue::Result, 0, {"Sounds/invincible.wav", false}},
        {SoundCue::Buzz, 0, {"Sounds/buzz_in.wav", false}},
        {SoundCue::WrongAnswer, 0, {"Sounds/doh.wav", true}},
        {SoundCue::WrongAnswer, 1, {"Sounds/homer_wrong.wav", true}},
        {SoundCue::WrongAnswer, 2, {"Sounds/melsebrn.wav", true}},
        {SoundCue::WrongAnswer, 3, {"Sounds/haha.wav", true}},
        {SoundCue::WrongAnswer, 32767, {"Sounds/haha.wav", true}},
        {SoundCue::RightAnswer, 0, {"Sounds/SIMPSN45.wav", true}},
        {SoundCue::RightAnswer, 1, {"Sounds/Cometopapa.wav", true}},
        {SoundCue::RightAnswer, 2, {"Sounds/USA.wav", true}},
        {SoundCue::RightAnswer, 3, {"Sounds/bowels_long.wav", true}},
        {SoundCue::RightAnswer, 4, {"Sounds/woohoo_short.wav", true}},
        {SoundCue::RightAnswer, 5, {"Sounds/ten_thousand_dollars.wav", false}},
        {SoundCue::RightAnswer, 32765, {"Sounds/ten_thousand_dollars.wav", false}},
        {SoundCue::RightAnswer, 32766, {"Sounds/SIMPSN45.wav", true}},
    };
    for (const auto& testCase : cases) {
        // A fresh recorder for each case, so that entry 0 can only come from this cue.
        CWaveRecorder wave;
        CCuePlayer player(wave, [&] { return testCase.draw; });
        player.PlayCue(testCase.cue);
        ASSERT_EQ(wave.m_played.size(), 1u);
        EXPECT_EQ(wave.m_played[0], testCase.expected) << testCase.draw;
    }
}

TEST(CuePlayer, OnlyTheChoosingCuesDrawAndEachDrawsOnce) {
    const std::pair<SoundCue, int> draws[] = {
        {SoundCue::BoardOpening, 0}, {SoundCue::TimeOut, 0},     {SoundCue::Result, 0},
        {SoundCue::WrongAnswer, 1},  {SoundCue::RightAnswer, 1}, {SoundCue::Buzz, 0},
    };
    for (const auto& [cue, expectedDraws] : draws) {
        CWaveRecorder wave;
        int drawCount = 0;
        // Counts its own calls, so a cue with a single file must leave the count at 0.
        CCuePlayer player(wave, [&] { return ++drawCount; });
        player.PlayCue(cue);
        EXPECT_EQ(drawCount, expectedDraws);
    }
}

TEST(CueFiles, AllCueFilesNamesTheFourteenSoundsOnce) {
    std::vector<std::string> paths;
    for (const CueFile& file : AllCueFiles())
        paths.emplace_back(file.path);
    // Both the search for duplicates, which compares neighbours only, and the binary search below
    // need sorted paths.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(std::unique(paths.begin(), paths.end()), paths.end());
    EXPECT_EQ(paths.size(), 14u);
    // Six draws reach every right answer sound; for the four wrong answer sounds, draws 4 and 5
    // wrap to the first two.
    for (int draw = 0; draw < 6; ++draw) {
        for (SoundCue cue : {SoundCue::BoardOpening, SoundCue::TimeOut, SoundCue::WrongAnswer,
                             SoundCue::RightAnswer, SoundCue::Result, SoundCue::Buzz}) {
            EXPECT_TRUE(std::binary_search(paths.begin(), paths.end(),
                                           std::string(ChooseCueFile(cue, draw).path)));
        }
    }
}

TEST(CuePlayer, MutedItStartsNoSound) {
    CWaveRecorder wave;
    CCuePlayer player(wave, [] { return 0; });
    player.PlayCue(SoundCue::TimeOut);
    player.Mute();
    // One cue that draws and one that does not: neither may add to the sound recorded before
    // muting.
    player.PlayCue(SoundCue::WrongAnswer);
    player.PlayCue(SoundCue::Result);
    EXPECT_EQ(wave.m_played, (std::vector<Played>{{"Sounds/buzzer2.wav", true}}));
}

} // namespace
