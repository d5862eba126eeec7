/*
 * Picks a paper size in two steps: PaperLocale reads a locale from the environment, and ForLocale
 * turns a locale's territory into Letter or A4.
 */
#include "SheetPaper.h"

#include <algorithm>
#include <array>

namespace SheetPaper {

QPageSize ForLocale(const QLocale& locale) {
    constexpr std::array LETTER_TERRITORIES = {
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,
        QLocale::Chile,        QLocale::Colombia,   QLocale::CostaRica,
        QLocale::Guatemala,    QLocale::Panama,     QLocale::DominicanRepublic,
        QLocale::ElSalvador,   QLocale::Nicaragua,  QLocale::Venezuela,
        QLocale::Philippines,  QLocale::PuertoRico, QLocale::UnitedStatesVirginIslands};
    const bool bLetter = std::find(LETTER_TERRITORIES.begin(), LETTER_TERRITORIES.end(),
                                   locale.territory()) != LETTER_TERRITORIES.end();
    return QPageSize(bLetter ? QPageSize::Letter : QPageSize::A4);
}

QLocale PaperLocale() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        // The first variable that is not empty decides, and the encoding is cut off, so
        // en_US.UTF-8 becomes en_US, which ForLocale maps to Letter.
        if (!value.isEmpty())
            return QLocale(QString::fromLocal8Bit(value.split('.').first()));
    }
    return QLocale::c();
}

} // namespace SheetPaper
