#include "ScreenFit.h"

#include "BoardLines.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"

#include "TextWrap.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <map>
#include <optional>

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

// Type sizes are handled in tenths of a point, steps of a twenty-fourth of
// the font's own size (2 points of 48).
constexpr int TENTHS = 10;
constexpr int STEPS_TO_HALF = 12;

TextWrap::Sizes SizesFor(const QFont& font) {
    const int largest = qRound(font.pointSizeF() * TENTHS);
    return {largest, largest / 2, std::max(1, largest / (2 * STEPS_TO_HALF))};
}

// Fonts and their metrics at each size asked for, made once.
class CSizedMetrics {
public:
    explicit CSizedMetrics(const QFont& font) : m_font(font) {}

    QFont FontAt(int tenths) const {
        QFont sized(m_font);
        sized.setPointSizeF(static_cast<double>(tenths) / TENTHS);
        return sized;
    }
    const QFontMetrics& At(int tenths) {
        auto found = m_metrics.find(tenths);
        if (found == m_metrics.end())
            found = m_metrics.emplace(tenths, QFontMetrics(FontAt(tenths))).first;
        return found->second;
    }

private:
    QFont m_font;
    std::map<int, QFontMetrics> m_metrics;
};

QString Joined(const QStringList& lines) {
    return lines.join(QLatin1Char(' '));
}

} // namespace

Wrapped WrapToBox(const QString& text, const QFont& font, QSize box) {
    CSizedMetrics metrics(font);
    const auto widthAt = [&metrics](int size, std::string_view utf8) {
        return metrics.At(size).horizontalAdvance(
            QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    };
    const auto lineHeightAt = [&metrics](int size) { return metrics.At(size).lineSpacing(); };
    const TextWrap::Plan plan = TextWrap::FitToBox(text.toStdString(), box.width(), box.height(),
                                                   SizesFor(font), widthAt, lineHeightAt);
    Wrapped wrapped;
    wrapped.font = metrics.FontAt(plan.nSize);
    for (const std::string& line : plan.lines)
        wrapped.lines.append(QString::fromStdString(line));
    wrapped.bCut = plan.bCut;
    return wrapped;
}

Wrapped WrapToLines(const QString& text, const QFont& font, QSize box, int maxLines) {
    CSizedMetrics metrics(font);
    const TextWrap::Sizes sizes = SizesFor(font);
    const std::string utf8 = text.toStdString();
    for (int size = sizes.largest;; size = std::max(sizes.floor, size - sizes.step)) {
        const QFontMetrics& sized = metrics.At(size);
        const auto widthOf = [&sized](std::string_view part) {
            return sized.horizontalAdvance(
                QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())));
        };
        std::vector<std::string> lines = TextWrap::BreakLines(utf8, box.width(), widthOf);
        // As on a box of any height, one line is always shown.
        const auto room = static_cast<std::size_t>(
            std::min(maxLines, std::max(1, box.height() / std::max(1, sized.lineSpacing()))));
        const bool bFits = lines.size() <= room;
        if (!bFits && size > sizes.floor && sizes.step > 0)
            continue;
        lines.resize(std::min(lines.size(), room));
        Wrapped wrapped;
        wrapped.font = metrics.FontAt(size);
        for (const std::string& line : lines)
            wrapped.lines.append(QString::fromStdString(line));
        wrapped.bCut = !bFits;
        return wrapped;
    }
}

Wrapped WrapCategory(const QString& text, QSize screen) {
    return WrapToLines(text, FontOf(Box::Category), ScreenLayout::HeaderRect(screen, 0).size(),
                       CATEGORY_LINES);
}

