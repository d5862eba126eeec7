#pragma once

#include "RoomTexts.h"

// The room's texts in the loaded language. Each result is one sentence per
// count of teams, so that every language joins its list by its own rule.
class CTranslatedRoomTexts final : public IRoomTexts {
public:
    std::string TeamLabel(int team) const override;
    std::string NumberWins(int team) const override;
    std::string NumbersTie(const std::vector<int>& teams) const override;
    std::string NameWins(const std::string& name) const override;
    std::string NamesTie(const std::vector<std::string>& names) const override;
};
