/*
 * Paints text centred line by line in one of three ways: whole, wrapped, or plain with optional
 * shrinking. The first two share a fitted result in m_wrapped, made when first asked for and
 * dropped by whatever it depends on: text, mode, line limit, size or font. The plain way paints
 * straight from m_lines.
 */
#include "ColorEdit.h"

#include "Colors.h"
#include "DisplayText.h"

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>

CColorEdit::CColorEdit(int controlId, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::number(controlId));
    setProperty("controlId", controlId);
    setFocusPolicy(Qt::TabFocus);
    // Painted whole in paintEvent; nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CColorEdit::SetText(const QString& text) {
    // The same text again costs no repaint. An empty text splits into one empty line, so an empty
    // m_lines means that nothing has been split yet.
    if (text == m_strText && !m_lines.isEmpty())
        return;
    // The pair comes first, so "a\r\nb" gives two lines and not three.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    m_strText = text;
    m_lines = text.split(lineBreak);
    m_wrapped.reset();
    update();
}

void CColorEdit::SetBoardBytes(const char* bytes) {
    SetText(QString::fromStdString(DisplayText::BoardBytesToUtf8(bytes)));
}

void CColorEdit::SetWrap(bool bWrap) {
    m_bWrap = bWrap;
    m_wrapped.reset();
    update();
}

void CColorEdit::SetMaxLines(int maxLines) {
    m_nMaxLines = maxLines;
    m_wrapped.reset();
    update();
}

// Only the plain way of painting reads this, so the fitted result can stay.
void CColorEdit::SetShrinkToFit(bool bShrink) {
    m_bShrink = bShrink;
    update();
}

void CColorEdit::SetWhole(bool bWhole) {
    if (bWhole == m_bWhole)
        return;
    m_bWhole = bWhole;
    m_wrapped.reset();
    update();
}

QStringList CColorEdit::ShownLines() const {
    return m_bWhole || m_bWrap ? WrappedNow().lines : m_lines;
}

QFont CColorEdit::ShownFont() const {
    return m_bWhole || m_bWrap ? WrappedNow().font : font();
}

// Whole outranks the line limit, and a limit of zero or less means as many lines as WrapToBox
// gives. The reference holds only until the next reset.
const ScreenFit::Wrapped& CColorEdit::WrappedNow() const {
    if (m_wrapped)
        return *m_wrapped;
    if (m_bWhole)
        m_wrapped = ScreenFit::FitWhole(m_strText, font(), size());
    else if (m_nMaxLines > 0)
        m_wrapped = ScreenFit::WrapToLines(m_strText, font(), size(), m_nMaxLines);
    else
        m_wrapped = ScreenFit::WrapToBox(m_strText, font(), size());
    return *m_wrapped;
}

void CColorEdit::resizeEvent(QResizeEvent*) {
    m_wrapped.reset();
}

void CColorEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        m_wrapped.reset();
    QWidget::changeEvent(event);
}

void CColorEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BACKGROUND_BLUE);
    painter.setPen(TEXT_YELLOW);
    if (m_bWhole) {
        PaintWrapped(painter, 0);
        return;
    }
    if (m_bWrap) {
        PaintWrapped(painter, -1);
        return;
    }
    painter.setFont(font());
    const QFontMetrics metrics(font());
    int top = 0;
    for (const QString& line : m_lines) {
        if (m_bShrink)
            painter.setFont(ScreenFit::ShrunkToWidth(line, font(), this->width()));
        // Measured in the font the line is drawn in, while the steps down use the full font, so
        // shrinking a line does not move those below it.
        const int width = m_bShrink ? painter.fontMetrics().horizontalAdvance(line)
                                    : metrics.horizontalAdvance(line);
        // In a box 300 wide, a line of 100 starts at 100; one of 320 starts at 0 and loses its
        // end, not its beginning.
        const int left = width <= this->width() ? (this->width() - width) / 2 : 0;
        painter.drawText(left, top + metrics.ascent(), line);
        top += metrics.lineSpacing();
        if (top >= height())
            break;
    }
}

// From top, or with a top below zero in the middle of the box.
void CColorEdit::PaintWrapped(QPainter& painter, int top) {
    const ScreenFit::Wrapped& wrapped = WrappedNow();
    painter.setFont(wrapped.font);
    const QFontMetrics metrics(wrapped.font);
    const auto count = static_cast<int>(wrapped.lines.size());
    // Three lines spaced 40 apart in a height of 200 start at 40. A block taller than the box
    // starts at 0, so its first line stays in view.
    if (top < 0)
        top = std::max(0, (height() - count * metrics.lineSpacing()) / 2);
    for (const QString& line : wrapped.lines) {
        const int width = metrics.horizontalAdvance(line);
        const int left = width <= this->width() ? (this->width() - width) / 2 : 0;
        painter.drawText(left, top + metrics.ascent(), line);
        top += metrics.lineSpacing();
    }
}
