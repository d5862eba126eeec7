/*
 * Carries one command from its input to an exit status. Run picks a handler, and the five
 * conversions share one path: check that the output may be written, read the input, report
 * findings on the error stream, and only then hand the finished bytes to Write. The helpers that
 * check, read or write print their own message on failure, so a handler that gets nothing back
 * just returns NOTHING_WRITTEN. Packing and unpacking go to CNightPackTool instead. The shared
 * state is the command line and two borrowed streams, which are not closed here.
 */
#include "BoardTool.h"

#include "BoardCsv.h"
#include "FindingWords.h"
#include "HostSheet.h"
#include "MemoryByteStream.h"
#include "NightPackTool.h"
#include "PrintableText.h"
#include "QuestionReader.h"
#include "SheetPaper.h"
#include "SpreadsheetGuess.h"
#include "Translations.h"
#include "WholeFileWriter.h"
#include "Wording.h"
#include "XlsxBoard.h"
#include "XlsxReader.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace {

// The text with %1 replaced by the bytes of a reason, as the system gave it.
std::string Text(const char* source, std::string_view reason = {}) {
    // The context "CBoardTool" has to match the one in the QT_TRANSLATE_NOOP marks at the call
    // sites, or the translation is not found.
    return CTranslations::Fill(CTranslations::Translate("CBoardTool", source), reason);
}

// Used for the early check and for the final write alike, so that --force means the same to both.
CWholeFileWriter::Existing ExistingFile(bool bForce) {
    return bForce ? CWholeFileWriter::Existing::Replace : CWholeFileWriter::Existing::Keep;
}

} // namespace

CBoardTool::CBoardTool(BoardCommandLine commandLine, std::FILE* out, std::FILE* err)
    : m_commandLine(std::move(commandLine)), m_pOut(out), m_pErr(err) {}

CBoardTool::Status CBoardTool::Run() {
    switch (m_commandLine.command) {
    case BoardCommandLine::Command::ToCsv:
        return ToCsv();
    case BoardCommandLine::Command::FromCsv:
        return FromCsv();
    case BoardCommandLine::Command::ToXlsx:
        return ToXlsx();
    case BoardCommandLine::Command::FromXlsx:
        return FromXlsx();
    case BoardCommandLine::Command::Sheet:
        return Sheet();
    case BoardCommandLine::Command::Pack:
        // The cast carries the pack tool's result over by its number, so its values must stay in
        // step with Status.
        return static_cast<Status>(CNightPackTool(m_commandLine, m_pErr).Pack());
    case BoardCommandLine::Command::Unpack:
        return static_cast<Status>(CNightPackTool(m_commandLine, m_pErr).Unpack());
    }
    // With no default in the switch, a compiler can warn about a new Command left out above; this
    // return covers a value outside the enumeration.
    return NOTHING_WRITTEN;
}

void CBoardTool::Fail(const std::string& path, const std::string& text) {
    Report(path, {{Severity::Error, 0, text}});
}

// Prints the findings; says whether any was an error or a warning.
bool CBoardTool::Report(const std::string& path, const std::vector<Finding>& findings) {
    bool bSerious = false;
    for (const Finding& finding : findings) {
        // Notes are neither printed nor counted, so a board with nothing but notes still ends with
        // DONE.
        if (finding.severity == Severity::Note)
            continue;
        bSerious = true;
        const std::string where = finding.line > 0
                                      ? PrintableText(path) + ":" + std::to_string(finding.line)
                                      : PrintableText(path);
        // The character pointers belong to temporaries that last only until this statement ends,
        // so they cannot be fetched into variables ahead of the call.
        std::fprintf(m_pErr, "%s: %s: %s\n", where.c_str(),
                     qPrintable(FindingWords::SeverityName(finding.severity)),
                     PrintableText(finding.text).c_str());
    }
    return bSerious;
}

// The input's bytes, up to limit; whatever was read before a read failed
// is not the file.
std::optional<WholeFile> CBoardTool::ReadInput(std::uint64_t limit) {
    WholeFile input = ReadWholeFile(m_commandLine.input, limit);
    if (!input.Opened()) {
        Fail(m_commandLine.input,
             Text(QT_TRANSLATE_NOOP("CBoardTool", "cannot open: %1"), input.openReason));
        return std::nullopt;
    }
    if (!input.readError.empty()) {
        Fail(m_commandLine.input,
             Text(QT_TRANSLATE_NOOP("CBoardTool", "cannot read: %1"), input.readError));
        return std::nullopt;
    }
    return input;
}

