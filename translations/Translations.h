#pragma once

#include <QString>
#include <QTranslator>

#include <memory>
#include <string>
#include <string_view>

// The texts of the process in the host's language: ours and Qt's own (the
// buttons of message boxes, the file chooser). The programs load them before
// they read their arguments, so the usage, the help and every error come in
// that language; the texts asked for before there is an application come
// from here, and tr() finds the same translators once the application has
// them. English needs no translation: its texts are the sources themselves,
// but for the plural forms, which have a translation of their own.
class CTranslations final {
public:
    static CTranslations& Process();

    // Loads the language that --language among the arguments, or else the
    // locale, asks for; English when the game has no translation of it.
    void LoadAsked(int argc, const char* const* argv);
    // Loads the language ("de", "pt_BR", or "en"). False, with English kept,
    // for a language the game has no translation of.
    bool Load(const QString& language);
    // Hands the translators to the running application, for tr().
    void Install();
    // The language loaded; "en" for English.
    QString Language() const { return m_strLanguage; }

    // The text in the loaded language; with n, the plural form for n, its
    // "%n" replaced by n.
    static QString Translate(const char* context, const char* source,
                             const char* disambiguation = nullptr, int n = -1);

    // The translated text with %1 and %2 replaced by bytes as they are,
    // which need not be UTF-8: an argument is reported as it was typed.
    static std::string Fill(const QString& translated, std::string_view first,
                            std::string_view second = {});

    // Where the game's own translations are: quizmora_<language>.qm.
    static QString OwnFolder();

private:
    QString Lookup(const char* context, const char* source, const char* disambiguation,
                   int n) const;

    QString m_strLanguage = QStringLiteral("en");
    std::unique_ptr<QTranslator> m_pOwn;
    std::unique_ptr<QTranslator> m_pToolkit;
};
