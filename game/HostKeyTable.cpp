/*
 * One table ties the host's keys to actions, and both the lookup of a released key and the help
 * text read it, so the two stay in step. The wording of an action is kept apart in Label, because
 * several keys can share it.
 */
#include "HostKeyTable.h"

#include "GameState.h"
#include "VirtualKeys.h"

#include <array>

namespace HostKeyTable {

namespace {

using namespace VirtualKey;

// Row order counts: KeyNames joins names in this order and Released returns the first match. Teams
// are indexes, so key "1" carries team 0. The array size must follow the number of rows, or
// missing ones become zeroed entries.
constexpr std::array<HostKey, 19> HOST_KEYS = {{
    {HostAction::Award, 0, DIGIT_1, "1"},
    {HostAction::Award, 1, DIGIT_2, "2"},
    {HostAction::Award, 2, DIGIT_3, "3"},
    {HostAction::Award, 3, DIGIT_4, "4"},
    {HostAction::Penalise, 0, Q, "Q"},
    {HostAction::Penalise, 1, W, "W"},
    {HostAction::Penalise, 2, E, "E"},
    {HostAction::Penalise, 3, R, "R"},
    {HostAction::Reveal, NO_TEAM, DIGIT_5, "5"},
    {HostAction::Stop, NO_TEAM, SPACE, "Space"},
    {HostAction::Jeer, NO_TEAM, B, "B"},
    {HostAction::EndGame, NO_TEAM, X, "X"},
    {HostAction::Undo, NO_TEAM, NONE, "Ctrl+Z"},
    {HostAction::Redo, NO_TEAM, NONE, "Ctrl+Shift+Z"},
    {HostAction::ChangeScores, NO_TEAM, S, "S"},
    {HostAction::ShowJoin, NO_TEAM, NONE, "J"},
    {HostAction::CloseClue, NO_TEAM, NONE, "Enter or Escape"},
    {HostAction::CloseResult, NO_TEAM, NONE, "Enter or Escape"},
    {HostAction::Quit, NO_TEAM, NONE, "Escape"},
}};

} // namespace

std::span<const HostKey> All() {
    return HOST_KEYS;
}

// The pointer leads into the static table, so it stays valid and must not be freed.
const HostKey* Released(std::uint32_t virtualKey) {
    // Without this check, NONE would match the Undo row, the first without a release code.
    if (virtualKey == NONE)
        return nullptr;
    for (const HostKey& key : HOST_KEYS) {
        if (key.virtualKey == virtualKey)
            return &key;
    }
    return nullptr;
}

// A new action needs a case here, or its help text is empty.
std::string_view Label(HostAction action) {
    switch (action) {
    case HostAction::Award:
        return "the team answered right";
    case HostAction::Penalise:
        return "team 1, 2, 3, 4 answered wrong";
    case HostAction::Reveal:
        return "show the response to the room";
    case HostAction::Stop:
        return "stop the countdown";
    case HostAction::Jeer:
        return "wrong-answer sound";
    case HostAction::EndGame:
        return "end the game and show the result";
    case HostAction::Undo:
        return "take the last step back";
    case HostAction::Redo:
        return "do it again";
    case HostAction::ChangeScores:
        return "change the scores and the names";
    case HostAction::ShowJoin:
        return "show the buzzers' join screen again";
    case HostAction::CloseClue:
        return "back to the board";
    case HostAction::CloseResult:
        return "end the game";
    case HostAction::Quit:
        return "quit at once, without a result";
    }
    return {};
}

std::string KeyNames(HostAction action) {
    std::string names;
    for (const HostKey& key : HOST_KEYS) {
        if (key.action != action)
            continue;
        if (!names.empty())
            names += ' ';
        names += key.name;
    }
    return names;
}

// For Penalise this gives "Q W E R: team 1, 2, 3, 4 answered wrong".
std::string HelpLine(HostAction action) {
    return KeyNames(action) + ": " + std::string(Label(action));
}

} // namespace HostKeyTable
