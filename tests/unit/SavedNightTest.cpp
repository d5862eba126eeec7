#include "SavedNight.h"
#include "NightStepMaker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace NightStepMaker;

using Problem = SavedNightFormat::ReadResult::Problem;

// A night of four steps, the last one undone.
SavedNight SampleNight() {
    SavedNight night;
    night.boardPath = "/home/host/My Boards/100% fun.qzm";
    night.boardHash = SavedNightFormat::HashOf("Capitals\n");
    night.savedAt = 1766179440;
    night.startNames = {"Owls", "", "Bears", ""};
    night.steps = {Clue(5, 1, {1, 0, 0, 0}), Score(3, -300),
                   Name(1,
                        "F\xC3\xBC"
                        "chse",
                        ""),
                   Clue(0, NO_TEAM, {0, 0, 2, 0})};
    night.undone = 1;
    for (std::size_t at = 0; at + night.undone < night.steps.size(); ++at)
        NightSteps::Apply(night.steps[at], night.tally);
    night.tally.names = {"Owls",
                         "F\xC3\xBC"
                         "chse",
                         "Bears", ""};
    return night;
}

TEST(SavedNightFormat, ReadsBackWhatItWrote) {
    const SavedNight night = SampleNight();
    const std::string bytes = SavedNightFormat::Write(night);
    const SavedNightFormat::ReadResult read = SavedNightFormat::Read(bytes);
    ASSERT_EQ(read.problem, Problem::None) << read.detail << "\n" << bytes;
    ASSERT_TRUE(read.night);
    EXPECT_EQ(read.night->boardPath, night.boardPath);
    EXPECT_EQ(read.night->boardHash, night.boardHash);
    EXPECT_EQ(read.night->savedAt, night.savedAt);
    EXPECT_EQ(read.night->undone, 1u);
    EXPECT_EQ(read.night->steps.size(), 4u);
    EXPECT_EQ(read.night->tally.scores, (TeamScores{-200, 200, 0, -300}));
    EXPECT_EQ(read.night->PlayedCount(), 1);
    EXPECT_EQ(read.night->tally.names, night.tally.names);
    EXPECT_EQ(read.night->startNames, night.startNames);
    EXPECT_EQ(read.night->steps[3].penalties, (std::array<int, TEAM_COUNT>{0, 0, 2, 0}));
    EXPECT_EQ(SavedNightFormat::Write(*read.night), bytes);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct BadCase {
    const char* name;
    std::string bytes;
    Problem problem;
};

TEST(SavedNightFormat, RefusesWhatIsNotASoundNightOfOurs) {
    const std::string good = SavedNightFormat::Write(SampleNight());
    const BadCase cases[] = {
        {"empty", "", Problem::Foreign},
        {"a question file", "Capitals\nInstruments\n", Problem::Foreign},
        {"a newer version", Replaced(good, "game 1\n", "game 3\n"), Problem::Newer},
        {"no version", Replaced(good, "game 1\n", "game x\n"), Problem::Damaged},
        {"cut short", good.substr(0, good.size() / 2), Problem::Damaged},
        {"without its end", Replaced(good, "end\n", ""), Problem::Damaged},
        {"no line end at the end", good.substr(0, good.size() - 1), Problem::Damaged},
        {"scores that the steps do not add up to", Replaced(good, "scores -200", "scores 9200"),
         Problem::Damaged},
        {"played cells that are not the clues", Replaced(good, "played 0", "played 1"),
         Problem::Damaged},
        {"a cell played twice", Replaced(good, "clue 0 100", "clue 5 200"), Problem::Damaged},
        {"a value that is not the cell's", Replaced(good, "clue 0 100", "clue 0 400"),
         Problem::Damaged},
        {"a team that does not exist", Replaced(good, "score 3", "score 4"), Problem::Damaged},
        {"more undone than done", Replaced(good, "undone 1", "undone 5"), Problem::Damaged},
        {"an unknown line", Replaced(good, "end\n", "frobnicate\nend\n"), Problem::Damaged},
        {"a broken escape", Replaced(good, "%25", "%2"), Problem::Damaged},
        {"a name too long", Replaced(good, "team 1 %Owls", "team 1 %" + std::string(41, 'O')),
         Problem::Damaged},
        {"a number with rubbish", Replaced(good, "score 3 -300", "score 3 -300x"),
         Problem::Damaged},
        {"NUL bytes", Replaced(good, "Owls", std::string("Ow\0s", 4)), Problem::Damaged},
    };
    for (const BadCase& c : cases) {
        const SavedNightFormat::ReadResult read = SavedNightFormat::Read(c.bytes);
        EXPECT_EQ(read.problem, c.problem) << c.name << ": " << read.detail;
        EXPECT_FALSE(read.night) << c.name;
    }
}

SavedNight NightWithBuzzers() {
    SavedNight night = SampleNight();
    night.buzzerPort = 2899;
    night.buzzerCode = "k7mq2xv9hr4tz";
    return night;
}

TEST(SavedNightFormat, KeepsTheBuzzersAddress) {
    const std::string bytes = SavedNightFormat::Write(NightWithBuzzers());
    EXPECT_EQ(bytes.rfind("Quizmora saved game 2\n", 0), 0u) << bytes;
    const SavedNightFormat::ReadResult read = SavedNightFormat::Read(bytes);
    ASSERT_TRUE(read.night) << read.detail;
    EXPECT_EQ(read.night->buzzerPort, 2899);
    EXPECT_EQ(read.night->buzzerCode, "k7mq2xv9hr4tz");
    EXPECT_EQ(SavedNightFormat::Write(*read.night), bytes);
}

TEST(SavedNightFormat, WritesANightWithoutBuzzersAsBefore) {
    // As the version before the buzzers' address wrote it, and still read.
    const std::string old = SavedNightFormat::Write(SampleNight());
    EXPECT_EQ(old.rfind("Quizmora saved game 1\n", 0), 0u) << old;
    EXPECT_EQ(old.find("buzzers"), std::string::npos);
    const SavedNightFormat::ReadResult read = SavedNightFormat::Read(old);
    ASSERT_TRUE(read.night) << read.detail;
    EXPECT_EQ(read.night->buzzerPort, 0);
    EXPECT_EQ(read.night->buzzerCode, "");
}

TEST(SavedNightFormat, RefusesABuzzersAddressThatIsNotOne) {
    const std::string good = SavedNightFormat::Write(NightWithBuzzers());
    const std::string line = "buzzers 2899 k7mq2xv9hr4tz\n";
    const BadCase cases[] = {
        {"in the first version", Replaced(good, "game 2\n", "game 1\n"), Problem::Damaged},
        {"port 0", Replaced(good, line, "buzzers 0 k7mq2xv9hr4tz\n"), Problem::Damaged},
        {"a port too high", Replaced(good, line, "buzzers 65536 k7mq2xv9hr4tz\n"),
         Problem::Damaged},
        {"no code", Replaced(good, line, "buzzers 2899 \n"), Problem::Damaged},
        {"a code with a slash", Replaced(good, line, "buzzers 2899 k7/mq\n"), Problem::Damaged},
        {"a code with capitals", Replaced(good, line, "buzzers 2899 K7MQ\n"), Problem::Damaged},
        {"a code too long", Replaced(good, line, "buzzers 2899 " + std::string(65, 'k') + "\n"),
         Problem::Damaged},
        {"no port", Replaced(good, line, "buzzers k7mq2xv9hr4tz\n"), Problem::Damaged},
    };
    for (const BadCase& c : cases) {
        const SavedNightFormat::ReadResult read = SavedNightFormat::Read(c.bytes);
        EXPECT_EQ(read.problem, c.problem) << c.name << ": " << read.detail;
        EXPECT_FALSE(read.night) << c.name;
    }
}

TEST(SavedNightFormat, SaysWhereTheDamageIs) {
    const std::string good = SavedNightFormat::Write(SampleNight());
    const SavedNightFormat::ReadResult read =
        SavedNightFormat::Read(Replaced(good, "score 3 -300", "score 3 lots"));
    EXPECT_EQ(read.detail, "line 16: a step that is not one");
    EXPECT_EQ(SavedNightFormat::Read(Replaced(good, "game 1\n", "game 7\n")).detail, "7");
}

TEST(HashOf, TellsChangedBytesApart) {
    EXPECT_EQ(SavedNightFormat::HashOf(""), "cbf29ce484222325");
    EXPECT_EQ(SavedNightFormat::HashOf("Capitals\n"), SavedNightFormat::HashOf("Capitals\n"));
    EXPECT_NE(SavedNightFormat::HashOf("Capitals\n"), SavedNightFormat::HashOf("Capitals\r\n"));
}

} // namespace
