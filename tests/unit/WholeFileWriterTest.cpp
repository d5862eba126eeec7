// The whole-file writer against real files: new and replaced files, a full
// tmpfs, a read-only file system, a folder that went away, and each system
// call failing in turn. The old file must come through every failure intact.
#include "WholeFileWriter.h"
#include "PrivateTmpfs.h"
#include "SpecialFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Step = CWholeFileWriter::Step;

// A file that cannot be opened reads as an empty string, so a lost file fails the comparison with
// OLD_BYTES.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Counts hidden entries too, so a leftover temporary file shows whatever its name is.
int FilesIn(const fs::path& folder) {
    return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
}

// Follows links, and drops the file type bits while keeping the permission bits. A failed stat
// leaves the zeroed struct, which gives mode 0.
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

const std::string OLD_BYTES = "Capitals\r\nInstruments\r\n";
// 5002 bytes against the 23 of OLD_BYTES, so a half-written or mixed file matches neither.
const std::string NEW_BYTES = std::string(5000, 'n') + "\r\n";

TEST(WholeFileWriter, WritesANewFileWithTheUsualMode) {
    CTempDir dir;
    const fs::path path = dir.Path() / "new.qzm";
    const auto result = CWholeFileWriter().Write(path.string(), NEW_BYTES);
    ASSERT_TRUE(result.Written()) << result.Reason();
    EXPECT_EQ(ReadAll(path), NEW_BYTES);
    // The mask can be read only by setting it, so it is set to 0 and put back at once. A mask of
    // 022 makes the expected mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    EXPECT_EQ(FilesIn(dir.Path()), 1) << "no temporary file is left";
}

TEST(WholeFileWriter, ReplacesAFileAndKeepsItsMode) {
    CTempDir dir;
    const fs::path path = dir.WriteFile("b.qzm", OLD_BYTES);
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(CWholeFileWriter().Write(path.string(), NEW_BYTES).Written());
    EXPECT_EQ(ReadAll(path), NEW_BYTES);
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

// A rename onto the link's own path would turn the link into a plain file and leave the target
// with the old bytes. Both are checked for that reason.
TEST(WholeFileWriter, ALinkStaysALinkAndItsTargetIsWritten) {
    CTempDir dir;
    const fs::path target = dir.WriteFile("real.qzm", OLD_BYTES);
    const fs::path link = dir.Path() / "link.qzm";
    fs::create_symlink(target, link);
    ASSERT_TRUE(CWholeFileWriter().Write(link.string(), NEW_BYTES).Written());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(target), NEW_BYTES);
}

TEST(WholeFileWriter, AFolderThatWentAwayIsNamed) {
    CTempDir dir;
    const fs::path folder = dir.Path() / "gone";
    fs::create_directory(folder);
    fs::remove(folder);
    // A missing file is no error for the check, so the missing folder first shows when the
    // temporary file is to be made in it.
    const auto result = CWholeFileWriter().Write((folder / "b.qzm").string(), NEW_BYTES);
    EXPECT_EQ(result.failedStep, Step::CreateTemporary);
    EXPECT_EQ(result.Reason(), "No such file or directory");
}

TEST(WholeFileWriter, AFolderInThePlaceOfTheFileIsRefused) {
    CTempDir dir;
    const fs::path folder = dir.Path() / "b.qzm";
    fs::create_directory(folder);
    const auto result = CWholeFileWriter().Write(folder.string(), NEW_BYTES);
    EXPECT_EQ(result.failedStep, Step::Check);
    EXPECT_EQ(result.Reason(), "Is a directory");
    EXPECT_TRUE(fs::is_directory(folder));
}

// Serves as both the user and the group number of the unprivileged account.
const uid_t NOBODY = 65534;

