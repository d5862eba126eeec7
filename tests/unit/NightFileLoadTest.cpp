/*
 * Loads night files from a real temporary folder, together with the question files they name, and
 * checks the finished program or the fault that comes instead. Each test writes its files first
 * and then calls Load with the night's path, since the rounds are looked for in the folder of the
 * night file. Faults within the night carry a line number; faults in opening it do not.
 */
#include "NightFileLoad.h"

#include "SampleBoard.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The suffix counts in either case, but only at the very end and with its dot: "friday.qzn.qzm"
// and a bare "qzn" are no nights.
TEST(NightFileLoad, ANightIsNamedByItsSuffix) {
    struct Case {
        const char* path;
        bool bNight;
    };
    const Case cases[] = {
        {"/home/host/friday.qzn", true}, {"FRIDAY.QZN", true},      {"friday.Qzn", true},
        {"capitals.qzm", false},         {"friday.qzn.qzm", false}, {"qzn", false},
        {"/home/host/qzn/board", false}, {"friday.qznx", false}};
    for (const Case& c : cases)
        EXPECT_EQ(NightFileLoad::IsNightPath(c.path), c.bNight) << c.path;
}

TEST(NightFileLoad, ReadsTheRoundsFromTheNightsFolder) {
    CTempDir folder;
    std::vector<std::string> second = SampleBoardLines();
    // The boards differ in their first category only, which is enough to show that each round got
    // its own file.
    second[0] = "Science";
    folder.WriteFile("capitals.qzm", JoinLines(SampleBoardLines()));
    // The blanks in this name check that only the trailing " x2" is taken off the round's line.
    folder.WriteFile("science and nature.qzm", JoinLines(second, "\n"));
    const auto night = folder.WriteFile(
        "friday.qzn", "Quizmora night\nround capitals.qzm\nround science and nature.qzm x2\n"
                      "wager 2 4 3\nfinal-category Ships\nfinal-clue It sank\n"
                      "final-response Titanic\nfinal-seconds 45\n");
    const NightFileLoad::Result loaded = NightFileLoad::Load(night.string());
    // The streamed text is evaluated only when the assertion fails, so the fault is not read on
    // success.
    ASSERT_TRUE(loaded.program) << loaded.fault->Text();
    EXPECT_FALSE(loaded.fault);
    const NightProgram& program = *loaded.program;
    ASSERT_EQ(program.rounds.size(), 2u);
    EXPECT_STREQ(program.rounds[0].board.categories[0], "Capitals");
    EXPECT_STREQ(program.rounds[1].board.categories[0], "Science");
    EXPECT_STREQ(program.rounds[1].board.clues[15], "Clue 15");
    EXPECT_EQ(program.rounds[1].multiplier, 2);
    // The file counts from 1 and the program from 0: "wager 2 4 3" is round 1, column 3, row 2.
    EXPECT_TRUE(program.IsWagerCell(1, CellOf(3, 2)));
    ASSERT_TRUE(program.final);
    EXPECT_EQ(program.final->clue, "It sank");
    EXPECT_EQ(program.finalSeconds, 45);
    EXPECT_TRUE(program.bNightFile);
}

TEST(NightFileLoad, EachFaultNamesItsLineAndWhy) {
    CTempDir folder;
    folder.WriteFile("capitals.qzm", JoinLines(SampleBoardLines()));
    std::vector<std::string> cut = SampleBoardLines();
    // Six lines short of the 36 that a question file has.
    cut.resize(30);
    folder.WriteFile("cut.qzm", JoinLines(cut));
    // A folder with a night's suffix passes a check of the name, so the fault has to come from the
    // attempt to open it.
    std::filesystem::create_directory(folder.Path() / "folder.qzn");
    struct Case {
        const char* name;
        std::string night;
        std::string text;
    };
    const Case cases[] = {
        {"a round's file missing", "Quizmora night\n\nround capitals.qzm\nround gone.qzm\n",
         "Line 4: The question file \"gone.qzm\" cannot be read (looked for at " +
             (folder.Path() / "gone.qzm").string() + ")."},
        {"a round's file cut short", "Quizmora night\nround cut.qzm x3\n",
         "Line 2: \"cut.qzm\" is not a whole question file: it has 30 lines, and a question "
         "file has 36."},
        {"a wager past the rounds", "Quizmora night\nround capitals.qzm\nwager 2 1 1\n",
         "Line 3: This wager clue is in round 2, but the night has only 1 round."},
        {"not a night", "Capitals\n",
         "Line 1: A night file starts with the line \"Quizmora "
         "night\", exactly so, and this one does not."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes over the same night file, while the question files made above stay in
        // place for all of them.
        const auto night = folder.WriteFile("night.qzn", c.night);
        const NightFileLoad::Result loaded = NightFileLoad::Load(night.string());
        EXPECT_FALSE(loaded.program);
        ASSERT_TRUE(loaded.fault);
        EXPECT_EQ(loaded.fault->Text(), c.text);
    }
    // These faults concern the file as a whole, so their texts have no "Line n" in front.
    const struct {
        std::filesystem::path path;
        const char* text;
    } unopened[] = {
        {folder.Path() / "nowhere.qzn", "The night file cannot be opened (no such file)."},
        {folder.Path() / "folder.qzn", "The night file cannot be opened (it is a folder)."},
    };
    for (const auto& c : unopened) {
        const NightFileLoad::Result loaded = NightFileLoad::Load(c.path.string());
        ASSERT_TRUE(loaded.fault) << c.path;
        EXPECT_EQ(loaded.fault->Text(), c.text);
    }
}

} // namespace
