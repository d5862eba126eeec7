// A program killed by SIGTERM, SIGINT or SIGHUP in the middle of a whole-file
// write leaves no temporary file and the old file as it was. The write is
// held in its sync, where the bytes are all in the temporary file.
#include "PendingTemporaryFiles.h"
#include "TempDir.h"
#include "WholeFileWriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string OLD_BYTES = "Capitals\r\nInstruments\r\n";
// Differs from OLD_BYTES in length and content, so a target that was replaced or partly written
// cannot pass for the old one.
const std::string NEW_BYTES = std::string(5000, 'n') + "\r\n";

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The sync replacement is a plain function that is handed only a descriptor, so the pipe has to
// reach it through a global. Only the child sets it, after the fork.
int g_nHeldChannel = -1;

// Says it is held, then waits for the signal, which never lets it return.
int HeldSync(int) {
    const char held = 'h';
    // The byte tells the parent that the write has got as far as its sync. Exit status 3 marks a
    // broken pipe and 4, below, a write that returned.
    if (::write(g_nHeldChannel, &held, 1) != 1)
        ::_exit(3);
    // pause returns when a signal handler returns, so the loop keeps the write held even then.
    for (;;)
        ::pause();
}

struct SignalCase {
    const char* name;
    int signal;
};

class PendingTemporaryFiles : public testing::TestWithParam<SignalCase> {};

// The child performs the write and is held in it; the parent waits for its byte, looks at the
// folder, sends the signal and looks again.
TEST_P(PendingTemporaryFiles, ASignalMidWriteRemovesTheTemporaryFile) {
    CTempDir dir;
    const fs::path path = dir.WriteFile("b.qzm", OLD_BYTES);
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Must be set before Write, which calls HeldSync. The handlers are likewise installed only
        // in the child, so the test runner keeps its own.
        g_nHeldChannel = channel[1];
        CPendingTemporaryFiles::RemoveOnTerminationSignals();
        CWholeFileWriter::Calls calls = CWholeFileWriter::SystemCalls();
        // Only the sync is replaced; the other calls stay real, so a real temporary file is there
        // to be removed.
        calls.fsync = &HeldSync;
        CWholeFileWriter(calls).Write(path.string(), NEW_BYTES);
        ::_exit(4);
    }
    ::close(channel[1]);
    char held = 0;
    // Blocks until the child is held. The parent has closed its own writing end, so a child that
    // dies early gives end of file here and not an endless wait.
    ASSERT_EQ(::read(channel[0], &held, 1), 1) << "the write never reached its sync";
    ::close(channel[0]);
    int temporaries = 0;
    // rfind from position 0 is a prefix test, so the target "b.qzm" itself is not counted.
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        temporaries += entry.path().filename().string().rfind(".b.qzm.", 0) == 0 ? 1 : 0;
    EXPECT_EQ(temporaries, 1) << "held with its temporary file beside the target";

    ASSERT_EQ(::kill(child, GetParam().signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A handler that cleaned up and then called exit would fail here: the parent must see a death
    // by signal, as it would without the handler.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), GetParam().signal) << "the signal still ends the program";
    EXPECT_EQ(ReadAll(path), OLD_BYTES);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1)
        << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(EachSignal, PendingTemporaryFiles,
                         testing::Values(SignalCase{"Term", SIGTERM}, SignalCase{"Int", SIGINT},
                                         SignalCase{"Hup", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs in a child so that the ignored signal does not carry over to other tests. raise returns
// only if SIGHUP is still ignored, so exit status 0 is the proof.
TEST(PendingTemporaryFilesSignals, ASignalIgnoredFromTheStartStaysIgnored) {
    const pid_t child = ::fork();
    if (child == 0) {
        // As nohup starts a program.
        ::signal(SIGHUP, SIG_IGN);
        CPendingTemporaryFiles::RemoveOnTerminationSignals();
        ::raise(SIGHUP);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Takes slots until none is left. The record is shared by the whole process, so each slot taken
// must be forgotten again or later writes would find it full.
TEST(PendingTemporaryFilesSlots, AFullRecordGoesOnUnrecordedAndFreesItsSlots) {
    std::vector<int> slots;
    for (int slot = CPendingTemporaryFiles::Record("/tmp/a");
         slot != CPendingTemporaryFiles::NO_SLOT; slot = CPendingTemporaryFiles::Record("/tmp/a"))
        slots.push_back(slot);
    EXPECT_FALSE(slots.empty());
    for (const int slot : slots)
        CPendingTemporaryFiles::Forget(slot);
    const int again = CPendingTemporaryFiles::Record("/tmp/a");
    EXPECT_NE(again, CPendingTemporaryFiles::NO_SLOT);
    CPendingTemporaryFiles::Forget(again);
    // PATH_MAX characters leave no room for the NUL within PATH_MAX. The slots are free by now, so
    // the refusal comes from the length and not from a full record.
    EXPECT_EQ(CPendingTemporaryFiles::Record(std::string(PATH_MAX, 'x').c_str()),
              CPendingTemporaryFiles::NO_SLOT);
}

} // namespace
