/*
 * Turns one list of declared options into parsing, a usage line, help text and an exit status. The
 * Add methods append to that list, and its order is the order in which the usage and the help show
 * the options. Parse gives the declarations to a fresh QCommandLineParser, wraps the arguments in
 * Steps and stops at the first answer or error; callbacks of options read before that point have
 * already run. Usage and Help read the same list, so the options must be in place before Parse or
 * MakeTexts is called. Answer then prints the prepared texts and gives the exit status.
 */
#include "CommandLineParser.h"

#include "Translations.h"

#include <QCommandLineParser>

#include <algorithm>
#include <utility>

namespace {

using Result = CCommandLineParser::Result;

// The help's lines end before this column.
constexpr std::size_t HELP_WIDTH = 79;
// An option's help starts here, or on the next line when its names are wider.
constexpr std::size_t WIDEST_HELP_COLUMN = 26;

// The result is UTF-8, so its size() may exceed the columns it fills; use Columns for layout.
std::string Tr(const char* source) {
    return CTranslations::Translate("CCommandLineParser", source).toStdString();
}

// How many columns a terminal gives UTF-8 text: one a character.
std::size_t Columns(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "für" is four bytes but
    // counts as three columns.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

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

// The length of the name alone decides the dashes: "o" becomes "-o", "output" becomes "--output".
std::string Typed(const QString& name) {
    return (name.size() == 1 ? "-" : "--") + name.toStdString();
}

// The value of the option at place `place` of `argument`'s names, where it
// is written in the same word: "--name=VALUE", "-nVALUE" or "-n=VALUE".
std::string_view ValueInside(std::string_view argument, qsizetype place) {
    // Cutting at the first '=' keeps later ones in the value: "--name=a=b" gives "a=b". A long
    // option written without '=' does not get here, as Step has then taken the next argument or
    // reported the value missing.
    if (argument.substr(0, 2) == "--")
        return argument.substr(argument.find('=') + 1);
    // The 2 counts the dash and the option's own letter, and `place` counts the letters before it
    // in a cluster. In "-oOUT" the place is 0 and the value starts at index 2; in "-hoOUT" the
    // place of "o" is 1 and it starts at index 3.
    std::string_view value = argument.substr(static_cast<std::size_t>(place) + 2);
    if (!value.empty() && value.front() == '=')
        value.remove_prefix(1);
    return value;
}

// `text` in lines that end before HELP_WIDTH, the first after `first` and
// every other after `column` spaces.
std::string Wrapped(std::string first, std::size_t column, std::string_view text) {
    std::string wrapped = std::move(first);
    std::size_t lineStart = 0;
    // The larger of the two sizes is taken so that a `first` wider than the column is padded by
    // nothing rather than cut short.
    wrapped.resize(std::max(wrapped.size(), column), ' ');
    std::size_t start = text.find_first_not_of(' ');
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // Anything beyond the indent counts as a word. A line that holds only its indent gets its
        // word without a space before it.
        const bool bLineHasWord = wrapped.size() > lineStart + column;
        const std::size_t lineColumns = Columns(std::string_view(wrapped).substr(lineStart));
        // The 1 is the space before the word: after 70 columns a word of 8 still fits (79), and
        // one of 9 moves to the next line. A line without a word never breaks, so a word too wide
        // for any line is put on its own line instead of leaving an empty one.
        if (bLineHasWord && lineColumns + 1 + Columns(word) > HELP_WIDTH) {
            wrapped += '\n';
            lineStart = wrapped.size();
            wrapped.append(column, ' ');
        } else if (bLineHasWord) {
            wrapped += ' ';
        }
        wrapped += word;
        start = text.find_first_not_of(' ', end);
    }
    return wrapped + '\n';
}

} // namespace

