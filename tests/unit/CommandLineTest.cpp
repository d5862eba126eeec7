#include "CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Action = CommandLine::Action;

struct ArgumentCase {
    std::vector<const char*> arguments;
    Action action;
    const char* file; // nullptr: no file
};

TEST(CommandLine, ArgumentsDecideWhatTheProgramDoes) {
    const ArgumentCase cases[] = {
        {{}, Action::Play, nullptr},
        {{"board.qzm"}, Action::Play, "board.qzm"},
        {{"/tmp/with space/ö.qzm"}, Action::Play, "/tmp/with space/ö.qzm"},
        {{"-"}, Action::Play, "-"},
        {{"--", "-odd-name.qzm"}, Action::Play, "-odd-name.qzm"},
        {{"a.qzm", "b.qzm"}, Action::BadUsage, nullptr},
        {{"--", "a.qzm", "b.qzm"}, Action::BadUsage, nullptr},
        {{"--fullscreen"}, Action::BadUsage, nullptr},
        {{"-platform", "xcb"}, Action::BadUsage, nullptr},
        {{"board.qzm", "--bogus"}, Action::BadUsage, nullptr},
        {{"--help"}, Action::ShowHelp, nullptr},
        {{"-h"}, Action::ShowHelp, nullptr},
        {{"board.qzm", "--help"}, Action::ShowHelp, nullptr},
        {{"--version"}, Action::ShowVersion, nullptr},
    };
    for (const auto& testCase : cases) {
        std::vector<const char*> argv = {"quizmora"};
        argv.insert(argv.end(), testCase.arguments.begin(), testCase.arguments.end());
        const CommandLine parsed = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
        const std::string what = testCase.arguments.empty() ? "(none)" : testCase.arguments[0];
        EXPECT_EQ(parsed.action, testCase.action) << what;
        if (testCase.action == Action::Play) {
            ASSERT_EQ(parsed.questionFile.has_value(), testCase.file != nullptr) << what;
            if (testCase.file != nullptr) {
                EXPECT_EQ(*parsed.questionFile, testCase.file);
            }
        }
        if (testCase.action == Action::BadUsage) {
            EXPECT_FALSE(parsed.problem.empty()) << what;
        }
    }
}

} // namespace
