/*
 * Turns the state passed in (a clue, a step of the night, keys or scores) into the text the
 * console shows; nothing is kept between calls and no widget is touched. TeamName and Money are
 * the shared pieces, so names and negative amounts read alike from line to line. The shorter clue
 * texts go through Qt's translation, while StepLine is assembled in English as UTF-8 bytes and
 * becomes a QString once, at its end.
 */
#include "HostConsoleTexts.h"

#include "DisplayText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <numeric>

namespace HostConsoleTexts {

namespace {

// Penalties add up past what one score holds.
std::string Money(std::int64_t amount) {
    // The sign goes before the dollar: -400 gives "-$400" and 0 gives "$0".
    return (amount < 0 ? "-$" : "$") + std::to_string(amount < 0 ? -amount : amount);
}

} // namespace

QString TeamName(const TeamNames& names, int team) {
    return QString::fromStdString(TeamNaming::ShownName(names, team));
}

QString CountdownState(const ClueState& clue, const TeamNames& names) {
    // The order of the tests decides: an answered clue reads as answered even if a counting or
    // paused flag is also set. awardedTeam must then be a real team, as it is looked up unchecked.
    if (clue.bAnswered)
        return QCoreApplication::translate("HostConsoleTexts", "%1 answered")
            .arg(TeamName(names, clue.awardedTeam));
    if (clue.bCounting)
        return QCoreApplication::translate("HostConsoleTexts", "counting down");
    if (clue.bCountPaused)
        return QCoreApplication::translate("HostConsoleTexts", "paused for the answer");
    // Only a negative secondsLeft means the time ran out; a count halted at 0 still reads
    // "stopped".
    return clue.secondsLeft < 0 ? QCoreApplication::translate("HostConsoleTexts", "time is up")
                                : QCoreApplication::translate("HostConsoleTexts", "stopped");
}

QString PenaltiesText(const ClueState& clue, const TeamNames& names) {
    QStringList teams;
    for (int team = 0; team < TEAM_COUNT; ++team) {
        const int times = clue.penalties[team];
        if (times > 0) {
            // Widened before the multiplication, so the product is 64-bit: two penalties at 200
            // give -400, shown as "-$400".
            teams << TeamName(names, team) + QLatin1Char(' ') +
                         QString::fromStdString(Money(-std::int64_t{times} * clue.value));
        }
    }
    if (teams.isEmpty())
        return QCoreApplication::translate("HostConsoleTexts", "Penalised on this clue: nobody");
    return QCoreApplication::translate("HostConsoleTexts", "Penalised on this clue: %1")
        .arg(teams.join(QStringLiteral(", ")));
}

QString SoundText(const ClueState& clue, const TeamNames& names) {
    // NO_TEAM is never looked up; the waits that name no team leave this string unused.
    const QString team = clue.waitTeam == NO_TEAM ? QString() : TeamName(names, clue.waitTeam);
    switch (clue.wait) {
    case ClueWait::None:
        break;
    case ClueWait::TimeOut:
        return QCoreApplication::translate("HostConsoleTexts", "Time is up: its sound is playing");
    case ClueWait::Award:
        return QCoreApplication::translate("HostConsoleTexts", "Award to %1: its sound is playing")
            .arg(team);
    case ClueWait::Penalty:
        // Both values go in with one arg call, so a "%2" inside a team's name is not taken for the
        // amount's place.
        return QCoreApplication::translate("HostConsoleTexts",
                                           "Penalty to %1 (-$%2): its sound is playing")
            .arg(team, QString::number(clue.value));
    case ClueWait::Jeer:
        return QCoreApplication::translate("HostConsoleTexts",
                                           "Wrong-answer sound: its sound is playing");
    }
    return {};
}

QString StepLine(const NightStep& step, const TeamNames& names, const NightTally& after,
                 const BoardText& board) {
    std::string line;
    switch (step.kind) {
    case NightStep::Kind::Clue: {
        // The category is converted first because fromStdString below reads the whole line as
        // UTF-8.
        line = DisplayText::BoardBytesToUtf8(board.categories[CellColumn(step.cell)]) + " $" +
               std::to_string(step.value) + ": ";
        line += step.awardedTeam == NO_TEAM
                    ? std::string("nobody won")
                    : TeamNaming::ShownName(names, step.awardedTeam) + " won " + Money(step.value);
        for (int team = 0; team < TEAM_COUNT; ++team) {
            if (step.penalties[team] > 0)
                line += "; " + TeamNaming::ShownName(names, team) + " " +
                        Money(-std::int64_t{step.penalties[team]} * step.value);
        }
        break;
    }
    case NightStep::Kind::Score:
        // Money writes only a minus, so a rise gets its plus here: 200 reads "+$200", -200 reads
        // "-$200".
        line = TeamNaming::ShownName(names, step.team) + "'s score changed by " +
               (step.amount > 0 ? "+" : "") + Money(step.amount);
        break;
    case NightStep::Kind::Name:
        // The old name comes from names and the new one from after, so the two must be taken on
        // either side of the step.
        line = TeamNaming::ShownName(names, step.team) + " renamed " +
               TeamNaming::ShownName(after.names, step.team);
        break;
    default:
        line = NightSteps::Describe(step, names);
        break;
    }
    line += ". Scores:";
    for (int team = 0; team < TEAM_COUNT; ++team)
        line += (team == 0 ? " " : ", ") + TeamNaming::ShownName(after.names, team) + " " +
                Money(after.scores[team]);
    return QString::fromStdString(line);
}

QString TeamKeysLine(HostAction action, const TeamNames& names) {
    if (!TeamNaming::AnyNamed(names))
        return QString::fromStdString(HostKeyTable::HelpLine(action));
    QStringList keys;
    for (const HostKey& key : HostKeyTable::All()) {
        if (key.action == action && key.team != NO_TEAM)
            keys << QString::fromUtf8(key.name.data(), static_cast<qsizetype>(key.name.size())) +
                        QLatin1Char(' ') + TeamName(names, key.team);
    }
    // Every action but Award gets the wrong-answer ending.
    const char* what = action == HostAction::Award ? ": answered right" : ": answered wrong";
    return keys.join(QStringLiteral(", ")) + QString::fromLatin1(what);
}

QString FinalScores(const TeamScores& scores, const TeamNames& names) {
    // Team indices are sorted rather than scores, so each line can still find its name: scores
    // 200, 600, 200, -100 give the order 1, 0, 2, 3.
    std::array<int, TEAM_COUNT> order{};
    std::iota(order.begin(), order.end(), 0);
    // Teams level keep their order, as the result lists them.
    std::stable_sort(order.begin(), order.end(),
                     [&scores](int a, int b) { return scores[a] > scores[b]; });
    QStringList lines;
    for (int team : order)
        lines << TeamName(names, team) + QStringLiteral("  ") +
                     QString::fromStdString(Money(scores[team]));
    return lines.join(QLatin1Char('\n'));
}

} // namespace HostConsoleTexts
