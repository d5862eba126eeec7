/*
 * Checks a question file and prints what the game will make of it. Check reads the whole file, has
 * it diagnosed as a board, and adds two judgements of its own: whether each text fits its box on
 * every screen asked for, and whether the fonts can draw it. Both work on the text as the game
 * shows it, taken from the diagnosed board rather than from the raw file. The findings are merged
 * in line order and printed, then the board if wanted, then a summary. NotChecked, PrintFinding
 * and PrintSummary also serve the night file checker.
 */
#include "QuestionFileChecker.h"

#include "BoardLines.h"
#include "DisplayText.h"
#include "FindingWords.h"
#include "GlyphCheck.h"
#include "MemoryByteStream.h"
#include "PrintableText.h"
#include "QuestionReader.h"
#include "ScreenFit.h"
#include "Translations.h"
#include "WholeFile.h"

#include <algorithm>

namespace {

// A count n chooses the plural form and fills %n; the default of -1 is for texts without a count.
// Other placeholders are left for the caller to fill.
QString Text(const char* source, int n = -1) {
    return CTranslations::Translate("CQuestionFileChecker", source, nullptr, n);
}

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A folder opens differently from a missing file, so it gets a text of its own, which adds that it
// is not a question file.
std::string OpenFailure(const WholeFile& file) {
    //: %1 is the system's reason, such as "No such file or directory".
    if (file.opened == CRawFileStream::OpenResult::Folder)
        return CTranslations::Fill(
            Text(QT_TRANSLATE_NOOP("CQuestionFileChecker", "cannot open: %1, not a question file")),
            file.openReason);
    return CTranslations::Fill(Text(QT_TRANSLATE_NOOP("CQuestionFileChecker", "cannot open: %1")),
                               file.openReason);
}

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
        // Lines beyond the board's last have no place on it, so there is no role, box or text to
        // judge them by.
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

// The steps go from file to bytes to diagnosis to findings. A file that cannot be opened or read
// ends in NotChecked, so Unreadable never comes with a partial list of warnings.
CQuestionFileChecker::Outcome CQuestionFileChecker::Check(const std::string& path) {
    WholeFile file = ReadWholeFile(path, QuestionReader::MAX_FILE_BYTES);
    if (!file.Opened())
        return NotChecked(path, OpenFailure(file));
    // What was read before the error is not the file: nothing to check.
    if (!file.readError.empty())
        return NotChecked(path, CTranslations::Fill(Text(QT_TRANSLATE_NOOP("CQuestionFileChecker",
                                                                           "cannot read: %1")),
                                                    file.readError));
    // The bytes are moved, not copied; file.bytes must not be used after this.
    CMemoryByteStream bytes(std::move(file.bytes));
    const Diagnosis diagnosis = Diagnosis::Diagnose(bytes);

    // The order of merging matters: the sort below is stable, so findings on one line print as
    // diagnosis first, then fit, then characters.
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
    // Warnings alone decide the outcome. A file with three notes and no warning still counts as
    // playing as written.
    const int warnings = count(Severity::Warning);
    PrintSummary(path, warnings, count(Severity::Note));
    return warnings > 0 ? Outcome::HasWarnings : Outcome::PlaysAsWritten;
}

// Prints the error in the form of any other finding, then a closing line in place of the usual
// summary, so the output for each file ends with a verdict. A positive line number points at the
// fault; otherwise only the path is given.
CQuestionFileChecker::Outcome CQuestionFileChecker::NotChecked(const std::string& path,
                                                               const std::string& error,
                                                               int line) const {
    PrintFinding(path, {Severity::Error, line, error});
    std::fprintf(
        m_pOut, "%s: %s\n", PrintableText(path).c_str(),
        qPrintable(Text(QT_TRANSLATE_NOOP("CQuestionFileChecker", "1 error: not checked"))));
    return Outcome::Unreadable;
}

std::vector<Finding> CQuestionFileChecker::FitFindings(const Diagnosis& diagnosis) const {
    std::vector<Finding> findings;
    for (const auto& [line, index, text] : ShownLines(diagnosis)) {
        // An empty text has nothing that could be cut.
        if (text.isEmpty())
            continue;
        const QString role = Utf8(FindingWords::LineRole(diagnosis.Board(), index));
        const ScreenFit::Box box = ScreenFit::BoxOfLine(index);
        // One line can give a warning for each screen, since both the box and the text the room
        // sees depend on the size. On two screens that are both too small, the same clue is
        // reported twice.
        for (const QSize& screen : m_screens) {
            const ScreenFit::Fit fit = ScreenFit::Measure(box, text, screen, {false, m_bWrap});
            if (fit.bFits)
                continue;
            const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
            // With wrapping, a category is held to a fixed number of lines, which the message
            // names through %n. The three strings go to arg in one call: chained calls would also
            // replace a "%2" that happens to stand in the question's own text.
            if (m_bWrap && box == ScreenFit::Box::Category) {
                //: %1 is the line's place, such as "category 2"; %2 a screen size; %3 the
                //: text the room sees.
                findings.push_back({Severity::Warning, line.number,
                                    Text(QT_TRANSLATE_N_NOOP(
                                             "CQuestionFileChecker",
                                             "%1 does not fit its header on a %2 screen even on %n "
                                             "lines in smaller type: the room sees only \"%3\""),
                                         ScreenFit::CATEGORY_LINES)
                                        .arg(role, size, fit.shown)
                                        .toStdString()});
                continue;
            }
            // Wrapped clues and responses are not limited by width alone, so the message gives no
            // pixel widths; only the unwrapped case below does.
            if (m_bWrap) {
                //: %1 is the line's place, such as "History $200 clue"; %2 a screen size;
                //: %3 the text the room sees.
                findings.push_back(
                    {Severity::Warning, line.number,
                     Text(QT_TRANSLATE_NOOP("CQuestionFileChecker",
                                            "%1 does not fit its half of a %2 screen even on more "
                                            "lines in smaller type: the room sees only \"%3\""))
                         .arg(role, size, fit.shown)
                         .toStdString()});
                continue;
            }
            //: %1 is the line's place; %2 and %3 widths in pixels; %4 a screen size; %5 the
            //: text the room sees.
            findings.push_back(
                {Severity::Warning, line.number,
                 Text(QT_TRANSLATE_NOOP("CQuestionFileChecker",
                                        "%1 is %2 px wide, its box %3 px on a %4 screen: the room "
                                        "sees only \"%5\""))
                     .arg(role, QString::number(fit.nTextWidth), QString::number(fit.nBoxWidth),
                          size, fit.shown)
                     .toStdString()});
        }
    }
    return findings;
}

// Needs no screen size: the font is chosen by the line's box alone, so a line gives at most one
// warning here, however many screens are checked.
std::vector<Finding> CQuestionFileChecker::GlyphFindings(const Diagnosis& diagnosis) {
    std::vector<Finding> findings;
    for (const auto& [line, index, text] : ShownLines(diagnosis)) {
        const QString missing =
            GlyphCheck::MissingCharacters(ScreenFit::FontOf(ScreenFit::BoxOfLine(index)), text);
        if (missing.isEmpty())
            continue;
        // The role names the line by its place on the board, which is easier to find than a line
        // number alone. The missing characters are described, not printed raw, since the reader's
        // terminal may not draw them either.
        const QString role = Utf8(FindingWords::LineRole(diagnosis.Board(), index));
        //: %1 is the line's place; %2 the characters, such as "U+1F600".
        findings.push_back({Severity::Warning, line.number,
                            Text(QT_TRANSLATE_NOOP("CQuestionFileChecker",
                                                   "%1 has characters the game's fonts cannot "
                                                   "draw: %2; the room sees a box in their place"))
                                .arg(role, Utf8(GlyphCheck::Describe(missing)))
                                .toStdString()});
    }
    return findings;
}

void CQuestionFileChecker::PrintFinding(const std::string& path, const Finding& finding) const {
    const std::string where = finding.line > 0
                                  ? PrintableText(path) + ":" + std::to_string(finding.line)
                                  : PrintableText(path);
    std::fprintf(m_pOut, "%s: %s: %s\n", where.c_str(),
                 qPrintable(FindingWords::SeverityName(finding.severity)),
                 PrintableText(finding.text).c_str());
}

// Prints the texts after the same conversion the fit and character checks use, so what is listed
// here is what they judged, before any cutting to fit a screen.
void CQuestionFileChecker::PrintBoard(const std::string& path, const Diagnosis& diagnosis) const {
    const BoardText& board = diagnosis.Board();
    std::fprintf(m_pOut, "%s: %s\n", PrintableText(path).c_str(),
                 qPrintable(Text(
                     QT_TRANSLATE_NOOP("CQuestionFileChecker", "the board as the game shows it"))));
    //: The two labels line up: pad the shorter with spaces to the longer's width.
    const QString clue = Text(QT_TRANSLATE_NOOP("CQuestionFileChecker", "clue:     "));
    //: The two labels line up: pad the shorter with spaces to the longer's width.
    const QString response = Text(QT_TRANSLATE_NOOP("CQuestionFileChecker", "response: "));
    // Columns are numbered from 1 here, though the arrays count from 0.
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        std::fprintf(m_pOut, "  [%d] %s\n", column + 1,
                     PrintableText(ShownText(board.categories[column])).c_str());
        for (int row = 0; row < ROW_COUNT; ++row) {
            const int cell = CellOf(column, row);
            // Six spaces, a dollar sign, three digits and two spaces make twelve characters, the
            // same as the indent of the response line, so the two labels stand under each other
            // for values such as $200.
            std::fprintf(m_pOut, "      $%d  %s%s\n", RowValue(row), qPrintable(clue),
                         PrintableText(ShownText(board.clues[cell])).c_str());
            std::fprintf(m_pOut, "            %s%s\n", qPrintable(response),
                         PrintableText(ShownText(board.responses[cell])).c_str());
        }
    }
}

