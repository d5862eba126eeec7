// quizmora-board pack and unpack as a host runs them: the real program on a
// night of fixture files, its archive read back as the game reads it.
#include "BoardToolFixture.h"

#include "NightArchive.h"
#include "NightFile.h"
#include "TestVerdict.h"

#include <zip.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace {

// Runs the pack and unpack commands on a small night built afresh for each test, then checks exit
// status, error lines and files on disk. Packed archives are opened through CNightArchive, and in
// the fuller tests their night goes on through CNightFile, so a name that pack rewrites has to be
// one the reader can find again. The failure tests pair status 2 with a look at the disk, where
// nothing new may appear and nothing old may change.
const std::string BOARD_FILE = FileOf(BoardLines());

// Lays out two sibling folders, night and elsewhere, so one round lies beneath the night's own
// folder and the other can be reached only by climbing out of it or by a full path.
class NightPack : public BoardTool {
protected:
    // The base SetUp has to be called by hand, as an override replaces it. A failed ASSERT here
    // makes GoogleTest skip the test body, so no test runs on half a layout.
    void SetUp() override {
        BoardTool::SetUp();
        ASSERT_TRUE(QDir(PathOf("")).mkpath("night/rounds"));
        ASSERT_TRUE(QDir(PathOf("")).mkpath("elsewhere"));
        Fixture("night/rounds/capitals.qzm", BOARD_FILE);
        // The extra line end makes this file differ from capitals.qzm by two bytes, so a mix-up of
        // the two, or a changed line end, shows when contents are compared.
        Fixture("elsewhere/science.qzm", BOARD_FILE + "\r\n");
    }

    std::unique_ptr<CNightArchive> Archive(const QString& name) {
        return CNightArchive::OpenFile(PathOf(name).toStdString());
    }
};

// Names one outside file twice, by relative and by full path, to show that both spellings lead to
// a single entry.
TEST_F(NightPack, PacksTheNightAndWhatItNamesAndTheGameReadsItFromTheArchive) {
    const std::string outsideByPath = PathOf("elsewhere/science.qzm").toStdString();
    const QString night = Fixture("night/quiz.qzn", "Quizmora night\n"
                                                    "round rounds/capitals.qzm\n"
                                                    "round ../elsewhere/science.qzm x2\n"
                                                    "round " +
                                                        outsideByPath +
                                                        "\n"
                                                        "wager 2 1 4\n");
    const ToolRun run = Board({"pack", night, "-o", PathOf("quiz.qzp")});
    EXPECT_EQ(run.status, 0) << run.err.join("\n").toStdString();
    EXPECT_TRUE(run.err.isEmpty());

    const auto archive = Archive("quiz.qzp");
    ASSERT_TRUE(archive->IsOpen()) << archive->Problem();
    EXPECT_EQ(archive->NightName(), "quiz.qzn");
    // Entries stand in the order the night first names them, after the night itself. Three round
    // lines give only two round files, because science.qzm is stored once.
    EXPECT_EQ(archive->Files(),
              (std::vector<std::string>{"quiz.qzn", "rounds/capitals.qzm", "outside/science.qzm"}));
    // Only the paths that leave the night's folder are rewritten: ../elsewhere/science.qzm x2
    // becomes outside/science.qzm x2, with its multiplier kept, and the wager line is unchanged.
    EXPECT_EQ(archive->Read("quiz.qzn"), "Quizmora night\n"
                                         "round rounds/capitals.qzm\n"
                                         "round outside/science.qzm x2\n"
                                         "round outside/science.qzm\n"
                                         "wager 2 1 4\n");
    const CNightFile::ReadResult plan = CNightFile::Read(*archive->Read("quiz.qzn"), "");
    ASSERT_TRUE(plan.plan) << plan.fault->Text();
    EXPECT_EQ(plan.plan->rounds[1].multiplier, 2);
    // The lambda answers each name with the archive's own bytes, so the rewritten names must match
    // the entries exactly.
    const CNightFile::RoundsResult rounds = CNightFile::ReadRounds(
        *plan.plan, [&](const std::string& name) { return archive->Read(name); });
    ASSERT_FALSE(rounds.fault) << rounds.fault->Text();
    // Two stored files still give three boards, one for each round line. This is an ASSERT because
    // boards[2] is indexed next.
    ASSERT_EQ(rounds.boards.size(), 3u);
    EXPECT_STREQ(rounds.boards[2].categories[0], "Capitals");
}

