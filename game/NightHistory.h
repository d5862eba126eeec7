#pragma once

#include "NightStep.h"

#include <cstddef>
#include <vector>

// The steps of a game night in order, with the ones the host has taken back
// kept after them until a new step replaces them, and what the steps that
// stand add up to. Taking a step back leaves the night exactly as it was
// before that step; doing it again leaves it as it was after.
class CNightHistory final {
public:
    CNightHistory() = default;
    // A night that starts with these names.
    explicit CNightHistory(const TeamNames& names);

    // A new step stands; the steps taken back are gone for good.
    void Record(const NightStep& step);
    // Take the last standing step back, or do the last one taken back
    // again; nothing (false) when there is none.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return Standing() > 0; }
    bool CanRedo() const { return m_nUndone > 0; }

    // Every step, those taken back last.
    const std::vector<NightStep>& Steps() const { return m_steps; }
    std::size_t Standing() const { return m_steps.size() - m_nUndone; }
    std::size_t Undone() const { return m_nUndone; }
    const NightTally& Tally() const { return m_tally; }
    const TeamNames& StartNames() const { return m_startNames; }

    // A night read back from its file: steps, how many taken back, names
    // at the start. The tally is worked out from them.
    void Restore(std::vector<NightStep> steps, std::size_t undone, const TeamNames& startNames);

private:
    std::vector<NightStep> m_steps;
    std::size_t m_nUndone = 0;
    TeamNames m_startNames;
    NightTally m_tally;
};
