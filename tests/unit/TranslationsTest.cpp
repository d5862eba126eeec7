// Every text of the sources is translated into every language, keeps its
// placeholders, and has each plural form its language needs.
#include "Translations.h"
#include "BoardLines.h"
#include "BoardText.h"
#include "FindingWords.h"
#include "LanguageChoice.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One text of a translation file. A plain text has one entry in forms, a counted one an entry for
// each plural form.
struct Message {
    QString context;
    QString source;
    bool bPlural = false;
    bool bFinished = true;
    std::vector<QString> forms;
};

using Key = std::pair<QString, QString>;

// Reads a Qt translation file into a map by context and source text. The same pair met again
// replaces the earlier entry. A file that cannot be opened gives an empty map, so callers must not
// take an empty result for success.
std::map<Key, Message> ReadTs(const QString& path) {
    std::map<Key, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // Stored at the closing tag, when the source and all its forms have been read. The
            // closing tags of the texts do not come up here, because readElementText consumes
            // them.
            if (xml.isEndElement() && xml.name() == u"message")
                messages[{message.context, message.source}] = message;
            continue;
        }
        if (xml.name() == u"name") {
            // A context's name comes before its messages, so it is kept for those that follow.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Starts afresh, or the forms of the message before would be carried over.
            message = Message();
            message.context = context;
            // Must be known before the translation element is reached, which is read differently
            // for counted texts.
            message.bPlural = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Read before the text, since readElementText moves the reader past this element and
            // its attributes.
            const auto type = xml.attributes().value(QStringLiteral("type"));
            // A finished translation carries no type at all, so a missing attribute counts as
            // finished.
            message.bFinished = type != u"unfinished" && type != u"obsolete" && type != u"vanished";
            // A counted translation holds numerusform elements, on which readElementText would
            // raise an error; the loop meets them one by one instead.
            if (!message.bPlural)
                message.forms.push_back(xml.readElementText());
        } else if (xml.name() == u"numerusform") {
            message.forms.push_back(xml.readElementText());
        }
    }
    // Broken XML fails the running test, but what was read up to there is still returned.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The texts the sources ask for, as lupdate finds them now.
std::map<Key, Message> SourceTexts() {
    // lupdate runs once for the process, at the first call; later calls copy the stored map.
    static const std::map<Key, Message> texts = [] {
        // The folder lives until the lambda returns, which is after ReadTs has read the file.
        QTemporaryDir dir;
        const QString ts = dir.filePath(QStringLiteral("sources.ts"));
        // The options of translations/CMakeLists.txt.
        const std::string command = std::string(QUIZMORA_LUPDATE) +
                                    " -silent -tr-function-alias translate+=Translate "
                                    "-locations none @" QUIZMORA_TRANSLATED_SOURCES " -ts " +
                                    ts.toStdString() + " >/dev/null";
        // The command goes through the shell, which the redirection of its output needs.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadTs(ts);
    }();
    return texts;
}

// Finds %1 to %9, %n and %Ln. As a set it ignores order and repetition, since a translation may
// need to move or repeat them: "%2: %1, %1" gives the same set as "%1 %2".
std::set<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:[1-9]|L?n)"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// How many plural forms each language has (one, many; Polish: one, few, many).
std::size_t PluralForms(const QString& language) {
    return language == QStringLiteral("pl") ? 3 : 2;
}

// Counts that reach every plural form of the languages.
const int COUNTS[] = {0, 1, 2, 4, 5, 12, 21, 22, 25, 101, 102};

QString TsPath(const QString& language) {
    return QStringLiteral(QUIZMORA_TRANSLATIONS_DIR "/quizmora_") + language +
           QStringLiteral(".ts");
}

// The parameter is a language code such as "de" or "pt_BR", which also names the language's files.
class ATranslation : public ::testing::TestWithParam<QString> {};

TEST_P(ATranslation, HasEveryTextOfTheSourcesFinished) {
    const std::map<Key, Message> sources = SourceTexts();
    // With no source texts the loop below would check nothing and pass.
    ASSERT_FALSE(sources.empty());
    const std::map<Key, Message> translated = ReadTs(TsPath(GetParam()));
    for (const auto& [key, source] : sources) {
        const auto found = translated.find(key);
        // An assertion that ends the test, because found is dereferenced next.
        ASSERT_NE(found, translated.end())
            << key.first.toStdString() << ": \"" << key.second.toStdString() << "\" is missing";
        EXPECT_TRUE(found->second.bFinished) << key.second.toStdString();
        // A counted text needs all its forms filled in, not just the first.
        for (const QString& form : found->second.forms)
            EXPECT_FALSE(form.isEmpty()) << key.second.toStdString();
    }
}