TEST_F(NightPack, PacksEveryPictureAndSoundTheNightNames) {
    ASSERT_TRUE(QDir(PathOf("")).mkpath("night/pictures"));
    Fixture("night/pictures/mona lisa.jpg", "picture one");
    Fixture("elsewhere/louvre.jpg", "picture two");
    Fixture("elsewhere/anthem.ogg", "sound one");
    Fixture("night/horn.flac", "sound two");
    const std::string anthem = PathOf("elsewhere/anthem.ogg").toStdString();
    // Two details are easy to lose when editing: "mona lisa.jpg" has a space inside its path,
    // which must survive, and the response picture's line ends in two spaces, which must not
    // become part of the name.
    const QString night = Fixture(
        "night/quiz.qzn", "Quizmora night\n"
                          "round rounds/capitals.qzm\n"
                          "picture 1 2 3 pictures/mona lisa.jpg\n"
                          "response-picture 1 2 3 ../elsewhere/louvre.jpg  \n"
                          "sound 1 4 4 " +
                              anthem +
                              "\n"
                              "final-category Ships\nfinal-clue It sank\nfinal-response Titanic\n"
                              "final-sound horn.flac\n"
                              "final-picture ../elsewhere/louvre.jpg\n");
    const ToolRun run = Board({"pack", night, "-o", PathOf("quiz.qzp")});
    ASSERT_EQ(run.status, 0) << run.err.join("\n").toStdString();
    const auto archive = Archive("quiz.qzp");
    ASSERT_TRUE(archive->IsOpen()) << archive->Problem();
    // The louvre picture is named for a clue and again for the final, yet is listed once, at the
    // place of its first mention.
    EXPECT_EQ(archive->Files(),
              (std::vector<std::string>{"quiz.qzn", "rounds/capitals.qzm", "pictures/mona lisa.jpg",
                                        "outside/louvre.jpg", "outside/anthem.ogg", "horn.flac"}));
    EXPECT_EQ(archive->Read("pictures/mona lisa.jpg"), "picture one");
    EXPECT_EQ(archive->Read("outside/louvre.jpg"), "picture two");
    EXPECT_EQ(archive->Read("outside/anthem.ogg"), "sound one");
    EXPECT_EQ(archive->Read("horn.flac"), "sound two");
    const CNightFile::ReadResult read = CNightFile::Read(*archive->Read("quiz.qzn"), "");
    ASSERT_TRUE(read.plan) << read.fault->Text();
    // The night counts from 1 and the plan from 0, so "picture 1 2 3" lands in rounds[0] at
    // CellOf(1, 2), and "sound 1 4 4" at CellOf(3, 3).
    const NightPlan::ClueMedia& clue = read.plan->rounds[0].media.at(CellOf(1, 2));
    EXPECT_EQ(clue.picture->path, "pictures/mona lisa.jpg");
    EXPECT_EQ(clue.responsePicture->path, "outside/louvre.jpg");
    EXPECT_EQ(read.plan->rounds[0].media.at(CellOf(3, 3)).sound->path, "outside/anthem.ogg");
    EXPECT_EQ(read.plan->finalMedia.sound->path, "horn.flac");
    EXPECT_EQ(read.plan->finalMedia.picture->path, "outside/louvre.jpg");
}

TEST_F(NightPack, AMissingPictureStopsThePackingOnItsLine) {
    const QString night = Fixture("night/quiz.qzn", "Quizmora night\nround rounds/capitals.qzm\n"
                                                    "picture 1 1 1 gone.png\n");
    const ToolRun run = Board({"pack", night, "-o", PathOf("quiz.qzp")});
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.err.size(), 1);
    EXPECT_TRUE(run.err[0].startsWith(night + ":3: error: \"gone.png\" cannot be packed"));
    EXPECT_FALSE(QFileInfo::exists(PathOf("quiz.qzp")));
}

TEST_F(NightPack, UnpacksEveryFileAsItWasPacked) {
    const QString night = Fixture("night/quiz.qzn", "Quizmora night\nround rounds/capitals.qzm\n"
                                                    "round ../elsewhere/science.qzm\n");
    ASSERT_EQ(Board({"pack", night, "-o", PathOf("quiz.qzp")}).status, 0);
    const ToolRun run = Board({"unpack", PathOf("quiz.qzp"), "-o", PathOf("copy")});
    EXPECT_EQ(run.status, 0) << run.err.join("\n").toStdString();
    EXPECT_EQ(Contents(PathOf("copy/rounds/capitals.qzm")).toStdString(), BOARD_FILE);
    EXPECT_EQ(Contents(PathOf("copy/outside/science.qzm")).toStdString(), BOARD_FILE + "\r\n");
    // The unpacked night keeps the archive's names, not the original ../elsewhere path, so the
    // copy folder holds all that its night refers to.
    EXPECT_EQ(Contents(PathOf("copy/quiz.qzn")).toStdString(),
              "Quizmora night\nround rounds/capitals.qzm\nround outside/science.qzm\n");

    // A second unpack keeps what is there, unless told to replace it.
    Fixture("copy/quiz.qzn", "changed by the host");
    const ToolRun again = Board({"unpack", PathOf("quiz.qzp"), "-o", PathOf("copy")});
    EXPECT_EQ(again.status, 2);
    EXPECT_TRUE(again.err.join("\n").contains("the file exists; give --force to replace it"));
    EXPECT_EQ(Contents(PathOf("copy/quiz.qzn")), "changed by the host");
    EXPECT_EQ(Board({"unpack", PathOf("quiz.qzp"), "-o", PathOf("copy"), "--force"}).status, 0);
    EXPECT_EQ(Contents(PathOf("copy/quiz.qzn")).toStdString(),
              "Quizmora night\nround rounds/capitals.qzm\nround outside/science.qzm\n");
}

