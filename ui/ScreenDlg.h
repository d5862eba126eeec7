#pragma once

#include "RoomView.h"
#include "ScreenLayout.h"

#include <QDialog>

class CGameRoom;
class QKeyEvent;
class QPushButton;

// What the board, clue and result screens share: a modal dialog without
// caption that covers the room's screen, painted in the background blue,
// and that sees the host's keys wherever the focus lies in it.
class CScreenDlg : public QDialog {
    Q_OBJECT

public:
    CScreenDlg(CGameRoom& room, QWidget* parent, Qt::WindowFlags flags);

    // Sets the screen up, then runs it modally until it is closed.
    int exec() override;

protected:
    // Once the screen runs, before it is first shown.
    virtual void OnInitDialog() {}
    // Keys reach these before any control of the screen; return true to
    // consume the key.
    virtual bool OnKeyPress(QKeyEvent& event);
    virtual bool OnKeyRelease(QKeyEvent& event);
    // The first time the screen is shown, after it has been put full screen.
    virtual void OnFirstShow() {}
    // The room's screen has changed under a screen that is up: place the
    // controls again for its size.
    virtual void LayOut() {}

    CGameRoom& Room() const { return m_room; }
    // Where the boxes of the screens' layout land on the room's screen,
    // which every screen of the game covers whole.
    ScreenLayout::Frame RoomFrame() const;
    const RoomView& RoomViewNow() const;
    void PlaceFullScreen();
    // Enter closes with OK and Escape with cancel, both on the key press.
    bool CloseOnEnterOrEscape(QKeyEvent& event);
    // The default button of the clue and result screens, which never shows:
    // Qt would not press a hidden default button, so the screens take Enter
    // themselves.
    QPushButton* AddHiddenOkButton();

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchWindowKeys();
    // Compositors that allow one full-screen window at a time take the state
    // from a screen when another asks for it, and never give it back.
    void RegainFullScreen();
    void TakeKeyboardBack(const CScreenDlg* closed);
    void MoveToRoomScreen();
    bool IsTheRoomsScreen() const;

    CGameRoom& m_room;
    bool m_bShown = false;
    bool m_bPlaced = false;
    bool m_bWatchingKeys = false;
};
