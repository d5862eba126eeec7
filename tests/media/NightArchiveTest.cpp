/*
 * Checks that a night packed into a zip reads back unchanged, and that a zip no night should come
 * from is turned away whole with a telling reason. Good archives come from CNightArchiveWriter;
 * the bad ones are built straight with libzip by RawZip, because the writer would refuse to make
 * some of them. Either way the bytes go to OpenBytes or OpenFile, which hand back an object even
 * on refusal, so a test asks IsOpen first and then looks for a fragment of Problem. The later
 * tests cover how much may be unpacked, at opening and with each Read, and what the writer itself
 * refuses.
 */
#include "NightArchive.h"
#include "NightArchiveWriter.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// A small night of 29 bytes. The archive tests compare it as plain bytes and do not parse it, so
// the round it names need not be in the archive.
const std::string NIGHT = "Quizmora night\nround one.qzm\n";

// An archive as any zip tool may write it, past what our writer allows:
// each file with its name, bytes and Unix mode.
struct RawFile {
    // Must not be empty, as RawZip looks at its last character: a trailing slash makes the entry a
    // folder.
    std::string name;
    std::string bytes;
    // The file type bits matter as much as the permissions: S_IFLNK here is what turns an entry
    // into a link.
    unsigned mode = S_IFREG | 0644;
};

// Builds the zip in memory: libzip writes into a growing buffer source, which is then opened again
// and read out as a string. Results of the libzip calls are not looked at, so a name libzip will
// not add has to be put in afterwards, as Renamed does.
std::string RawZip(const std::vector<RawFile>& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    // The open archive owns its source and zip_close drops it. This extra reference keeps the
    // buffer alive to be read below, and is given back by the last zip_source_free.
    zip_source_keep(target);
    for (const RawFile& file : files) {
        // The final 0 leaves the bytes with the caller. libzip reads them only in zip_close, so
        // the files must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, file.bytes.data(), file.bytes.size(), 0);
        const zip_int64_t index = file.name.back() == '/'
                                      ? zip_dir_add(zip, file.name.c_str(), 0)
                                      : zip_file_add(zip, file.name.c_str(), source, 0);
        // zip_file_add takes the source over, but zip_dir_add has no use for one, so it is freed
        // here.
        if (file.name.back() == '/')
            zip_source_free(source);
        // Zip keeps a Unix mode in the upper 16 bits of the external attributes, and the system
        // has to be Unix for it to be read so. A link of mode 0777 is 0xA1FF, stored as
        // 0xA1FF0000.
        zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         file.mode << 16);
    }
    // The archive is written into the target only now; its size is not known before this.
    zip_close(zip);
    zip_source_open(target);
    zip_stat_t stat;
    zip_source_stat(target, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

// Every copy of one name, in the local headers and the central folder,
// given another of the same length.
std::string Renamed(std::string bytes, const std::string& from, const std::string& to) {
    // The search resumes at the place just replaced, so it ends only if the two names differ.
    // Equal lengths keep the offsets stored in the zip right, and the checksums cover the
    // contents, not the names.
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at))
        bytes.replace(at, from.size(), to);
    return bytes;
}

TEST(NightArchive, WrittenArchiveReadsBackFileByFile) {
    CNightArchiveWriter writer;
    // A byte that is no text and has its high bit set, many times over, shows that contents come
    // back byte for byte.
    const std::string picture(300000, '\x89');
    ASSERT_TRUE(writer.Add("night.qzn", NIGHT));
    ASSERT_TRUE(writer.Add("one.qzm", "Capitals\n"));
    ASSERT_TRUE(writer.Add("pictures/ship.png", picture));
    ASSERT_TRUE(writer.Add("outside/horn.flac", "fLaC"));
    const std::optional<std::string> bytes = writer.Finish();
    ASSERT_TRUE(bytes) << writer.Problem();

    const auto archive = CNightArchive::OpenBytes(*bytes);
    ASSERT_TRUE(archive->IsOpen()) << archive->Problem();
    EXPECT_EQ(archive->NightName(), "night.qzn");
    // Files are listed in the order they were added, not sorted.
    EXPECT_EQ(archive->Files(),
              (std::vector<std::string>{"night.qzn", "one.qzm", "pictures/ship.png",
                                        "outside/horn.flac"}));
    EXPECT_EQ(archive->Read("night.qzn"), NIGHT);
    EXPECT_EQ(archive->Read("pictures/ship.png"), picture);
    EXPECT_EQ(archive->Read("outside/horn.flac"), "fLaC");
    // A name that is not there gives no value rather than an empty string, and the archive that
    // was fine until now gets a Problem.
    EXPECT_FALSE(archive->Read("two.qzm"));
    EXPECT_NE(archive->Problem().find("holds no two.qzm"), std::string::npos);
}