TEST_F(NightPack, AFileThatCannotBeReadStopsThePackingOnItsLine) {
    const QString night =
        Fixture("night/quiz.qzn", "Quizmora night\nround rounds/capitals.qzm\nround gone.qzm\n");
    const ToolRun run = Board({"pack", night, "-o", PathOf("quiz.qzp")});
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.err.size(), 1);
    EXPECT_TRUE(run.err[0].startsWith(night + ":3: error: \"gone.qzm\" cannot be packed: "
                                              "cannot open"))
        << run.err[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(PathOf("quiz.qzp")));
}

TEST_F(NightPack, AWrongNightIsSaidOnItsLineAndNothingIsWritten) {
    const QString night = Fixture("night/quiz.qzn", "Quizmora night\nround\n");
    const ToolRun run = Board({"pack", night, "-o", PathOf("quiz.qzp")});
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.err.size(), 1);
    EXPECT_TRUE(run.err[0].startsWith(night + ":2: error: \"round\" needs"));
    EXPECT_FALSE(QFileInfo::exists(PathOf("quiz.qzp")));
}

TEST_F(NightPack, AnArchiveThereIsKeptUnlessTheHostSaysForce) {
    const QString night = Fixture("night/quiz.qzn", "Quizmora night\nround rounds/capitals.qzm\n");
    // These bytes are no archive, so the IsOpen check after --force proves that the file was
    // really replaced.
    Fixture("quiz.qzp", "kept");
    const ToolRun run = Board({"pack", night, "-o", PathOf("quiz.qzp")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(Contents(PathOf("quiz.qzp")), "kept");
    EXPECT_EQ(Board({"pack", night, "-o", PathOf("quiz.qzp"), "--force"}).status, 0);
    EXPECT_TRUE(Archive("quiz.qzp")->IsOpen());
}

// An archive from a stranger that would write outside the folder.
TEST_F(NightPack, AHostileArchiveIsRefusedBeforeAnythingIsWritten) {
    const std::string night = "Quizmora night\nround a.qzm\n";
    // libzip reads buffer sources only at zip_close, and the final 0 leaves their memory with the
    // caller, so both strings must outlive that call.
    const std::string board = BOARD_FILE;
    const QByteArray path = PathOf("hostile.qzp").toLocal8Bit();
    int code = 0;
    zip_t* zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    zip_file_add(zip, "quiz.qzn", zip_source_buffer(zip, night.data(), night.size(), 0), 0);
    zip_file_add(zip, "a.qzm", zip_source_buffer(zip, board.data(), board.size(), 0), 0);
    // The climbing entry comes last on purpose: a tool that wrote entries as it met them would
    // already have created the copy folder, which must not exist afterwards.
    zip_file_add(zip, "../escaped.qzm", zip_source_buffer(zip, board.data(), board.size(), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
    const ToolRun run = Board({"unpack", PathOf("hostile.qzp"), "-o", PathOf("copy")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.join("\n").contains("climbs out")) << run.err.join("\n").toStdString();
    EXPECT_FALSE(QFileInfo::exists(PathOf("copy")));
    // Seen from the copy folder, ../escaped.qzm would land here.
    EXPECT_FALSE(QFileInfo::exists(PathOf("escaped.qzm")));
}

TEST_F(NightPack, UnpackNeedsAFolder) {
    EXPECT_EQ(Board({"unpack", Fixture("x.qzp", "x"), "-o", "-"}).status, 2);
    EXPECT_EQ(Board({"pack", Fixture("n.qzn", "x")}).status, 2);
}

} // namespace

int main(int argc, char** argv) {
    // Stays alive until main returns, so Qt has its application object throughout the tests.
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return TestVerdict::Of(RUN_ALL_TESTS());
}