// Runs a write in a child process, as nobody if asked (root only), and
// hands back what the writer said. A child that dies of a signal instead
// (SIGPIPE, say) says so as a failed check.
// The parent does meanwhile while the child writes.
CWholeFileWriter::Result WriteInChild(bool bAsNobody,
                                      const std::function<CWholeFileWriter::Result()>& write,
                                      const std::function<void()>& meanwhile = {}) {
    // The result crosses this pipe as raw bytes. That works because the child is a fork of the
    // same program, and it requires that Result holds nothing pointing into the child's own
    // memory.
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Sent as it stands if the change of user fails, so the write is never run with root's
        // rights by mistake.
        CWholeFileWriter::Result result{Step::Check, EPERM};
        // The groups must go before the user: after setuid the process no longer has the right to
        // change them.
        if (!bAsNobody ||
            (::setgroups(0, nullptr) == 0 && ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0))
            result = write();
        // _exit ends the child without the exit handlers and buffered output it inherited from the
        // parent, which would otherwise run or print twice.
        const ssize_t sent = ::write(channel[1], &result, sizeof result);
        ::_exit(sent == sizeof result ? 0 : 1);
    }
    ::close(channel[1]);
    // Must come before the read below. A child that waits for a pipe's reader sends no answer
    // until this has opened the pipe, so reading first would leave both processes waiting.
    if (meanwhile)
        meanwhile();
    // Remains the result if the child sends nothing, so a dead child cannot pass for a successful
    // write.
    CWholeFileWriter::Result result{Step::Check, ECHILD};
    // The parent has closed its own writing end, so if the child dies early this read returns 0
    // instead of waiting for ever.
    const ssize_t got = ::read(channel[0], &result, sizeof result);
    EXPECT_EQ(got, static_cast<ssize_t>(sizeof result)) << "the child died before it answered";
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    return result;
}

// Root writes wherever it likes, so a test of permissions runs the save as
// nobody then.
CWholeFileWriter::Result WriteAsNobody(const fs::path& folder, const fs::path& path) {
    if (::geteuid() != 0)
        return CWholeFileWriter().Write(path.string(), NEW_BYTES);
    // Nobody owns both the folder and the file, so a refusal comes from the mode bits the test has
    // set and not from a foreign owner.
    EXPECT_EQ(::chown(folder.c_str(), NOBODY, NOBODY), 0);
    EXPECT_EQ(::chown(path.c_str(), NOBODY, NOBODY), 0);
    return WriteInChild(true, [&] { return CWholeFileWriter().Write(path.string(), NEW_BYTES); });
}

// The file itself stays writable, but a folder of mode 0555 takes no new entries, so the save
// stops at the temporary file. The mode goes back to 0755 before the checks, as an ordinary user
// could not delete the file from the folder otherwise.
TEST(WholeFileWriter, AFolderMadeReadOnlyLeavesTheFileAndSaysSo) {
    CTempDir dir;
    const fs::path folder = dir.Path() / "board";
    fs::create_directory(folder);
    const fs::path path = folder / "b.qzm";
    { std::ofstream(path, std::ios::binary) << OLD_BYTES; }
    ::chmod(folder.c_str(), 0555);
    const auto result = WriteAsNobody(folder, path);
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(result.failedStep, Step::CreateTemporary);
    EXPECT_EQ(result.Reason(), "Permission denied");
    EXPECT_EQ(ReadAll(path), OLD_BYTES);
    EXPECT_EQ(FilesIn(folder), 1);
}

// A rename needs write permission on the folder alone and would replace this file without
// complaint. The refusal therefore has to come from the check of the file's own mode, before
// anything is written.
TEST(WholeFileWriter, AReadOnlyFileIsNotReplaced) {
    CTempDir dir;
    const fs::path folder = dir.Path() / "board";
    fs::create_directory(folder);
    const fs::path path = folder / "b.qzm";
    { std::ofstream(path, std::ios::binary) << OLD_BYTES; }
    ::chmod(path.c_str(), 0444);
    const auto result = WriteAsNobody(folder, path);
    EXPECT_EQ(result.failedStep, Step::Check);
    EXPECT_EQ(result.Reason(), "Permission denied");
    EXPECT_EQ(ReadAll(path), OLD_BYTES);
    EXPECT_EQ(ModeOf(path), 0444u);
}

// A writer told to keep an existing file refuses one that is there before the
// write starts, and one that another program makes while the bytes go out.
const char* g_pAppearingPath = nullptr;

// Makes the file at the first write and clears the pointer, so later writes go straight through.
// The path comes in by a global because a plain function cannot capture it.
ssize_t WriteWhileAnotherFileAppears(int fd, const void* data, size_t size) {
    if (g_pAppearingPath != nullptr) {
        std::ofstream(g_pAppearingPath, std::ios::binary) << OLD_BYTES;
        g_pAppearingPath = nullptr;
    }
    return ::write(fd, data, size);
}