TEST(NightArchive, FileOnDiskIsReadWhereItLies) {
    CNightArchiveWriter writer;
    ASSERT_TRUE(writer.Add("night.qzn", NIGHT));
    CTempDir folder;
    const auto path = folder.WriteFile("night.qzp", *writer.Finish());
    // The folder is declared before the archive, so the archive is destroyed first, while its file
    // still lies there.
    const auto archive = CNightArchive::OpenFile(path.string());
    ASSERT_TRUE(archive->IsOpen()) << archive->Problem();
    EXPECT_EQ(archive->Read("night.qzn"), NIGHT);
}

TEST(NightArchive, PipeFolderAndMissingFileAreRefusedAtOnce) {
    CTempDir folder;
    const auto pipe = folder.Path() / "night.qzp";
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_NE(CNightArchive::OpenFile(pipe.string())->Problem().find("no plain file"),
              std::string::npos);
    EXPECT_NE(CNightArchive::OpenFile(folder.Path().string())->Problem().find("folder"),
              std::string::npos);
    EXPECT_NE(CNightArchive::OpenFile((folder.Path() / "gone.qzp").string())
                  ->Problem()
                  .find("cannot open"),
              std::string::npos);
}

// One archive to refuse. The bytes come from a function, so each archive is built inside the test
// that needs it.
struct HostileCase {
    const char* name;
    std::function<std::string()> bytes;
    // Only a fragment of the message, so its wording around this may change.
    const char* problem;
};

class Hostile : public testing::TestWithParam<HostileCase> {};

// Many of the cases hold a good night.qzn beside the bad entry; the empty file list shows that not
// even the good part is offered.
TEST_P(Hostile, IsRefusedWhole) {
    const auto archive = CNightArchive::OpenBytes(GetParam().bytes());
    EXPECT_FALSE(archive->IsOpen());
    EXPECT_TRUE(archive->Files().empty());
    EXPECT_NE(archive->Problem().find(GetParam().problem), std::string::npos) << archive->Problem();
}

// The good night goes in first, so that the lack of one cannot be the reason for the refusal and
// only the given file can.
std::string WithNight(RawFile file) {
    return RawZip({{"night.qzn", NIGHT}, std::move(file)});
}

