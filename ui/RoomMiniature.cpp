/*
 * Draws the screen now showing in the room into a pixmap, shrunk or grown to this widget, and
 * copies the pixmap to the middle of a black ground. The room's size sets the proportions for both
 * the layout hints and the picture's rectangle. While the room's keys are held, the last pixmap is
 * shown again instead of a fresh drawing.
 */
#include "RoomMiniature.h"

#include "GameRoom.h"
#include "RoomScreen.h"
#include "ScreenDlg.h"
#include "ScreenLayout.h"

#include <QPainter>

namespace {

constexpr int HINT_WIDTH = 480;

} // namespace

CRoomMiniature::CRoomMiniature(CGameRoom& room, QWidget* parent) : QWidget(parent), m_room(room) {
    setObjectName(QStringLiteral("RoomMiniature"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// An empty screen rectangle gives way to the standard size, which keeps zero out of the divisions
// below.
QSize CRoomMiniature::RoomSize() const {
    const QSize size = m_room.Screen().Rect().size();
    return size.isEmpty() ? ScreenLayout::STANDARD_SCREEN : size;
}

QSize CRoomMiniature::sizeHint() const {
    return {HINT_WIDTH, heightForWidth(HINT_WIDTH)};
}

// Multiplies before dividing, or the whole-number ratio would be lost: for a 1920x1080 room, a
// width of 480 gives 270.
int CRoomMiniature::heightForWidth(int width) const {
    const QSize room = RoomSize();
    return width * room.height() / room.width();
}

int CRoomMiniature::widthForHeight(int height) const {
    const QSize room = RoomSize();
    return height * room.width() / room.height();
}

QRect CRoomMiniature::PictureRect() const {
    const QSize picture = RoomSize().scaled(size(), Qt::KeepAspectRatio);
    // Sizes rounded to whole pixels differ by one from the room's shape; a
    // line of black for that would cross the picture.
    if (width() - picture.width() <= 1 && height() - picture.height() <= 1)
        return rect();
    // A 1920x1080 room in a 480x300 widget makes a 480x270 picture, 15 pixels down.
    return {QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2), picture};
}

void CRoomMiniature::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    CScreenDlg* screen = m_room.Events().Showing();
    if (screen == nullptr)
        return;
    // The scale below divides by both sizes.
    if (screen->width() <= 0 || screen->height() <= 0)
        return;
    const QRect picture = PictureRect();
    // While a sound holds the room still, its picture stands still too.
    const bool bHeld = m_room.HeldKeys().IsHolding();
    // A changed size is drawn anew even while held, since the old pixmap would no longer fit.
    if (!bHeld || m_picture.size() != picture.size()) {
        if (m_picture.size() != picture.size())
            m_picture = QPixmap(picture.size());
        QPainter onPicture(&m_picture);
        onPicture.scale(static_cast<double>(picture.width()) / screen->width(),
                        static_cast<double>(picture.height()) / screen->height());
        screen->render(&onPicture, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.drawPixmap(picture.topLeft(), m_picture);
}
