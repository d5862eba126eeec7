#pragma once

#include "NightStep.h"

#include <QDialog>

#include <array>
#include <vector>

class CGameNight;
class QLabel;
class QLineEdit;
class QSpinBox;

// The host's mending of the night, opened with S on the board: each team's
// name and score. The arrows (or Up and Down) move a score by a clue's
// value, or an amount is typed. Enter keeps the changes, Escape drops them.
class CScoresDlg final : public QDialog {
    Q_OBJECT

public:
    static constexpr int SCORE_STEP = 100;

    CScoresDlg(const TeamScores& scores, const TeamNames& names, QWidget* parent = nullptr);

    // What the host changed, one step per score and per name, in team order.
    std::vector<NightStep> Changes() const;
    // Makes each change a step of the night.
    void ApplyTo(CGameNight& night) const;

    std::array<QLineEdit*, TEAM_COUNT> m_editName{};
    std::array<QSpinBox*, TEAM_COUNT> m_spinScore{};
    QLabel* m_labelProblem = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void KeepIfSound();

    TeamScores m_scores;
    TeamNames m_names;
};
