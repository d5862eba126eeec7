/*
 * Checks a night file in two stages. First the file, its directives and its rounds' question files
 * must all be readable, or a single error ends the check before any board is judged. Then each
 * round's board goes through the question file checker, and the night's own findings, on wagers
 * and the final, are gathered, sorted and printed after them. All printing goes through that
 * checker, so both kinds of file report in the same form. The result is the worst outcome of the
 * boards and the night together.
 */
#include "NightFileChecker.h"

#include "DisplayText.h"
#include "NightFile.h"
#include "NightFileLoad.h"
#include "ScreenFit.h"
#include "WholeFile.h"

#include <algorithm>
#include <filesystem>

namespace {

// Counts from 1 for the reader, while the arguments count from 0: round 0 and a cell in column 2,
// row 1 give "round 1, category 3, row 2".
std::string Where(int round, int cell) {
    return "round " + std::to_string(round + 1) + ", category " +
           std::to_string(CellColumn(cell) + 1) + ", row " + std::to_string(CellRow(cell) + 1);
}

} // namespace

// The board checker is borrowed, not owned, and must outlive this object.
CNightFileChecker::CNightFileChecker(CQuestionFileChecker& boards, std::vector<QSize> screens,
                                     std::FILE* out)
    : m_boards(boards), m_screens(std::move(screens)), m_pOut(out) {}

CNightFileChecker::Outcome CNightFileChecker::Check(const std::string& path) {
    const WholeFile file = ReadWholeFile(path, NightFileLoad::NIGHT_FILE_LIMIT);
    if (!file.Opened() || !file.readError.empty() || file.bLonger) {
        // The loader is run on the same path only for its wording of the fault, so that the
        // checker need not phrase these failures itself.
        const NightFileLoad::Result loaded = NightFileLoad::Load(path);
        return m_boards.NotChecked(path, loaded.fault ? loaded.fault->reason : std::string());
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const CNightFile::ReadResult read = CNightFile::Read(file.bytes, folder);
    if (!read.plan)
        return m_boards.NotChecked(path, read.fault->reason, read.fault->line);
    // The callback hands over a round's bytes, or nothing when its file cannot be opened or read
    // to the end; ReadRounds turns such failures into a fault with a line of the night file.
    const CNightFile::RoundsResult rounds =
        CNightFile::ReadRounds(*read.plan, [](const std::string& round) {
            WholeFile board = ReadWholeFile(round, NightFileLoad::QUESTION_FILE_LIMIT);
            if (!board.Opened() || !board.readError.empty())
                return std::optional<std::string>();
            return std::optional<std::string>(std::move(board.bytes));
        });
    if (rounds.fault)
        return m_boards.NotChecked(path, rounds.fault->reason, rounds.fault->line);

    Outcome outcome = Outcome::PlaysAsWritten;
    // Every round is checked, even after a bad one, so that one run reports them all. Taking the
    // maximum relies on Outcome's values rising from good to bad.
    for (const NightPlan::Round& round : read.plan->rounds)
        outcome = std::max(outcome, m_boards.Check(round.path));
    std::vector<Finding> findings = WagerFindings(*read.plan, rounds.boards);
    const std::vector<Finding> final = FinalFindings(*read.plan);
    findings.insert(findings.end(), final.begin(), final.end());
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    for (const Finding& finding : findings)
        m_boards.PrintFinding(path, finding);
    const auto count = [&](Severity severity) {
        return static_cast<int>(
            std::count_if(findings.begin(), findings.end(),
                          [&](const Finding& f) { return f.severity == severity; }));
    };
    const int warnings = count(Severity::Warning);
    m_boards.PrintSummary(path, warnings, count(Severity::Note));
    // The summary counts the night file's own findings only, but the outcome also takes in the
    // boards': a night with no warning of its own still has warnings if a round does.
    return std::max(outcome, warnings > 0 ? Outcome::HasWarnings : Outcome::PlaysAsWritten);
}

// A wager clue with no clue on its cell has nothing to show once wagered.
std::vector<Finding> CNightFileChecker::WagerFindings(const NightPlan& plan,
                                                      const std::vector<BoardText>& boards) const {
    std::vector<Finding> findings;
    for (std::size_t round = 0; round < plan.rounds.size(); ++round) {
        for (const NightPlan::Wager& wager : plan.rounds[round].wagers) {
            // boards runs parallel to plan.rounds, so the same index serves both. A zero first
            // byte means that the cell's clue is empty.
            if (boards[round].clues[wager.cell][0] != '\0')
                continue;
            findings.push_back({Severity::Warning, static_cast<int>(wager.line),
                                "the wager clue at " + Where(static_cast<int>(round), wager.cell) +
                                    " has no clue in " + plan.rounds[round].file +
                                    ": the room sees an empty clue after the wager"});
        }
    }
    return findings;
}

// The final's texts are judged as a clue's texts are, in the room's clue
// and response boxes.
std::vector<Finding> CNightFileChecker::FinalFindings(const NightPlan& plan) const {
    std::vector<Finding> findings;
    // Cut lines are reported before looking for a final, so they are not lost when the plan has
    // none.
    for (std::size_t line : plan.cutLines)
        findings.push_back({Severity::Warning, static_cast<int>(line),
                            "the final's text is longer than its room and is cut"});
    if (!plan.final)
        return findings;
    // The texts are references into the plan, which outlives this table. The category is measured
    // against the clue box, not a board header.
    const struct {
        const char* name;
        const std::string& text;
        ScreenFit::Box box;
    } parts[] = {{"final-category", plan.final->category, ScreenFit::Box::Clue},
                 {"final-clue", plan.final->clue, ScreenFit::Box::Clue},
                 {"final-response", plan.final->response, ScreenFit::Box::Response}};
    for (const auto& part : parts) {
        const QString shown = QString::fromStdString(DisplayText::BoardBytesToUtf8(part.text));
        // Each screen is judged by itself: a clue too long for two of three screens gives two
        // warnings, each with what that screen would show.
        for (const QSize& screen : m_screens) {
            const ScreenFit::Fit fit =
                ScreenFit::Measure(part.box, shown, screen, {false, m_bWrap});
            if (fit.bFits)
                continue;
            findings.push_back(
                {Severity::Warning, 0,
                 std::string(part.name) + " does not fit its box on a " +
                     std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
                     " screen: the room sees only \"" + fit.shown.toStdString() + "\""});
        }
    }
    return findings;
}
