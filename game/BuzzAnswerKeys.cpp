/*
 * Words the host's key help for the moment after a buzz: HelpLines makes sure a team is answering,
 * then finds that team's keys in HostKeyTable by action and team.
 */
#include "BuzzAnswerKeys.h"

#include "HostKeyTable.h"

namespace BuzzAnswerKeys {

namespace {

// The first key that matches both wins; the name is empty if the table has none.
std::string KeyName(HostAction action, int team) {
    for (const HostKey& key : HostKeyTable::All()) {
        if (key.action == action && key.team == team)
            return std::string(key.name);
    }
    return {};
}

} // namespace

std::vector<std::string> HelpLines(const ClueState& clue, const TeamNames& names) {
    const int team = clue.answeringTeam;
    // The range test comes before the team number is used for any name or key.
    if (clue.buzzHold != BuzzHold::Answering || team < 0 || team >= TEAM_COUNT || clue.bAnswered)
        return {};
    const std::string name = TeamNaming::ShownName(names, team);
    const std::string wait = clue.bCountPaused ? ": the count waits for the answer" : "";
    const std::string goesOn = clue.bCountPaused ? ", the count goes on" : "";
    return {
        name + " buzzed first" + wait,
        KeyName(HostAction::Award, team) + ": right, the clue goes to " + name,
        KeyName(HostAction::Penalise, team) + ": wrong, " + name + " -$" +
            std::to_string(clue.value) + ", buzzing opens for the others" + goesOn,
    };
}

} // namespace BuzzAnswerKeys
