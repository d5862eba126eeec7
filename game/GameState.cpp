/*
 * Keeps the score arithmetic and the texts made from scores and played flags. Both score changes
 * widen to 64 bits and clamp on the way back, while the result text finds the best score, gathers
 * the teams that hold it and words a win or a tie.
 */
#include "GameState.h"

#include "RoomTexts.h"

#include <limits>
#include <vector>

namespace {

std::int32_t SaturateToInt32(std::int64_t value) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    if (value < lowest)
        return static_cast<std::int32_t>(lowest);
    if (value > highest)
        return static_cast<std::int32_t>(highest);
    return static_cast<std::int32_t>(value);
}

// Gives team numbers 1..4 in rising order, not indexes, ready for the texts.
std::vector<int> TeamsWithScore(const TeamScores& scores, std::int32_t wanted) {
    std::vector<int> teams;
    for (int index = 0; index < TEAM_COUNT; ++index) {
        if (scores[index] == wanted)
            teams.push_back(index + 1);
    }
    return teams;
}

} // namespace

// The cell must be on the board, since the array indexes are not checked.
bool IsCellPlayed(const PlayedFlags& played, int cell) {
    return played[CellColumn(cell)][CellRow(cell)] != 0;
}

bool AllCellsPlayed(const PlayedFlags& played) {
    for (const auto& column : played) {
        for (std::int32_t flag : column) {
            if (flag == 0)
                return false;
        }
    }
    return true;
}

void AddToScore(TeamScores& scores, int teamIndex, std::int32_t amount) {
    // Widening before the sum matters: 2147483647 + 400 would overflow in 32 bits, but here it is
    // clamped back to 2147483647.
    scores[teamIndex] = SaturateToInt32(std::int64_t{scores[teamIndex]} + amount);
}

void TakeFromScore(TeamScores& scores, int teamIndex, std::int32_t amount) {
    scores[teamIndex] = SaturateToInt32(std::int64_t{scores[teamIndex]} - amount);
}

std::string FormatDollars(std::int32_t amount) {
    // The magnitude is taken in 64 bits: the lowest 32-bit amount has no
    // positive counterpart in 32 bits.
    const std::int64_t wide = amount;
    const std::string sign = wide < 0 ? "-$" : "$";
    const std::int64_t magnitude = wide < 0 ? -wide : wide;
    return sign + std::to_string(magnitude);
}

std::string FormatScoreCaption(int team, std::int32_t score) {
    return RoomTexts::Current().TeamLabel(team) + "\r\n" + FormatDollars(score);
}

std::string MakeResultText(const TeamScores& scores) {
    // Starting from 0 keeps a negative score from winning: with -200, -400, -600 and -800 no team
    // matches 0, so all four tie.
    std::int32_t best = 0;
    for (std::int32_t score : scores) {
        if (score > best)
            best = score;
    }
    const std::vector<int> winners = TeamsWithScore(scores, best);
    const IRoomTexts& texts = RoomTexts::Current();
    if (winners.size() == 1)
        return texts.NumberWins(winners[0]);
    // Nobody at the best means every score is below zero: all four tie.
    if (winners.size() < 2 || winners.size() > 3)
        return texts.NumbersTie({1, 2, 3, 4});
    return texts.NumbersTie(winners);
}