TEST(WholeFileWriter, KeepingAnExistingFileRefusesOneThereOrMadeMeanwhile) {
    CTempDir dir;
    const fs::path there = dir.WriteFile("there.qzm", OLD_BYTES);
    const auto keep = CWholeFileWriter::Existing::Keep;
    const auto refused = CWholeFileWriter().Write(there.string(), NEW_BYTES, keep);
    EXPECT_EQ(refused.nError, EEXIST);
    EXPECT_EQ(ReadAll(there), OLD_BYTES);

    // The path is still free when the write starts, so the early check passes. The file appears
    // with the first bytes, and the last step must then refuse with EEXIST instead of replacing
    // it.
    const fs::path meanwhile = dir.Path() / "meanwhile.qzm";
    const std::string meanwhileName = meanwhile.string();
    g_pAppearingPath = meanwhileName.c_str();
    CWholeFileWriter::Calls calls = CWholeFileWriter::SystemCalls();
    calls.write = &WriteWhileAnotherFileAppears;
    const auto raced = CWholeFileWriter(calls).Write(meanwhileName, NEW_BYTES, keep);
    EXPECT_FALSE(raced.Written());
    EXPECT_EQ(raced.nError, EEXIST);
    EXPECT_EQ(ReadAll(meanwhile), OLD_BYTES);
    // The two are there.qzm and meanwhile.qzm.
    EXPECT_EQ(FilesIn(dir.Path()), 2) << "the temporary file is removed";

    const fs::path fresh = dir.Path() / "fresh.qzm";
    EXPECT_TRUE(CWholeFileWriter().Write(fresh.string(), NEW_BYTES, keep).Written());
    EXPECT_EQ(ReadAll(fresh), NEW_BYTES);
}

// Each system call of a save fails in turn, as a sick disk or a full quota
// makes it fail; the old bytes stay and no temporary file is left behind.
struct InjectedFault {
    const char* name;
    Step step;
    // Zero stands for a write that returns 0 and sets no error; the writer is expected to report
    // that as ENOSPC.
    int nError;
};

int g_nFaultError = 0;
Step g_faultStep = Step::None;
int g_nWrites = 0;

// For a write fault with an error number, the first call takes half the bytes, 2501 of 5002, and
// the next one fails. The writer thus has to carry on after a short write, and then clean up a
// file that is partly written.
ssize_t FaultyWrite(int fd, const void* data, size_t size) {
    if (g_faultStep == Step::Write && g_nFaultError == 0)
        return 0; // a write that takes nothing
    // The counter moves only while a write fault is set, because the left side is tested first.
    if (g_faultStep == Step::Write && ++g_nWrites > 1) {
        errno = g_nFaultError;
        return -1;
    }
    // The first write goes through short, as writes near a full disk do.
    const size_t part = g_faultStep == Step::Write ? size / 2 : size;
    return ::write(fd, data, part);
}
int FaultySync(int fd) {
    if (g_faultStep != Step::Sync)
        return ::fsync(fd);
    errno = g_nFaultError;
    return -1;
}
int FaultyClose(int fd) {
    // The descriptor is really closed before the failure is reported, so the test does not leak
    // it.
    const int closed = ::close(fd);
    if (g_faultStep != Step::Close)
        return closed;
    errno = g_nFaultError;
    return -1;
}
// On a fault nothing is renamed, so the temporary file is still there in full and the writer has
// to remove it.
int FaultyRename(const char* from, const char* to) {
    if (g_faultStep != Step::Replace)
        return ::rename(from, to);
    errno = g_nFaultError;
    return -1;
}

class WholeFileWriterFault : public testing::TestWithParam<InjectedFault> {};

TEST_P(WholeFileWriterFault, LeavesTheOldFileAsItWas) {
    const InjectedFault fault = GetParam();
    g_faultStep = fault.step;
    g_nFaultError = fault.nError;
    g_nWrites = 0;
    CTempDir dir;
    const fs::path path = dir.WriteFile("b.qzm", OLD_BYTES);
    const CWholeFileWriter writer({&FaultyWrite, &FaultySync, &FaultyClose, &FaultyRename});
    const auto result = writer.Write(path.string(), NEW_BYTES);
    // Puts the shared fault back to none as soon as the result is in hand, so it does not outlast
    // this case.
    g_faultStep = Step::None;
    EXPECT_FALSE(result.Written());
    EXPECT_EQ(result.failedStep, fault.step);
    // A write that took nothing has no error number of its own, so ENOSPC is expected for it.
    EXPECT_EQ(result.nError, fault.nError == 0 ? ENOSPC : fault.nError);
    EXPECT_EQ(ReadAll(path), OLD_BYTES);
    EXPECT_EQ(FilesIn(dir.Path()), 1) << "the temporary file is removed";
}

