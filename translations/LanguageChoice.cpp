/*
 * Picks the language of the texts from the command line or the system's locale. Asked scans the
 * arguments, Wishes turns its result into a list, and Choose tidies each wish and takes the first
 * that is English or that TranslationFor can match.
 */
#include "LanguageChoice.h"

#include <QLocale>

#include <string_view>

namespace {

const QString ENGLISH = QStringLiteral("en");

// "de_DE.UTF-8@euro" as QLocale takes it: "de_DE".
QString LocaleName(QString wish) {
    for (const QChar end : {QChar(u'.'), QChar(u'@')}) {
        const qsizetype at = wish.indexOf(end);
        if (at >= 0)
            wish.truncate(at);
    }
    return wish.replace(u'-', u'_');
}

bool IsPlainLocale(const QString& name) {
    return name == QStringLiteral("C") || name == QStringLiteral("POSIX");
}

// The translation for a wish, or nothing: the wish itself ("pt_BR"), else
// its language as Qt's locale data completes it ("pt" is Brazil's).
std::optional<QString> TranslationFor(const QString& name) {
    const QStringList translated = LanguageChoice::Translated();
    if (translated.contains(name))
        return name;
    const QLocale locale(name);
    // QLocale falls back to the C locale for a name it doesn't know, so such a wish matches
    // nothing.
    if (locale.language() == QLocale::C)
        return std::nullopt;
    // The full name is tried before the bare language: "pt" completes to "pt_BR", which is
    // translated, while "de_AT" is not and falls back to "de".
    for (const QString& candidate : {locale.name(), locale.name().section(u'_', 0, 0)}) {
        if (!translated.contains(candidate))
            continue;
        // "pt_PT" is no Brazilian Portuguese, though it shares its language.
        if (name.contains(u'_') && candidate.contains(u'_') && candidate != name)
            continue;
        if (QLocale(candidate).language() == locale.language())
            return candidate;
    }
    return std::nullopt;
}

} // namespace

QStringList LanguageChoice::Translated() {
    return {QStringLiteral("de"), QStringLiteral("fr"),    QStringLiteral("es"),
            QStringLiteral("it"), QStringLiteral("pt_BR"), QStringLiteral("pl")};
}

QString LanguageChoice::Choose(const QStringList& wishes) {
    for (const QString& wish : wishes) {
        const QString name = LocaleName(wish);
        if (name.isEmpty())
            continue;
        if (IsPlainLocale(name) || QLocale(name).language() == QLocale::English)
            return ENGLISH;
        if (const std::optional<QString> translation = TranslationFor(name))
            return *translation;
    }
    return ENGLISH;
}

QStringList LanguageChoice::Wishes(const std::optional<std::string>& asked) {
    // The option replaces the locale's list, so an untranslated language asked for here gives
    // English, not the system's language.
    if (asked)
        return {QString::fromLocal8Bit(asked->c_str())};
    return QLocale::system().uiLanguages();
}

std::optional<std::string> LanguageChoice::Asked(int argc, const char* const* argv) {
    constexpr std::string_view OPTION = "--language";
    std::optional<std::string> asked;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        // The value is stepped over, so it is never read as an option itself. As the last
        // argument, with no value after it, the option is ignored here.
        if (argument == OPTION && i + 1 < argc)
            asked = argv[++i];
        else if (argument.substr(0, OPTION.size() + 1) == "--language=")
            asked = std::string(argument.substr(OPTION.size() + 1));
    }
    return asked;
}
