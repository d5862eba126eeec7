#include "CellButton.h"

#include "Colors.h"

#include <QPainter>
#include <QPixmap>

CCellButton::CCellButton(int controlId, QWidget* parent) : QPushButton(parent) {
    setObjectName(QString::number(controlId));
    setProperty("controlId", controlId);
    setFlat(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CCellButton::SetImage(const QPixmap* image) {
    m_pImage = image;
    update();
}

void CCellButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BACKGROUND_BLUE);
    if (m_pImage != nullptr && !m_pImage->isNull()) {
        // Pressed, the picture sinks by a pixel, as a flat button's does.
        const int shift = isDown() ? 1 : 0;
        // Fitted to a larger screen, the cell is larger than its picture.
        if (m_pImage->size() == size()) {
            painter.drawPixmap(shift, shift, *m_pImage);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect().translated(shift, shift), *m_pImage);
        }
    }
    if (hasFocus()) {
        QPen pen(TEXT_YELLOW, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
