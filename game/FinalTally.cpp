/*
 * Derives who plays the final, the order of the reveal and the current stage from the start scores
 * and the progress alone, so undoing a step needs no repair here.
 */
#include "FinalTally.h"

#include <algorithm>

namespace FinalRules {

bool TakesPart(const FinalTally& final, int team) {
    return team >= 0 && team < TEAM_COUNT && final.startScores[team] > 0;
}

std::vector<int> RevealOrder(const FinalTally& final) {
    std::vector<int> order;
    for (int team = 0; team < TEAM_COUNT; ++team) {
        if (TakesPart(final, team))
            order.push_back(team);
    }
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        return final.startScores[left] < final.startScores[right];
    });
    return order;
}

int LastProgress(const FinalTally& final) {
    // With two teams taking part, progress 2 and 3 are their reveals and 4 is the response; with
    // none, the response follows the clue at 2.
    return 2 + static_cast<int>(RevealOrder(final).size());
}

FinalStage Stage(const FinalTally& final) {
    if (final.progress <= 0)
        return FinalStage::Wagers;
    if (final.progress == 1)
        return FinalStage::Clue;
    return final.progress >= LastProgress(final) ? FinalStage::Response : FinalStage::Reveal;
}

int RevealedTeam(const FinalTally& final) {
    if (Stage(final) != FinalStage::Reveal)
        return NO_TEAM;
    // The reveal stage keeps progress between 2 and LastProgress - 1, so the index stays inside
    // the order.
    return RevealOrder(final)[static_cast<std::size_t>(final.progress - 2)];
}

bool WagerFits(const FinalTally& final, int team, std::int32_t amount) {
    return TakesPart(final, team) && amount >= 0 && amount <= final.startScores[team];
}

bool AnswerFits(const std::string& answer) {
    return !answer.empty() && answer.size() <= FinalTally::ANSWER_LIMIT;
}

} // namespace FinalRules