// What QCommandLineParser made of one argument, or of an option and the
// argument after it when that is the option's value.
class CCommandLineParser::Step {
public:
    // Moves `i` on to the option's value when that is the next argument.
    Step(QCommandLineParser& reader, const CCommandLineParser& parser, int argc,
         const char* const* argv, int& i)
        : m_reader(reader), m_argument(argv[i]) {
        // parse() takes the first word for the program's name, so "-" fills that place and the
        // argument comes second.
        QStringList words{QStringLiteral("-"), QString::fromLocal8Bit(argv[i])};
        m_bRead = m_reader.parse(words);
        // A failed read has several causes, and this singles out a known option that takes a value
        // and got none. "--help=x" fails too, but its option has no value name, so it stays simply
        // unread. Names() must be tested for emptiness before last() is called on it.
        m_bMissingValue = !m_bRead && m_reader.unknownOptionNames().isEmpty() &&
                          !Names().isEmpty() &&
                          !parser.Named(Names().last()).names.valueName().isEmpty() &&
                          m_reader.values(Names().last()).isEmpty();
        if (m_bMissingValue && i + 1 < argc) {
            // Advancing the caller's index keeps the value from being read again as an argument.
            // Whatever comes next is taken, even a word that begins with a dash. The pointer into
            // argv is kept because the QString made below may not preserve bytes that are invalid
            // in the locale's encoding.
            m_separateValue = argv[++i];
            words.append(QString::fromLocal8Bit(argv[i]));
            m_bRead = m_reader.parse(words);
            m_bMissingValue = false;
        }
    }

    bool Read() const { return m_bRead; }
    bool MissingValue() const { return m_bMissingValue; }
    bool IsFile() const { return m_bRead && !m_reader.positionalArguments().isEmpty(); }
    // "--": every argument after it is a file name.
    bool EndsOptions() const { return m_bRead && !IsFile() && Names().isEmpty(); }
    QStringList Names() const { return m_reader.optionNames(); }
    std::string_view Argument() const { return m_argument; }

    // `place` matters only where the value is in the same word; a value from the next argument
    // belongs to the one option that asked for it.
    std::string_view ValueOf(qsizetype place) const {
        if (m_separateValue != nullptr)
            return m_separateValue;
        return ValueInside(m_argument, place);
    }

private:
    // Shared by all Steps of one Parse. Each parse() replaces the earlier results, so what a Step
    // answers through the reader holds only until the next Step is made.
    QCommandLineParser& m_reader;
    std::string_view m_argument;
    // Null means that no separate argument was taken. An empty argument ("") is not null and
    // counts as an empty value.
    const char* m_separateValue = nullptr;
    bool m_bRead = false;
    bool m_bMissingValue = false;
};

CCommandLineParser::CCommandLineParser(Program program, FileRule files)
    : m_program(std::move(program)), m_files(std::move(files)) {}

void CCommandLineParser::AddHelpAndVersion(InUsage shown) {
    const QStringList helpNames{QStringLiteral("h"), QStringLiteral("help")};
    m_options.emplace_back(
        QCommandLineOption(
            helpNames, CTranslations::Translate("CCommandLineParser", "show this help and exit")),
        shown, Action::ShowHelp);
    m_options.emplace_back(
        QCommandLineOption(
            QStringLiteral("version"),
            CTranslations::Translate("CCommandLineParser", "show the version and exit")),
        shown, Action::ShowVersion);
}

void CCommandLineParser::AddLanguageOption() {
    // The translations were loaded from it before the arguments were read.
    AddValueOption(
        {QStringLiteral("language")}, "CODE",
        Tr(QT_TRANSLATE_NOOP("CCommandLineParser", "a language code such as de or pt_BR")).c_str(),
        Tr(QT_TRANSLATE_NOOP("CCommandLineParser",
                             "show every text in that language (de, es, fr, it, pl, pt_BR; en for "
                             "English) instead of the locale's"))
            .c_str(),
        [](std::string_view value) -> std::string {
            // Only an empty value, as in "--language=", is refused here; any other code is
            // accepted without a look at which translations exist.
            if (value.empty())
                return Tr(QT_TRANSLATE_NOOP(
                    "CCommandLineParser", "--language needs a language code such as de or pt_BR"));
            return {};
        });
}

