#pragma once

#include "NightPlan.h"
#include "QuestionFileChecker.h"

#include <QSize>

#include <cstdio>
#include <string>
#include <vector>

// Checks a night file: its directives, that each round's question file is
// there and whole, each round's board as a question file is checked, the
// wager cells and the final's texts and their fit, then a summary line for
// the night itself.
class CNightFileChecker final {
public:
    using Outcome = CQuestionFileChecker::Outcome;

    CNightFileChecker(CQuestionFileChecker& boards, std::vector<QSize> screens, std::FILE* out);

    Outcome Check(const std::string& path);
    void SetWrap(bool bWrap) { m_bWrap = bWrap; }

private:
    std::vector<Finding> WagerFindings(const NightPlan& plan,
                                       const std::vector<BoardText>& boards) const;
    std::vector<Finding> FinalFindings(const NightPlan& plan) const;

    CQuestionFileChecker& m_boards;
    std::vector<QSize> m_screens;
    std::FILE* m_pOut;
    bool m_bWrap = false;
};
