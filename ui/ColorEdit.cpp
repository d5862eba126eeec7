#include "ColorEdit.h"

#include "Colors.h"
#include "DisplayText.h"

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
    if (text == m_strText && !m_lines.isEmpty())
        return;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    m_strText = text;
    m_lines = text.split(lineBreak);
    update();
}

void CColorEdit::SetBoardBytes(const char* bytes) {
    SetText(QString::fromStdString(DisplayText::BoardBytesToUtf8(bytes)));
}

void CColorEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BACKGROUND_BLUE);
    painter.setPen(TEXT_YELLOW);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    int top = 0;
    for (const QString& line : m_lines) {
        const int width = metrics.horizontalAdvance(line);
        const int left = width <= this->width() ? (this->width() - width) / 2 : 0;
        painter.drawText(left, top + metrics.ascent(), line);
        top += metrics.lineSpacing();
        if (top >= height())
            break;
    }
}
