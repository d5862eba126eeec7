#include "RoomScreen.h"

#include <QGuiApplication>
#include <QTimer>

CRoomScreen::CRoomScreen() {
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) {
        if (screen != m_pChosen)
            return;
        // Qt moves the windows of a removed screen to the primary one once the
        // screen is gone; the room's screens are placed again after that.
        QTimer::singleShot(0, this, [this] { ForgetScreen(nullptr); });
        m_pChosen = nullptr;
    });
}

QScreen* CRoomScreen::Screen() const {
    if (m_pChosen)
        return m_pChosen;
    return QGuiApplication::primaryScreen();
}

QRect CRoomScreen::Rect() const {
    const QScreen* screen = Screen();
    return screen != nullptr ? screen->geometry()
                             : QRect(QPoint(0, 0), ScreenLayout::STANDARD_SCREEN);
}

ScreenLayout::Frame CRoomScreen::Frame() const {
    return ScreenLayout::FrameFor(Rect().size(), m_view.bFit);
}

void CRoomScreen::Choose(QScreen* screen) {
    m_pChosen = screen;
}

void CRoomScreen::ForgetScreen(QScreen* screen) {
    if (screen != nullptr && screen != m_pChosen)
        return;
    m_pChosen = nullptr;
    emit Moved();
}
