/*
 * Lets the host edit the scores and names in controls, then turns the differences from the opening
 * values into steps of the night. Enter goes through the name check before the dialog is accepted;
 * the caller then uses ApplyTo, which passes on what Changes finds. The night is not touched
 * before that, so a rejected dialog leaves it as it was.
 */
#include "ScoresDlg.h"

#include "DollarSpinBox.h"
#include "GameNight.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <limits>

CScoresDlg::CScoresDlg(const TeamScores& scores, const TeamNames& names, QWidget* parent)
    : QDialog(parent), m_scores(scores), m_names(names) {
    setObjectName(QStringLiteral("ScoresDlg"));
    setWindowTitle(QStringLiteral("Scores"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Team"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Score"), this), 0, 2);
    for (int team = 0; team < TEAM_COUNT; ++team) {
        grid->addWidget(new QLabel(QString::number(team + 1), this), team + 1, 0);
        m_editName[team] = new QLineEdit(QString::fromStdString(names[team]), this);
        m_editName[team]->setPlaceholderText(QStringLiteral("Team %1").arg(team + 1));
        grid->addWidget(m_editName[team], team + 1, 1);
        m_spinScore[team] = new CDollarSpinBox(this);
        // The range comes before the value: a spin box clamps what it is given to its range, 0 to
        // 99 by default, and a clamped score would count as a change the host never made.
        m_spinScore[team]->setRange(std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max());
        m_spinScore[team]->setSingleStep(SCORE_STEP);
        m_spinScore[team]->setValue(scores[team]);
        grid->addWidget(m_spinScore[team], team + 1, 2);
    }
    m_labelProblem = new QLabel(this);
    m_labelProblem->setTextFormat(Qt::PlainText);
    m_labelProblem->setWordWrap(true);
    grid->addWidget(m_labelProblem, TEAM_COUNT + 1, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Enter keeps the changes, Escape drops them."), this),
                    TEAM_COUNT + 2, 0, 1, 3);
    m_spinScore[0]->setFocus();
    m_spinScore[0]->selectAll();
}

// Enter is taken here so that it cannot close the dialog past the name check. Other keys go to
// QDialog, where Escape rejects.
void CScoresDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        KeepIfSound();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Stops at the first name with a problem, shows it under the grid and leaves the dialog open with
// the focus on that name. Names are trimmed just as in Changes, so the text checked is the text
// kept.
void CScoresDlg::KeepIfSound() {
    for (int team = 0; team < TEAM_COUNT; ++team) {
        const std::string problem =
            TeamNaming::NameProblem(m_editName[team]->text().trimmed().toStdString());
        if (!problem.empty()) {
            m_labelProblem->setText(
                QStringLiteral("Team %1: %2").arg(team + 1).arg(QString::fromStdString(problem)));
            m_editName[team]->setFocus();
            return;
        }
    }
    accept();
}

std::vector<NightStep> CScoresDlg::Changes() const {
    std::vector<NightStep> changes;
    for (int team = 0; team < TEAM_COUNT; ++team) {
        // Taken in 64 bits, as the difference of two scores can exceed an int: from -2,000,000,000
        // to 2,000,000,000 is 4,000,000,000, which the clamp below cuts to 2,147,483,647.
        const std::int64_t amount = std::int64_t{m_spinScore[team]->value()} - m_scores[team];
        if (amount != 0) {
            NightStep step;
            step.kind = NightStep::Kind::Score;
            step.team = team;
            step.amount = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));
            changes.push_back(step);
        }
        const std::string name = m_editName[team]->text().trimmed().toStdString();
        // Spaces typed around a name that had none make no step.
        if (name != m_names[team]) {
            NightStep step;
            step.kind = NightStep::Kind::Name;
            step.team = team;
            step.name = name;
            step.previousName = m_names[team];
            changes.push_back(step);
        }
    }
    return changes;
}

// For one call per dialog: the amounts are differences from the opening scores, and a second call
// would send them again.
void CScoresDlg::ApplyTo(CGameNight& night) const {
    for (const NightStep& change : Changes()) {
        if (change.kind == NightStep::Kind::Score)
            night.ChangeScore(change.team, change.amount);
        else if (change.kind == NightStep::Kind::Name)
            night.RenameTeam(change.team, change.name);
    }
}
