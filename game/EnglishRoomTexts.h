#pragma once

#include "RoomTexts.h"

// The room's texts as the game has always said them.
class CEnglishRoomTexts final : public IRoomTexts {
public:
    std::string TeamLabel(int team) const override;
    std::string NumberWins(int team) const override;
    std::string NumbersTie(const std::vector<int>& teams) const override;
    std::string NameWins(const std::string& name) const override;
    std::string NamesTie(const std::vector<std::string>& names) const override;
};