void CCommandLineParser::AddFlag(const QStringList& names, const char* help,
                                 std::function<void()> seen, InUsage shown) {
    // A flag has `seen` and no `take`, and Parse tells it from a value option by that.
    Option flag(QCommandLineOption(names, QString::fromUtf8(help)), shown);
    flag.seen = std::move(seen);
    m_options.push_back(std::move(flag));
}

void CCommandLineParser::AddValueOption(const QStringList& names, const char* value,
                                        const char* needs, const char* help, ValueTaker take,
                                        InUsage shown) {
    Option option(QCommandLineOption(names, QString::fromUtf8(help), QString::fromUtf8(value)),
                  shown);
    option.needs = needs;
    option.take = std::move(take);
    m_options.push_back(std::move(option));
}

void CCommandLineParser::AddUsageForm(std::string form) {
    m_usageForms.push_back(std::move(form));
}

const CCommandLineParser::Option& CCommandLineParser::Named(const QString& name) const {
    // The name must be a declared one, since the search result is used without a check. Parse
    // keeps to this because its reader knows only the names in m_options.
    return *std::find_if(m_options.begin(), m_options.end(), [&name](const Option& option) {
        return option.names.names().contains(name);
    });
}

CCommandLineParser::Result CCommandLineParser::Parse(int argc, const char* const* argv) const {
    QCommandLineParser reader;
    for (const Option& option : m_options)
        reader.addOption(option.names);
    Result result;
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        // After "--" no Step is made, so "-x" or a second "--" is stored as a file name.
        if (bOptionsEnded) {
            if (result.files.size() == m_files.maximum)
                return BadUsage(m_files.tooMany);
            result.files.emplace_back(argv[i]);
            continue;
        }
        const Step step(reader, *this, argc, argv, i);
        // This test must come before Read(): a missing value also leaves the argument unread, and
        // would otherwise be reported as an unknown option.
        if (step.MissingValue())
            return BadUsage(CTranslations::Fill(
                //: %1 is an option, such as --screen; %2 what it needs, such as "a
                //: screen's name or number".
                CTranslations::Translate("CCommandLineParser", "%1 needs %2"),
                Typed(step.Names().last()), Named(step.Names().last()).needs));
        if (!step.Read())
            return BadUsage(CTranslations::Fill(
                CTranslations::Translate("CCommandLineParser", "unknown option '%1'"),
                step.Argument()));
        if (step.EndsOptions()) {
            bOptionsEnded = true;
            continue;
        }
        if (step.IsFile()) {
            if (result.files.size() == m_files.maximum)
                return BadUsage(m_files.tooMany);
            // Argument() views the original argv bytes, not the reader's QString, so the name
            // reaches the file system unchanged.
            result.files.emplace_back(step.Argument());
            continue;
        }
        const QStringList names = step.Names();
        // One word can hold several short options, handled from left to right. In "-ho OUT" the
        // help at place 0 returns before "o" takes its value.
        for (qsizetype place = 0; place < names.size(); ++place) {
            const Option& option = Named(names[place]);
            if (option.answer != Action::Run)
                return Answered(option.answer);
            // The help and version options have neither callback, but they returned just above; an
            // option without `take` here came from AddFlag.
            if (!option.take) {
                option.seen();
                continue;
            }
            if (std::string problem = option.take(step.ValueOf(place)); !problem.empty())
                return BadUsage(std::move(problem));
        }
    }
    // Too few files can be known only at the end, so "--help" without a file is still answered.
    if (result.files.size() < m_files.minimum)
        return BadUsage(m_files.tooFew);
    return result;
}

