#pragma once

#include <string>
#include <vector>

// The room's texts that the rules make: a team's label and the result. The
// rules know no language: they ask these for their words, in English as the
// game has always said them unless the host's language is in use.
class IRoomTexts {
public:
    virtual ~IRoomTexts() = default;

    // "Team 3": team 1..4 with no name of its own.
    virtual std::string TeamLabel(int team) const = 0;
    // "Team 2 Wins!": one team, by its number 1..4.
    virtual std::string NumberWins(int team) const = 0;
    // "Teams 1 and 3 Tie!": two to four teams by their numbers, in order.
    virtual std::string NumbersTie(const std::vector<int>& teams) const = 0;
    // "Owls Win!": one team by its name.
    virtual std::string NameWins(const std::string& name) const = 0;
    // "Owls, Foxes and Bears Tie!": two to four teams as the room sees them,
    // in order; an unnamed one is its label.
    virtual std::string NamesTie(const std::vector<std::string>& names) const = 0;
};

namespace RoomTexts {

// The texts in use: English unless Use() gave others.
const IRoomTexts& Current();
// The texts from now on; nullptr for English again. They must outlive their
// use; set them before the night starts.
void Use(const IRoomTexts* texts);

} // namespace RoomTexts
