/*
 * Writes nights to the saved-game text, reads them back and compares, then damages good text in
 * one place at a time and expects the reader to refuse it. SampleNight, NightWithBuzzers and
 * NightOfRounds give text of format versions 1, 2 and 3, the writer choosing the number by what
 * the night holds. Each builder applies its steps to the tally, leaving out the undone ones, since
 * the file holds both the steps and their totals and the reader checks one against the other.
 * Replaced makes the damage and the BadCase tables name the expected problem.
 */
#include "SavedNight.h"
#include "NightStepMaker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace NightStepMaker;

using Problem = SavedNightFormat::ReadResult::Problem;

// A night of four steps, the last one undone.
SavedNight SampleNight() {
    // The path has spaces and a percent sign, and one name has bytes outside ASCII, so that the
    // escaping is put to work. The first clue is worth 200: team 1 gains it and team 0 loses it
    // once, which with the score step gives -200, 200, 0, -300.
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
    // Undone steps stay at the end of the list but do not count in the tally: of 4 steps with 1
    // undone, those at 0 to 2 are applied. Adding undone on the left avoids an unsigned
    // subtraction that would wrap if it were larger than the list.
    for (std::size_t at = 0; at + night.undone < night.steps.size(); ++at)
        NightSteps::Apply(night.steps[at], night.tally);
    // The start names with the rename step carried out: team 1 had no name and gets one. The
    // literal is split before the c, a hex digit that would otherwise join the escape.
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
    // Only cell 5 counts as played, because the clue of cell 0 is the undone step.
    EXPECT_EQ(read.night->PlayedCount(), 1);
    EXPECT_EQ(read.night->tally.names, night.tally.names);
    EXPECT_EQ(read.night->startNames, night.startNames);
    // The undone step must come back whole as well, or it could not be redone.
    EXPECT_EQ(read.night->steps[3].penalties, (std::array<int, TEAM_COUNT>{0, 0, 2, 0}));
    // Writing the read night again catches any field that is lost but not compared above.
    EXPECT_EQ(SavedNightFormat::Write(*read.night), bytes);
}

// Changes the first match only. A pattern that is not found fails the test, as the case would
// otherwise try undamaged bytes; this happens when the written format changes and the patterns
// here do not.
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
    // Most cases change one thing and leave the rest sound. Clue 5 at 200 is right for its cell,
    // so the fault is that cell 5 comes twice, even though the second is undone. Teams count from
    // 0 in steps, so 4 is one too many, while the team lines count from 1. The pattern "team 1
    // %Owls" first matches inside the start-team line, so it is the start name that grows to 41
    // letters. The NUL case gives its length, as a string made from the bare literal would stop at
    // the NUL.
    const BadCase cases[] = {
        {"empty", "", Problem::Foreign},
        {"a question file", "Capitals\nInstruments\n", Problem::Foreign},
        {"a newer version", Replaced(good, "game 1\n", "game 4\n"), Problem::Newer},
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
        // A refused file must hand over no night at all, not a half-read one.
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
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // bytes begin with the line. A buzzers' address raises the format to version 2.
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
    // Every case is Damaged, the first because version 1 has no buzzers line. Ports run from 1 to
    // 65535, hence 0 and 65536 on either side. The code may not be empty, hold a slash or
    // capitals, or reach 65 characters.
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
    // Lines count from 1: six of header, scores and played cells, four start names, four names,
    // then the clue on 15 and the score on 16.
    EXPECT_EQ(read.detail, "line 16: a step that is not one");
    // For a newer file the detail is the bare version number, with no line or message.
    EXPECT_EQ(SavedNightFormat::Read(Replaced(good, "game 1\n", "game 7\n")).detail, "7");
}

TEST(HashOf, TellsChangedBytesApart) {
    EXPECT_EQ(SavedNightFormat::HashOf(""), "cbf29ce484222325");
    EXPECT_EQ(SavedNightFormat::HashOf("Capitals\n"), SavedNightFormat::HashOf("Capitals\n"));
    // The hash is of the raw bytes, so a file that differs only in its line ends counts as
    // changed.
    EXPECT_NE(SavedNightFormat::HashOf("Capitals\n"), SavedNightFormat::HashOf("Capitals\r\n"));
}

