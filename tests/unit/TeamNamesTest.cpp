/*
 * Checks the texts made from team names: the result line, the score caption, the names read from a
 * comma-separated list and the messages about a bad name. An empty name stands for an unnamed
 * team, which the texts call by its number. With no names at all, the results must equal those of
 * the functions that take none.
 */
#include "TeamNames.h"

#include <gtest/gtest.h>

namespace {

// Teams 1 to 4 in order; NONE leaves all four names empty.
const TeamNames ANIMALS = {"Owls", "Foxes", "Bears", "Wolves"};
const TeamNames NONE = {};

struct ResultCase {
    const char* name;
    TeamScores scores;
    TeamNames names;
    std::string text;
};

// In {300, -100, 300, 200} the best score is held by teams 1 and 3, so "Owls and Bears Tie!" is
// expected. When all scores are below zero, all four teams tie, even those behind. A named winner
// takes "Win!", a numbered one "Wins!".
TEST(ResultTextWithNames, NamesTheWinnersInTeamOrder) {
    // A name of the full permitted length must appear uncut.
    const std::string longest(TeamNaming::NAME_LIMIT, 'L');
    const ResultCase cases[] = {
        {"one winner", {300, 100, 200, 0}, ANIMALS, "Owls Win!"},
        {"one winner, the last team", {0, 0, 0, 100}, ANIMALS, "Wolves Win!"},
        {"a tie of two", {300, -100, 300, 200}, ANIMALS, "Owls and Bears Tie!"},
        {"a tie of three", {500, 500, 500, 200}, ANIMALS, "Owls, Foxes and Bears Tie!"},
        {"a tie of three without the first",
         {200, 500, 500, 500},
         ANIMALS,
         "Foxes, Bears and Wolves Tie!"},
        {"a tie of four", {300, 300, 300, 300}, ANIMALS, "Owls, Foxes, Bears and Wolves Tie!"},
        {"every score below zero",
         {-100, -200, -100, -400},
         ANIMALS,
         "Owls, Foxes, Bears and Wolves Tie!"},
        {"a long name", {0, 100, 0, 0}, {"", longest, "", ""}, longest + " Win!"},
        {"accented letters",
         {100, 100, 0, 0},
         {"H\xC3\xBC"
          "hner",
          "Fa\xC3\xA7"
          "ons",
          "", ""},
         "H\xC3\xBChner and Fa\xC3\xA7ons Tie!"},
        {"an unnamed winner among names", {0, 100, 0, 0}, {"Owls", "", "", ""}, "Team 2 Wins!"},
        {"an unnamed team in a tie",
         {100, 100, 0, 0},
         {"Owls", "", "", ""},
         "Owls and Team 2 Tie!"},
    };
    for (const ResultCase& c : cases)
        EXPECT_EQ(TeamNaming::MakeResultText(c.scores, c.names), c.text) << c.name;
}

// Compares with the function without names instead of fixed texts, so the two cannot drift apart.
TEST(ResultTextWithNames, WithoutNamesTheTextsAreTheOldOnes) {
    const TeamScores cases[] = {{300, 100, 200, 0},
                                {300, -100, 300, 200},
                                {500, 500, 500, 200},
                                {300, 300, 300, 300},
                                {-100, -200, -100, -400}};
    for (const TeamScores& scores : cases)
        EXPECT_EQ(TeamNaming::MakeResultText(scores, NONE), MakeResultText(scores));
}

TEST(ScoreCaptionWithNames, TheNameTakesTheFirstLine) {
    // Teams count from one, so team 2 is the second name. The minus sign goes before the dollar
    // sign.
    EXPECT_EQ(TeamNaming::FormatScoreCaption(ANIMALS, 2, -300), "Foxes\r\n-$300");
    EXPECT_EQ(TeamNaming::FormatScoreCaption({"Owls", "", "", ""}, 2, 100), "Team 2\r\n$100");
    for (int team = 1; team <= TEAM_COUNT; ++team)
        EXPECT_EQ(TeamNaming::FormatScoreCaption(NONE, team, 400), FormatScoreCaption(team, 400));
}

// The names are compared only when the list is accepted.
struct ListCase {
    std::string list;
    bool bAccepted;
    TeamNames names;
};

TEST(ParseList, TakesUpToFourNamesOfAtMostFortyBytes) {
    // 38 letters and a two-byte accent make 40 bytes but 39 characters; one more letter is
    // refused, which shows that the limit counts bytes.
    const std::string fortyBytes = std::string(38, 'a') + "\xC3\xA9";
    // Blanks around a name are dropped, and an empty entry keeps its place: "Owls,,Bears" leaves
    // team 2 unnamed. A fifth name, a tab inside a name or bytes that are not UTF-8 refuse the
    // list.
    const ListCase cases[] = {
        {"Owls,Foxes,Bears,Wolves", true, ANIMALS},
        {" Owls , Foxes ,Bears,  Wolves ", true, ANIMALS},
        {"Owls,Foxes", true, {"Owls", "Foxes", "", ""}},
        {"Owls,,Bears", true, {"Owls", "", "Bears", ""}},
        {"", true, NONE},
        {fortyBytes, true, {fortyBytes, "", "", ""}},
        {fortyBytes + "b", false, {}},
        {"A,B,C,D,E", false, {}},
        {"Owls\t1,Foxes", false, {}},
        {"Owls,\xFF\xFE", false, {}},
    };
    for (const ListCase& c : cases) {
        std::string problem;
        const std::optional<TeamNames> names = TeamNaming::ParseList(c.list, problem);
        EXPECT_EQ(names.has_value(), c.bAccepted) << c.list;
        // A problem is reported exactly when the list is refused.
        EXPECT_EQ(problem.empty(), c.bAccepted) << c.list << ": " << problem;
        if (names) {
            EXPECT_EQ(*names, c.names) << c.list;
        }
    }
}

TEST(NameProblem, SaysWhatIsWrong) {
    // The message quotes the first 40 bytes and gives the full length.
    EXPECT_EQ(TeamNaming::NameProblem(std::string(41, 'x')),
              "a team's name can be at most 40 bytes long, \"" + std::string(40, 'x') +
                  "...\" is 41");
    EXPECT_EQ(TeamNaming::NameProblem("Owls\nFoxes"),
              "a team's name cannot hold a line break, a tab or another control character");
    // The first byte of a two-byte character without its second.
    EXPECT_EQ(TeamNaming::NameProblem("\xC3"), "a team's name must be UTF-8 text");
    EXPECT_EQ(TeamNaming::NameProblem("Eulen \xC3\xBC"), "");
}

} // namespace
