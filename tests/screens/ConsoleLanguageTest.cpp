// The console's words about a clue in the host's language, each a sentence of
// its own with the teams' names in it; in English as the console has always
// said them.
#include "GameNight.h"
#include "HostConsole.h"
#include "HostConsoleTexts.h"
#include "ScreenTestSupport.h"
#include "Translations.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

const TeamNames NAMES{"Owls", "%2", "", "Geese"};

struct Said {
    QString countdown;
    QString penalties;
    QString sound;
};

// What the console says of a clue with Foxes' "%2" penalised twice and Owls'
// award waiting for its sound, and of one that runs out of time.
std::vector<Said> SayTheClues() {
    ClueState penalised;
    penalised.value = 200;
    penalised.penalties = {0, 2, 0, 0};
    penalised.bCounting = true;
    penalised.wait = ClueWait::Penalty;
    penalised.waitTeam = 1;
    ClueState awarded;
    awarded.value = 400;
    awarded.bAnswered = true;
    awarded.awardedTeam = 0;
    awarded.wait = ClueWait::Award;
    awarded.waitTeam = 0;
    ClueState timedOut;
    timedOut.secondsLeft = -1;
    timedOut.wait = ClueWait::TimeOut;
    std::vector<Said> said;
    for (const ClueState& clue : {penalised, awarded, timedOut}) {
        said.push_back({HostConsoleTexts::CountdownState(clue, NAMES),
                        HostConsoleTexts::PenaltiesText(clue, NAMES),
                        HostConsoleTexts::SoundText(clue, NAMES)});
    }
    return said;
}

void Load(const QString& language) {
    ASSERT_TRUE(CTranslations::Process().Load(language));
    CTranslations::Process().Install();
}

TEST(ConsoleLanguage, EnglishIsTheConsolesOwnWords) {
    Load(QStringLiteral("en"));
    const std::vector<Said> said = SayTheClues();
    EXPECT_EQ(said[0].countdown, "counting down");
    EXPECT_EQ(said[0].penalties, "Penalised on this clue: %2 -$400");
    EXPECT_EQ(said[0].sound, "Penalty to %2 (-$200): its sound is playing");
    EXPECT_EQ(said[1].countdown, "Owls answered");
    EXPECT_EQ(said[1].penalties, "Penalised on this clue: nobody");
    EXPECT_EQ(said[1].sound, "Award to Owls: its sound is playing");
    EXPECT_EQ(said[2].countdown, "time is up");
    EXPECT_EQ(said[2].sound, "Time is up: its sound is playing");
}

TEST(ConsoleLanguage, GermanSaysEachInItsOwnSentence) {
    Load(QStringLiteral("de"));
    const std::vector<Said> said = SayTheClues();
    Load(QStringLiteral("en"));
    EXPECT_EQ(said[0].countdown, "Countdown läuft");
    EXPECT_EQ(said[0].penalties, "Strafen bei dieser Frage: %2 -$400");
    EXPECT_EQ(said[0].sound, "Strafe für %2 (-$200): der Ton läuft");
    EXPECT_EQ(said[1].countdown, "Owls hat geantwortet");
    EXPECT_EQ(said[1].penalties, "Strafen bei dieser Frage: niemand");
    EXPECT_EQ(said[1].sound, "Punkte für Owls: der Ton läuft");
    EXPECT_EQ(said[2].countdown, "Zeit ist um");
    EXPECT_EQ(said[2].sound, "Zeit ist um: der Ton läuft");
}

// The console's title, and its keys while the host is asked to resume.
QStringList ConsoleAskingToResume() {
    ScreenTest::CTestRoom room;
    CHostConsole console(room.m_room);
    room.m_night.AskHost(HostQuestion::Resume);
    console.FlushRefresh();
    return {console.windowTitle(), console.m_labelKeys->text()};
}

TEST(ConsoleLanguage, TheConsoleAskingSpeaksTheHostsLanguage) {
    Load(QStringLiteral("en"));
    EXPECT_EQ(ConsoleAskingToResume(),
              (QStringList{"Quizmora - host's view", "A question is open: resume the kept game?"}));
    Load(QStringLiteral("fr"));
    const QStringList french = ConsoleAskingToResume();
    Load(QStringLiteral("en"));
    EXPECT_EQ(french,
              (QStringList{"Quizmora - vue de l'animateur",
                           "Une question est ouverte : reprendre la partie enregistrée ?"}));
}

} // namespace
