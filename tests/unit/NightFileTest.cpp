/*
 * Checks the reading of a night file in its two steps. Read turns the bytes into a plan of rounds,
 * wager clues and a final, or into one fault with its line; ReadRounds then takes that plan and a
 * file reader and gives the boards, or a fault on the line of the round concerned. The tests work
 * on strings and on a disk held in memory, so no file is touched. Helpers build the night's text,
 * and the expected line numbers follow from the order of the lines given to them.
 */
#include "NightFile.h"

#include "SampleBoard.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

const std::string FOLDER = "/home/host/nights";

// The lines of a night file after its first line, each ended as given.
std::string Night(const std::vector<std::string>& lines, const std::string& end = "\n") {
    // The first line is added here, so lines[i] is line i + 2 of the file. The last line gets its
    // line end too.
    return JoinLines({"Quizmora night"}, end) + JoinLines(lines, end);
}

// Reads a night that is expected to be good, and checks on the way that exactly one of plan and
// fault is set. On a fault it records a failure and returns an empty plan instead of ending the
// test, so callers must check the number of rounds, or use at(), before they index.
NightPlan ReadPlan(const std::string& bytes) {
    const CNightFile::ReadResult read = CNightFile::Read(bytes, FOLDER);
    EXPECT_EQ(read.plan.has_value(), !read.fault.has_value());
    if (read.fault)
        ADD_FAILURE() << read.fault->Text();
    return read.plan.value_or(NightPlan{});
}

// Keeps the order in which the plan holds the wagers, so comparing the result checks their order
// as well as their cells.
std::vector<int> WagerCells(const NightPlan::Round& round) {
    std::vector<int> cells;
    for (const NightPlan::Wager& wager : round.wagers)
        cells.push_back(wager.cell);
    return cells;
}

const std::vector<std::string> SAMPLE = {"round capitals.qzm",
                                         "round science.qzm x2",
                                         "wager 1 3 2",
                                         "wager 2 1 4",
                                         "wager 2 4 3",
                                         "final-category Famous Ships",
                                         "final-clue It sank on its first voyage in 1912",
                                         "final-response Titanic"};

TEST(NightFileRead, ReadsEveryDirectiveOfASampleNight) {
    const NightPlan plan = ReadPlan(Night(SAMPLE));
    ASSERT_EQ(plan.rounds.size(), 2u);
    EXPECT_EQ(plan.rounds[0].file, "capitals.qzm");
    EXPECT_EQ(plan.rounds[0].path, "/home/host/nights/capitals.qzm");
    EXPECT_EQ(plan.rounds[0].multiplier, 1);
    EXPECT_EQ(plan.rounds[0].line, 2u);
    EXPECT_EQ(plan.rounds[1].file, "science.qzm");
    EXPECT_EQ(plan.rounds[1].multiplier, 2);
    // Category and row count from 1 in the file and from 0 in CellOf: "wager 1 3 2" is column 2,
    // row 1.
    EXPECT_EQ(WagerCells(plan.rounds[0]), (std::vector<int>{CellOf(2, 1)}));
    EXPECT_EQ(WagerCells(plan.rounds[1]), (std::vector<int>{CellOf(0, 3), CellOf(3, 2)}));
    EXPECT_EQ(plan.rounds[1].wagers[1].line, 6u);
    ASSERT_TRUE(plan.final);
    EXPECT_EQ(plan.final->category, "Famous Ships");
    EXPECT_EQ(plan.final->clue, "It sank on its first voyage in 1912");
    EXPECT_EQ(plan.final->response, "Titanic");
    // The default, as SAMPLE sets no seconds.
    EXPECT_EQ(plan.finalSeconds, 30);
    EXPECT_TRUE(plan.cutLines.empty());
}

