// What a board table costs to read, whatever it holds: quizmora-board
// from-csv on tables of many bad rows, of many fifth categories, of line
// feeds and padded past any board, and the editor's Import CSV and Paste
// Board up to the box they show. Each case runs in a process of its own, so
// that no case's peak memory carries into the next. Not a test: it measures
// and prints.
#include "BenchFigures.h"
#include "BoardTransfer.h"
#include "EditorWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn in FromCsv, so that quizmora-board starts with this process's own
// environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using BenchFigures::Ms;

const char HEADER[] = "Category,Value,Clue,Response\r\n";
const char* const NAMES[] = {"Capitals", "Instruments", "Rivers", "Planets"};

// Writes a table piece by piece, so that this process stays small and its
// children start small too.
class CTableFile final {
public:
    explicit CTableFile(const std::string& path) : m_pFile(std::fopen(path.c_str(), "wb")) {}
    ~CTableFile() { std::fclose(m_pFile); }
    CTableFile(const CTableFile&) = delete;
    CTableFile& operator=(const CTableFile&) = delete;

    CTableFile& Add(const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), m_pFile);
        return *this;
    }
    // Calls row with 0, 1, 2 and so on, and adds the line end itself, so row must return its text
    // without one. A row is written before the next is made, so a million rows never sit in memory
    // together.
    CTableFile& Rows(long count, const std::function<std::string(long)>& row) {
        for (long i = 0; i < count; ++i)
            Add(row(i) + "\r\n");
        return *this;
    }
    // The sixteen cells of a full board, four values to a category. Cell 6 gives 6 / 4 = 1,
    // Instruments, and 100 * (6 % 4 + 1) = 300.
    CTableFile& BoardRows() {
        return Rows(16, [](long cell) {
            return std::string(NAMES[cell / 4]) + "," + std::to_string(100 * (cell % 4 + 1)) +
                   ",a clue,a response";
        });
    }
    // Fills with c up to size bytes in all.
    CTableFile& PadTo(long size, char c) {
        const std::string chunk(1 << 16, c);
        // ftell counts what is already written, header and rows included, and the last piece is
        // cut to what is missing. After the 30-byte header, 1 MiB takes 15 whole chunks and one of
        // 65,506 bytes. A file that has reached the size already gets nothing.
        for (long at = std::ftell(m_pFile); at < size; at = std::ftell(m_pFile))
            Add(chunk.substr(0, static_cast<std::size_t>(std::min<long>(size - at, 1 << 16))));
        return *this;
    }

private:
    std::FILE* m_pFile;
};

// The x stands where the value belongs. The index is ignored, and is taken only because Rows
// passes one.
std::string BadRow(long) {
    return "Capitals,x,a,b";
}

// The index in the name makes each row's category a new one, so that none repeats within a table.
std::string ExtraCategory(long i) {
    return "Extra " + std::to_string(i) + ",100,a,b";
}

// "1,000,000"
std::string Grouped(long n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: in 10000 that is at i
        // = 2, giving 10,000. Without i > 0, 100000 would begin with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string Lines(long count) {
    return std::to_string(count) + (count == 1 ? " line" : " lines");
}

std::string Size(long bytes) {
    char text[32];
    // Below 1 MiB the size is rounded up to whole KB, so only an empty file shows as 0 KB: 1,000
    // bad rows make 16,030 bytes, shown as 16 KB.
    if (bytes >= 1 << 20)
        std::snprintf(text, sizeof text, "%.1f MB", bytes / 1048576.0);
    else
        std::snprintf(text, sizeof text, "%ld KB", (bytes + 1023) / 1024);
    return text;
}

// A file that cannot be opened counts as 0 bytes.
long FileSize(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return 0;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fclose(file);
    return size;
}

// peakKb is ru_maxrss, which Linux gives in kilobytes, hence the division by 1024.
void PrintFigures(const std::string& what, double ms, long peakKb, const std::string& outcome) {
    std::printf("  %-50s %9.1f ms   peak %7.1f MB   %s\n", what.c_str(), ms, peakKb / 1024.0,
                outcome.c_str());
    std::fflush(stdout);
}