INSTANTIATE_TEST_SUITE_P(EachStep, WholeFileWriterFault,
                         testing::Values(InjectedFault{"WriteNoSpace", Step::Write, ENOSPC},
                                         InjectedFault{"WriteQuota", Step::Write, EDQUOT},
                                         InjectedFault{"WriteIo", Step::Write, EIO},
                                         InjectedFault{"WriteTakesNothing", Step::Write, 0},
                                         InjectedFault{"SyncIo", Step::Sync, EIO},
                                         InjectedFault{"SyncNoSpace", Step::Sync, ENOSPC},
                                         InjectedFault{"CloseIo", Step::Close, EIO},
                                         InjectedFault{"RenameCrossDevice", Step::Replace, EXDEV}),
                         [](const testing::TestParamInfo<InjectedFault>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters and digits.
                             return info.param.name;
                         });

class SmallTmpfs : public testing::Test {
protected:
    // Mount returns a description of what went wrong, or an empty string on success. Where the
    // mount is not possible the tests are skipped, not failed.
    void SetUp() override {
        m_mount = m_dir.Path() / "disk";
        fs::create_directory(m_mount);
        const std::string problem = m_tmpfs.Mount(m_mount.string(), 64);
        if (!problem.empty())
            GTEST_SKIP() << problem;
    }

    // Members are destroyed in reverse order, so m_tmpfs goes before the directory that contains
    // its mount point. Keep m_dir first.
    CTempDir m_dir;
    fs::path m_mount;
    CPrivateTmpfs m_tmpfs;
};

TEST_F(SmallTmpfs, AFullDiskLeavesTheOldFileAndSaysSo) {
    const fs::path path = m_mount / "b.qzm";
    { std::ofstream(path, std::ios::binary) << OLD_BYTES; }
    m_tmpfs.Fill();
    // Counted after Fill, so the number includes the filler file and a leftover temporary file
    // would raise it.
    const int before = FilesIn(m_mount);
    const auto result = CWholeFileWriter().Write(path.string(), NEW_BYTES);
    EXPECT_FALSE(result.Written());
    // The temporary file can still be created on the full disk; the failure comes when its bytes
    // find no room.
    EXPECT_EQ(result.failedStep, Step::Write);
    EXPECT_EQ(result.Reason(), "No space left on device");
    EXPECT_EQ(ReadAll(path), OLD_BYTES);
    EXPECT_EQ(FilesIn(m_mount), before) << "the temporary file is removed";

    // Frees the space again, to show that the failed save left nothing behind that blocks the next
    // one.
    fs::remove(m_mount / "filler");
    const auto retried = CWholeFileWriter().Write(path.string(), NEW_BYTES);
    EXPECT_TRUE(retried.Written()) << retried.Reason();
    EXPECT_EQ(ReadAll(path), NEW_BYTES) << "with room again, the same save goes through";
}

TEST_F(SmallTmpfs, AFileSystemMadeReadOnlyLeavesTheFileAndSaysSo) {
    const fs::path path = m_mount / "b.qzm";
    { std::ofstream(path, std::ios::binary) << OLD_BYTES; }
    // The old file has to be written before this, since nothing can be created on the mount
    // afterwards.
    ASSERT_TRUE(m_tmpfs.RemountReadOnly()) << std::strerror(errno);
    const auto result = CWholeFileWriter().Write(path.string(), NEW_BYTES);
    EXPECT_FALSE(result.Written());
    EXPECT_EQ(result.Reason(), "Read-only file system");
    EXPECT_EQ(ReadAll(path), OLD_BYTES);
}

// Whatever is at the path, the writer replaces a plain file (or the one a
// link leads to), writes straight into a pipe or a character device, and
// refuses the rest, leaving it as it was. Device nodes are made on a tmpfs
// of this process alone, so no real device is touched, and every case runs
// as root and as nobody.
using SpecialFiles::Node;

