/*
 * Checks how a night's pictures and sounds are found, fitted and kept, and what is said when one
 * is unusable. A plan is read from night text, and its files are served by a reader function,
 * either from a map in memory or from a zip archive. LoadRound and LoadFinal then give the media
 * by clue cell, or a fault; Check goes through the whole night and gives one fault or none. Line
 * numbers in the faults count from the top of the night text, including what Plan puts in front.
 */
#include "NightMedia.h"

#include "MediaSamples.h"
#include "NightArchiveWriter.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The first box is for clue pictures, the second for response pictures; the sizes expected below
// follow from these.
const NightMedia::Boxes BOXES{QSize(800, 400), QSize(400, 200)};

// Goes through toStdString because readers hand over files as std::string; the length is kept, so
// zero bytes inside survive.
std::string Picture(QSize size, const char* format = "png") {
    return MediaSamples::Encode(MediaSamples::TwoColours(size), format).toStdString();
}

// At 8000 frames a second, 16000 frames last two seconds and 800 a tenth. Where libsndfile cannot
// write Vorbis this is empty, and the tests that need a sound fail.
std::string Sound(long frames) {
    return MediaSamples::Tone(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 8000, 1, frames);
}

// The night's files, by the path the plan names them at.
class Files {
public:
    explicit Files(std::map<std::string, std::string> files) : m_files(std::move(files)) {}

    // The reader holds a pointer to this object, so it must not outlive it.
    NightMedia::FileReader Reader() {
        return [this](const std::string& path, std::size_t limit) -> NightMedia::ReadFile {
            // Counted before the look-up, so failed reads count too.
            ++m_nReads;
            const auto found = m_files.find(path);
            if (found == m_files.end())
                return {std::nullopt, "cannot open " + path + ": no such file"};
            // A file of exactly the limit is still given.
            if (found->second.size() > limit)
                return {std::nullopt, "the file is over the limit"};
            return {found->second, {}};
        };
    }
    int Reads() const { return m_nReads; }

private:
    std::map<std::string, std::string> m_files;
    int m_nReads = 0;
};

NightPlan Plan(const std::string& lines) {
    const CNightFile::ReadResult read =
        CNightFile::Read("Quizmora night\nround a.qzm\nround b.qzm\n" + lines, "");
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value. A
    // plan that did not parse fails the test here and goes on as an empty one.
    EXPECT_TRUE(read.plan) << read.fault->Text();
    return read.plan.value_or(NightPlan{});
}

TEST(NightMedia, ARoundsPicturesAreHeldAtTheRoomsSizeAndItsSoundsKept) {
    // The numbers count from one and begin with the round: "1 2 3" is round index 0 and CellOf(1,
    // 2). The last picture belongs to round 2 and must stay unread.
    const NightPlan plan = Plan("picture 1 1 1 big.jpg\nresponse-picture 1 1 1 tall.png\n"
                                "sound 1 2 3 horn.ogg\npicture 2 1 1 other.png\n");
    const std::string horn = Sound(16000);
    Files files({{"big.jpg", Picture(QSize(4000, 3000), "jpeg")},
                 {"tall.png", Picture(QSize(300, 600))},
                 {"horn.ogg", horn},
                 {"other.png", Picture(QSize(10, 10))}});
    std::vector<int> progress;
    const NightMedia::Loaded loaded =
        NightMedia::LoadRound(plan, 0, BOXES, files.Reader(), [&](int done, int total) {
            progress.push_back(done);
            EXPECT_EQ(total, 3);
        });
    ASSERT_FALSE(loaded.fault) << loaded.fault->Text();
    // One call after each file, counting files and not clues: three files here make up only two
    // clues.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(loaded.clues.size(), 2u);
    const NightMedia::Clue& first = loaded.clues.at(CellOf(0, 0));
    // 4000x3000 into 800x400: the height binds, and 4000 * 400 / 3000 is 533.3, rounded down.
    EXPECT_EQ(first.picture.size(), QSize(533, 400));
    // 300x600 into 400x200 is scaled by a third.
    EXPECT_EQ(first.responsePicture.size(), QSize(100, 200));
    EXPECT_FALSE(first.sound);
    const NightMedia::Clue& sounding = loaded.clues.at(CellOf(1, 2));
    ASSERT_TRUE(sounding.sound);
    // The sound is kept as its encoded bytes, not as decoded samples.
    EXPECT_TRUE(*sounding.sound == horn);
    EXPECT_DOUBLE_EQ(sounding.soundSeconds, 2.0);
    EXPECT_TRUE(sounding.picture.isNull());
    // The other round's picture is not read.
    EXPECT_EQ(files.Reads(), 3);
}

TEST(NightMedia, TheFinalsPictureAndSoundComeUnderItsOwnCell) {
    const NightPlan plan = Plan("final-category Ships\nfinal-clue It sank\nfinal-response Titanic\n"
                                "final-picture ship.webp\nfinal-sound horn.ogg\n");
    Files files({{"ship.webp", Picture(QSize(1600, 1600), "webp")}, {"horn.ogg", Sound(800)}});
    const NightMedia::Loaded loaded = NightMedia::LoadFinal(plan, BOXES, files.Reader());
    ASSERT_FALSE(loaded.fault) << loaded.fault->Text();
    // The final has no place on the board, so its media are looked up under a key of its own. The
    // square picture of 1600 is held at 400x400, as the clue box is 400 high.
    const NightMedia::Clue& final = loaded.clues.at(NightMedia::FINAL_CELL);
    EXPECT_EQ(final.picture.size(), QSize(400, 400));
    EXPECT_TRUE(final.sound);
}