// Words the verdict by the same rule as Check's outcome: notes are mentioned but leave "plays as
// written" standing, while a single warning turns it round. Two notes give "plays as written (2
// notes)"; two warnings and no note give "2 warnings: does not play as written".
void CQuestionFileChecker::PrintSummary(const std::string& path, int warnings, int notes) const {
    const QString noteCount =
        Text(QT_TRANSLATE_N_NOOP("CQuestionFileChecker", "%n note(s)"), notes);
    const QString warningCount =
        Text(QT_TRANSLATE_N_NOOP("CQuestionFileChecker", "%n warning(s)"), warnings);
    // The four cases are whole sentences, not pieces joined together, so that a translation can
    // order the counts and the verdict as its language needs.
    QString summary;
    if (warnings == 0 && notes == 0)
        summary = Text(QT_TRANSLATE_NOOP("CQuestionFileChecker", "plays as written"));
    else if (warnings == 0)
        //: %1 is a count of notes, such as "2 notes".
        summary =
            Text(QT_TRANSLATE_NOOP("CQuestionFileChecker", "plays as written (%1)")).arg(noteCount);
    else if (notes == 0)
        //: %1 is a count of warnings, such as "2 warnings".
        summary = Text(QT_TRANSLATE_NOOP("CQuestionFileChecker", "%1: does not play as written"))
                      .arg(warningCount);
    else
        //: %1 is a count of warnings, %2 of notes: "2 warnings, 1 note".
        summary =
            Text(QT_TRANSLATE_NOOP("CQuestionFileChecker", "%1, %2: does not play as written"))
                .arg(warningCount, noteCount);
    std::fprintf(m_pOut, "%s: %s\n", PrintableText(path).c_str(), qPrintable(summary));
}