// A table over the limit is refused as a whole; converting the part that was read would quietly
// lose the rows after it.
std::optional<std::string> CBoardTool::ReadTable() {
    std::optional<WholeFile> table = ReadInput(BoardCsv::MAX_TABLE_BYTES);
    if (!table)
        return std::nullopt;
    if (table->bLonger) {
        //: %1 is a size, such as "1 MiB".
        Fail(m_commandLine.input,
             Text(QT_TRANSLATE_NOOP("CBoardTool", "the file is over %1: this is no board table"),
                  BoardCsv::TableLimitName()));
        return std::nullopt;
    }
    return std::move(table->bytes);
}

// Unlike ReadTable, this does not test bLonger: a longer file is no failure, and the bytes read up
// to the limit are diagnosed.
std::optional<BoardText> CBoardTool::ReadBoard() {
    std::optional<WholeFile> file = ReadInput(QuestionReader::MAX_FILE_BYTES);
    if (!file)
        return std::nullopt;
    // Exactly the board the game would show.
    CMemoryByteStream bytes(std::move(file->bytes));
    return CQuestionFileDiagnosis::Diagnose(bytes).Board();
}

// With standard output there is no file to check, so --force plays no part.
bool CBoardTool::ToStandardOutput() const {
    return m_commandLine.output.empty() || m_commandLine.output == "-";
}

// Said before the input is read, so that nothing is done in vain.
bool CBoardTool::MayWriteOutput() {
    if (ToStandardOutput())
        return true;
    const CWholeFileWriter::Result checked =
        CWholeFileWriter().Check(m_commandLine.output, ExistingFile(m_commandLine.bForce));
    return checked.Written() || FailToWrite(checked);
}

// Returns false in every case, so that MayWriteOutput can end on it. The advice to give --force
// appears only when it was not given; with it, EEXIST is reported like any other reason.
bool CBoardTool::FailToWrite(const CWholeFileWriter::Result& result) {
    if (result.nError == EEXIST && !m_commandLine.bForce)
        Fail(m_commandLine.output,
             Text(QT_TRANSLATE_NOOP("CBoardTool", "the file exists; give --force to replace it")));
    else
        Fail(m_commandLine.output,
             Text(QT_TRANSLATE_NOOP("CBoardTool", "cannot write: %1"), result.Reason()));
    return false;
}

CBoardTool::Status CBoardTool::ToCsv() {
    if (!MayWriteOutput())
        return NOTHING_WRITTEN;
    const std::optional<BoardText> board = ReadBoard();
    if (!board)
        return NOTHING_WRITTEN;
    std::vector<Finding> findings = BoardCsv::ToCsvProblems(*board);
    const std::vector<Finding> guessed = SpreadsheetGuess::Findings(*board);
    findings.insert(findings.end(), guessed.begin(), guessed.end());
    // Merges the two lists by line. The sort is stable, so on one line the conversion's problems
    // stay ahead of the guesses: problems at 3 and 9 with guesses at 3 and 5 print as problem 3,
    // guess 3, guess 5, problem 9.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    const bool bWarned = Report(m_commandLine.input, findings);
    return Write(BoardCsv::ToCsv(*board), bWarned);
}

CBoardTool::Status CBoardTool::Sheet() {
    if (!MayWriteOutput())
        return NOTHING_WRITTEN;
    const std::optional<BoardText> board = ReadBoard();
    if (!board)
        return NOTHING_WRITTEN;
    // A4 stands unless one of the two branches below replaces it, so Paper::A4 needs no branch.
    QPageSize paper(QPageSize::A4);
    if (m_commandLine.paper == BoardCommandLine::Paper::Letter)
        paper = QPageSize(QPageSize::Letter);
    else if (m_commandLine.paper == BoardCommandLine::Paper::FromLocale)
        paper = SheetPaper::ForLocale(SheetPaper::PaperLocale());
    // The path arrives in the system's 8-bit encoding, and the sheet gets only its last part,
    // without directories. The date is taken once here, so all pages carry the same one even when
    // midnight passes.
    const CHostSheet sheet(
        *board, QFileInfo(QString::fromLocal8Bit(m_commandLine.input.c_str())).fileName(),
        QDate::currentDate(), m_commandLine.roomScreen, m_commandLine.roomView);
    const bool bWarned = Report(m_commandLine.input, sheet.Findings());
    const QByteArray pdf = sheet.ToPdf(paper);
    // A PDF can hold zero bytes; toStdString copies by length, so they do not end the data early.
    return Write(pdf.toStdString(), bWarned);
}

