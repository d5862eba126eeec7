#pragma once

#include "RoomView.h"
#include "ScreenLayout.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>

// The screen the room watches: the one the host chose, else the primary
// one. When the chosen screen goes away (the projector unplugged) the room's
// screens move to the primary screen and the game goes on there.
class CRoomScreen final : public QObject {
    Q_OBJECT

public:
    // The application must exist.
    CRoomScreen();

    QScreen* Screen() const;
    QRect Rect() const;
    // Nothing chosen (or nullptr) means the primary screen.
    void Choose(QScreen* screen);
    bool IsChosen() const { return !m_pChosen.isNull(); }

    // How the room's screens are drawn; set before the first one shows.
    void SetView(const RoomView& view) { m_view = view; }
    const RoomView& View() const { return m_view; }
    // Where the boxes of the screens' layout land on Rect().
    ScreenLayout::Frame Frame() const;

    // What a screen's removal does, once Qt has dealt with the screen.
    void ForgetScreen(QScreen* screen);

signals:
    // The room's screens must be placed again, on Screen().
    void Moved();

private:
    QPointer<QScreen> m_pChosen;
    RoomView m_view;
};
