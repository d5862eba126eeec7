#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What the host does with a key.
enum class HostAction {
    Award,
    Penalise,
    Reveal,
    Stop,
    Jeer,
    EndGame,
    Undo,
    Redo,
    ChangeScores,
    ShowJoin,
    CloseClue,
    CloseResult,
    Quit,
};

// One key of the host: what it does, to which team (NO_TEAM when to none),
// the virtual-key code whose release does it, and its name as the host reads
// it. Enter, Escape, Ctrl+Z, Ctrl+Shift+Z and J act on the press, so they
// have no release code.
struct HostKey {
    HostAction action;
    int team;
    std::uint32_t virtualKey;
    std::string_view name;
};

// Every key of the host, in the order the help lists them.
namespace HostKeyTable {

std::span<const HostKey> All();

// The key whose release has this code, or nullptr.
const HostKey* Released(std::uint32_t virtualKey);

// What the action does, in the words of the host's help.
std::string_view Label(HostAction action);

// The names of the action's keys in the table's order: "1 2 3 4".
std::string KeyNames(HostAction action);

// "1 2 3 4: the team answered right".
std::string HelpLine(HostAction action);

} // namespace HostKeyTable