std::string ReadAll(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// from-csv in a process of its own; its peak memory from wait4.
void FromCsv(const std::string& what, const std::string& folder,
             const std::function<void(CTableFile&)>& write) {
    const std::string in = folder + "/in.csv";
    const std::string err = folder + "/err.txt";
    {
        // The table needs this scope: its destructor closes the file, and until then the last rows
        // may still be in stdio's buffer where the tool cannot see them.
        CTableFile table(in);
        write(table);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Stderr goes to a file and not a pipe, since nothing reads while wait4 waits: a long list of
    // errors would fill a pipe and block the tool for good. O_TRUNC clears the errors of the case
    // before.
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string out = folder + "/out.qzm";
    char* argv[] = {const_cast<char*>(QUIZMORA_BOARD),
                    const_cast<char*>("from-csv"),
                    const_cast<char*>(in.c_str()),
                    const_cast<char*>("-o"),
                    const_cast<char*>(out.c_str()),
                    const_cast<char*>("--force"),
                    nullptr};
    // The time runs from before the spawn until the process has been reaped, so it includes the
    // tool's start-up and exit.
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, QUIZMORA_BOARD, &actions, nullptr, argv, environ) != 0) {
        std::printf("  %s: quizmora-board cannot be started\n", what.c_str());
        return;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    // The usage is that of this one child. RUSAGE_CHILDREN would give the largest peak of the
    // children so far, and a small case after a big one would show the big one's.
    wait4(pid, &status, 0, &usage);
    const double ms = Ms(Clock::now() - start);
    const std::string errors = ReadAll(err);
    long lines = 0;
    for (char c : errors)
        lines += c == '\n' ? 1 : 0;
    // The refusal is known by its words on stderr and reported in place of the status and line
    // count.
    const std::string outcome = errors.find("over 1 MiB") != std::string::npos
                                    ? "refused unread: over 1 MiB"
                                    : "status " + std::to_string(WEXITSTATUS(status)) + ", " +
                                          std::to_string(lines) + " lines on stderr";
    PrintFigures(what + " (" + Size(FileSize(in)) + ")", ms, usage.ru_maxrss, outcome);
    // The size printed above is read from this file, so it can go only now.
    std::remove(in.c_str());
    std::remove(out.c_str());
}

// Answers the editor's next box, keeping its name and how long it took to
// come.
struct BoxSeen {
    QString name;
    int lines = 0;
    // Stays negative until a box has been seen; InEditor prints "no box" for that.
    double ms = -1;
};

// Call this before the step that raises the box: a modal box holds the step up in an event loop of
// its own, and the timer answers it from inside that loop. The timer writes through seen, which
// must therefore live as long as the polling does.
void AnswerNextBox(Clock::time_point start, BoxSeen& seen) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, start, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        // Taken first, so that counting the lines of a long text is not timed.
        seen.ms = Ms(Clock::now() - start);
        seen.name = box->objectName();
        seen.lines = static_cast<int>(box->text().count(QLatin1Char('\n'))) + 1;
        // Stopped before the click, so that a later box cannot overwrite the figures. The timer is
        // deleted later because this code runs from its own signal.
        poll->stop();
        poll->deleteLater();
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(1);
}

// One of the editor's steps in a process of its own, on the offscreen
// platform: from the step to its box.
void InEditor(const std::string& what, const std::function<void(CEditorWindow&, BoxSeen&)>& step) {
    // Text still in the buffer would be copied by fork and printed twice, once by each process.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        // Must be set before QApplication is constructed, which is when Qt picks its platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Settings and the runtime folder of its own.
        QTemporaryDir own;
        qputenv("XDG_RUNTIME_DIR", own.path().toLocal8Bit());
        int argc = 1;
        char name[] = "table_bench";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, own.path());
        CEditorWindow window;
        window.show();
        BoxSeen seen;
        step(window, seen);
        rusage usage{};
        // The peak of the whole child, so it holds Qt and the editor window as well as the step.
        getrusage(RUSAGE_SELF, &usage);
        PrintFigures(what, seen.ms, usage.ru_maxrss,
                     seen.ms < 0 ? std::string("no box")
                                 : seen.name.toStdString() + " box of " + Lines(seen.lines));
        std::fflush(stdout);
        // The child must end here, or it would go on through the rest of main as a second
        // benchmark. _exit also skips the exit handlers inherited from the parent, and does not
        // flush stdio, hence the fflush before it.
        _exit(0);
    }
    // Waiting here keeps the cases from overlapping and competing for the processor.
    waitpid(pid, nullptr, 0);
}

