/*
 * Builds the screens' fonts from ordered family lists, so a machine lacking the first face falls
 * to the next, and lacking them all to whatever the sans-serif hint finds.
 */
#include "ScreenFonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace ScreenFonts {

namespace {

QFont FontOf(const QStringList& families, int points) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont BoardFont() {
    return FontOf({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", "Sans Serif"}, 24);
}

QFont ClueFont() {
    return FontOf({"Tahoma", "DejaVu Sans", "Sans Serif"}, 48);
}

void WarmUp() {
    // The width is thrown away; measuring real text is what makes Qt look up each font.
    for (const QFont& font : {BoardFont(), ClueFont(), ResultFont()})
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Team 1 $0123456789"));
}

QFont ResultFont() {
    return FontOf({"Tahoma", "DejaVu Sans", "Sans Serif"}, 72);
}

} // namespace ScreenFonts
