#include "QuestionFileChecker.h"

#include "BoardLines.h"
#include "DisplayText.h"
#include "GlyphCheck.h"
#include "MemoryByteStream.h"
#include "PrintableText.h"
#include "QuestionReader.h"
#include "ScreenFit.h"
#include "WholeFile.h"
#include "Wording.h"

#include <algorithm>

namespace {

std::string OpenFailure(const WholeFile& file) {
    if (file.opened == CRawFileStream::OpenResult::Folder)
        return "cannot open: " + file.openReason + ", not a question file";
    return "cannot open: " + file.openReason;
}

using Wording::Plural;

std::string ShownText(std::string_view entry) {
    return DisplayText::BoardBytesToUtf8(entry);
}

// A line of the board with the text the game shows of it.
struct ShownLine {
    const CQuestionFileDiagnosis::Line& line;
    int index;
    QString text;
};

std::vector<ShownLine> ShownLines(const CQuestionFileDiagnosis& diagnosis) {
    std::vector<ShownLine> lines;
    for (const auto& line : diagnosis.Lines()) {
        const int index = line.number - 1;
        if (index >= BoardLines::LINE_COUNT)
            continue;
        lines.push_back(
            {line, index,
             QString::fromStdString(ShownText(BoardLines::TextOfLine(diagnosis.Board(), index)))});
    }
    return lines;
}

} // namespace

CQuestionFileChecker::CQuestionFileChecker(std::vector<QSize> screens, bool bShowBoard,
                                           std::FILE* out)
    : m_screens(std::move(screens)), m_bShowBoard(bShowBoard), m_pOut(out) {}

CQuestionFileChecker::Outcome CQuestionFileChecker::Check(const std::string& path) {
    WholeFile file = ReadWholeFile(path, QuestionReader::MAX_FILE_BYTES);
    if (!file.Opened())
        return NotChecked(path, OpenFailure(file));
    // What was read before the error is not the file: nothing to check.
    if (!file.readError.empty())
        return NotChecked(path, "cannot read: " + file.readError);
    CMemoryByteStream bytes(std::move(file.bytes));
    const Diagnosis diagnosis = Diagnosis::Diagnose(bytes);

    std::vector<Finding> findings = diagnosis.Findings();
    const std::vector<Finding> fit = FitFindings(diagnosis);
    findings.insert(findings.end(), fit.begin(), fit.end());
    const std::vector<Finding> glyphs = GlyphFindings(diagnosis);
    findings.insert(findings.end(), glyphs.begin(), glyphs.end());
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    for (const Finding& finding : findings)
        PrintFinding(path, finding);
    if (m_bShowBoard)
        PrintBoard(path, diagnosis);

    const auto count = [&](Severity severity) {
        return static_cast<int>(
            std::count_if(findings.begin(), findings.end(),
                          [&](const Finding& f) { return f.severity == severity; }));
    };
    const int warnings = count(Severity::Warning);
    PrintSummary(path, warnings, count(Severity::Note));
    return warnings > 0 ? Outcome::HasWarnings : Outcome::PlaysAsWritten;
}

CQuestionFileChecker::Outcome CQuestionFileChecker::NotChecked(const std::string& path,
                                                               const std::string& error) const {
    PrintFinding(path, {Severity::Error, 0, error});
    std::fprintf(m_pOut, "%s: 1 error: not checked\n", PrintableText(path).c_str());
    return Outcome::Unreadable;
}

std::vector<Finding> CQuestionFileChecker::FitFindings(const Diagnosis& diagnosis) const {
    std::vector<Finding> findings;
    for (const auto& [line, index, text] : ShownLines(diagnosis)) {
        if (text.isEmpty())
            continue;
        const ScreenFit::Box box = ScreenFit::BoxOfLine(index);
        for (const QSize& screen : m_screens) {
            const ScreenFit::Fit fit = ScreenFit::Measure(box, text, screen, {false, m_bWrap});
            if (fit.bFits)
                continue;
            const std::string size =
                std::to_string(screen.width()) + "x" + std::to_string(screen.height());
            if (m_bWrap) {
                const std::string where =
                    box == ScreenFit::Box::Category
                        ? "its header on a " + size + " screen even on " +
                              std::to_string(ScreenFit::CATEGORY_LINES) + " lines"
                        : "its half of a " + size + " screen even on more lines";
                findings.push_back({Severity::Warning, line.number,
                                    line.role + " does not fit " + where +
                                        " in smaller type: the room sees only \"" +
                                        fit.shown.toStdString() + "\""});
                continue;
            }
            findings.push_back(
                {Severity::Warning, line.number,
                 line.role + " is " + std::to_string(fit.nTextWidth) + " px wide, its box " +
                     std::to_string(fit.nBoxWidth) + " px on a " + std::to_string(screen.width()) +
                     "x" + std::to_string(screen.height()) + " screen: the room sees only \"" +
                     fit.shown.toStdString() + "\""});
        }
    }
    return findings;
}

std::vector<Finding> CQuestionFileChecker::GlyphFindings(const Diagnosis& diagnosis) {
    std::vector<Finding> findings;
    for (const auto& [line, index, text] : ShownLines(diagnosis)) {
        const QString missing =
            GlyphCheck::MissingCharacters(ScreenFit::FontOf(ScreenFit::BoxOfLine(index)), text);
        if (missing.isEmpty())
            continue;
        findings.push_back({Severity::Warning, line.number,
                            line.role + " has characters the game's fonts cannot draw: " +
                                GlyphCheck::Describe(missing) +
                                "; the room sees a box in their place"});
    }
    return findings;
}

void CQuestionFileChecker::PrintFinding(const std::string& path, const Finding& finding) const {
    const std::string where = finding.line > 0
                                  ? PrintableText(path) + ":" + std::to_string(finding.line)
                                  : PrintableText(path);
    std::fprintf(m_pOut, "%s: %s: %s\n", where.c_str(), SeverityName(finding.severity),
                 PrintableText(finding.text).c_str());
}

void CQuestionFileChecker::PrintBoard(const std::string& path, const Diagnosis& diagnosis) const {
    const BoardText& board = diagnosis.Board();
    std::fprintf(m_pOut, "%s: the board as the game shows it\n", PrintableText(path).c_str());
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        std::fprintf(m_pOut, "  [%d] %s\n", column + 1,
                     PrintableText(ShownText(board.categories[column])).c_str());
        for (int row = 0; row < ROW_COUNT; ++row) {
            const int cell = CellOf(column, row);
            std::fprintf(m_pOut, "      $%d  clue:     %s\n", RowValue(row),
                         PrintableText(ShownText(board.clues[cell])).c_str());
            std::fprintf(m_pOut, "            response: %s\n",
                         PrintableText(ShownText(board.responses[cell])).c_str());
        }
    }
}

void CQuestionFileChecker::PrintSummary(const std::string& path, int warnings, int notes) const {
    std::string summary;
    if (warnings == 0) {
        summary = "plays as written";
        if (notes > 0)
            summary += " (" + Plural(notes, "note", "notes") + ")";
    } else {
        summary = Plural(warnings, "warning", "warnings");
        if (notes > 0)
            summary += ", " + Plural(notes, "note", "notes");
        summary += ": does not play as written";
    }
    std::fprintf(m_pOut, "%s: %s\n", PrintableText(path).c_str(), summary.c_str());
}