struct FaultCase {
    const char* name;
    std::string lines;
    std::map<std::string, std::string> files;
    // The whole message, compared exactly, so any change of wording shows here.
    std::string fault;
};

class Fault : public testing::TestWithParam<FaultCase> {};

// Checked before the night starts: one message, on the line, with the reason.
TEST_P(Fault, StopsTheStartOnItsLine) {
    Files files(GetParam().files);
    const std::optional<NightFault> fault =
        NightMedia::Check(Plan(GetParam().lines), files.Reader());
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Text(), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Media, Fault,
    testing::Values(
        FaultCase{"Missing",
                  "picture 1 1 1 gone.png\n",
                  {},
                  "Line 4: The picture \"gone.png\" cannot be shown: cannot open gone.png: no "
                  "such file."},
        FaultCase{"TooWide",
                  "sound 2 1 1 ok.ogg\npicture 2 2 1 wide.png\n",
                  {{"ok.ogg", Sound(800)}, {"wide.png", Picture(QSize(16385, 1))}},
                  "Line 5: The picture \"wide.png\" cannot be shown: it is 16385x1 pixels, over "
                  "the 16384 a side a picture may have."},
        FaultCase{"NoSound",
                  "sound 1 1 1 horn.ogg\n",
                  {{"horn.ogg", Picture(QSize(4, 4))}},
                  "Line 4: The sound \"horn.ogg\" cannot be played: it is no sound Quizmora "
                  "plays: give WAV, Ogg Vorbis, FLAC or MP3."},
        FaultCase{"TheEarliestLineOfAll",
                  "final-category Ships\nfinal-clue It sank\nfinal-response Titanic\n"
                  "final-picture gone.png\nresponse-picture 2 4 4 damaged.png\n",
                  {{"damaged.png", Picture(QSize(100, 100)).substr(0, 60)}},
                  "Line 7: The picture \"gone.png\" cannot be shown: cannot open gone.png: no "
                  "such file."}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Played from its archive, a night's pictures and sounds never touch the disk.
TEST(NightMedia, ARoundLoadsFromTheNightsArchive) {
    // The plan, the picture and the sound all come from one archive, and the plan names each file
    // by its path there.
    CNightArchiveWriter writer;
    ASSERT_TRUE(writer.Add("quiz.qzn", "Quizmora night\nround a.qzm\n"
                                       "picture 1 1 1 outside/ship.png\nsound 1 1 1 horn.ogg\n"));
    ASSERT_TRUE(writer.Add("outside/ship.png", Picture(QSize(1000, 1000))));
    ASSERT_TRUE(writer.Add("horn.ogg", Sound(800)));
    const auto archive = CNightArchive::OpenBytes(*writer.Finish());
    ASSERT_TRUE(archive->IsOpen()) << archive->Problem();
    const CNightFile::ReadResult read = CNightFile::Read(*archive->Read("quiz.qzn"), "");
    ASSERT_TRUE(read.plan) << read.fault->Text();
    const NightMedia::Loaded loaded =
        NightMedia::LoadRound(*read.plan, 0, BOXES, NightMedia::ArchiveReader(*archive));
    ASSERT_FALSE(loaded.fault) << loaded.fault->Text();
    // The key 0 is the cell of "1 1 1", which relies on CellOf(0, 0) being 0.
    EXPECT_EQ(loaded.clues.at(0).picture.size(), QSize(400, 400));
    EXPECT_TRUE(loaded.clues.at(0).sound);
}

TEST(NightMedia, APictureTheArchiveLacksIsAFaultOnItsLine) {
    CNightArchiveWriter writer;
    ASSERT_TRUE(writer.Add("quiz.qzn", "Quizmora night\nround a.qzm\npicture 1 1 1 ship.png\n"));
    const auto archive = CNightArchive::OpenBytes(*writer.Finish());
    const CNightFile::ReadResult read = CNightFile::Read(*archive->Read("quiz.qzn"), "");
    const std::optional<NightFault> fault =
        NightMedia::Check(*read.plan, NightMedia::ArchiveReader(*archive));
    ASSERT_TRUE(fault);
    // The reason after the colon is the archive's own Problem, passed on by its reader.
    EXPECT_EQ(fault->Text(), "Line 3: The picture \"ship.png\" cannot be shown: the archive "
                             "holds no ship.png.");
}

TEST(NightMedia, ANightWithoutPicturesOrSoundsChecksClean) {
    Files files({});
    EXPECT_FALSE(NightMedia::Check(Plan(""), files.Reader()));
    // The two round files the plan names are not opened either: the check reads only pictures and
    // sounds.
    EXPECT_EQ(files.Reads(), 0);
}

} // namespace