TEST(NightFileRead, LinesEndAlikeAndAByteOrderMarkIsSkipped) {
    // The reference that the cases below must match, whatever ends their lines.
    const std::string lf = Night(SAMPLE);
    // One byte-order mark is skipped; two are a fault, as FAULTS shows. The mixed case uses all
    // three line ends in one file, so the reader cannot settle on one kind from the first line it
    // sees.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"CR LF", Night(SAMPLE, "\r\n")},
        {"CR", Night(SAMPLE, "\r")},
        {"byte-order mark", "\xEF\xBB\xBF" + lf},
        {"no line end on the last line", lf.substr(0, lf.size() - 1)},
        {"mixed", "Quizmora night\r\n" + JoinLines({SAMPLE[0], SAMPLE[1]}, "\r") +
                      JoinLines({SAMPLE.begin() + 2, SAMPLE.end()}, "\n")},
    };
    const NightPlan expected = ReadPlan(lf);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NightPlan plan = ReadPlan(c.bytes);
        ASSERT_EQ(plan.rounds.size(), expected.rounds.size());
        for (std::size_t i = 0; i < plan.rounds.size(); ++i) {
            EXPECT_EQ(plan.rounds[i].file, expected.rounds[i].file);
            // Comparing the line numbers shows that CR LF counts as one line end, not two.
            EXPECT_EQ(plan.rounds[i].line, expected.rounds[i].line);
            EXPECT_EQ(WagerCells(plan.rounds[i]), WagerCells(expected.rounds[i]));
        }
        ASSERT_TRUE(plan.final);
        EXPECT_EQ(plan.final->response, "Titanic");
    }
}

TEST(NightFileRead, BlankLinesAndCommentsAreSkippedButCounted) {
    const NightPlan plan = ReadPlan(
        Night({"", "# the warm-up", "   ", "\t", "round a.qzm", "#round b.qzm", "round c.qzm"}));
    ASSERT_EQ(plan.rounds.size(), 2u);
    EXPECT_EQ(plan.rounds[0].line, 6u);
    EXPECT_EQ(plan.rounds[1].file, "c.qzm");
    EXPECT_EQ(plan.rounds[1].line, 8u);
    // CR CR LF is two line ends, as in a question file.
    EXPECT_EQ(ReadPlan("Quizmora night\r\r\nround a.qzm\n").rounds.at(0).line, 3u);
}

