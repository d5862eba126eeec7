#pragma once

#include <QCommandLineOption>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The command-line rules the four programs share. Each program declares
// each of its options once (names, value, help line, what it sets); the
// parsing, the usage line, the help and the version all come from that.
//
// QCommandLineParser recognises the arguments: long and short names,
// "--name=VALUE" and "--name VALUE", short options in a cluster ("-ho"), a
// short option's value in the same word ("-oOUT"), "--" and a lone "-". This
// class adds what QCommandLineParser cannot give and the manual pages
// promise:
// - status 2 with the usage line for any wrong argument, where
//   QCommandLineParser's process(), showHelp() and showVersion() print their
//   own texts and exit the process by themselves (with status 1 on errors);
// - the usage lines as the manual pages write them ("usage: quizmora
//   [--help] ..."), where QCommandLineParser writes "Usage: NAME [options]";
// - the first of --help, --version or a wrong argument decides, in the
//   order they were given: QCommandLineParser does not say where an option
//   or a file name stood, so the arguments are handed to it one at a time
//   (an option with its value);
// - file names and values byte for byte, also where they are no UTF-8.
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

    // The program's name, version and the prose of its help.
    struct Program {
        std::string name;
        std::string version;
        // Before the options in the help.
        std::string about;
        // After the options in the help; may be empty.
        std::string closing;
    };

    // How many file names a program takes, and what it says otherwise.
    struct FileRule {
        // How the usage line shows them, such as "[FILE]" or "FILE...".
        std::string syntax;
        std::size_t minimum = 0;
        std::size_t maximum = 1;
        std::string tooFew;
        std::string tooMany;
    };

    // What a program prints when it answers without running.
    struct Texts {
        std::string program;
        std::string version;
        std::string usage;
        // The help after the usage and a blank line.
        std::string about;
    };

    // How an option shows in the usage line.
    enum class InUsage { No, Once, Repeated };

    // Returns an empty text, or what is wrong with the value.
    using ValueTaker = std::function<std::string(std::string_view value)>;

    CCommandLineParser(Program program, FileRule files);

    // -h, --help and --version, at this place in the help.
    void AddHelpAndVersion(InUsage shown);
    // --language CODE, which every program reads ahead of the others (see
    // LanguageChoice::Asked); here it is checked and shown in the help.
    void AddLanguageOption();
    // An option that stands alone, such as --board.
    void AddFlag(const QStringList& names, const char* help, std::function<void()> seen,
                 InUsage shown = InUsage::Once);
    // An option with a value, given as "--name VALUE" or "--name=VALUE";
    // "NAME needs " + needs is the problem when no value follows.
    void AddValueOption(const QStringList& names, const char* value, const char* needs,
                        const char* help, ValueTaker take, InUsage shown = InUsage::Once);
    // For a program whose usage has several forms (one per command): each
    // is a usage line after the program's name, in place of the one made
    // from the options.
    void AddUsageForm(std::string form);

    Result Parse(int argc, const char* const* argv) const;

    std::string Usage() const;
    // The help after the usage line and a blank line.
    std::string Help() const;
    Texts MakeTexts() const;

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
        Option(QCommandLineOption declared, InUsage usage, Action answers = Action::Run)
            : names(std::move(declared)), shown(usage), answer(answers) {}

        QCommandLineOption names;
        InUsage shown = InUsage::Once;
        // ShowHelp or ShowVersion for the options the parser answers.
        Action answer = Action::Run;
        std::string needs;
        std::function<void()> seen;
        ValueTaker take;
    };

    // One argument, or an option and its value, as QCommandLineParser read it.
    class Step;

    const Option& Named(const QString& name) const;
    std::string UsageOf(const Option& option) const;
    std::string HelpLineOf(const Option& option) const;

    Program m_program;
    FileRule m_files;
    std::vector<Option> m_options;
    std::vector<std::string> m_usageForms;
};
