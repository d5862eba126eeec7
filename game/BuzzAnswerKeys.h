#pragma once

#include "ClueState.h"
#include "TeamNames.h"

#include <string>
#include <vector>

// What the host presses once a team has buzzed first, for the host's key
// help: that team's own award and penalty keys, and what each does to the
// buzzing and the count.
namespace BuzzAnswerKeys {

// Nothing while no team that buzzed is answering.
std::vector<std::string> HelpLines(const ClueState& clue, const TeamNames& names);

} // namespace BuzzAnswerKeys