// The last step of the five conversions. Warnings do not hold back the output, they only change
// the status of a write that succeeded.
CBoardTool::Status CBoardTool::Write(const std::string& bytes, bool bWarned) {
    const Status done = bWarned ? DONE_WITH_WARNINGS : DONE;
    if (ToStandardOutput()) {
        // fwrite may only fill a buffer, so the flush is what brings out a full disk or a broken
        // pipe while the status can still tell of it.
        if (std::fwrite(bytes.data(), 1, bytes.size(), m_pOut) != bytes.size() ||
            std::fflush(m_pOut) != 0) {
            Fail("quizmora-board",
                 Text(QT_TRANSLATE_NOOP("CBoardTool", "cannot write to the standard output")));
            return NOTHING_WRITTEN;
        }
        return done;
    }
    // A file made while the input was read is still not ours to replace.
    const CWholeFileWriter::Result result =
        CWholeFileWriter().Write(m_commandLine.output, bytes, ExistingFile(m_commandLine.bForce));
    if (!result.Written()) {
        FailToWrite(result);
        return NOTHING_WRITTEN;
    }
    return done;
}

CBoardTool::Status CBoardTool::FromCsv() {
    if (!MayWriteOutput())
        return NOTHING_WRITTEN;
    const std::optional<std::string> table = ReadTable();
    if (!table)
        return NOTHING_WRITTEN;
    return WriteConverted(BoardCsv::ToQuestionFile(*table));
}

// The question file a table made, after what was found in the table.
CBoardTool::Status CBoardTool::WriteConverted(const BoardCsv::Converted& converted) {
    const bool bWarned = Report(m_commandLine.input, converted.findings);
    // Printed before the refusal is tested, so that a refused table also tells how many errors
    // were not listed.
    if (converted.unlistedErrors > 0)
        std::fprintf(m_pErr, "%s: %s\n", PrintableText(m_commandLine.input).c_str(),
                     BoardCsv::UnlistedErrorsLine(converted.unlistedErrors).c_str());
    if (converted.bRefused)
        return NOTHING_WRITTEN;
    return Write(converted.bytes, bWarned);
}

CBoardTool::Status CBoardTool::ToXlsx() {
    if (!MayWriteOutput())
        return NOTHING_WRITTEN;
    const std::optional<BoardText> board = ReadBoard();
    if (!board)
        return NOTHING_WRITTEN;
    const bool bWarned = Report(m_commandLine.input, BoardCsv::ToCsvProblems(*board));
    const XlsxBoard::Written written = XlsxBoard::ToXlsx(*board);
    // The warnings about the board are already out by now; this problem is put under the output's
    // path, since it concerns the file being made.
    if (!written.problem.empty()) {
        Fail(m_commandLine.output, written.problem);
        return NOTHING_WRITTEN;
    }
    return Write(written.bytes, bWarned);
}

CBoardTool::Status CBoardTool::FromXlsx() {
    if (!MayWriteOutput())
        return NOTHING_WRITTEN;
    // Packed: what it unpacks to is held to the table limit as it unpacks.
    const std::optional<WholeFile> file = ReadInput(CXlsxReader::MAX_FILE_BYTES);
    if (!file)
        return NOTHING_WRITTEN;
    // Has to come before the reader runs: a ZIP package keeps its directory at the end, so one cut
    // at the limit would fail with a misleading reason.
    if (file->bLonger) {
        //: %1 is a size, such as "16 MiB".
        Fail(m_commandLine.input,
             Text(QT_TRANSLATE_NOOP("CBoardTool",
                                    "the file is over %1: this is no board's spreadsheet"),
                  Wording::MebibytesOf(CXlsxReader::MAX_FILE_BYTES)));
        return NOTHING_WRITTEN;
    }
    const CXlsxReader::Sheet sheet = CXlsxReader::Read(file->bytes);
    if (!sheet.problem.empty()) {
        Fail(m_commandLine.input,
             Text(QT_TRANSLATE_NOOP("CBoardTool", "cannot read: %1"), sheet.problem));
        return NOTHING_WRITTEN;
    }
    // From here a spreadsheet takes the same way as a CSV table, with the same conversion,
    // findings and refusal.
    return WriteConverted(BoardCsv::ToQuestionFile(BoardCsv::FromRecords(sheet.rows)));
}
