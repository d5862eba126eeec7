#include "TranslatedRoomTexts.h"

#include "Translations.h"

#include <QStringList>

namespace {

QString Text(const char* source) {
    return CTranslations::Translate("RoomTexts", source);
}

// The sentence for that many teams, its %1 to %4 the teams in order, filled
// in one pass: a name that holds "%2" stays as it is.
std::string Filled(const QString& sentence, const QStringList& teams) {
    switch (teams.size()) {
    case 2:
        return sentence.arg(teams[0], teams[1]).toStdString();
    case 3:
        return sentence.arg(teams[0], teams[1], teams[2]).toStdString();
    default:
        return sentence.arg(teams.value(0), teams.value(1), teams.value(2), teams.value(3))
            .toStdString();
    }
}

QStringList Numbers(const std::vector<int>& teams) {
    QStringList numbers;
    for (int team : teams)
        numbers << QString::number(team);
    return numbers;
}

QStringList Names(const std::vector<std::string>& names) {
    QStringList shown;
    for (const std::string& name : names)
        shown << QString::fromStdString(name);
    return shown;
}

} // namespace

std::string CTranslatedRoomTexts::TeamLabel(int team) const {
    //: A team with no name of its own, on the board and the result.
    return Text(QT_TRANSLATE_NOOP("RoomTexts", "Team %1")).arg(team).toStdString();
}

std::string CTranslatedRoomTexts::NumberWins(int team) const {
    //: The result: one team, by its number, has the best score.
    return Text(QT_TRANSLATE_NOOP("RoomTexts", "Team %1 Wins!")).arg(team).toStdString();
}

std::string CTranslatedRoomTexts::NumbersTie(const std::vector<int>& teams) const {
    switch (teams.size()) {
    case 2:
        //: The result: two teams, by their numbers, share the best score.
        return Filled(Text(QT_TRANSLATE_NOOP("RoomTexts", "Teams %1 and %2 Tie!")), Numbers(teams));
    case 3:
        //: The result: three teams, by their numbers, share the best score.
        return Filled(Text(QT_TRANSLATE_NOOP("RoomTexts", "Teams %1, %2, and %3 Tie!")),
                      Numbers(teams));
    default:
        //: The result: all four teams share the best score.
        return Text(QT_TRANSLATE_NOOP("RoomTexts", "Teams 1,2,3 and 4 Tie!")).toStdString();
    }
}

std::string CTranslatedRoomTexts::NameWins(const std::string& name) const {
    //: The result: one team, by the name the host gave it, has the best score.
    return Text(QT_TRANSLATE_NOOP("RoomTexts", "%1 Win!"))
        .arg(QString::fromStdString(name))
        .toStdString();
}

std::string CTranslatedRoomTexts::NamesTie(const std::vector<std::string>& names) const {
    switch (names.size()) {
    case 2:
        //: The result: two teams, by name, share the best score.
        return Filled(Text(QT_TRANSLATE_NOOP("RoomTexts", "%1 and %2 Tie!")), Names(names));
    case 3:
        //: The result: three teams, by name, share the best score.
        return Filled(Text(QT_TRANSLATE_NOOP("RoomTexts", "%1, %2 and %3 Tie!")), Names(names));
    default:
        //: The result: all four teams, by name, share the best score.
        return Filled(Text(QT_TRANSLATE_NOOP("RoomTexts", "%1, %2, %3 and %4 Tie!")), Names(names));
    }
}
