#include "BoardTool.h"

#include "BoardCsv.h"
#include "HostSheet.h"
#include "PrintableText.h"
#include "RawFileStream.h"
#include "SheetPaper.h"
#include "SpreadsheetGuess.h"
#include "WholeFileWriter.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

using Severity = CQuestionFileDiagnosis::Severity;

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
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
    case BoardCommandLine::Command::Sheet:
        return Sheet();
    }
    return NOTHING_WRITTEN;
}

void CBoardTool::Fail(const std::string& path, const std::string& text) {
    Report(path, {{Severity::Error, 0, text}});
}

// Prints the findings; says whether any was an error or a warning.
bool CBoardTool::Report(const std::string& path, const std::vector<Finding>& findings) {
    bool bSerious = false;
    for (const Finding& finding : findings) {
        if (finding.severity == Severity::Note)
            continue;
        bSerious = true;
        const std::string where = finding.line > 0
                                      ? PrintableText(path) + ":" + std::to_string(finding.line)
                                      : PrintableText(path);
        std::fprintf(m_pErr, "%s: %s: %s\n", where.c_str(),
                     CQuestionFileDiagnosis::SeverityName(finding.severity),
                     PrintableText(finding.text).c_str());
    }
    return bSerious;
}

bool CBoardTool::OpenInput(CRawFileStream& file) {
    file.AcceptPlainFilesOnly();
    const CRawFileStream::OpenResult opened = file.Open(m_commandLine.input);
    if (opened == CRawFileStream::OpenResult::Opened)
        return true;
    Fail(m_commandLine.input, "cannot open: " + file.ReasonOf(opened));
    return false;
}

std::optional<std::string> CBoardTool::ReadInput() {
    CRawFileStream file;
    if (!OpenInput(file))
        return std::nullopt;
    std::string bytes;
    for (int byte = file.ReadByte(); byte != IByteStream::END_OF_DATA; byte = file.ReadByte()) {
        if (bytes.size() == BoardCsv::MAX_TABLE_BYTES) {
            Fail(m_commandLine.input,
                 "the file is over " + BoardCsv::TableLimitName() + ": this is no board table");
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::optional<BoardText> CBoardTool::ReadBoard() {
    CRawFileStream file;
    if (!OpenInput(file))
        return std::nullopt;
    // Exactly the board the game would show.
    return CQuestionFileDiagnosis::Diagnose(file).Board();
}

bool CBoardTool::MayWriteOutput() {
    if (m_commandLine.output.empty() || m_commandLine.bForce || !Exists(m_commandLine.output))
        return true;
    Fail(m_commandLine.output, "the file exists; give --force to replace it");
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
    QPageSize paper(QPageSize::A4);
    if (m_commandLine.paper == BoardCommandLine::Paper::Letter)
        paper = QPageSize(QPageSize::Letter);
    else if (m_commandLine.paper == BoardCommandLine::Paper::FromLocale)
        paper = SheetPaper::ForLocale(SheetPaper::PaperLocale());
    const CHostSheet sheet(
        *board, QFileInfo(QString::fromLocal8Bit(m_commandLine.input.c_str())).fileName(),
        QDate::currentDate());
    const bool bWarned = Report(m_commandLine.input, sheet.Findings());
    const QByteArray pdf = sheet.ToPdf(paper);
    return Write(pdf.toStdString(), bWarned);
}

CBoardTool::Status CBoardTool::Write(const std::string& bytes, bool bWarned) {
    const Status done = bWarned ? DONE_WITH_WARNINGS : DONE;
    if (m_commandLine.output.empty()) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), m_pOut) != bytes.size() ||
            std::fflush(m_pOut) != 0) {
            Fail("quizmora-board", "cannot write to the standard output");
            return NOTHING_WRITTEN;
        }
        return done;
    }
    const auto existing = m_commandLine.bForce ? CWholeFileWriter::Existing::Replace
                                               : CWholeFileWriter::Existing::Keep;
    const CWholeFileWriter::Result result =
        CWholeFileWriter().Write(m_commandLine.output, bytes, existing);
    if (result.nError == EEXIST && existing == CWholeFileWriter::Existing::Keep) {
        // Made while the input was read: still not ours to replace.
        Fail(m_commandLine.output, "the file exists; give --force to replace it");
        return NOTHING_WRITTEN;
    }
    if (!result.Written()) {
        Fail(m_commandLine.output, "cannot write: " + result.Reason());
        return NOTHING_WRITTEN;
    }
    return done;
}

CBoardTool::Status CBoardTool::FromCsv() {
    if (!MayWriteOutput())
        return NOTHING_WRITTEN;
    const std::optional<std::string> table = ReadInput();
    if (!table)
        return NOTHING_WRITTEN;
    const BoardCsv::Converted converted = BoardCsv::ToQuestionFile(*table);
    const bool bWarned = Report(m_commandLine.input, converted.findings);
    if (converted.unlistedErrors > 0)
        std::fprintf(m_pErr, "%s: %s\n", PrintableText(m_commandLine.input).c_str(),
                     BoardCsv::UnlistedErrorsLine(converted.unlistedErrors).c_str());
    if (converted.bRefused)
        return NOTHING_WRITTEN;
    return Write(converted.bytes, bWarned);
}
