/*
 * Checks the table that ties the host's keys to actions, teams and help texts. A key released is
 * looked up by its code, while keys that act on their press stay in the table without a code, so
 * that the help can still name them. The tests therefore look at the table from three sides: by
 * walking all entries, by release code and by action.
 */
#include "HostKeyTable.h"
#include "GameState.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(HostKeyTable, EachReleaseCodeStandsForOneKey) {
    std::set<std::uint32_t> codes;
    for (const HostKey& key : HostKeyTable::All()) {
        // Several entries may carry NONE, which would look like duplicates in the set.
        if (key.virtualKey == VirtualKey::NONE)
            continue;
        EXPECT_TRUE(codes.insert(key.virtualKey).second) << key.name;
        // Compares addresses, not contents: the lookup must return the very entry of the table
        // that All() walks, not a copy or another entry with the same code.
        EXPECT_EQ(HostKeyTable::Released(key.virtualKey), &key) << key.name;
    }
    EXPECT_EQ(HostKeyTable::Released(VirtualKey::NONE), nullptr);
    EXPECT_EQ(HostKeyTable::Released(0x36), nullptr);
}

struct TeamKeyCase {
    std::uint32_t key;
    HostAction action;
    // Counted from 0, so DIGIT_4 expects 3; an action that concerns no team expects NO_TEAM.
    int team;
};

TEST(HostKeyTable, AwardAndPenaltyKeysNameTheirTeam) {
    using namespace VirtualKey;
    const TeamKeyCase cases[] = {
        {DIGIT_1, HostAction::Award, 0},        {DIGIT_4, HostAction::Award, 3},
        {Q, HostAction::Penalise, 0},           {W, HostAction::Penalise, 1},
        {E, HostAction::Penalise, 2},           {R, HostAction::Penalise, 3},
        {DIGIT_5, HostAction::Reveal, NO_TEAM}, {SPACE, HostAction::Stop, NO_TEAM},
        {B, HostAction::Jeer, NO_TEAM},         {X, HostAction::EndGame, NO_TEAM},
        {S, HostAction::ChangeScores, NO_TEAM},
    };
    for (const auto& testCase : cases) {
        const HostKey* key = HostKeyTable::Released(testCase.key);
        // Stops the test here, as the next lines read through the pointer.
        ASSERT_NE(key, nullptr) << testCase.key;
        EXPECT_EQ(key->action, testCase.action) << testCase.key;
        EXPECT_EQ(key->team, testCase.team) << testCase.key;
    }
}

// The wording is compared whole, so a key added to an action or moved within the table can change
// the expected line, as with the two keys of CloseClue.
TEST(HostKeyTable, HelpLinesNameTheKeysOfEachAction) {
    EXPECT_EQ(HostKeyTable::HelpLine(HostAction::Award), "1 2 3 4: the team answered right");
    EXPECT_EQ(HostKeyTable::HelpLine(HostAction::Penalise),
              "Q W E R: team 1, 2, 3, 4 answered wrong");
    EXPECT_EQ(HostKeyTable::HelpLine(HostAction::Stop), "Space: stop the countdown");
    EXPECT_EQ(HostKeyTable::HelpLine(HostAction::CloseClue), "Enter or Escape: back to the board");
    EXPECT_EQ(HostKeyTable::HelpLine(HostAction::Quit), "Escape: quit at once, without a result");
    EXPECT_EQ(HostKeyTable::HelpLine(HostAction::Undo), "Ctrl+Z: take the last step back");
    EXPECT_EQ(HostKeyTable::HelpLine(HostAction::Redo), "Ctrl+Shift+Z: do it again");
    EXPECT_EQ(HostKeyTable::HelpLine(HostAction::ChangeScores),
              "S: change the scores and the names");
}

// The board's keys that act on their press carry no release code, so that
// neither Z released nor J released on a clue is taken for them.
TEST(HostKeyTable, PressKeysOfTheBoardHaveNoReleaseCode) {
    for (const HostAction action : {HostAction::Undo, HostAction::Redo, HostAction::ShowJoin}) {
        for (const HostKey& key : HostKeyTable::All()) {
            if (key.action == action) {
                EXPECT_EQ(key.virtualKey, VirtualKey::NONE) << key.name;
            }
        }
        // Without this the loop above would also pass for an action that has no entry at all.
        EXPECT_FALSE(HostKeyTable::KeyNames(action).empty());
    }
    EXPECT_EQ(HostKeyTable::Released(0x5A), nullptr);
    EXPECT_EQ(HostKeyTable::Released(0x4A), nullptr);
}

} // namespace