TEST_P(ATranslation, KeepsThePlaceholdersOfEachText) {
    for (const auto& [key, message] : ReadTs(TsPath(GetParam()))) {
        std::set<QString> expected = Placeholders(message.source);
        // Each plural form is held to the source on its own, so a form that leaves out %n fails.
        for (const QString& form : message.forms)
            EXPECT_EQ(Placeholders(form), expected)
                << key.second.toStdString() << " -> " << form.toStdString();
    }
}

TEST_P(ATranslation, GivesEachCountedTextTheFormsOfItsLanguage) {
    for (const auto& [key, message] : ReadTs(TsPath(GetParam()))) {
        if (message.bPlural) {
            // German must have two forms for a counted text, Polish three.
            EXPECT_EQ(message.forms.size(), PluralForms(GetParam())) << key.second.toStdString();
        }
    }
}

// Loads the language as the game does, and the same built file into a translator of its own. The
// second is needed because QTranslator gives an empty string for a text it lacks, while Translate
// falls back to the source text and would hide the gap.
TEST_P(ATranslation, IsBuiltIntoTheGameAndSaysEveryText) {
    CTranslations& translations = CTranslations::Process();
    // The language belongs to the whole process and stays loaded after the test, so tests that
    // depend on it load their own first.
    ASSERT_TRUE(translations.Load(GetParam()));
    EXPECT_EQ(translations.Language(), GetParam());
    QTranslator built;
    ASSERT_TRUE(built.load(CTranslations::OwnFolder() + QStringLiteral("/quizmora_") + GetParam() +
                           QStringLiteral(".qm")));
    for (const auto& [key, message] : SourceTexts()) {
        // Kept in variables because the calls below use pointers into these bytes.
        const QByteArray context = key.first.toUtf8();
        const QByteArray source = key.second.toUtf8();
        if (!message.bPlural) {
            EXPECT_FALSE(built.translate(context, source).isEmpty())
                << "untranslated: " << source.toStdString();
            // Plain texts are done; the counts below apply only to those with plural forms.
            continue;
        }
        for (const int n : COUNTS) {
            // An empty answer here means that the form this count selects is missing.
            EXPECT_FALSE(built.translate(context, source, nullptr, n).isEmpty());
            const QString text = CTranslations::Translate(context, source, nullptr, n);
            // The number must stand in the text in place of %n: for 21 the text has to contain
            // "21".
            EXPECT_TRUE(text.contains(QString::number(n)))
                << source.toStdString() << " for " << n << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("%n"))) << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ATranslation,
                         ::testing::ValuesIn(LanguageChoice::Translated().toVector()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names; "pt_BR" qualifies, "pt-BR" would not.
                             return info.param.toStdString();
                         });

// In English the lookup must hand back the source text unchanged.
TEST(English, SaysEverySourceTextAsItIs) {
    ASSERT_TRUE(CTranslations::Process().Load(QStringLiteral("en")));
    for (const auto& [key, message] : SourceTexts()) {
        // Counted texts do change in English, where singular and plural differ; the next test
        // looks at their forms.
        if (message.bPlural)
            continue;
        EXPECT_EQ(CTranslations::Translate(key.first.toUtf8(), key.second.toUtf8()), key.second);
    }
}

// Without these entries English would show the source wording of a counted text for one and for
// many alike.
TEST(English, HasTheFormsOfEveryCountedText) {
    const std::map<Key, Message> english = ReadTs(TsPath(QStringLiteral("en")));
    for (const auto& [key, message] : SourceTexts()) {
        if (!message.bPlural)
            continue;
        const auto found = english.find(key);
        // Ends the test if the entry is missing, since found is used below.
        ASSERT_NE(found, english.end()) << key.second.toStdString();
        ASSERT_EQ(found->second.forms.size(), 2u) << key.second.toStdString();
        EXPECT_TRUE(found->second.bFinished);
    }
}

// The wishes in order of preference, and the code expected for them.
struct Choice {
    QStringList wishes;
    const char* language;
};

class ALanguageChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(ALanguageChoice, TakesTheFirstWishTheGameCanMeet) {
    // Compared as std::string, so the contents count and not the pointers.
    EXPECT_EQ(LanguageChoice::Choose(GetParam().wishes).toStdString(), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Wishes, ALanguageChoice,
    ::testing::Values(
        Choice{{QStringLiteral("C")}, "en"}, Choice{{QStringLiteral("POSIX")}, "en"},
        Choice{{QStringLiteral("C.UTF-8")}, "en"}, Choice{{}, "en"},
        Choice{{QStringLiteral("en_GB.UTF-8")}, "en"}, Choice{{QStringLiteral("en-US")}, "en"},
        Choice{{QStringLiteral("de_DE.UTF-8")}, "de"},
        Choice{{QStringLiteral("de-Latn-DE"), QStringLiteral("de")}, "de"},
        Choice{{QStringLiteral("de_AT")}, "de"}, Choice{{QStringLiteral("fr_CA.utf8")}, "fr"},
        Choice{{QStringLiteral("es_MX")}, "es"}, Choice{{QStringLiteral("it")}, "it"},
        Choice{{QStringLiteral("pl_PL.UTF-8")}, "pl"}, Choice{{QStringLiteral("pt-BR")}, "pt_BR"},
        Choice{{QStringLiteral("pt")}, "pt_BR"},
        // European Portuguese is a language of its own: none we have.
        Choice{{QStringLiteral("pt_PT.UTF-8")}, "en"},
        // Languages we lack fall through to the next wish, or to English.
        Choice{{QStringLiteral("nl_NL"), QStringLiteral("fr")}, "fr"},
        Choice{{QStringLiteral("ja_JP.UTF-8")}, "en"}, Choice{{QStringLiteral("xx")}, "en"},
        // English wished for first wins over any later wish.
        Choice{{QStringLiteral("en_US"), QStringLiteral("de")}, "en"},
        Choice{{QStringLiteral("C"), QStringLiteral("pl")}, "en"}));

// The arguments are laid out as main gets them, program name first and included in the count.
TEST(AskedLanguage, IsTheLastLanguageOptionBeforeTheFileNames) {
    const char* const spaced[] = {"quizmora", "--language", "de", "--fit", "a.qzm"};
    EXPECT_EQ(LanguageChoice::Asked(5, spaced), "de");
    const char* const joined[] = {"quizmora", "--language=pl", "--language=fr"};
    // Both options are valid, and the later one wins.
    EXPECT_EQ(LanguageChoice::Asked(3, joined), "fr");
    const char* const afterEnd[] = {"quizmora", "--", "--language=de"};
    // After "--" the arguments are file names, even when they look like options.
    EXPECT_EQ(LanguageChoice::Asked(3, afterEnd), std::nullopt);
    const char* const missing[] = {"quizmora", "--language"};
    // An option at the end with no value counts as not asked.
    EXPECT_EQ(LanguageChoice::Asked(2, missing), std::nullopt);
}

// A board with named categories, an empty one and one of spaces.
BoardText BoardOfNames() {
    BoardText board{};
    const char* const names[] = {"Capitals", "", "  ", "Rivers %2"};
    // Goes through "%s" because "Rivers %2" must not be read as a format. That name later shows
    // whether a percent sign in a category survives when the role text is put together.
    for (int column = 0; column < COLUMN_COUNT; ++column)
        std::snprintf(board.categories[column], sizeof board.categories[column], "%s",
                      names[column]);
    return board;
}

// Walks all lines, so the unnamed and blank categories are compared too.
TEST(LineRoles, AreTheDiagnosisOwnInEnglish) {
    ASSERT_TRUE(CTranslations::Process().Load(QStringLiteral("en")));
    const BoardText board = BoardOfNames();
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        EXPECT_EQ(FindingWords::LineRole(board, line), BoardLines::RoleOfLine(board, line));
}

TEST(LineRoles, SayTheHostsLanguage) {
    ASSERT_TRUE(CTranslations::Process().Load(QStringLiteral("de")));
    const BoardText board = BoardOfNames();
    // Column 1 has an empty name, so its number counted from one stands in: "Kategorie 2".
    EXPECT_EQ(FindingWords::LineRole(board, BoardLines::CategoryLine(1)), "Kategorie 2");
    EXPECT_EQ(FindingWords::LineRole(board, BoardLines::ClueLine(CellOf(0, 1))),
              "Capitals $200 (Frage)");
    // A name of spaces counts as none. CellOf takes column, then row: column 2 and row 3 give
    // "Kategorie 3" and $400.
    EXPECT_EQ(FindingWords::LineRole(board, BoardLines::ResponseLine(CellOf(2, 3))),
              "Kategorie 3 $400 (Antwort)");
    // The %2 of the name must come out as typed, not be filled with another value.
    EXPECT_EQ(FindingWords::LineRole(board, BoardLines::ClueLine(CellOf(3, 0))),
              "Rivers %2 $100 (Frage)");
    // Puts English back, since the language is shared by the whole process.
    CTranslations::Process().Load(QStringLiteral("en"));
}

// The two ways of loading differ on a language the game lacks: Load refuses and keeps the present
// one, LoadAsked turns to English. German is loaded first so that the difference shows.
TEST(ALanguageNotTranslated, KeepsEnglish) {
    CTranslations& translations = CTranslations::Process();
    ASSERT_TRUE(translations.Load(QStringLiteral("de")));
    EXPECT_FALSE(translations.Load(QStringLiteral("nl")));
    EXPECT_EQ(translations.Language(), QStringLiteral("de"));
    const char* const arguments[] = {"quizmora", "--language", "nl"};
    translations.LoadAsked(3, arguments);
    EXPECT_EQ(translations.Language(), QStringLiteral("en"));
    // In English the lookup gives the source text itself.
    EXPECT_EQ(CTranslations::Translate("CCommandLineParser", "usage:"), QStringLiteral("usage:"));
}

} // namespace
