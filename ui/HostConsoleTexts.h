#pragma once

#include "BoardText.h"
#include "ClueState.h"
#include "GameState.h"
#include "HostKeyTable.h"
#include "NightStep.h"
#include "TeamNames.h"

#include <QString>

// What the console says about the night, in words, each team by its name.
namespace HostConsoleTexts {

QString TeamName(const TeamNames& names, int team);
// "stopped", "time is up", "Owls answered".
QString CountdownState(const ClueState& clue, const TeamNames& names);
// "Penalised on this clue: Owls -$200, Bears -$400".
QString PenaltiesText(const ClueState& clue, const TeamNames& names);
// "Award to Owls: its sound is playing", while the room waits for it.
QString SoundText(const ClueState& clue, const TeamNames& names);
// "Capitals $200: Owls won $200; Foxes -$200. Scores: Owls $200, ...": a
// step with the names before it and the tally after it.
QString StepLine(const NightStep& step, const TeamNames& names, const NightTally& after,
                 const BoardText& board);
// The help line of a key per team, each key with the team's name where the
// teams have names: "Q Owls, W Foxes, E Bears, R Wolves: answered wrong".
QString TeamKeysLine(HostAction action, const TeamNames& names);
// The teams by their scores, highest first, a line each: "Owls  $600".
QString FinalScores(const TeamScores& scores, const TeamNames& names);

} // namespace HostConsoleTexts
