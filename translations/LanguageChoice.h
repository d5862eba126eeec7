#pragma once

#include <QStringList>

#include <optional>
#include <string>

// Which language the texts are in. --language names one; otherwise the
// locale does, as Qt reads it: LANGUAGE (a list), then LC_ALL, LC_MESSAGES
// and LANG. The first wish that is English, C or POSIX gives English, as
// does a list with no language the game has: never a message about it.
namespace LanguageChoice {

// The languages the game has translations for, besides English.
QStringList Translated();

// The language for the wishes, in order, as locale names ("de_DE.UTF-8",
// "pt-BR", "C"): one of Translated(), or "en".
QString Choose(const QStringList& wishes);

// The wishes of --language, when given, else of the locale.
QStringList Wishes(const std::optional<std::string>& asked);

// --language's value among the arguments (the last one given), read ahead of
// the parser so that the parser's own texts are in that language.
std::optional<std::string> Asked(int argc, const char* const* argv);

} // namespace LanguageChoice
