#pragma once

#include "RoomView.h"
#include "ScreenLayout.h"

#include <QDialog>
#include <QPointer>

class CGameRoom;
class QKeyEvent;
class QPushButton;

// What the board, clue, join and result screens share: a page of the
// room's one window that covers it whole, painted in the background blue,
// and that sees the host's keys wherever the focus lies in it. A page runs
// no loop of its own: Open() shows it over the page under it, and it ends
// as a dialog ends (accept, reject, done), which finished() reports, once
// the page under it shows again.
class CScreenDlg : public QDialog {
    Q_OBJECT

public:
    explicit CScreenDlg(CGameRoom& room);
    ~CScreenDlg() override;

    // Sets the screen up and shows it on top of the room's window.
    void Open();
    bool IsOpen() const { return m_bOpen; }

    // A key typed on the room's window while this page is on top; true
    // when the page consumed it.
    bool TakeKey(QKeyEvent& event);
    // Called by the room's window as another page comes over this one, and
    // as this one is on top again.
    void Cover();
    void Uncover();
    // The room's screen has changed under the window.
    void MoveToRoomScreen() { LayOut(); }

    void done(int result) override;

protected:
    // As the screen opens, before it is first shown.
    virtual void OnInitDialog() {}
    // Keys reach these before any control of the screen; return true to
    // consume the key.
    virtual bool OnKeyPress(QKeyEvent& event);
    virtual bool OnKeyRelease(QKeyEvent& event);
    // The first time the screen is shown.
    virtual void OnFirstShow() {}
    // The room's screen has changed under a screen that is up: place the
    // controls again for its size.
    virtual void LayOut() {}

    CGameRoom& Room() const { return m_room; }
    // Where the boxes of the screens' layout land on the room's screen,
    // which every screen of the game covers whole.
    ScreenLayout::Frame RoomFrame() const;
    const RoomView& RoomViewNow() const;
    // Enter closes with OK and Escape with cancel, both on the key press.
    bool CloseOnEnterOrEscape(QKeyEvent& event);
    // The default button of the clue and result screens, which never shows:
    // Qt would not press a hidden default button, so the screens take Enter
    // themselves.
    QPushButton* AddHiddenOkButton();

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A page never runs a loop of its own.
    int exec() override;
    void RestoreFocus();

    CGameRoom& m_room;
    QPointer<QWidget> m_pFocus;
    bool m_bShown = false;
    bool m_bOpen = false;
};
