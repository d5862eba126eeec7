#pragma once

#include "GameState.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::int32_t NO_WAGER = -1;

// The final clue as its steps leave it: the scores it started from, how far
// it has gone, and each team's wager, answer and judgement.
struct FinalTally {
    static constexpr std::size_t ANSWER_LIMIT = 100;

    // The scores when the last round ended: they decide who takes part, how
    // much each may wager and the order of the reveal.
    TeamScores startScores{};
    // 0 the category and the wagers, 1 the clue, then one a team revealed,
    // then the response.
    int progress = 0;
    std::array<std::int32_t, TEAM_COUNT> wagers{NO_WAGER, NO_WAGER, NO_WAGER, NO_WAGER};
    std::array<std::string, TEAM_COUNT> answers;
    // +1 judged right, -1 wrong, 0 not judged.
    std::array<int, TEAM_COUNT> verdicts{};

    bool operator==(const FinalTally&) const = default;
};

enum class FinalStage { Wagers, Clue, Reveal, Response };

namespace FinalRules {

// A team takes part with a score above $0 when the final begins.
bool TakesPart(const FinalTally& final, int team);
// The teams taking part, lowest score first; ties by team number.
std::vector<int> RevealOrder(const FinalTally& final);
FinalStage Stage(const FinalTally& final);
// The furthest progress: the response after the last team.
int LastProgress(const FinalTally& final);
// The team being revealed, or NO_TEAM away from the reveal.
int RevealedTeam(const FinalTally& final);
// A team may wager from $0 to its score.
bool WagerFits(const FinalTally& final, int team, std::int32_t amount);
bool AnswerFits(const std::string& answer);

} // namespace FinalRules

// The final as the room sees it between two steps: its countdown, and the
// wager the host is typing for a team at the reveal. None of it is a step.
struct FinalPlayState {
    int countShown = 0;
    int secondsLeft = 0;
    bool bCounting = false;
    bool bTimedOut = false;
    std::string digits;
    // The last amount typed was out of bounds.
    bool bRefused = false;
};
