#include "ScreenDlg.h"

#include "Colors.h"
#include "GameRoom.h"
#include "RoomEvents.h"
#include "RoomScreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

CScreenDlg::CScreenDlg(CGameRoom& room, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::FramelessWindowHint), m_room(room) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Modal to its owner alone: the clue and result screens block the board,
    // the board blocks nothing, and the host's console stays live.
    setWindowModality(Qt::WindowModal);
    connect(&room.Screen(), &CRoomScreen::Moved, this, &CScreenDlg::MoveToRoomScreen);
    // Back on top once the screen over it has closed, it takes full screen
    // back, whichever window has the keyboard.
    connect(&room.Events(), &CRoomEvents::ScreenClosed, this, [this](CScreenDlg* closed) {
        if (!IsTheRoomsScreen())
            return;
        RegainFullScreen();
        TakeKeyboardBack(closed);
    });
}

int CScreenDlg::exec() {
    OnInitDialog();
    // Placed before the window exists, it is made at its full size and in
    // its full-screen state, with nothing to change once it is up.
    PlaceFullScreen();
    CRoomEvents& events = m_room.Events();
    events.NoteOpened(this);
    const int result = QDialog::exec();
    events.NoteClosed(this);
    return result;
}

ScreenLayout::Frame CScreenDlg::RoomFrame() const {
    return m_room.Screen().Frame();
}

const RoomView& CScreenDlg::RoomViewNow() const {
    return m_room.Screen().View();
}

bool CScreenDlg::OnKeyPress(QKeyEvent&) {
    return false;
}

bool CScreenDlg::OnKeyRelease(QKeyEvent&) {
    return false;
}

void CScreenDlg::PlaceFullScreen() {
    // Window managers may refuse a plain move; the full-screen state covers
    // panels too, and the geometry serves where no manager runs. The state
    // goes last: a geometry set on a full-screen window makes Qt ask the X
    // server for the window's frame when it is shown. On Wayland the screen
    // set beforehand names the output the window is full screen on.
    CRoomScreen& room = m_room.Screen();
    if (QScreen* screen = room.Screen(); screen != nullptr)
        setScreen(screen);
    setGeometry(room.Rect());
    setWindowState(windowState() | Qt::WindowFullScreen);
    m_bPlaced = true;
}

void CScreenDlg::MoveToRoomScreen() {
    if (!m_bPlaced)
        return;
    // Full screen is asked for again, so that the window manager puts it on
    // the new screen rather than keeping it where the old one was.
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    PlaceFullScreen();
    LayOut();
}

bool CScreenDlg::CloseOnEnterOrEscape(QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}

QPushButton* CScreenDlg::AddHiddenOkButton() {
    auto* button = new QPushButton(QStringLiteral("OK"), this);
    button->setObjectName(QStringLiteral("1"));
    button->hide();
    return button;
}

void CScreenDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BACKGROUND_BLUE);
}

void CScreenDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    WatchWindowKeys();
    // A restore from the task bar shows the screen again; it must not start
    // the screen over.
    if (event->spontaneous() || m_bShown)
        return;
    m_bShown = true;
    // Placed once; placing a window that is up costs round trips to the
    // display server before its first frame.
    if (!m_bPlaced)
        PlaceFullScreen();
    OnFirstShow();
}

void CScreenDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only the screen on top asks. The board still has the keyboard for a
    // moment after a clue over it has taken full screen; were it to ask, a
    // compositor such as sway would give it full screen and the keyboard
    // back, and the clue's keys would go to the board, which is blocked.
    const bool bStateNews =
        event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange;
    if (bStateNews && IsTheRoomsScreen())
        RegainFullScreen();
}

bool CScreenDlg::IsTheRoomsScreen() const {
    // The screen on top of the room's: with the host's console holding the
    // keyboard, no room's screen has it, and this one is still the room's.
    return m_room.Events().Showing() == this;
}

void CScreenDlg::TakeKeyboardBack(const CScreenDlg* closed) {
    // Without a window manager X hands the keyboard of a closed window to
    // its parent, the root window, where keys reach nobody unless the pointer
    // happens to rest on the screen. Where the keyboard went to another
    // window of the game (the host's console) it stays there.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QWindow* focused = QGuiApplication::focusWindow();
    if (focused != nullptr && (closed == nullptr || focused != closed->windowHandle()))
        return;
    activateWindow();
}

void CScreenDlg::RegainFullScreen() {
    if (!m_bShown || (windowState() & Qt::WindowFullScreen))
        return;
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void CScreenDlg::WatchWindowKeys() {
    if (m_bWatchingKeys || windowHandle() == nullptr)
        return;
    // The window sees each key once, before it is handed to the focused
    // control, wherever the focus lies.
    windowHandle()->installEventFilter(this);
    m_bWatchingKeys = true;
}

bool CScreenDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        const bool bKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        // While the clue waits for a sound, the room's keys wait too.
        if (bKey && m_room.HeldKeys().Hold(static_cast<QKeyEvent&>(*event)))
            return true;
        if (event->type() == QEvent::KeyPress)
            return OnKeyPress(static_cast<QKeyEvent&>(*event));
        if (event->type() == QEvent::KeyRelease)
            return OnKeyRelease(static_cast<QKeyEvent&>(*event));
    }
    return QDialog::eventFilter(watched, event);
}
