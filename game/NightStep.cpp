#include "NightStep.h"

namespace NightSteps {

namespace {

void ChangeScores(const NightStep& step, TeamScores& scores, int direction) {
    switch (step.kind) {
    case NightStep::Kind::Clue:
        for (int team = 0; team < TEAM_COUNT; ++team) {
            for (int penalty = 0; penalty < step.penalties[team]; ++penalty)
                AddToScore(scores, team, -direction * step.value);
        }
        if (step.awardedTeam != NO_TEAM)
            AddToScore(scores, step.awardedTeam, direction * step.value);
        return;
    case NightStep::Kind::Score:
        AddToScore(scores, step.team, direction * step.amount);
        return;
    case NightStep::Kind::Name:
        return;
    }
}

void SetPlayed(PlayedFlags& played, int cell, bool bPlayed) {
    played[CellColumn(cell)][CellRow(cell)] = bPlayed ? 1 : 0;
}

} // namespace

void Apply(const NightStep& step, NightTally& tally) {
    ChangeScores(step, tally.scores, 1);
    if (step.kind == NightStep::Kind::Clue)
        SetPlayed(tally.played, step.cell, true);
    if (step.kind == NightStep::Kind::Name)
        tally.names[step.team] = step.name;
}

void Revert(const NightStep& step, NightTally& tally) {
    ChangeScores(step, tally.scores, -1);
    if (step.kind == NightStep::Kind::Clue)
        SetPlayed(tally.played, step.cell, false);
    if (step.kind == NightStep::Kind::Name)
        tally.names[step.team] = step.previousName;
}

} // namespace NightSteps
