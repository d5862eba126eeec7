/*
 * Moves a night's tally forward and back one step at a time. Apply and Revert both change the
 * scores through ChangeScores, with opposite signs, and then handle what else the step's kind
 * touches. A step carries the name or wager it replaced, while the played cells of finished rounds
 * are kept in the tally itself. Steps must be taken back in the reverse of the order they were
 * applied, last one first.
 */
#include "NightStep.h"

namespace NightSteps {

namespace {

// With value 300, two penalties and an award to the same team, direction 1 changes its score by
// -300 - 300 + 300 = -300, and direction -1 by +300.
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
    case NightStep::Kind::FinalJudgement:
        // A wrong verdict on a wager of 500 gives 1 * -1 * 500, so 500 is taken; reverting turns
        // the sign.
        AddToScore(scores, step.team, direction * step.verdict * step.amount);
        return;
    default:
        return;
    }
}

void SetPlayed(PlayedFlags& played, int cell, bool bPlayed) {
    played[CellColumn(cell)][CellRow(cell)] = bPlayed ? 1 : 0;
}

void EndRound(NightTally& tally) {
    tally.earlierRounds.push_back(tally.played);
    tally.played = {};
    ++tally.round;
    // The final starts afresh before its starting scores are copied, as the new FinalTally would
    // overwrite them.
    tally.final = FinalTally{};
    tally.final.startScores = tally.scores;
}

void TakeBackRoundEnd(NightTally& tally) {
    // With no round ended there is nothing to restore, and back() on an empty vector is undefined.
    if (tally.earlierRounds.empty())
        return;
    tally.played = tally.earlierRounds.back();
    tally.earlierRounds.pop_back();
    --tally.round;
    tally.final = FinalTally{};
}

} // namespace

void Apply(const NightStep& step, NightTally& tally) {
    ChangeScores(step, tally.scores, 1);
    switch (step.kind) {
    case NightStep::Kind::Clue:
        SetPlayed(tally.played, step.cell, true);
        return;
    case NightStep::Kind::Name:
        tally.names[step.team] = step.name;
        return;
    case NightStep::Kind::RoundEnd:
        EndRound(tally);
        return;
    case NightStep::Kind::FinalOn:
        ++tally.final.progress;
        return;
    case NightStep::Kind::FinalWager:
        tally.final.wagers[step.team] = step.amount;
        return;
    case NightStep::Kind::FinalAnswer:
        tally.final.answers[step.team] = step.name;
        return;
    case NightStep::Kind::FinalJudgement:
        tally.final.verdicts[step.team] = step.verdict;
        return;
    case NightStep::Kind::Score:
        return;
    }
}

void Revert(const NightStep& step, NightTally& tally) {
    ChangeScores(step, tally.scores, -1);
    switch (step.kind) {
    case NightStep::Kind::Clue:
        SetPlayed(tally.played, step.cell, false);
        return;
    case NightStep::Kind::Name:
        tally.names[step.team] = step.previousName;
        return;
    case NightStep::Kind::RoundEnd:
        TakeBackRoundEnd(tally);
        return;
    case NightStep::Kind::FinalOn:
        --tally.final.progress;
        return;
    case NightStep::Kind::FinalWager:
        tally.final.wagers[step.team] = step.previousAmount;
        return;
    case NightStep::Kind::FinalAnswer:
        tally.final.answers[step.team] = step.previousName;
        return;
    case NightStep::Kind::FinalJudgement:
        // The step stores no earlier verdict; zero means the team is not judged yet.
        tally.final.verdicts[step.team] = 0;
        return;
    case NightStep::Kind::Score:
        return;
    }
}

std::string Describe(const NightStep& step, const TeamNames& names) {
    // A round's end belongs to no team, so the number is checked before it is used as an index.
    const std::string team =
        step.team >= 0 && step.team < TEAM_COUNT ? TeamNaming::ShownName(names, step.team) : "";
    switch (step.kind) {
    case NightStep::Kind::RoundEnd:
        return "A round ended";
    case NightStep::Kind::FinalOn:
        return "The final went on";
    case NightStep::Kind::FinalWager:
        return team + " wagered";
    case NightStep::Kind::FinalAnswer:
        return team + " answered";
    case NightStep::Kind::FinalJudgement:
        return team + (step.verdict > 0 ? " was right on the final" : " was wrong on the final");
    default:
        return {};
    }
}

} // namespace NightSteps