std::string CCommandLineParser::UsageOf(const Option& option) const {
    const QStringList names = option.names.names();
    // The first name longer than one letter is shown, so -o, --output FILE appears as "[--output
    // FILE]". An option with short names only shows its first.
    const auto longName = std::find_if(names.begin(), names.end(),
                                       [](const QString& name) { return name.size() > 1; });
    std::string usage = "[" + Typed(longName != names.end() ? *longName : names.front());
    if (!option.names.valueName().isEmpty())
        usage += " " + option.names.valueName().toStdString();
    usage += "]";
    if (option.shown == InUsage::Repeated)
        usage += "...";
    return usage;
}

std::string CCommandLineParser::Usage() const {
    //: The start of the usage line, as in "usage: quizmora [--help]".
    const std::string start = Tr(QT_TRANSLATE_NOOP("CCommandLineParser", "usage:")) + " ";
    std::string usage = start + m_program.name;
    if (!m_usageForms.empty()) {
        // Later forms are indented by the width of the translated "usage: ", counted in columns:
        // seven spaces in English.
        const std::string nextLine = "\n" + std::string(Columns(start), ' ') + m_program.name;
        for (std::size_t form = 0; form < m_usageForms.size(); ++form)
            usage += (form == 0 ? " " : nextLine + " ") + m_usageForms[form];
        return usage;
    }
    for (const Option& option : m_options) {
        if (option.shown != InUsage::No)
            usage += " " + UsageOf(option);
    }
    if (!m_files.syntax.empty())
        usage += " " + m_files.syntax;
    return usage;
}

// "  -o, --output FILE", or "      --version" for an option with no short name.
std::string CCommandLineParser::HelpLineOf(const Option& option) const {
    std::string shortNames;
    std::string longNames;
    for (const QString& name : option.names.names()) {
        if (name.size() == 1)
            shortNames += Typed(name) + ", ";
        else
            longNames += (longNames.empty() ? "" : ", ") + Typed(name);
    }
    // Four spaces are as wide as "-o, ", so long names line up whether or not there is one short
    // name before them.
    std::string line = "  " + (shortNames.empty() ? std::string(4, ' ') : shortNames) + longNames;
    if (!option.names.valueName().isEmpty())
        line += " " + option.names.valueName().toStdString();
    return line;
}

std::string CCommandLineParser::Help() const {
    // The help column is two past the longest option line, up to WIDEST_HELP_COLUMN. "  -o,
    // --output FILE" has 19 characters, so if it is the longest, the help starts after 21.
    std::size_t column = 0;
    for (const Option& option : m_options)
        column = std::max(column, HelpLineOf(option).size() + 2);
    column = std::min(column, WIDEST_HELP_COLUMN);
    std::string help = m_program.about + "\n";
    for (const Option& option : m_options) {
        std::string names = HelpLineOf(option);
        // Names that leave less than two spaces before the column get their own line. Clearing
        // them makes Wrapped start the next line with the indent alone.
        if (names.size() + 2 > column) {
            help += names + "\n";
            names.clear();
        }
        help += Wrapped(std::move(names), column, option.names.description().toStdString());
    }
    // The closing text must bring its own final newline, because neither this nor Answer adds one.
    if (!m_program.closing.empty())
        help += "\n" + m_program.closing;
    return help;
}

CCommandLineParser::Texts CCommandLineParser::MakeTexts() const {
    return {m_program.name, m_program.version, Usage(), Help()};
}

std::optional<int> CCommandLineParser::Answer(const Outcome& outcome, const Texts& texts,
                                              std::FILE* out, std::FILE* err) {
    switch (outcome.action) {
    case Action::ShowHelp:
        std::fprintf(out, "%s\n\n%s", texts.usage.c_str(), texts.about.c_str());
        return 0;
    case Action::ShowVersion:
        std::fprintf(out, "%s %s\n", texts.program.c_str(), texts.version.c_str());
        return 0;
    case Action::BadUsage:
        std::fprintf(err, "%s: %s\n%s\n", texts.program.c_str(), outcome.problem.c_str(),
                     texts.usage.c_str());
        return 2;
    case Action::Run:
        break;
    }
    return std::nullopt;
}
