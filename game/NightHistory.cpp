/*
 * Steps that stand come first in one vector and the undone ones last, split at Standing(). Each
 * move of that split also applies or reverts a step, keeping the tally equal to the standing
 * steps.
 */
#include "NightHistory.h"

#include <utility>

CNightHistory::CNightHistory(const TeamNames& names) : m_startNames(names) {
    m_tally.names = names;
}

void CNightHistory::Record(const NightStep& step) {
    m_steps.resize(Standing());
    m_nUndone = 0;
    m_steps.push_back(step);
    NightSteps::Apply(step, m_tally);
}

bool CNightHistory::Undo() {
    if (!CanUndo())
        return false;
    // Counting first makes Standing() the index of the step to revert; Redo applies before it
    // counts down for the same reason.
    ++m_nUndone;
    NightSteps::Revert(m_steps[Standing()], m_tally);
    return true;
}

bool CNightHistory::Redo() {
    if (!CanRedo())
        return false;
    NightSteps::Apply(m_steps[Standing()], m_tally);
    --m_nUndone;
    return true;
}

void CNightHistory::Restore(std::vector<NightStep> steps, std::size_t undone,
                            const TeamNames& startNames) {
    m_steps = std::move(steps);
    m_nUndone = 0;
    m_startNames = startNames;
    m_tally = {};
    m_tally.names = startNames;
    for (const NightStep& step : m_steps)
        NightSteps::Apply(step, m_tally);
    while (m_nUndone < undone && Undo()) {
    }
}
