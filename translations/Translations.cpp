/*
 * Loads one language's compiled texts, with Qt's own beside them, and looks texts up in the
 * translator directly, so a lookup needs no application object. Load fills the translators that
 * Lookup and Install use, so it comes first. A Load after Install needs another Install, because a
 * destroyed QTranslator takes itself out of the application.
 */
#include "Translations.h"

#include "LanguageChoice.h"
#include "TranslatedRoomTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

const CTranslatedRoomTexts ROOM_TEXTS;

std::unique_ptr<QTranslator> LoadedFrom(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return nullptr;
    return translator;
}

// QTranslator picks the plural form but leaves "%n" in it, so the number goes in here: "%n teams"
// with 3 becomes "3 teams". A negative n means no count.
QString WithCount(QString text, int n) {
    if (n >= 0)
        text.replace(QStringLiteral("%n"), QString::number(n));
    return text;
}

} // namespace

CTranslations& CTranslations::Process() {
    static CTranslations translations;
    return translations;
}

QString CTranslations::OwnFolder() {
    return QStringLiteral(":/i18n");
}

void CTranslations::LoadAsked(int argc, const char* const* argv) {
    const QString language =
        LanguageChoice::Choose(LanguageChoice::Wishes(LanguageChoice::Asked(argc, argv)));
    if (!Load(language))
        Load(QStringLiteral("en"));
}

bool CTranslations::Load(const QString& language) {
    std::unique_ptr<QTranslator> own =
        LoadedFrom(OwnFolder() + QStringLiteral("/quizmora_") + language + QStringLiteral(".qm"));
    // Checked before any member changes, so a failed load keeps the language loaded before.
    if (own == nullptr)
        return false;
    m_pOwn = std::move(own);
    // English takes nothing of Qt's: its texts are English already.
    m_pToolkit.reset();
    if (language != QStringLiteral("en"))
        m_pToolkit = LoadedFrom(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                QStringLiteral("/qtbase_") + language + QStringLiteral(".qm"));
    m_strLanguage = language;
    // English keeps the rules' own words, as the game has always said them.
    RoomTexts::Use(language == QStringLiteral("en") ? nullptr : &ROOM_TEXTS);
    return true;
}

void CTranslations::Install() {
    if (m_pToolkit != nullptr)
        QCoreApplication::installTranslator(m_pToolkit.get());
    // Installed after Qt's, because the translator installed last is searched first.
    if (m_pOwn != nullptr)
        QCoreApplication::installTranslator(m_pOwn.get());
}

QString CTranslations::Lookup(const char* context, const char* source, const char* disambiguation,
                              int n) const {
    if (m_pOwn == nullptr)
        return {};
    return m_pOwn->translate(context, source, disambiguation, n);
}

QString CTranslations::Translate(const char* context, const char* source,
                                 const char* disambiguation, int n) {
    // An empty result, from no translator or no entry, falls back to the source text.
    const QString translated = Process().Lookup(context, source, disambiguation, n);
    return WithCount(translated.isEmpty() ? QString::fromUtf8(source) : translated, n);
}

std::string CTranslations::Fill(const QString& translated, std::string_view first,
                                std::string_view second) {
    const std::string pattern = translated.toStdString();
    std::string filled;
    // One pass over the pattern, so a "%2" inside an argument stays as typed: "%1: %2" with "a%2"
    // and "b" gives "a%2: b".
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool bPlaceholder = pattern[i] == '%' && i + 1 < pattern.size() &&
                                  (pattern[i + 1] == '1' || pattern[i + 1] == '2');
        if (!bPlaceholder) {
            filled += pattern[i];
            continue;
        }
        filled += pattern[i + 1] == '1' ? first : second;
        ++i;
    }
    return filled;
}
