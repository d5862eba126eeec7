#include "CommandLineParser.h"

#include <utility>

namespace {

using Result = CCommandLineParser::Result;

Result Answered(CCommandLineParser::Action action) {
    Result result;
    result.action = action;
    return result;
}

Result BadUsage(std::string problem) {
    Result result;
    result.action = CCommandLineParser::Action::BadUsage;
    result.problem = std::move(problem);
    return result;
}

bool IsOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

} // namespace

CCommandLineParser::CCommandLineParser(FileRule files) : m_files(std::move(files)) {}

void CCommandLineParser::AddFlag(std::string name, std::function<void()> seen) {
    m_options.push_back({std::move(name), {}, std::move(seen), {}});
}

void CCommandLineParser::AddValueOption(std::string name, std::string missing, ValueTaker take) {
    m_options.push_back({std::move(name), std::move(missing), {}, std::move(take)});
}

const CCommandLineParser::Option*
CCommandLineParser::Find(std::string_view argument, std::string_view& value, bool& bInline) const {
    for (const Option& option : m_options) {
        if (argument == option.name) {
            bInline = false;
            return &option;
        }
        const bool bTakesValue = static_cast<bool>(option.take);
        if (bTakesValue && argument.size() > option.name.size() &&
            argument.substr(0, option.name.size()) == option.name &&
            argument[option.name.size()] == '=') {
            value = argument.substr(option.name.size() + 1);
            bInline = true;
            return &option;
        }
    }
    return nullptr;
}

CCommandLineParser::Result CCommandLineParser::Parse(int argc, const char* const* argv) const {
    Result result;
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (bOptionsEnded || !IsOption(argument)) {
            if (result.files.size() == m_files.maximum)
                return BadUsage(m_files.tooMany);
            result.files.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            bOptionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h")
            return Answered(Action::ShowHelp);
        if (argument == "--version")
            return Answered(Action::ShowVersion);
        std::string_view value;
        bool bInline = false;
        const Option* option = Find(argument, value, bInline);
        if (option == nullptr)
            return BadUsage("unknown option '" + std::string(argument) + "'");
        if (!option->take) {
            option->seen();
            continue;
        }
        if (!bInline) {
            if (i + 1 >= argc)
                return BadUsage(option->missing);
            value = argv[++i];
        }
        if (std::string problem = option->take(value); !problem.empty())
            return BadUsage(std::move(problem));
    }
    if (result.files.size() < m_files.minimum)
        return BadUsage(m_files.tooFew);
    return result;
}

std::optional<int> CCommandLineParser::Answer(const Outcome& outcome, const Texts& texts,
                                              std::FILE* out, std::FILE* err) {
    switch (outcome.action) {
    case Action::ShowHelp:
        std::fprintf(out, "%s\n\n%s", texts.usage, texts.about);
        return 0;
    case Action::ShowVersion:
        std::fprintf(out, "%s %s\n", texts.program, texts.version);
        return 0;
    case Action::BadUsage:
        std::fprintf(err, "%s: %s\n%s\n", texts.program, outcome.problem.c_str(), texts.usage);
        return 2;
    case Action::Run:
        break;
    }
    return std::nullopt;
}
