// The night file's pictures and sounds: picture, response-picture and sound
// for a clue, numbered as a wager clue is, and final-picture and final-sound.
#include "NightFile.h"

#include "BoardLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Nothing is read from this folder: Read gets the night's bytes and uses the folder only to build
// paths.
const std::string FOLDER = "/home/host/nights";

std::string Night(const std::vector<std::string>& lines) {
    std::string night = "Quizmora night\n";
    for (const std::string& line : lines)
        night += line + "\n";
    return night;
}

// The three lines that make a final complete. A final picture or sound without them is a fault, so
// the tests that need a final append these.
const std::vector<std::string> FINAL = {"final-category Ships", "final-clue It sank in 1912",
                                        "final-response Titanic"};

// Takes its first list by value and returns the grown copy, so shared lists such as FINAL are left
// as they are. Putting FINAL last keeps the line numbers of the lines under test unchanged.
std::vector<std::string> With(std::vector<std::string> lines,
                              const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST(NightFileMedia, EachClueKeepsItsPicturesAndSoundByCell) {
    const CNightFile::ReadResult read = CNightFile::Read(
        Night({"round capitals.qzm", "round anthems.qzm", "picture 1 2 3 mona_lisa.jpg",
               "response-picture 1 2 3 louvre.jpg", "sound 2 1 4   national anthem.ogg  ",
               "wager 2 1 4", "picture 2 1 4 ../shared/flag.png"}),
        FOLDER);
    ASSERT_TRUE(read.plan) << read.fault->Text();
    const NightPlan& plan = *read.plan;
    // Two lines, picture and response-picture, name the same cell and so share one entry.
    ASSERT_EQ(plan.rounds[0].media.size(), 1u);
    // The file counts from 1, the cell from 0: "picture 1 2 3" is rounds[0], column 1, row 2. A
    // picture filed under another cell makes at() throw, which fails the test.
    const NightPlan::ClueMedia& first = plan.rounds[0].media.at(CellOf(1, 2));
    ASSERT_TRUE(first.picture && first.responsePicture);
    EXPECT_FALSE(first.sound);
    EXPECT_EQ(first.picture->file, "mona_lisa.jpg");
    EXPECT_EQ(first.picture->path, FOLDER + "/mona_lisa.jpg");
    // The first line and the two rounds come before it. The line is kept with each file so that a
    // later fault can name it.
    EXPECT_EQ(first.picture->line, 4u);
    EXPECT_EQ(first.responsePicture->file, "louvre.jpg");
    EXPECT_EQ(first.responsePicture->line, 5u);
    // A wager clue may have them too; a name keeps its inner blanks.
    const NightPlan::ClueMedia& wager = plan.rounds[1].media.at(CellOf(0, 3));
    ASSERT_TRUE(wager.sound && wager.picture);
    // Blanks before and after the name are dropped, those inside it stay.
    EXPECT_EQ(wager.sound->file, "national anthem.ogg");
    EXPECT_EQ(wager.picture->file, "../shared/flag.png");
    // The folder and the name are simply joined; the ".." is not resolved.
    EXPECT_EQ(wager.picture->path, FOLDER + "/../shared/flag.png");
    EXPECT_FALSE(plan.finalMedia.picture);
}

TEST(NightFileMedia, TheFinalHasItsOwnPictureAndSound) {
    const CNightFile::ReadResult read =
        CNightFile::Read(Night(With({"round capitals.qzm", "final-picture ship.png",
                                     "final-sound\t/sounds/horn.flac"},
                                    FINAL)),
                         FOLDER);
    ASSERT_TRUE(read.plan) << read.fault->Text();
    ASSERT_TRUE(read.plan->finalMedia.picture && read.plan->finalMedia.sound);
    EXPECT_EQ(read.plan->finalMedia.picture->path, FOLDER + "/ship.png");
    EXPECT_EQ(read.plan->finalMedia.sound->file, "/sounds/horn.flac");
    // An absolute name is used as it is, without the night's folder. The tab after "final-sound"
    // separates the name as a blank would.
    EXPECT_EQ(read.plan->finalMedia.sound->path, "/sounds/horn.flac");
    EXPECT_EQ(read.plan->finalMedia.sound->line, 4u);
    // The final uses the same kind of record as a clue, but neither of its two lines fills this
    // field.
    EXPECT_FALSE(read.plan->finalMedia.responsePicture);
}

struct FaultCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores, with no blanks.
    const char* name;
    std::vector<std::string> lines;
    std::string fault;
};

// Runs each case as a test of its own, so one failing fault does not hide the rest.
class MediaFault : public testing::TestWithParam<FaultCase> {};

