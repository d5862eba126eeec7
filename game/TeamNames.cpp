/*
 * Checks the names a host gives the teams and builds the captions and the result line that show
 * them. ParseList passes each trimmed name through NameProblem before storing it; the display
 * functions then fall back to the plain texts wherever a name is empty. Nothing is kept between
 * calls. Team numbers count from 1 in FormatScoreCaption, but from 0 in ShownName and in the
 * winners' list.
 */
#include "TeamNames.h"

#include "DisplayText.h"
#include "RoomTexts.h"

#include <vector>

namespace TeamNaming {

namespace {

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be negative and
// pass for a control character.
bool HasControlCharacter(std::string_view name) {
    for (char byte : name) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7F)
            return true;
    }
    return false;
}

// The best starts at 0, so a negative score never wins alone: 300, 500, 500 and -100 give indexes
// 1 and 2, while -100, 0, -50 and -200 give only index 1.
std::vector<int> Winners(const TeamScores& scores) {
    std::int32_t best = 0;
    for (std::int32_t score : scores) {
        if (score > best)
            best = score;
    }
    std::vector<int> winners;
    for (int index = 0; index < TEAM_COUNT; ++index) {
        if (scores[index] == best)
            winners.push_back(index);
    }
    // Nobody at the best means every score is below zero: all four tie.
    if (winners.empty())
        winners = {0, 1, 2, 3};
    return winners;
}

std::vector<std::string> ShownNames(const TeamNames& names, const std::vector<int>& teams) {
    std::vector<std::string> shown;
    for (int team : teams)
        shown.push_back(ShownName(names, team));
    return shown;
}

} // namespace

std::string NameProblem(std::string_view name) {
    if (name.size() > NAME_LIMIT)
        return "a team's name can be at most " + std::to_string(NAME_LIMIT) + " bytes long, \"" +
               std::string(DisplayText::CutUtf8(name, NAME_LIMIT)) + "...\" is " +
               std::to_string(name.size());
    if (!DisplayText::IsValidUtf8(name))
        return "a team's name must be UTF-8 text";
    if (HasControlCharacter(name))
        return "a team's name cannot hold a line break, a tab or another control character";
    return {};
}

// An empty list is one empty name, which leaves all teams unnamed. A comma always starts another
// name, so one after the fourth name is refused as a fifth. On success problem is left empty.
std::optional<TeamNames> ParseList(std::string_view list, std::string& problem) {
    TeamNames names;
    std::size_t team = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string_view name = DisplayText::TrimWhiteSpace(list.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (team >= TEAM_COUNT) {
            problem = "there are only " + std::to_string(TEAM_COUNT) + " teams to name";
            return std::nullopt;
        }
        problem = NameProblem(name);
        if (!problem.empty())
            return std::nullopt;
        names[team++] = std::string(name);
        if (comma == std::string_view::npos)
            return names;
        start = comma + 1;
    }
}

bool AnyNamed(const TeamNames& names) {
    for (const std::string& name : names) {
        if (!name.empty())
            return true;
    }
    return false;
}

std::string ShownName(const TeamNames& names, int teamIndex) {
    const std::string& name = names[static_cast<std::size_t>(teamIndex)];
    return name.empty() ? RoomTexts::Current().TeamLabel(teamIndex + 1) : name;
}

std::string FormatScoreCaption(const TeamNames& names, int team, std::int32_t score) {
    const std::string caption = ::FormatScoreCaption(team, score);
    if (names[static_cast<std::size_t>(team - 1)].empty())
        return caption;
    // The plain caption's first line gives way to the name; the line break and what follows stay,
    // so that caption must contain one.
    return names[static_cast<std::size_t>(team - 1)] + caption.substr(caption.find("\r\n"));
}

std::string MakeResultText(const TeamScores& scores, const TeamNames& names) {
    if (!AnyNamed(names))
        return ::MakeResultText(scores);
    const std::vector<int> winners = Winners(scores);
    const IRoomTexts& texts = RoomTexts::Current();
    if (winners.size() == 1) {
        // An unnamed team keeps its own verb: "Team 2 Wins!", but "Owls Win!".
        const std::string& name = names[static_cast<std::size_t>(winners[0])];
        return name.empty() ? texts.NumberWins(winners[0] + 1) : texts.NameWins(name);
    }
    return texts.NamesTie(ShownNames(names, winners));
}

} // namespace TeamNaming