TEST(NightFileRead, ARoundNamesItsFileWithTheRestOfTheLine) {
    // One blank or tab after "round" is dropped and the rest is the name, except for a last " x"
    // followed by digits, which is the multiplier. So "a.qzm x2 x3" gives the file "a.qzm x2"
    // times 3, while a capital X, an x without digits or a blank after the number leaves it all to
    // the name. "round x2" names a file called x2, as nothing stands before the x.
    const struct {
        std::string line;
        std::string file;
        int multiplier;
    } cases[] = {
        {"round My Boards/Round one.qzm", "My Boards/Round one.qzm", 1},
        {"round science.qzm x10", "science.qzm", 10},
        {"round science.qzm x02", "science.qzm", 2},
        {"round a x2.qzm", "a x2.qzm", 1},
        {"round x2", "x2", 1},
        {"round a.qzm x", "a.qzm x", 1},
        {"round a.qzm X2", "a.qzm X2", 1},
        {"round a.qzm x2 ", "a.qzm x2 ", 1},
        {"round a.qzm x2 x3", "a.qzm x2", 3},
        {"round  leading.qzm", " leading.qzm", 1},
        {"round\ttab.qzm", "tab.qzm", 1},
        {"round caf\xC3\xA9.qzm", "caf\xC3\xA9.qzm", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const NightPlan plan = ReadPlan(Night({c.line}));
        ASSERT_EQ(plan.rounds.size(), 1u);
        EXPECT_EQ(plan.rounds[0].file, c.file);
        EXPECT_EQ(plan.rounds[0].path, FOLDER + "/" + c.file);
        EXPECT_EQ(plan.rounds[0].multiplier, c.multiplier);
    }
    // An absolute name is kept as it is and does not get the folder in front.
    EXPECT_EQ(ReadPlan(Night({"round /srv/boards/a.qzm"})).rounds.at(0).path, "/srv/boards/a.qzm");
    EXPECT_EQ(CNightFile::Read(Night({"round a.qzm"}), "").plan->rounds.at(0).path, "a.qzm");
}

TEST(NightFileRead, TenRoundsAndFourWagersARoundAreAllowed) {
    // Goes right up to the limits, 10 rounds and 4 wagers in one of them; FAULTS holds the cases
    // one past each.
    std::vector<std::string> lines;
    for (int round = 1; round <= 10; ++round)
        lines.push_back("round r" + std::to_string(round) + ".qzm");
    for (int row = 1; row <= 4; ++row)
        lines.push_back("wager 10 4 " + std::to_string(row));
    // Any run of blanks and tabs may part the numbers, and blanks may follow the last one. The
    // first category and row are cell 0.
    lines.push_back("wager 9   1\t1  ");
    const NightPlan plan = ReadPlan(Night(lines));
    ASSERT_EQ(plan.rounds.size(), 10u);
    EXPECT_EQ(WagerCells(plan.rounds[9]),
              (std::vector<int>{CellOf(3, 0), CellOf(3, 1), CellOf(3, 2), CellOf(3, 3)}));
    EXPECT_EQ(WagerCells(plan.rounds[8]), (std::vector<int>{0}));
}

TEST(NightFileRead, AWagerMayComeBeforeItsRound) {
    // Whether round 2 exists can only be known at the end of the file, so the wager is kept until
    // then. It must land in the second round and keep its own line, 2.
    const NightPlan plan = ReadPlan(Night({"wager 2 1 1", "round a.qzm", "round b.qzm"}));
    EXPECT_TRUE(plan.rounds.at(0).wagers.empty());
    EXPECT_EQ(WagerCells(plan.rounds.at(1)), (std::vector<int>{0}));
    EXPECT_EQ(plan.rounds[1].wagers[0].line, 2u);
}

TEST(NightFileRead, TheFinalsTextsAreCutAsAQuestionFilesLines) {
    // 79 and 255 are the most characters kept of a category and of a clue. One more is enough to
    // be cut, as the clue with its extra "z" shows.
    const std::string category(79, 'c');
    const std::string clue(255, 'k');
    // The response is given with its length so that the NUL inside it reaches the reader, which
    // ends the text there. Only one blank after the directive is dropped, so the second one stays
    // in " Tita".
    const NightPlan plan = ReadPlan(
        Night({"round a.qzm", "final-category " + category + "zz", "final-clue " + clue + "z",
               std::string("final-response  Tita\0nic ", 25)}));
    ASSERT_TRUE(plan.final);
    EXPECT_EQ(plan.final->category, category);
    EXPECT_EQ(plan.final->clue, clue);
    EXPECT_EQ(plan.final->response, " Tita");
    EXPECT_EQ(plan.cutLines, (std::vector<std::size_t>{3, 4}));

    // Texts of exactly the longest length are kept whole and not listed as cut. A bare
    // "final-response" still counts as given: the final is complete and its response is empty.
    const NightPlan whole = ReadPlan(Night(
        {"round a.qzm", "final-category " + category, "final-clue " + clue, "final-response"}));
    ASSERT_TRUE(whole.final);
    EXPECT_EQ(whole.final->category, category);
    EXPECT_EQ(whole.final->response, "");
    EXPECT_TRUE(whole.cutLines.empty());
}

TEST(NightFileRead, FinalSecondsTakeTheirBounds) {
    // Both bounds are allowed themselves, and the line may stand before or after the rounds.
    EXPECT_EQ(ReadPlan(Night({"round a.qzm", "final-seconds 10"})).finalSeconds, 10);
    EXPECT_EQ(ReadPlan(Night({"final-seconds 120", "round a.qzm"})).finalSeconds, 120);
    // Rounds alone make a valid night; the final is optional.
    EXPECT_FALSE(ReadPlan(Night({"round a.qzm"})).final);
}

struct FaultCase {
    const char* name;
    // The whole file, not only the lines after the first, so that a case can spoil the first line
    // too.
    std::string bytes;
    std::string text;
};

std::vector<std::string> Rounds(int count) {
    std::vector<std::string> lines;
    for (int round = 1; round <= count; ++round)
        lines.push_back("round r" + std::to_string(round) + ".qzm");
    return lines;
}

// Works on its own copy of the first list and returns it with the others added at the end.
std::vector<std::string> With(std::vector<std::string> lines,
                              const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

const std::string NOT_A_NIGHT =
    "Line 1: A night file starts with the line \"Quizmora night\", exactly so, and this one "
    "does not.";
// These strings must stay above FAULTS: objects at namespace scope are initialised in the order
// they are written, and FAULTS copies them when it is built.
const std::string UNKNOWN = ": This line means nothing in a night file. Each line starts with "
                            "round, wager, final-category, final-clue, final-response, "
                            "final-seconds, picture, response-picture, sound, final-picture or "
                            "final-sound; a line starting with # is a comment.";
const std::string NO_FILE = ": \"round\" needs the name of a question file after it, as in "
                            "\"round capitals.qzm\" or \"round science.qzm x2\".";
const std::string THREE_NUMBERS =
    ": \"wager\" needs three numbers: the round, the category (1 to 4, from the left) and the "
    "row (1 to 4, from the top), as in \"wager 2 1 4\".";
const std::string ONE_NUMBER = ": \"final-seconds\" needs one number, the seconds of the "
                               "final's countdown, as in \"final-seconds 30\".";

const FaultCase FAULTS[] = {
    {"empty file", "", NOT_A_NIGHT},
    {"other first line", "Quizmora Night\nround a.qzm\n", NOT_A_NIGHT},
    {"first line with a space", "Quizmora night \nround a.qzm\n", NOT_A_NIGHT},
    {"first line after a blank line", "\nQuizmora night\nround a.qzm\n", NOT_A_NIGHT},
    {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBFQuizmora night\nround a.qzm\n", NOT_A_NIGHT},
    {"a question file", JoinLines(SampleBoardLines()), NOT_A_NIGHT},
    {"unknown directive", Night({"round a.qzm", "rounds b.qzm"}), "Line 3" + UNKNOWN},
    {"directive in capitals", Night({"ROUND a.qzm"}), "Line 2" + UNKNOWN},
    {"directive after a space", Night({" round a.qzm"}), "Line 2" + UNKNOWN},
    {"comment after a space", Night({"round a.qzm", " # note"}), "Line 3" + UNKNOWN},
    {"round with nothing", Night({"round"}), "Line 2" + NO_FILE},
    {"round with a space", Night({"round "}), "Line 2" + NO_FILE},
    {"round with a multiplier only", Night({"round  x2"}), "Line 2" + NO_FILE},
    {"multiplier 0", Night({"round a.qzm x0"}),
     "Line 2: A round's values can be multiplied by 1 to 10, not by 0."},
    {"multiplier 11", Night({"round a.qzm", "round b.qzm x11"}),
     "Line 3: A round's values can be multiplied by 1 to 10, not by 11."},
    {"huge multiplier", Night({"round a.qzm x99999999999999999999"}),
     "Line 2: A round's values can be multiplied by 1 to 10, not by 99999999999999999999."},
    {"NUL in a file name", Night({std::string("round a\0.qzm", 12)}),
     "Line 2: The name of the question file holds a NUL byte, which no file name can hold."},
    {"eleven rounds", Night(Rounds(11)),
     "Line 12: A night has at most 10 rounds, and this would be round 11."},
    {"no round", Night({"# nothing yet", "final-seconds 30"}),
     "The night has no round. Add a line that names a question file, such as \"round "
     "capitals.qzm\"."},
    {"no round at all", "Quizmora night",
     "The night has no round. Add a line that names a question file, such as \"round "
     "capitals.qzm\"."},
    {"wager of two numbers", Night({"round a.qzm", "wager 1 2"}), "Line 3" + THREE_NUMBERS},
    {"wager of four numbers", Night({"round a.qzm", "wager 1 2 3 4"}), "Line 3" + THREE_NUMBERS},
    {"wager of words", Night({"round a.qzm", "wager one two three"}), "Line 3" + THREE_NUMBERS},
    {"wager with a sign", Night({"round a.qzm", "wager 1 -2 3"}), "Line 3" + THREE_NUMBERS},
    {"wager with nothing", Night({"round a.qzm", "wager"}), "Line 3" + THREE_NUMBERS},
    {"wager in round 0", Night({"round a.qzm", "wager 0 1 1"}),
     "Line 3: The round of a wager clue must be from 1 to 10, not 0."},
    {"wager in round 11", Night({"round a.qzm", "wager 11 1 1"}),
     "Line 3: The round of a wager clue must be from 1 to 10, not 11."},
    {"wager in category 5", Night({"round a.qzm", "wager 1 5 1"}),
     "Line 3: The category of a wager clue must be from 1 to 4 (from the left), not 5."},
    {"wager in category 0", Night({"round a.qzm", "wager 1 0 1"}),
     "Line 3: The category of a wager clue must be from 1 to 4 (from the left), not 0."},
    {"wager in row 5", Night({"round a.qzm", "wager 1 1 5"}),
     "Line 3: The row of a wager clue must be from 1 to 4 (from the top), not 5."},
    {"wager in row 0", Night({"round a.qzm", "wager 1 1 00"}),
     "Line 3: The row of a wager clue must be from 1 to 4 (from the top), not 00."},
    {"same wager twice", Night({"round a.qzm", "wager 1 2 3", "wager 1 2 4", "wager 1 2 3"}),
     "Line 5: Round 1, category 2, row 3 is already a wager clue, on line 3."},
    {"five wagers in a round",
     Night({"wager 1 1 1", "wager 1 2 1", "wager 2 1 1", "wager 1 3 1", "wager 1 4 1",
            "wager 1 4 2", "round a.qzm", "round b.qzm"}),
     "Line 7: Round 1 already has 4 wager clues, the most a round can have."},
    {"wager in a round not there", Night(With(Rounds(2), {"wager 3 1 1"})),
     "Line 4: This wager clue is in round 3, but the night has only 2 rounds."},
    {"wager in round 2 of one", Night({"wager 2 1 1", "round a.qzm"}),
     "Line 2: This wager clue is in round 2, but the night has only 1 round."},
    {"two final categories", Night({"round a.qzm", "final-category A", "final-category B"}),
     "Line 4: The night already has a \"final-category\" line, on line 3: a night has one "
     "final."},
    {"two final clues", Night({"final-clue A", "round a.qzm", "final-clue A"}),
     "Line 4: The night already has a \"final-clue\" line, on line 2: a night has one final."},
    {"two final responses", Night({"final-response A", "final-response"}),
     "Line 3: The night already has a \"final-response\" line, on line 2: a night has one "
     "final."},
    {"final with a category only", Night({"round a.qzm", "final-category Ships"}),
     "Line 3: The final needs all three of \"final-category\", \"final-clue\" and "
     "\"final-response\", and this night has no \"final-clue\" and \"final-response\" line."},
    {"final with no response", Night({"round a.qzm", "final-clue It sank", "final-category Ships"}),
     "Line 3: The final needs all three of \"final-category\", \"final-clue\" and "
     "\"final-response\", and this night has no \"final-response\" line."},
    {"first of two late faults", Night({"round a.qzm", "final-response Titanic", "wager 2 1 1"}),
     "Line 3: The final needs all three of \"final-category\", \"final-clue\" and "
     "\"final-response\", and this night has no \"final-category\" and \"final-clue\" line."},
    {"wager fault before a final fault", Night({"round a.qzm", "wager 2 1 1", "final-clue A"}),
     "Line 3: This wager clue is in round 2, but the night has only 1 round."},
    {"a fault on a line stops the reading", Night({"wager 5 1 1", "bogus", "round a.qzm"}),
     "Line 3" + UNKNOWN},
    {"final seconds 9", Night({"round a.qzm", "final-seconds 9"}),
     "Line 3: The final's countdown must be from 10 to 120 seconds, not 9."},
    {"final seconds 121", Night({"round a.qzm", "final-seconds 121"}),
     "Line 3: The final's countdown must be from 10 to 120 seconds, not 121."},
    {"final seconds in words", Night({"round a.qzm", "final-seconds thirty"}),
     "Line 3" + ONE_NUMBER},
    {"final seconds with nothing", Night({"round a.qzm", "final-seconds"}), "Line 3" + ONE_NUMBER},
    {"final seconds twice over", Night({"round a.qzm", "final-seconds 30 40"}),
     "Line 3" + ONE_NUMBER},
    {"two final seconds", Night({"final-seconds 30", "round a.qzm", "final-seconds 30"}),
     "Line 4: The night already has a \"final-seconds\" line, on line 2."},
    {"counted with CR LF", Night({"round a.qzm", "", "wager 1 9 1"}, "\r\n"),
     "Line 4: The category of a wager clue must be from 1 to 4 (from the left), not 9."},
    {"counted with CR", Night({"round a.qzm", "", "wager 1 9 1"}, "\r"),
     "Line 4: The category of a wager clue must be from 1 to 4 (from the left), not 9."},
    {"counted after a byte-order mark", "\xEF\xBB\xBF" + Night({"round a.qzm", "x"}),
     "Line 3" + UNKNOWN},
};

// Compares the full text, so both the line number and the wording are fixed by the table. Changing
// a message means changing it there as well.
TEST(NightFileRead, EachFaultNamesItsLineAndSaysWhy) {
    for (const FaultCase& c : FAULTS) {
        SCOPED_TRACE(c.name);
        const CNightFile::ReadResult read = CNightFile::Read(c.bytes, FOLDER);
        EXPECT_FALSE(read.plan);
        // Ends the whole loop if a case has no fault, so the cases after it are not run; a wrong
        // text only records a failure and goes on.
        ASSERT_TRUE(read.fault);
        EXPECT_EQ(read.fault->Text(), c.text);
    }
}

// Question files by path, as a disk would hold them.
struct FakeDisk {
    std::map<std::string, std::string> files;
    // Each path in the order it was asked for, including those that were not found.
    std::vector<std::string> asked;

    // The returned function refers to this object, so the disk must outlive it. Its calls add to
    // the list above.
    CNightFile::FileReader Reader() {
        return [this](const std::string& path) -> std::optional<std::string> {
            asked.push_back(path);
            // A path that is not there gives nullopt, which differs from a file that is there but
            // empty: the first is reported as unreadable, the second as having 0 lines.
            const auto found = files.find(path);
            if (found == files.end())
                return std::nullopt;
            return found->second;
        };
    }
};

NightPlan TwoRounds() {
    return ReadPlan(Night({"round capitals.qzm", "round My Boards/science.qzm x2"}));
}

TEST(NightFileRounds, ReadsEachRoundAsTheGameReadsAQuestionFile) {
    FakeDisk disk;
    std::vector<std::string> science = SampleBoardLines();
    // Marks the second board, so that a mix-up of the two rounds would show.
    science[0] = "Physics";
    // The first board ends its lines with CR, the second with LF, so each file is read by its own
    // line ends.
    disk.files[FOLDER + "/capitals.qzm"] = JoinLines(SampleBoardLines(), "\r");
    // The last line of a question file may lack its line end.
    const std::string lastUnended = JoinLines(science, "\n");
    // Drops the final line end. The board must still count as 36 lines, with its last response
    // present.
    disk.files[FOLDER + "/My Boards/science.qzm"] = lastUnended.substr(0, lastUnended.size() - 1);
    const CNightFile::RoundsResult rounds = CNightFile::ReadRounds(TwoRounds(), disk.Reader());
    ASSERT_FALSE(rounds.fault) << rounds.fault->Text();
    ASSERT_EQ(rounds.boards.size(), 2u);
    EXPECT_STREQ(rounds.boards[0].categories[0], "Capitals");
    EXPECT_STREQ(rounds.boards[0].responses[15], "Response 15");
    EXPECT_STREQ(rounds.boards[1].categories[0], "Physics");
    EXPECT_STREQ(rounds.boards[1].responses[15], "Response 15");
    // Each file is asked for once, in the order of the rounds and by its full path.
    EXPECT_EQ(disk.asked, (std::vector<std::string>{FOLDER + "/capitals.qzm",
                                                    FOLDER + "/My Boards/science.qzm"}));
}

TEST(NightFileRounds, AFileThatIsNotThereOrNotWholeIsAFaultOnItsRoundsLine) {
    const std::string board = JoinLines(SampleBoardLines());
    std::vector<std::string> shortBoard = SampleBoardLines();
    // Leaves 35 lines, one short of a whole board.
    shortBoard.pop_back();
    const struct {
        const char* name;
        // No value means that the file is not put on the disk at all, unlike the empty string.
        std::optional<std::string> science;
        std::string text;
    } cases[] = {
        {"missing", std::nullopt,
         "Line 3: The question file \"My Boards/science.qzm\" cannot be read (looked for at "
         "/home/host/nights/My Boards/science.qzm)."},
        {"35 lines", JoinLines(shortBoard),
         "Line 3: \"My Boards/science.qzm\" is not a whole question file: it has 35 lines, and a "
         "question file has 36."},
        {"empty", "",
         "Line 3: \"My Boards/science.qzm\" is not a whole question file: it has 0 lines, and a "
         "question file has 36."},
        {"a Ctrl-Z after line 1", "Physics\n\x1A" + board,
         "Line 3: \"My Boards/science.qzm\" is not a whole question file: it has 1 line, and a "
         "question file has 36."},
        {"a night file", Night({"round capitals.qzm"}),
         "Line 3: \"My Boards/science.qzm\" is not a whole question file: it has 2 lines, and a "
         "question file has 36."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDisk disk;
        disk.files[FOLDER + "/capitals.qzm"] = board;
        if (c.science)
            disk.files[FOLDER + "/My Boards/science.qzm"] = *c.science;
        const CNightFile::RoundsResult rounds = CNightFile::ReadRounds(TwoRounds(), disk.Reader());
        ASSERT_TRUE(rounds.fault);
        EXPECT_EQ(rounds.fault->Text(), c.text);
        // The first round's board was good, yet none is returned: a fault in one round discards
        // them all.
        EXPECT_TRUE(rounds.boards.empty());
    }
}

} // namespace