// The last function makes each case's name part of its test's name, so names must be unique and of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Archives, Hostile,
    testing::Values(HostileCase{"Empty", [] { return std::string(); }, "the file is empty"},
                    HostileCase{"NoZip", [] { return NIGHT; }, "no night archive"},
                    HostileCase{"Truncated",
                                [] {
                                    // The first 60 bytes still begin like a zip, but the central
                                    // folder, which stands at a zip's end, is cut off.
                                    return WithNight({"one.qzm", "x"}).substr(0, 60);
                                },
                                "no night archive"},
                    HostileCase{"AbsolutePath",
                                [] {
                                    return WithNight({"/etc/cron.d/x", "x"});
                                },
                                "absolute path"},
                    HostileCase{"ClimbsOut",
                                [] {
                                    return WithNight({"../.bashrc", "x"});
                                },
                                "climbs out"},
                    HostileCase{"ClimbsOutDeeper",
                                [] {
                                    // Followed step by step: down into a, back to the top, then
                                    // one above it. Looking only at how the path begins would miss
                                    // this.
                                    return WithNight({"a/../../b.png", "x"});
                                },
                                "climbs out"},
                    HostileCase{"Backslash",
                                [] {
                                    // The name is ..\b.png. It has no slash, so a check that
                                    // splits at slashes alone sees one harmless file name.
                                    return WithNight({"..\\b.png", "x"});
                                },
                                "backslash"},
                    HostileCase{"Drive",
                                [] {
                                    // No slash follows the colon, so this is not an absolute path
                                    // but still names a drive on Windows.
                                    return WithNight({"C:x.png", "x"});
                                },
                                "drive"},
                    HostileCase{"EmptyFolderName",
                                [] {
                                    return WithNight({"a//b.png", "x"});
                                },
                                "empty or . folder"},
                    HostileCase{"Link",
                                [] {
                                    // A link's contents are the path it points to; the mode makes
                                    // it a link, not the text.
                                    return WithNight({"ship.png", "/etc/passwd", S_IFLNK | 0777});
                                },
                                "holds a link"},
                    HostileCase{"TwoOfOneName",
                                [] {
                                    // libzip will not add one name twice, so the second file goes
                                    // in under another name of the same length and is renamed in
                                    // the finished bytes.
                                    return Renamed(
                                        RawZip(
                                            {{"night.qzn", NIGHT}, {"a.qzm", "1"}, {"b.qzm", "2"}}),
                                        "b.qzm", "a.qzm");
                                },
                                // libzip finds it first.
                                "already exists"},
                    HostileCase{"NoNight",
                                [] {
                                    return RawZip({{"one.qzm", "x"}});
                                },
                                "no night file"},
                    HostileCase{"NightOnlyInAFolder",
                                [] {
                                    // A night counts only at the top of the archive, not in a
                                    // folder.
                                    return RawZip({{"in/night.qzn", NIGHT}});
                                },
                                "no night file"},
                    HostileCase{"TwoNights",
                                [] {
                                    return RawZip({{"night.qzn", NIGHT}, {"other.qzn", NIGHT}});
                                },
                                "more than one night file"},
                    HostileCase{"TooManyEntries",
                                [] {
                                    // The night and MOST_ENTRIES more files make 4097 entries, one
                                    // over the limit.
                                    std::vector<RawFile> files{{"night.qzn", NIGHT}};
                                    for (std::size_t i = 0; i < CNightArchive::MOST_ENTRIES; ++i)
                                        files.push_back({"f" + std::to_string(i), ""});
                                    return RawZip(files);
                                },
                                "over 4096 files"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(NightArchive, FoldersAreNoFiles) {
    // RawFile's default mode marks even pictures/ as a regular file, so its trailing slash is what
    // tells it is a folder.
    const auto archive = CNightArchive::OpenBytes(
        RawZip({{"night.qzn", NIGHT}, {"pictures/", ""}, {"pictures/a.png", "x"}}));
    ASSERT_TRUE(archive->IsOpen()) << archive->Problem();
    EXPECT_EQ(archive->Files(), (std::vector<std::string>{"night.qzn", "pictures/a.png"}));
}

// A zip bomb: far more unpacked than any night, in few packed bytes.
TEST(NightArchive, MoreThanTheBudgetIsRefusedWhenOpened) {
    // 3 MiB of zeros against a budget of 2 MiB. They pack to under 100000 bytes, so the packed
    // size gives no warning, and the refusal comes before any Read.
    const std::string zeros(3 << 20, '\0');
    const std::string bytes = RawZip({{"night.qzn", NIGHT}, {"a.wav", zeros}});
    EXPECT_LT(bytes.size(), 100000u);
    const auto archive = CNightArchive::OpenBytes(bytes, 2 << 20);
    EXPECT_FALSE(archive->IsOpen());
    EXPECT_NE(archive->Problem().find("unpacks to over 2 MiB"), std::string::npos)
        << archive->Problem();
}

TEST(NightArchive, EveryReadCountsAgainstTheBudget) {
    const std::string mebibyte(1 << 20, 'x');
    // 5 << 19 is 2.5 MiB. The contents, 2 MiB and 29 bytes, fit when opened; two reads use 2 MiB,
    // and a third would make 3.
    const auto archive = CNightArchive::OpenBytes(
        RawZip({{"night.qzn", NIGHT}, {"a.wav", mebibyte}, {"b.wav", mebibyte}}), 5 << 19);
    ASSERT_TRUE(archive->IsOpen()) << archive->Problem();
    EXPECT_TRUE(archive->Read("a.wav"));
    EXPECT_TRUE(archive->Read("b.wav"));
    // Reading the same file again is not free, though it was read before.
    EXPECT_FALSE(archive->Read("a.wav"));
    EXPECT_NE(archive->Problem().find("unpacks to over"), std::string::npos);
}

TEST(NightArchive, AReadTakesNoMoreThanItsLimit) {
    const std::string mebibyte(1 << 20, 'x');
    const auto archive =
        CNightArchive::OpenBytes(RawZip({{"night.qzn", NIGHT}, {"ship.png", mebibyte}}));
    ASSERT_TRUE(archive->IsOpen()) << archive->Problem();
    // One byte too few is refused, while the exact size is accepted below: the limit is inclusive,
    // and a refused read leaves the archive usable.
    EXPECT_FALSE(archive->Read("ship.png", (1 << 20) - 1));
    EXPECT_NE(archive->Problem().find("ship.png in the archive is over"), std::string::npos);
    EXPECT_EQ(archive->Read("ship.png", 1 << 20), mebibyte);
}

// The refused names do not spoil the writer: the good night.qzn is still added after them, and
// only its second copy is refused.
TEST(NightArchiveWriter, RefusesWhatTheReaderWould) {
    CNightArchiveWriter writer;
    EXPECT_FALSE(writer.Add("../night.qzn", NIGHT));
    EXPECT_NE(writer.Problem().find("climbs out"), std::string::npos);
    EXPECT_FALSE(writer.Add("/night.qzn", NIGHT));
    ASSERT_TRUE(writer.Add("night.qzn", NIGHT));
    EXPECT_FALSE(writer.Add("night.qzn", NIGHT));
    EXPECT_NE(writer.Problem().find("already holds"), std::string::npos);
}

TEST(NightArchiveWriter, PicturesAreStoredAndTextsDeflated) {
    CNightArchiveWriter writer;
    const std::string same(100000, 'a');
    ASSERT_TRUE(writer.Add("night.qzn", same));
    // The capitals show that the ending is compared without regard to case.
    ASSERT_TRUE(writer.Add("ship.PNG", same));
    const std::string bytes = *writer.Finish();
    // Stored twice the files would take over 200000 bytes, and deflated twice far under 100000.
    // Between the two bounds, one was stored and one deflated.
    EXPECT_GT(bytes.size(), 100000u);
    EXPECT_LT(bytes.size(), 110000u);
}

} // namespace
