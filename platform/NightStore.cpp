/*
 * Keeps one saved game per board path in a private folder. Save creates the folder and writes the
 * file, Find reads it back and checks that it belongs to the same path and the same board
 * contents, and Forget removes it. Find returns a night, a reason for starting anew, or neither
 * when nothing was saved. The file's name comes from the board's path alone, so a changed board
 * still leads to its old game and the change can be explained to the host.
 */
#include "NightStore.h"

#include "QuestionReader.h"
#include "WholeFile.h"
#include "WholeFileWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Larger than any night of ours.
constexpr std::size_t NIGHT_FILE_LIMIT = 16 * 1024 * 1024;

std::string ClockTime(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return "an unknown time";
    char text[16];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

// The nights hold the clues and the responses: the folder is the user's
// alone, whatever the umask, and one made looser by an older Quizmora or the
// editor is closed too. Returns why the folder cannot be had, in the
// system's words, or an empty text.
std::string MakeFolders(const std::string& folder) {
    int error = 0;
    // Makes each folder from the top down: "/a/b" gives "/a", then "/a/b". The search starts at 1
    // to pass over the leading slash. Failures on the way are not fatal, since most parents exist
    // already; `error` ends up holding the result for the last folder.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        error = ::mkdir(folder.substr(0, slash).c_str(), CNightStore::FOLDER_MODE) == 0 ? 0 : errno;
        if (slash == std::string::npos)
            break;
    }
    struct stat status {};
    // The reason mkdir gave, such as a denied permission, says more than the "no such file" that
    // stat would report after it. EEXIST explains nothing here, so stat's own error is used then.
    if (::stat(folder.c_str(), &status) != 0)
        return std::strerror(error != 0 && error != EEXIST ? error : errno);
    if (!S_ISDIR(status.st_mode))
        return std::strerror(ENOTDIR);
    // The mask drops the file type bits, which would make the modes always differ. A folder of
    // another user is left as it is.
    if (status.st_uid == ::geteuid() && (status.st_mode & 07777) != CNightStore::FOLDER_MODE)
        ::chmod(folder.c_str(), CNightStore::FOLDER_MODE);
    return {};
}

bool IsLink(const std::string& path) {
    // lstat looks at the link itself, where stat would follow it and describe its target.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool IsPlainFile(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

constexpr const char* NEW_GAME = "; a new game starts.";

} // namespace

std::string CNightStore::DefaultFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return std::string(state) + "/quizmora";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/state/quizmora";
}

CNightStore::CNightStore(std::string folder) : m_strFolder(std::move(folder)) {}

std::string CNightStore::FileFor(const std::string& boardPath) const {
    return m_strFolder + "/night-" + SavedNightFormat::HashOf(boardPath) + ".txt";
}

CNightStore::Found CNightStore::Find(const std::string& boardPath,
                                     const std::string& boardHash) const {
    const std::string file = FileFor(boardPath);
    const WholeFile read = ReadWholeFile(file, NIGHT_FILE_LIMIT);
    // No saved game is the usual case and no problem: both the night and the text stay empty, so
    // there is nothing to tell the host.
    if (read.opened == CRawFileStream::OpenResult::Missing)
        return {};
    if (!read.Opened() || !read.readError.empty())
        return {std::nullopt, "The saved game of this board, " + file + ", cannot be read (" +
                                  (read.Opened() ? read.readError : read.openReason) + ")" +
                                  NEW_GAME};
    if (read.bLonger)
        return {std::nullopt,
                "The saved game of this board, " + file + ", is far too large" + NEW_GAME};
    using Problem = SavedNightFormat::ReadResult::Problem;
    SavedNightFormat::ReadResult result = SavedNightFormat::Read(read.bytes);
    switch (result.problem) {
    case Problem::None:
        break;
    case Problem::Foreign:
        return {std::nullopt, file + " is not a game saved by Quizmora" + NEW_GAME};
    case Problem::Newer:
        return {std::nullopt, "The saved game of this board was written by a newer Quizmora "
                              "(its format " +
                                  result.detail + ", this one reads " +
                                  std::to_string(SavedNight::FORMAT_VERSION) + ")" + NEW_GAME};
    case Problem::Damaged:
        return {std::nullopt, "The saved game of this board, " + file + ", is damaged (" +
                                  result.detail + ")" + NEW_GAME};
    }
    SavedNight& night = *result.night;
    // The path is stored in the file as well, because the file name holds only its hash and two
    // paths could share one.
    if (night.boardPath != boardPath)
        return {std::nullopt, file + " is the saved game of another board" + NEW_GAME};
    // A game fits only the board it was played on, so any change to the contents rules out
    // resuming. This comes after the path test, so that the message speaks of the right board.
    if (night.boardHash != boardHash)
        return {std::nullopt, "The board has changed since its game of " +
                                  ClockTime(night.savedAt) +
                                  " was saved, so that game cannot be resumed" + NEW_GAME};
    return {std::move(night), {}};
}

// The night is a plain file or nothing. Whatever else is found in its place
// is left alone, and never opened: a pipe would hold the save until someone
// reads it, and a device would swallow it.
std::string CNightStore::Save(const SavedNight& night) const {
    if (std::string problem = MakeFolders(m_strFolder); !problem.empty())
        return problem;
    const std::string file = FileFor(night.boardPath);
    if (IsLink(file))
        return "it is a link, not a file";
    CWholeFileWriter writer;
    writer.SetStreams(CWholeFileWriter::Streams::Refuse);
    writer.SetPipeReader(CWholeFileWriter::PipeReader::Refuse);
    writer.SetMode(FILE_MODE);
    const CWholeFileWriter::Result written = writer.Write(file, SavedNightFormat::Write(night));
    return written.Written() ? std::string() : written.Reason();
}

void CNightStore::Forget(const std::string& boardPath) const {
    const std::string file = FileFor(boardPath);
    // A link or anything else that is not a regular file stays in place.
    if (IsPlainFile(file))
        ::unlink(file.c_str());
}

std::optional<std::string> CNightStore::HashOfFile(const std::string& path) {
    const WholeFile read = ReadWholeFile(path, QuestionReader::MAX_FILE_BYTES);
    // Nothing is returned for a file that cannot be read, so a failure is not mistaken for the
    // hash of an empty file.
    if (!read.Opened() || !read.readError.empty())
        return std::nullopt;
    return SavedNightFormat::HashOf(read.bytes);
}

std::string CNightStore::ResumeQuestion(const SavedNight& night, std::string_view form) {
    // The order is that of the placeholders: %1 is the time of the save, %2 the cells played and
    // %3 all cells.
    const std::string fills[] = {ClockTime(night.savedAt), std::to_string(night.PlayedCount()),
                                 std::to_string(CELL_COUNT)};
    // One pass, so that nothing filled in is read as a placeholder.
    std::string question;
    for (std::size_t at = 0; at < form.size(); ++at) {
        // A '%' at the end or before any other character is copied as it stands.
        const bool bPlaceholder =
            form[at] == '%' && at + 1 < form.size() && form[at + 1] >= '1' && form[at + 1] <= '3';
        if (bPlaceholder) {
            // The digit becomes an index from zero: "%2" gives '2' - '1' = 1, the played count.
            // The extra step below passes over the digit.
            question += fills[form[at + 1] - '1'];
            ++at;
        } else {
            question += form[at];
        }
    }
    return question;
}