TEST(SavedNightFormat, WritesAQuestionFilesNightByteForByteAsBefore) {
    SavedNight night;
    night.boardPath = "/home/host/capitals.qzm";
    night.boardHash = "00ff00ff00ff00ff";
    night.savedAt = 1766179440;
    night.steps = {Clue(5, 1, {1, 0, 0, 0}), Score(3, -300)};
    for (const NightStep& step : night.steps)
        NightSteps::Apply(step, night.tally);
    // The whole text is spelled out so that a change to order, spacing or fields shows up even if
    // reader and writer change together. The played line has one digit per cell, the sixth set for
    // cell 5. Texts start with a percent sign, so an empty name is still a visible field. The clue
    // line holds cell, value, the team that got it and four penalty counts, with no round fields
    // in version 1.
    EXPECT_EQ(SavedNightFormat::Write(night), "Quizmora saved game 1\n"
                                              "board %/home/host/capitals.qzm\n"
                                              "board-hash 00ff00ff00ff00ff\n"
                                              "saved 1766179440\n"
                                              "scores -200 200 0 -300\n"
                                              "played 0000010000000000\n"
                                              "start-team 1 %\n"
                                              "start-team 2 %\n"
                                              "start-team 3 %\n"
                                              "start-team 4 %\n"
                                              "team 1 %\n"
                                              "team 2 %\n"
                                              "team 3 %\n"
                                              "team 4 %\n"
                                              "clue 5 200 1 1 0 0 0\n"
                                              "score 3 -300\n"
                                              "undone 0\n"
                                              "end\n");
}

NightStep Step(NightStep::Kind kind, int team = NO_TEAM, std::int32_t amount = 0) {
    NightStep step;
    step.kind = kind;
    step.team = team;
    step.amount = amount;
    return step;
}

// Two rounds, the second at double values with a wager clue, then the final
// up to its reveal, the last judgement undone.
SavedNight NightOfRounds() {
    using Kind = NightStep::Kind;
    // Rounds count from 0 here. Team 1 takes 200 in the first, team 0 takes the doubled 400 in the
    // second, and team 2 loses its wager of 150, which gives 400, 200, -150, 0.
    SavedNight night;
    night.bNightFile = true;
    night.boardPath = "/home/host/friday.qzn";
    night.boardHash = SavedNightFormat::HashOf("Quizmora night\n");
    night.startNames = {"Owls", "", "", ""};
    // Cell 5 is worth 200, so 400 is its value at double. The round must match the number of round
    // ends before the step.
    NightStep doubled = Clue(5, 0);
    doubled.value = 400;
    doubled.round = 1;
    // Nobody got this clue, and the one penalty falls on team 2, the team that wagered. The value
    // is the wager, not that of the cell.
    NightStep wager = Clue(6, NO_TEAM, {0, 0, 1, 0});
    wager.value = 150;
    wager.round = 1;
    wager.wagerTeam = 2;
    NightStep answer = Step(Kind::FinalAnswer, 0);
    // Spaces, a comma and a percent sign test the escaping of answers too.
    answer.name = "The Titanic, 100% sure";
    NightStep typed = Step(Kind::FinalWager, 1, 100);
    NightStep judged = Step(Kind::FinalJudgement, 1, 100);
    judged.verdict = -1;
    NightStep judgedFirst = Step(Kind::FinalJudgement, 1, 100);
    judgedFirst.verdict = 1;
    // The order matters, as the reader replays it: two round ends open the final, team 0 wagers
    // before the first final-on, its answer comes after it, and team 1's wager is entered after
    // the second, just before its judgement.
    night.steps = {Clue(1, 1),
                   Step(Kind::RoundEnd),
                   doubled,
                   wager,
                   Step(Kind::RoundEnd),
                   Step(Kind::FinalWager, 0, 300),
                   Step(Kind::FinalOn),
                   answer,
                   Step(Kind::FinalOn),
                   typed,
                   judged};
    night.undone = 1;
    for (std::size_t at = 0; at + night.undone < night.steps.size(); ++at)
        NightSteps::Apply(night.steps[at], night.tally);
    night.tally.names = night.startNames;
    return night;
}

