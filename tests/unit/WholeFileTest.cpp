// ReadWholeFile as every reader of a question file or a table takes it: up
// to a limit and no byte further, plain files only, and a read that fails
// named as an error rather than taken for the end of the file.
#include "WholeFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

TEST(WholeFile, ReadsUpToTheLimitAndTellsWhetherTheFileGoesOn) {
    CTempDir dir;
    const std::string exact = dir.WriteFile("exact", "12345").string();
    const std::string longer = dir.WriteFile("longer", "123456").string();
    const WholeFile whole = ReadWholeFile(exact, 5);
    ASSERT_TRUE(whole.Opened()) << whole.openReason;
    EXPECT_EQ(whole.bytes, "12345");
    EXPECT_FALSE(whole.bLonger);
    const WholeFile cut = ReadWholeFile(longer, 5);
    EXPECT_EQ(cut.bytes, "12345");
    EXPECT_TRUE(cut.bLonger);
    EXPECT_TRUE(cut.readError.empty());
}

TEST(WholeFile, OnlyAPlainFileIsReadAndAPipeNeverHoldsTheOpen) {
    CTempDir dir;
    const std::string pipe = (dir.Path() / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string path;
        CRawFileStream::OpenResult opened;
        const char* reason;
    } cases[] = {
        {(dir.Path() / "missing").string(), CRawFileStream::OpenResult::Missing, "no such file"},
        {dir.Path().string(), CRawFileStream::OpenResult::Folder, "it is a folder"},
        {pipe, CRawFileStream::OpenResult::NotAFile, "it is not a plain file"},
        {"/dev/zero", CRawFileStream::OpenResult::NotAFile, "it is not a plain file"},
    };
    for (const auto& testCase : cases) {
        const WholeFile whole = ReadWholeFile(testCase.path, 100);
        EXPECT_EQ(whole.opened, testCase.opened) << testCase.path;
        EXPECT_EQ(whole.openReason, testCase.reason) << testCase.path;
        EXPECT_TRUE(whole.bytes.empty());
    }
}

TEST(WholeFile, AReadThatFailsIsNamedInTheSystemsWords) {
    // Its first bytes are not mapped: every read of them fails.
    const WholeFile whole = ReadWholeFile("/proc/self/mem", 100);
    ASSERT_TRUE(whole.Opened());
    EXPECT_EQ(whole.readError, "Input/output error");
}

} // namespace