// The parameter pairs a kind of node and its expected outcome with whether the child writes as
// nobody.
class WholeFileWriterNode
    : public testing::TestWithParam<std::tuple<SpecialFiles::WriteCase, bool>> {
protected:
    void SetUp() override {
        m_mount = m_dir.Path() / "disk";
        fs::create_directory(m_mount);
        const std::string problem = m_tmpfs.Mount(m_mount.string(), 256);
        if (!problem.empty())
            GTEST_SKIP() << problem;
        // Nobody gets a folder in which it may create and rename files, so a refusal is due to the
        // node and not to the folder.
        ASSERT_EQ(::chown(m_mount.c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(::chmod(m_mount.c_str(), 0777), 0);
    }

    CTempDir m_dir;
    fs::path m_mount;
    CPrivateTmpfs m_tmpfs;
};

TEST_P(WholeFileWriterNode, ReplacesOnlyAPlainFile) {
    const auto& [writeCase, bAsNobody] = GetParam();
    const fs::path path = m_mount / "out";
    MakeNode(writeCase.node, path, OLD_BYTES);
    // The shape is taken before the write, of the path and of the place a link would lead to, so
    // that a refusal can be shown to have changed neither.
    const SpecialFiles::Shape before = SpecialFiles::ShapeOf(path);
    const SpecialFiles::Shape targetBefore =
        SpecialFiles::ShapeOf(SpecialFiles::TargetBeside(path));
    // The child waits for the reader to open the pipe, as a shell does.
    std::optional<SpecialFiles::CPipeReader> reader;
    // The third argument runs in the parent while the child writes. For a pipe it opens the
    // reading end there, without which the child would not get past opening the pipe; for other
    // nodes the reader stays empty.
    const auto result = WriteInChild(
        bAsNobody, [&] { return CWholeFileWriter().Write(path.string(), NEW_BYTES); },
        [&] {
            if (SpecialFiles::IsPipe(writeCase.node))
                reader.emplace(path);
        });
    if (reader) {
        EXPECT_EQ(reader->Bytes(), NEW_BYTES) << "the pipe gets every byte";
    }
    // An empty reason marks a case in which the write must succeed.
    if (writeCase.reason[0] == '\0') {
        EXPECT_TRUE(result.Written()) << result.Reason();
    } else {
        EXPECT_FALSE(result.Written());
        EXPECT_EQ(result.Reason(), writeCase.reason);
    }
    // For a link the new bytes must be in the target and the link must still be a link; for a
    // plain file they are at the path itself. Pipes and devices fall into the other branch even
    // when written, as writing into them must not change what they are.
    if (SpecialFiles::IsPlain(writeCase.node)) {
        EXPECT_EQ(
            ReadAll(writeCase.node == Node::PlainFile ? path : SpecialFiles::TargetBeside(path)),
            NEW_BYTES);
        EXPECT_EQ(fs::is_symlink(path), writeCase.node == Node::LinkToPlainFile);
    } else {
        EXPECT_EQ(SpecialFiles::ShapeOf(path), before) << "left as it was";
        EXPECT_EQ(SpecialFiles::ShapeOf(SpecialFiles::TargetBeside(path)), targetBefore)
            << "what a link leads to is left as it was";
    }
    // The writer's temporary files begin with a dot, unlike the nodes made here, so a leading dot
    // means one was left.
    for (const auto& entry : fs::directory_iterator(m_mount))
        EXPECT_NE(entry.path().filename().string().front(), '.')
            << "temporary file left: " << entry.path();
}

// Runs every write case twice, once as the current user and once as nobody.
INSTANTIATE_TEST_SUITE_P(EachKind, WholeFileWriterNode,
                         testing::Combine(testing::ValuesIn(SpecialFiles::WriteCases()),
                                          testing::Bool()),
                         [](const auto& info) { return SpecialFiles::WriteCaseName(info.param); });

// Opening a pipe for writing normally waits until some program reads it. With Refuse the writer
// must return at once with a refusal of its own, and this test would hang if it waited.
TEST(WholeFileWriter, APipeNobodyReadsIsRefusedWhenTheWriterMayNotWait) {
    CTempDir dir;
    const fs::path path = dir.Path() / "pipe";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    CWholeFileWriter writer;
    writer.SetPipeReader(CWholeFileWriter::PipeReader::Refuse);
    const auto result = writer.Write(path.string(), NEW_BYTES);
    EXPECT_EQ(result.refusal, CWholeFileWriter::Refusal::NoReader);
    EXPECT_EQ(result.Reason(), "it is a pipe that no program reads");
    EXPECT_TRUE(fs::is_fifo(path));
}

TEST(WholeFileWriter, AReaderThatGoesAwayFailsTheWriteAndEndsNothing) {
    CTempDir dir;
    const fs::path path = dir.Path() / "pipe";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // More than a pipe holds, and the reader leaves after one byte.
    const std::string many(1 << 20, 'm');
    // The reader needs its own thread, because opening either end of a pipe waits for the other. A
    // pipe on Linux holds 64 KiB by default, so the writer still has most of its 1 MiB to send
    // when the reader closes.
    std::thread reader([&] {
        const int fd = ::open(path.c_str(), O_RDONLY);
        char byte = 0;
        EXPECT_EQ(::read(fd, &byte, 1), 1);
        ::close(fd);
    });
    const auto result = CWholeFileWriter().Write(path.string(), many);
    reader.join();
    EXPECT_EQ(result.failedStep, Step::Write);
    EXPECT_EQ(result.Reason(), "Broken pipe");
    // A signal held back during the write would stay pending and end the program once it was let
    // through. An empty answer here shows that the writer has also taken it off the queue.
    sigset_t pending;
    ::sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "no SIGPIPE is left to end the program";
}

// Another program puts a pipe in the file's place while the bytes go out:
// the pipe is not renamed over.
const char* g_pPipeMeanwhile = nullptr;

// Swaps the file for a pipe at the first write, once only. The bytes themselves still go to the
// descriptor the writer passed in, which the swap does not touch.
ssize_t WriteWhileAPipeTakesThePlace(int fd, const void* data, size_t size) {
    if (g_pPipeMeanwhile != nullptr) {
        ::unlink(g_pPipeMeanwhile);
        ::mkfifo(g_pPipeMeanwhile, 0600);
        g_pPipeMeanwhile = nullptr;
    }
    return ::write(fd, data, size);
}

TEST(WholeFileWriter, APipePutInThePlaceOfTheFileMeanwhileIsNotReplaced) {
    CTempDir dir;
    const fs::path path = dir.WriteFile("b.qzm", OLD_BYTES);
    const std::string name = path.string();
    g_pPipeMeanwhile = name.c_str();
    CWholeFileWriter::Calls calls = CWholeFileWriter::SystemCalls();
    calls.write = &WriteWhileAPipeTakesThePlace;
    const auto result = CWholeFileWriter(calls).Write(name, NEW_BYTES);
    // The path was a plain file when the write began, so the change can be noticed only by looking
    // again before the rename.
    EXPECT_EQ(result.refusal, CWholeFileWriter::Refusal::Changed);
    EXPECT_TRUE(fs::is_fifo(path));
    EXPECT_EQ(FilesIn(dir.Path()), 1) << "the temporary file is removed";
}

TEST(WholeFileWriter, CheckSaysBeforehandWhatAWriteWouldRefuse) {
    CTempDir dir;
    const fs::path file = dir.WriteFile("b.qzm", OLD_BYTES);
    const fs::path dangling = dir.Path() / "dangling";
    // The target is relative to the link's folder, where nothing has that name, so the link leads
    // nowhere.
    fs::create_symlink("nowhere", dangling);
    const fs::path pipe = dir.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const CWholeFileWriter writer;
    const auto keep = CWholeFileWriter::Existing::Keep;
    // Keep turns an existing plain file into an error, while the default allows it to be replaced.
    // Neither answer may touch the file, which the last line of the test confirms.
    EXPECT_EQ(writer.Check(file.string(), keep).nError, EEXIST);
    EXPECT_TRUE(writer.Check(file.string()).Written());
    EXPECT_EQ(writer.Check(dangling.string()).refusal, CWholeFileWriter::Refusal::DanglingLink);
    EXPECT_TRUE(writer.Check(pipe.string(), keep).Written()) << "a pipe is written, not replaced";
    EXPECT_TRUE(writer.Check((dir.Path() / "new.qzm").string(), keep).Written());
    EXPECT_EQ(ReadAll(file), OLD_BYTES);
}

} // namespace
