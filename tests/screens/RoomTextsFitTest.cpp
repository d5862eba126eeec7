// Every room text the rules make, in every language, is held to the fit
// rules of the English one: a score's label in its box, and the result on
// one line as the room's screens lay it out, or whole where it is shown
// whole (with names, --fit or --wrap). A translated text may be cut only
// where the English one is too.
#include "ColorEdit.h"
#include "LanguageChoice.h"
#include "ResultDlg.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "ScreenTestSupport.h"
#include "Translations.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace ScreenTest;

// The room's view on this screen: the standard screen as the Parts lay it
// out, any other fitted.
RoomView ViewHere() {
    return {ScreenSize() != ScreenLayout::STANDARD_SCREEN, false};
}

// The scores of every set of winners, each team's best first.
std::vector<TeamScores> EveryOutcome() {
    std::vector<TeamScores> outcomes;
    for (int winners = 1; winners < 16; ++winners) {
        TeamScores scores{};
        for (int team = 0; team < TEAM_COUNT; ++team)
            scores[team] = (winners & (1 << team)) != 0 ? 400 : 100;
        outcomes.push_back(scores);
    }
    return outcomes;
}

const TeamNames NO_NAMES{};
const TeamNames NAMES{"Owls", "Foxes", "Bears", "Geese"};
const TeamNames SOME_NAMES{"", "Owls", "", "Geese"};

// Whether the result the room is shown for these scores and names is whole.
struct ResultShown {
    QString text;
    bool bWhole;
};

ResultShown ShowResult(const TeamScores& scores, const TeamNames& names) {
    CTestRoom room;
    room.m_screen.SetView(ViewHere());
    CResultDlg result(room.m_room);
    result.SetScores(scores, names);
    ResultShown shown;
    WhenRunning([&] {
        const CColorEdit& box = *result.m_editResult;
        shown.text = box.Text();
        const QStringList lines = box.ShownLines();
        const QFontMetrics metrics(box.ShownFont());
        bool bWhole = lines.join(QString()).remove(u' ') == QString(box.Text()).remove(u' ');
        for (const QString& line : lines)
            bWhole = bWhole && metrics.horizontalAdvance(line) <= box.width();
        shown.bWhole = bWhole;
        PressKey(&result, Qt::Key_Escape);
    });
    RunPage(result);
    return shown;
}

// Whether each line of a score's caption fits its box on the board.
bool CaptionFits(const std::string& caption, int team) {
    const ScreenLayout::Frame frame = ScreenLayout::FrameFor(ScreenSize(), ViewHere().bFit);
    const QRect box = frame.Place(ScreenLayout::ScoreRect(frame.layout, team));
    const QFontMetrics metrics(frame.Font(ScreenFonts::BoardFont()));
    for (const QString& line : QString::fromStdString(caption).split(QStringLiteral("\r\n"))) {
        if (metrics.horizontalAdvance(line) > box.width())
            return false;
    }
    return true;
}

struct Judged {
    std::vector<ResultShown> results;
    std::vector<bool> captions;
};

Judged JudgeTheRoomsTexts() {
    Judged judged;
    for (const TeamNames& names : {NO_NAMES, NAMES, SOME_NAMES}) {
        for (const TeamScores& scores : EveryOutcome())
            judged.results.push_back(ShowResult(scores, names));
    }
    for (int team = 1; team <= TEAM_COUNT; ++team) {
        for (const std::int32_t score : {0, 1200, -1200, 99999})
            judged.captions.push_back(CaptionFits(FormatScoreCaption(team, score), team - 1));
    }
    return judged;
}

class RoomTexts : public testing::TestWithParam<QString> {
protected:
    static void SetUpTestSuite() {
        CTranslations::Process().Load(QStringLiteral("en"));
        s_english = JudgeTheRoomsTexts();
    }
    void TearDown() override { CTranslations::Process().Load(QStringLiteral("en")); }

    static Judged s_english;
};

Judged RoomTexts::s_english;

TEST_P(RoomTexts, FitWhereverTheEnglishOnesFit) {
    ASSERT_TRUE(CTranslations::Process().Load(GetParam()));
    const Judged translated = JudgeTheRoomsTexts();
    ASSERT_EQ(translated.results.size(), s_english.results.size());
    for (std::size_t at = 0; at < translated.results.size(); ++at) {
        const ResultShown& english = s_english.results[at];
        const ResultShown& shown = translated.results[at];
        EXPECT_NE(shown.text, english.text) << "untranslated: " << english.text.toStdString();
        if (english.bWhole)
            EXPECT_TRUE(shown.bWhole) << "cut off: \"" << shown.text.toStdString() << "\", where \""
                                      << english.text.toStdString() << "\" is whole";
    }
    for (std::size_t at = 0; at < translated.captions.size(); ++at) {
        if (s_english.captions[at])
            EXPECT_TRUE(translated.captions[at]) << "caption " << at << " is cut off";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, RoomTexts,
                         testing::ValuesIn(LanguageChoice::Translated().toVector()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

TEST(EnglishRoomTexts, AreTheRulesOwnWords) {
    CTranslations::Process().Load(QStringLiteral("en"));
    EXPECT_EQ(MakeResultText({0, 500, 500, 500}), "Teams 2, 3, and 4 Tie!");
    EXPECT_EQ(FormatScoreCaption(3, -200), "Team 3\r\n-$200");
    EXPECT_EQ(TeamNaming::MakeResultText({0, 500, 500, 0}, SOME_NAMES), "Owls and Team 3 Tie!");
}

TEST(TranslatedRoomTexts, JoinEachLanguagesListByItsOwnRule) {
    const std::map<QString, std::string> fourNames = {
        {QStringLiteral("de"), "Owls, Foxes, Bears und Geese: Gleichstand!"},
        {QStringLiteral("pl"), "Remis: Owls, Foxes, Bears i Geese!"},
        {QStringLiteral("es"), "¡Empate entre Owls, Foxes, Bears y Geese!"},
    };
    for (const auto& [language, text] : fourNames) {
        ASSERT_TRUE(CTranslations::Process().Load(language));
        EXPECT_EQ(TeamNaming::MakeResultText({0, 0, 0, 0}, NAMES), text);
    }
    // A name that looks like a placeholder stays as it is.
    ASSERT_TRUE(CTranslations::Process().Load(QStringLiteral("de")));
    EXPECT_EQ(TeamNaming::MakeResultText({0, 0, 0, 0}, {"%2", "%3", "%4", "x"}),
              "%2, %3, %4 und x: Gleichstand!");
    EXPECT_EQ(FormatScoreCaption(2, 100), "Team 2\r\n$100");
    CTranslations::Process().Load(QStringLiteral("en"));
}

} // namespace