namespace {

// Below the floor, the smallest type a text is still drawn in: a box too
// small even for that gets lines taller than itself rather than none.
constexpr int SMALLEST_TENTHS = 40;

QStringList Paragraphs(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

// The width a line needs to stand in a box clear of both its sides, centred
// by its advance: letters whose ink reaches past their advance (a final f)
// need that much more on each side, and a pixel on each side more.
int WholeWidth(const QFontMetrics& metrics, const QString& line) {
    const int advance = metrics.horizontalAdvance(line);
    const QRect ink = metrics.boundingRect(line);
    const int overhang = std::max({0, ink.left() + ink.width() - advance, -ink.left()});
    return advance + 2 * (overhang + 1);
}

// As few lines as at width, as even as they can be: broken at the narrowest
// width that needs no more of them, so that no word is left alone.
std::vector<std::string> BalancedLines(const std::string& utf8, int width,
                                       const TextWrap::WidthOf& widthOf) {
    std::vector<std::string> lines = TextWrap::BreakLines(utf8, width, widthOf);
    const std::size_t count = lines.size();
    int narrowest = std::max(1, width / static_cast<int>(count));
    int widest = width;
    while (narrowest < widest) {
        const int middle = narrowest + (widest - narrowest) / 2;
        std::vector<std::string> tried = TextWrap::BreakLines(utf8, middle, widthOf);
        if (tried.size() <= count) {
            widest = middle;
            lines = std::move(tried);
        } else {
            narrowest = middle + 1;
        }
    }
    return lines;
}

// The paragraphs on lines no wider than width; unbroken, only where each
// paragraph fits on one line.
std::optional<QStringList> LinesAt(const QStringList& paragraphs, const QFontMetrics& metrics,
                                   int width, bool bBreak) {
    const auto widthOf = [&metrics](std::string_view part) {
        return WholeWidth(metrics,
                          QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())));
    };
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        if (WholeWidth(metrics, paragraph) <= width) {
            lines.append(paragraph);
            continue;
        }
        if (!bBreak)
            return std::nullopt;
        for (const std::string& line : BalancedLines(paragraph.toStdString(), width, widthOf))
            lines.append(QString::fromStdString(line));
    }
    return lines;
}

} // namespace

Wrapped FitWhole(const QString& text, const QFont& font, QSize box) {
    CSizedMetrics metrics(font);
    const TextWrap::Sizes sizes = SizesFor(font);
    const QStringList paragraphs = Paragraphs(text);
    const int smallest = std::min(sizes.floor, SMALLEST_TENTHS);
    Wrapped wrapped;
    for (int size = sizes.largest;;) {
        // The font as given where the text fits in it.
        const bool bLargest = size == sizes.largest;
        const QFontMetrics sized = bLargest ? QFontMetrics(font) : metrics.At(size);
        const std::optional<QStringList> lines =
            LinesAt(paragraphs, sized, box.width(), size <= sizes.floor);
        wrapped.font = bLargest ? font : metrics.FontAt(size);
        if (lines) {
            wrapped.lines = *lines;
            const auto height = static_cast<int>(lines->size()) * sized.lineSpacing();
            if (height <= box.height())
                return wrapped;
        }
        if (size <= smallest || sizes.step <= 0)
            return wrapped;
        // Every step down to the floor, the floor itself, then on below it.
        const int next = size - sizes.step;
        size = std::max(size > sizes.floor ? std::max(next, sizes.floor) : next, smallest);
    }
}

QFont ShrunkToWidth(const QString& line, const QFont& font, int width) {
    if (QFontMetrics(font).horizontalAdvance(line) <= width)
        return font;
    const TextWrap::Sizes sizes = SizesFor(font);
    CSizedMetrics metrics(font);
    int size = sizes.largest;
    while (size > sizes.floor && metrics.At(size).horizontalAdvance(line) > width)
        size = std::max(sizes.floor, size - sizes.step);
    return metrics.FontAt(size);
}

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

namespace {

Wrapped WrappedIn(Box box, const QString& text, QSize screen) {
    if (box == Box::Category)
        return WrapCategory(text, screen);
    const QRect rect =
        box == Box::Clue ? ScreenLayout::ClueRect(screen) : ScreenLayout::ResponseRect(screen);
    return WrapToBox(text, FontOf(box), rect.size());
}

} // namespace

Fit Measure(Box box, const QString& text, QSize screen, RoomView view) {
    // Fitted, every screen is the 1024x768 one scaled: what fits there fits.
    if (view.bFit)
        screen = ScreenLayout::STANDARD_SCREEN;
    const QFontMetrics metrics(FontOf(box));
    Fit fit;
    fit.nBoxWidth = BoxWidth(box, screen);
    if (view.bWrap) {
        const Wrapped wrapped = WrappedIn(box, text, screen);
        fit.nTextWidth = metrics.horizontalAdvance(text);
        fit.bFits = !wrapped.bCut;
        fit.shown = fit.bFits ? text : Joined(wrapped.lines);
        return fit;
    }
    fit.nTextWidth = metrics.horizontalAdvance(text);
    fit.bFits = fit.nTextWidth <= fit.nBoxWidth;
    fit.shown = fit.bFits ? text : ShownStart(text, metrics, fit.nBoxWidth);
    return fit;
}

} // namespace ScreenFit