void ImportInEditor(const std::string& what, const std::function<void(CTableFile&)>& write) {
    InEditor(what, [&write](CEditorWindow& window, BoxSeen& seen) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("in.csv"));
        {
            CTableFile table(path.toStdString());
            write(table);
        }
        // Answers with the path at once where a file would be chosen, so no time spent choosing
        // enters the figure.
        window.Transfer()->SetFileChooser(
            [path](QWidget*, CBoardTransfer::Kind, bool, const QString&) { return path; });
        // The clock starts once the table is on disk, so writing it is not counted.
        const auto start = Clock::now();
        AnswerNextBox(start, seen);
        window.Transfer()->ImportCsv();
    });
}

void PasteInEditor(const std::string& what, long bytes) {
    InEditor(what, [bytes](CEditorWindow& window, BoxSeen& seen) {
        QString block;
        // Reserving up front avoids regrowing the text, which would hold the old and new copies
        // together and raise the peak.
        block.reserve(bytes);
        const QString row = QStringLiteral("Capitals\tx\ta\tb\n");
        // Whole rows only, counted in characters, of which a row has 15: 800,000 gives 53,333 rows
        // and 799,995 characters. A QString takes two bytes for each.
        while (block.size() + row.size() <= bytes)
            block += row;
        const auto start = Clock::now();
        AnswerNextBox(start, seen);
        window.Transfer()->PasteBoard(block);
    });
}

} // namespace

int main() {
    // The from-csv cases share this folder and its file names, which works because each finishes
    // before the next begins.
    QTemporaryDir folder;
    const std::string where = folder.path().toStdString();
    std::printf("quizmora-board from-csv, each table in a process of its own:\n");
    FromCsv("a board", where, [](CTableFile& table) { table.Add(HEADER).BoardRows(); });
    // Each count is ten times the last, so a time that grows much more than tenfold between two
    // lines shows a cost worse than linear.
    for (const long rows : {1000L, 10000L, 100000L, 1000000L}) {
        FromCsv(Grouped(rows) + " bad rows", where,
                [rows](CTableFile& table) { table.Add(HEADER).Rows(rows, BadRow); });
    }
    for (const long extra : {10000L, 50000L, 100000L, 1000000L}) {
        FromCsv(Grouped(extra) + " distinct fifth categories", where, [extra](CTableFile& table) {
            table.Add(HEADER).BoardRows().Rows(extra, ExtraCategory);
        });
    }
    // PadTo writes no line feed, so everything after the header is a single row of commas.
    FromCsv("1 MiB of separators in one row", where,
            [](CTableFile& table) { table.Add(HEADER).PadTo(1L << 20, ','); });
    FromCsv("a board padded to 1 MiB with line feeds", where,
            [](CTableFile& table) { table.Add(HEADER).BoardRows().PadTo(1L << 20, '\n'); });
    // No header here: the file is line feeds from its first byte.
    FromCsv("60 MB of line feeds", where,
            [](CTableFile& table) { table.PadTo(60L * 1000 * 1000, '\n'); });
    FromCsv("a board padded to 64 MiB", where,
            [](CTableFile& table) { table.Add(HEADER).BoardRows().PadTo(64L << 20, '\n'); });

    std::printf("the editor's Import CSV and Paste Board, to the box they show:\n");
    for (const long rows : {1000L, 10000L, 50000L, 100000L, 1000000L}) {
        ImportInEditor("Import CSV of " + Grouped(rows) + " bad rows",
                       [rows](CTableFile& table) { table.Add(HEADER).Rows(rows, BadRow); });
    }
    ImportInEditor("Import CSV of 50,000 fifth categories", [](CTableFile& table) {
        table.Add(HEADER).BoardRows().Rows(50000, ExtraCategory);
    });
    PasteInEditor("Paste Board of 800 KB of bad rows", 800L * 1000);
    PasteInEditor("Paste Board of 87 MB (the text alone 174 MB)", 87L * 1000 * 1000);
    return 0;
}
