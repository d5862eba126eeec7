#include "EnglishRoomTexts.h"

std::string CEnglishRoomTexts::TeamLabel(int team) const {
    return "Team " + std::to_string(team);
}

std::string CEnglishRoomTexts::NumberWins(int team) const {
    return "Team " + std::to_string(team) + " Wins!";
}

// Each count has its own form, commas and all, as the result has always read.
std::string CEnglishRoomTexts::NumbersTie(const std::vector<int>& teams) const {
    switch (teams.size()) {
    case 2:
        return "Teams " + std::to_string(teams[0]) + " and " + std::to_string(teams[1]) + " Tie!";
    case 3:
        return "Teams " + std::to_string(teams[0]) + ", " + std::to_string(teams[1]) + ", and " +
               std::to_string(teams[2]) + " Tie!";
    default:
        return "Teams 1,2,3 and 4 Tie!";
    }
}

std::string CEnglishRoomTexts::NameWins(const std::string& name) const {
    return name + " Win!";
}

// "A and B", "A, B and C", "A, B, C and D".
std::string CEnglishRoomTexts::NamesTie(const std::vector<std::string>& names) const {
    std::string list;
    for (std::size_t at = 0; at < names.size(); ++at) {
        if (at > 0)
            list += at + 1 == names.size() ? " and " : ", ";
        list += names[at];
    }
    return list + " Tie!";
}