TEST(SavedNightFormat, KeepsANightOfRoundsWagersAndTheFinal) {
    const SavedNight night = NightOfRounds();
    const std::string bytes = SavedNightFormat::Write(night);
    EXPECT_EQ(bytes.rfind("Quizmora saved game 3\n", 0), 0u) << bytes;
    const SavedNightFormat::ReadResult read = SavedNightFormat::Read(bytes);
    ASSERT_EQ(read.problem, Problem::None) << read.detail << "\n" << bytes;
    ASSERT_TRUE(read.night);
    EXPECT_TRUE(read.night->bNightFile);
    // Two round ends bring the night to round 2, the final. Team 1 still has 200, since the
    // judgement on its 100 is undone.
    EXPECT_EQ(read.night->tally.round, 2);
    EXPECT_EQ(read.night->tally.scores, (TeamScores{400, 200, -150, 0}));
    EXPECT_EQ(read.night->tally.final.wagers[0], 300);
    EXPECT_EQ(read.night->tally.final.wagers[1], 100);
    EXPECT_EQ(read.night->tally.final.answers[0], "The Titanic, 100% sure");
    // One for each final-on step.
    EXPECT_EQ(read.night->tally.final.progress, 2);
    EXPECT_EQ(read.night->steps[3].wagerTeam, 2);
    EXPECT_EQ(read.night->steps[2].round, 1);
    EXPECT_EQ(read.night->undone, 1u);
    EXPECT_EQ(SavedNightFormat::Write(*read.night), bytes);
}

TEST(SavedNightFormat, RefusesANightOfRoundsThatCannotHaveBeenPlayed) {
    const std::string good = SavedNightFormat::Write(NightOfRounds());
    // The numbers sit just past what the rules allow. Cell 5 is worth 200, so 500 is two and a
    // half times it and 2200 is eleven times. Team 0 has 400 and may not wager 401; team 3 has
    // nothing and may not wager even 0. In "150 -1 0 0 1 0 1 2" come the wager, no winning team,
    // four penalties, the round and the wagering team, so only the third penalty may be set, and
    // only to 1. The judgement must name the revealed team 1 and its wager of 100, though that
    // step is undone.
    const BadCase cases[] = {
        {"without its round", Replaced(good, "round 2\n", ""), Problem::Damaged},
        {"the round not where the steps reach", Replaced(good, "round 2\n", "round 1\n"),
         Problem::Damaged},
        {"a round's step in the second version", Replaced(good, "game 3\n", "game 2\n"),
         Problem::Damaged},
        {"a clue of another round",
         Replaced(good, "clue 5 400 0 0 0 0 0 1", "clue 5 400 0 0 0 0 0 0"), Problem::Damaged},
        {"a value no multiplier gives", Replaced(good, "clue 5 400", "clue 5 500"),
         Problem::Damaged},
        {"a value past ten times", Replaced(good, "clue 5 400", "clue 5 2200"), Problem::Damaged},
        {"another team penalised on a wager",
         Replaced(good, "150 -1 0 0 1 0 1 2", "150 -1 1 0 1 0 1 2"), Problem::Damaged},
        {"a wager penalised twice", Replaced(good, "150 -1 0 0 1 0 1 2", "150 -1 0 0 2 0 1 2"),
         Problem::Damaged},
        {"a final wager past the score", Replaced(good, "final-wager 0 300", "final-wager 0 401"),
         Problem::Damaged},
        {"a final wager of a team at $0",
         Replaced(good, "final-wager 0 300 -1", "final-wager 3 0 -1"), Problem::Damaged},
        {"an answer before the clue",
         Replaced(good, "final-on\nfinal-answer", "final-answer 0 %x %\nfinal-on\nfinal-answer"),
         Problem::Damaged},
        {"an answer too long", Replaced(good, "%The", "%" + std::string(101, 'a')),
         Problem::Damaged},
        {"a judgement of a team not revealed",
         Replaced(good, "final-judgement 1", "final-judgement 0"), Problem::Damaged},
        {"a judgement of another wager",
         Replaced(good, "final-judgement 1 -1 100", "final-judgement 1 -1 90"), Problem::Damaged},
        {"a final before any round ended",
         Replaced(good, "clue 1 200 1 0 0 0 0 0 -1\nround-end\n",
                  "final-on\nclue 1 200 1 0 0 0 0 0 -1\n"),
         Problem::Damaged},
    };
    for (const BadCase& c : cases) {
        const SavedNightFormat::ReadResult read = SavedNightFormat::Read(c.bytes);
        EXPECT_EQ(read.problem, c.problem) << c.name << ": " << read.detail;
        EXPECT_FALSE(read.night) << c.name;
    }
}

} // namespace
