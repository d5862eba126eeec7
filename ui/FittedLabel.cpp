/*
 * Paints a QLabel's text itself, with the lines and the font that ScreenFit::FitWhole works out
 * for the current text, size and font. Painting, ShownLines and ShownFont share FittedNow, which
 * keeps its last result and redoes it when one of the three differs.
 */
#include "FittedLabel.h"

#include <QPainter>

CFittedLabel::CFittedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

QStringList CFittedLabel::ShownLines() const {
    return FittedNow().lines;
}

QFont CFittedLabel::ShownFont() const {
    return FittedNow().font;
}

const ScreenFit::Wrapped& CFittedLabel::FittedNow() const {
    if (!m_fitted || m_strFittedText != text() || m_fittedSize != size() ||
        m_fittedFont != font()) {
        m_strFittedText = text();
        m_fittedSize = size();
        m_fittedFont = font();
        m_fitted = ScreenFit::FitWhole(text(), font(), size());
    }
    return *m_fitted;
}

void CFittedLabel::paintEvent(QPaintEvent*) {
    if (text().isEmpty())
        return;
    const ScreenFit::Wrapped& fitted = FittedNow();
    QPainter painter(this);
    painter.setFont(fitted.font);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(fitted.font);
    const int height = static_cast<int>(fitted.lines.size()) * metrics.lineSpacing();
    int top = 0;
    // Lines taller than the label start at its top edge, not above it.
    if (alignment() & Qt::AlignVCenter)
        top = std::max(0, (this->height() - height) / 2);
    else if (alignment() & Qt::AlignBottom)
        top = std::max(0, this->height() - height);
    for (const QString& line : fitted.lines) {
        const int width = metrics.horizontalAdvance(line);
        const int left =
            alignment() & Qt::AlignHCenter ? std::max(0, (this->width() - width) / 2) : 0;
        // drawText takes the baseline, so the ascent is added to the line's top.
        painter.drawText(left, top + metrics.ascent(), line);
        top += metrics.lineSpacing();
    }
}
