#pragma once

#include "QuestionFileDiagnosis.h"

#include <QSize>

#include <cstdio>
#include <string>
#include <vector>

// Checks question files one by one and prints what it finds the way
// compilers do (FILE:LINE: warning: text), then a summary line per file.
class CQuestionFileChecker final {
public:
    enum class Outcome { PlaysAsWritten, HasWarnings, Unreadable };

    CQuestionFileChecker(std::vector<QSize> screens, bool bShowBoard, std::FILE* out);

    Outcome Check(const std::string& path);
    // Judges the texts as the game shows them with its --wrap.
    void SetWrap(bool bWrap) { m_bWrap = bWrap; }

    // Shared with the night's checker, which reports in the same words.
    Outcome NotChecked(const std::string& path, const std::string& error, int line = 0) const;
    void PrintFinding(const std::string& path, const Finding& finding) const;
    void PrintSummary(const std::string& path, int warnings, int notes) const;

private:
    using Diagnosis = CQuestionFileDiagnosis;

    std::vector<Finding> FitFindings(const Diagnosis& diagnosis) const;
    static std::vector<Finding> GlyphFindings(const Diagnosis& diagnosis);
    void PrintBoard(const std::string& path, const Diagnosis& diagnosis) const;

    std::vector<QSize> m_screens;
    bool m_bShowBoard;
    bool m_bWrap = false;
    std::FILE* m_pOut;
};
