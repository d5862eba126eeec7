#include "ScreenFit.h"

#include "BoardLines.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace ScreenFit {

namespace {

QString ShownStart(const QString& text, const QFontMetrics& metrics, int width) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int fits = 0;
    for (int at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        if (metrics.horizontalAdvance(text.left(at)) > width)
            break;
        fits = at;
    }
    return text.left(fits);
}

} // namespace

Box BoxOfLine(int line) {
    switch (BoardLines::KindOfLine(line)) {
    case BoardLines::Kind::Category:
        return Box::Category;
    case BoardLines::Kind::Clue:
        return Box::Clue;
    case BoardLines::Kind::Response:
        break;
    }
    return Box::Response;
}

QFont FontOf(Box box) {
    return box == Box::Category ? ScreenFonts::BoardFont() : ScreenFonts::ClueFont();
}

int BoxWidth(Box box, QSize screen) {
    switch (box) {
    case Box::Category:
        return ScreenLayout::HeaderRect(screen, 0).width();
    case Box::Clue:
        return ScreenLayout::ClueRect(screen).width();
    case Box::Response:
        break;
    }
    return ScreenLayout::ResponseRect(screen).width();
}

Fit Measure(Box box, const QString& text, QSize screen) {
    const QFontMetrics metrics(FontOf(box));
    Fit fit;
    fit.nBoxWidth = BoxWidth(box, screen);
    fit.nTextWidth = metrics.horizontalAdvance(text);
    fit.bFits = fit.nTextWidth <= fit.nBoxWidth;
    fit.shown = fit.bFits ? text : ShownStart(text, metrics, fit.nBoxWidth);
    return fit;
}

} // namespace ScreenFit
