// Every room text the rules make, in every language, is held to the fit
// rules of the English one: a score's label in its box, and the result on
// one line as the room's screens lay it out, or whole where it is shown
// whole (with names, --fit or --wrap). A translated text may be cut only
// where the English one is too. The join screen shows its texts whole in
// smaller type: a translation may shrink, but never below the screen's floor
// of half the type's size, and stays on one line where the English does.
#include "BoardDlg.h"
#include "ColorEdit.h"
#include "FittedLabel.h"
#include "GameBuzzers.h"
#include "JoinDlg.h"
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

// The language for the rules' words and for the screens' own tr().
bool LoadLanguage(const QString& language) {
    const bool bLoaded = CTranslations::Process().Load(language);
    CTranslations::Process().Install();
    return bLoaded;
}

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

// How one of the join screen's labels shows its text.
struct LabelShown {
    QString name;
    QString text;
    bool bOneLine;
    bool bWhole;
    // In type no smaller than half the label's own.
    bool bLegible;
};

LabelShown ShowLabel(const QLabel* label) {
    const auto* fitted = qobject_cast<const CFittedLabel*>(label);
    EXPECT_NE(fitted, nullptr) << label->objectName().toStdString();
    if (fitted == nullptr)
        return {label->objectName(), label->text(), false, false, false};
    const QStringList lines = fitted->ShownLines();
    const QFont font = fitted->ShownFont();
    const QFontMetrics metrics(font);
    const auto squeezed = [](QString text) { return text.remove(u' ').remove(u'\n'); };
    bool bWhole = squeezed(lines.join(QString())) == squeezed(label->text()) &&
                  static_cast<int>(lines.size()) * metrics.lineSpacing() <= label->height();
    for (const QString& line : lines)
        bWhole = bWhole && metrics.horizontalAdvance(line) <= label->width();
    const int floor = qRound(label->font().pointSizeF() * 10) / 2;
    return {label->objectName(), label->text(), lines.size() == 1, bWhole,
            qRound(font.pointSizeF() * 10) >= floor};
}

// The join screen with its every text up: the note under an address only
// this machine reaches, a controller unplugged after it chose its team and
// one still to choose.
std::vector<LabelShown> ShowJoinScreen() {
    CTestRoom room;
    room.m_screen.SetView(ViewHere());
    CBoardDlg board(room.m_room);
    CGameBuzzers buzzers(room.m_room, board);
    QString problem;
    EXPECT_TRUE(buzzers.Start(0, &problem)) << problem.toStdString();
    CBuzzNight& night = buzzers.Buzzers();
    night.JoinPhone(11, 0);
    night.AddController(21, "Gamepad");
    night.AddController(22, "Gamepad");
    CJoinDlg join(room.m_room, night, buzzers.Room().Service());
    join.SetAddress(QStringLiteral("http://192.168.100.200:65535/ABCDEFGHJKMNP"), false);
    std::vector<LabelShown> shown;
    WhenRunning([&] {
        night.PressController(22, 0, 0);
        night.RemoveController(22);
        for (const QLabel* label : {join.m_labelHint, join.m_labelStart, join.m_labelAddress,
                                    join.m_labelMembers[0], join.m_labelWaiting})
            shown.push_back(ShowLabel(label));
        PressKey(&join, Qt::Key_Escape);
    });
    RunPage(join);
    return shown;
}

struct Judged {
    std::vector<ResultShown> results;
    std::vector<bool> captions;
    std::vector<LabelShown> join;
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
    judged.join = ShowJoinScreen();
    return judged;
}

class RoomTexts : public testing::TestWithParam<QString> {
protected:
    static void SetUpTestSuite() {
        LoadLanguage(QStringLiteral("en"));
        s_english = JudgeTheRoomsTexts();
    }
    void TearDown() override { LoadLanguage(QStringLiteral("en")); }

    static Judged s_english;
};

Judged RoomTexts::s_english;

TEST_P(RoomTexts, FitWhereverTheEnglishOnesFit) {
    ASSERT_TRUE(LoadLanguage(GetParam()));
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
    ASSERT_EQ(translated.join.size(), s_english.join.size());
    for (std::size_t at = 0; at < translated.join.size(); ++at) {
        const LabelShown& english = s_english.join[at];
        const LabelShown& shown = translated.join[at];
        SCOPED_TRACE(shown.name.toStdString() + ": \"" + shown.text.toStdString() + "\"");
        EXPECT_NE(shown.text, english.text) << "untranslated";
        EXPECT_TRUE(shown.bLegible) << "in type below the floor";
        if (english.bWhole)
            EXPECT_TRUE(shown.bWhole) << "cut off";
        if (english.bOneLine)
            EXPECT_TRUE(shown.bOneLine)
                << "on more lines than \"" << english.text.toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, RoomTexts,
                         testing::ValuesIn(LanguageChoice::Translated().toVector()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

TEST(EnglishRoomTexts, AreTheRulesOwnWords) {
    LoadLanguage(QStringLiteral("en"));
    EXPECT_EQ(MakeResultText({0, 500, 500, 500}), "Teams 2, 3, and 4 Tie!");
    EXPECT_EQ(FormatScoreCaption(3, -200), "Team 3\r\n-$200");
    EXPECT_EQ(TeamNaming::MakeResultText({0, 500, 500, 0}, SOME_NAMES), "Owls and Team 3 Tie!");
    const std::vector<LabelShown> join = ShowJoinScreen();
    ASSERT_EQ(join.size(), 5u);
    EXPECT_EQ(join[0].text, "Scan the code or open the address, then pick your team");
    EXPECT_EQ(join[1].text, "Enter: start the game");
    EXPECT_EQ(join[2].text.section('\n', -1), "(only this machine can join)");
    EXPECT_EQ(join[3].text, "Phone 11\nGamepad (unplugged)");
    EXPECT_EQ(join[4].text, "Press a button to choose a team: Gamepad");
    for (const LabelShown& label : join)
        EXPECT_TRUE(label.bWhole && label.bLegible) << label.text.toStdString();
    EXPECT_TRUE(join[0].bOneLine && join[1].bOneLine);
}

TEST(TranslatedRoomTexts, JoinEachLanguagesListByItsOwnRule) {
    const std::map<QString, std::string> fourNames = {
        {QStringLiteral("de"), "Owls, Foxes, Bears und Geese: Gleichstand!"},
        {QStringLiteral("pl"), "Remis: Owls, Foxes, Bears i Geese!"},
        {QStringLiteral("es"), "¡Empate entre Owls, Foxes, Bears y Geese!"},
    };
    for (const auto& [language, text] : fourNames) {
        ASSERT_TRUE(LoadLanguage(language));
        EXPECT_EQ(TeamNaming::MakeResultText({0, 0, 0, 0}, NAMES), text);
    }
    // A name that looks like a placeholder stays as it is.
    ASSERT_TRUE(LoadLanguage(QStringLiteral("de")));
    EXPECT_EQ(TeamNaming::MakeResultText({0, 0, 0, 0}, {"%2", "%3", "%4", "x"}),
              "%2, %3, %4 und x: Gleichstand!");
    EXPECT_EQ(FormatScoreCaption(2, 100), "Team 2\r\n$100");
    LoadLanguage(QStringLiteral("en"));
}

} // namespace
