#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The command-line rules the three programs share: options come before "--"
// and after it only file names; --help (-h) and --version answer at once;
// an unknown option is a usage error; a lone "-" is a file name. Each
// program adds its own options and says how many files it takes.
class CCommandLineParser final {
public:
    enum class Action { Run, ShowHelp, ShowVersion, BadUsage };

    // What every program's command line comes to besides its own options.
    struct Outcome {
        Action action = Action::Run;
        // What was wrong, for BadUsage.
        std::string problem;

        void TakeOutcome(const Outcome& from) { *this = from; }
    };

    struct Result : Outcome {
        std::vector<std::string> files;
    };

    // How many file names a program takes, and what it says otherwise.
    struct FileRule {
        std::size_t minimum = 0;
        std::size_t maximum = 1;
        std::string tooFew;
        std::string tooMany;
    };

    // What a program prints when it answers without running.
    struct Texts {
        const char* program;
        const char* version;
        const char* usage;
        // The help after the usage and a blank line.
        const char* about;
    };

    // Returns an empty text, or what is wrong with the value.
    using ValueTaker = std::function<std::string(std::string_view value)>;

    explicit CCommandLineParser(FileRule files);

    // An option that stands alone, such as --board.
    void AddFlag(std::string name, std::function<void()> seen);
    // An option with a value, given as "--name VALUE" or "--name=VALUE";
    // missing is the problem when no value follows.
    void AddValueOption(std::string name, std::string missing, ValueTaker take);

    Result Parse(int argc, const char* const* argv) const;

    // Prints the help, the version or the usage error; returns the exit
    // status then, or nothing when the program is to run.
    static std::optional<int> Answer(const Outcome& outcome, const Texts& texts,
                                     std::FILE* out = stdout, std::FILE* err = stderr);

    // The argument count to hand the toolkit, which is shown the program's
    // name alone: none of its options is ours. With no arguments at all
    // (argc 0) there is no name either.
    static int ToolkitArgc(int argc) { return argc > 0 ? 1 : 0; }

private:
    struct Option {
        std::string name;
        std::string missing;
        std::function<void()> seen;
        ValueTaker take;
    };

    const Option* Find(std::string_view argument, std::string_view& value, bool& bInline) const;

    FileRule m_files;
    std::vector<Option> m_options;
};