TEST_P(MediaFault, NamesItsLineAndSaysWhy) {
    const CNightFile::ReadResult read = CNightFile::Read(Night(GetParam().lines), FOLDER);
    // A fault leaves no plan at all, not a plan of the lines read so far.
    EXPECT_FALSE(read.plan);
    ASSERT_TRUE(read.fault);
    EXPECT_EQ(read.fault->Text(), GetParam().fault);
}

// Begins with the colon because each case puts its own "Line n" in front. The same text answers
// too few numbers, a word for a number and a missing name.
const std::string PICTURE_USAGE =
    ": \"picture\" needs three numbers, the round, the category (1 to 4, from the left) and the "
    "row (1 to 4, from the top), and then the name of the picture file, as in \"picture 1 2 3 "
    "mona_lisa.jpg\".";
const std::string SOUND_USAGE =
    ": \"sound\" needs three numbers, the round, the category (1 to 4, from the left) and the "
    "row (1 to 4, from the top), and then the name of the sound file, as in \"sound 2 1 4 "
    "anthem.ogg\".";

INSTANTIATE_TEST_SUITE_P(
    Directives, MediaFault,
    testing::Values(
        FaultCase{"NoFile", {"round a.qzm", "picture 1 2 3"}, "Line 3" + PICTURE_USAGE},
        FaultCase{"BlanksForAFile", {"round a.qzm", "sound 1 2 3   "}, "Line 3" + SOUND_USAGE},
        FaultCase{"TwoNumbers", {"round a.qzm", "picture 1 2 ship.png"}, "Line 3" + PICTURE_USAGE},
        FaultCase{"NotANumber", {"round a.qzm", "sound 1 two 3 a.ogg"}, "Line 3" + SOUND_USAGE},
        FaultCase{"Nothing", {"round a.qzm", "picture"}, "Line 3" + PICTURE_USAGE},
        FaultCase{"RoundOutOfBounds",
                  {"round a.qzm", "picture 11 1 1 a.png"},
                  "Line 3: The round of a picture must be from 1 to 10, not 11."},
        FaultCase{"CategoryOutOfBounds",
                  {"round a.qzm", "response-picture 1 5 1 a.png"},
                  "Line 3: The category of a response picture must be from 1 to 4 (from the "
                  "left), not 5."},
        FaultCase{"RowOutOfBounds",
                  {"round a.qzm", "sound 1 1 0 a.ogg"},
                  "Line 3: The row of a sound must be from 1 to 4 (from the top), not 0."},
        FaultCase{"RoundTheNightLacks",
                  {"round a.qzm", "sound 2 1 1 a.ogg"},
                  "Line 3: This sound is in round 2, but the night has only 1 round."},
        FaultCase{"TwiceOnOneCell",
                  {"round a.qzm", "picture 1 2 3 a.png", "picture 1 2 3 b.png"},
                  "Line 4: Round 1, category 2, row 3 already has a picture, on line 3."},
        FaultCase{"NulInTheName",
                  {"round a.qzm", std::string("picture 1 1 1 a\0.png", 21)},
                  "Line 3: The name of the picture file holds a NUL byte, which no file name "
                  "can hold."},
        FaultCase{"FinalPictureWithoutAName", With({"round a.qzm", "final-picture  "}, FINAL),
                  "Line 3: \"final-picture\" needs the name of a picture file after it, as in "
                  "\"final-picture ship.png\"."},
        FaultCase{"FinalSoundTwice",
                  With({"round a.qzm", "final-sound a.ogg", "final-sound b.ogg"}, FINAL),
                  "Line 4: The night already has a \"final-sound\" line, on line 3: the final "
                  "has one sound."},
        FaultCase{"FinalSoundWithoutAFinal",
                  {"round a.qzm", "final-sound horn.flac"},
                  "Line 3: The night has no final for this sound: add \"final-category\", "
                  "\"final-clue\" and \"final-response\" lines, or take this line out."},
        FaultCase{"TheEarlierOfTwoLateFaults",
                  {"round a.qzm", "wager 3 1 1", "picture 2 1 1 a.png"},
                  "Line 3: This wager clue is in round 3, but the night has only 1 round."}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// A picture and a response picture may share a cell, and so may all three.
TEST(NightFileMedia, EachDirectiveOnceACell) {
    const CNightFile::ReadResult read = CNightFile::Read(
        Night({"round a.qzm", "picture 1 1 1 a.png", "response-picture 1 1 1 a.png",
               "sound 1 1 1 a.ogg", "picture 1 1 2 a.png"}),
        FOLDER);
    ASSERT_TRUE(read.plan) << read.fault->Text();
    // Four lines make two entries: row 1 of the first category holds all three kinds, row 2 a
    // picture only. The same file may be named more than once.
    EXPECT_EQ(read.plan->rounds[0].media.size(), 2u);
}

} // namespace
