#include "RoomWindow.h"

#include "Colors.h"
#include "GameRoom.h"
#include "HeldKeys.h"
#include "RoomScreen.h"
#include "ScreenDlg.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

CRoomWindow::CRoomWindow(CGameRoom& room)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_room(room) {
    setObjectName(QStringLiteral("RoomWindow"));
    setWindowTitle(QStringLiteral("Quizmora"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&room.Screen(), &CRoomScreen::Moved, this, &CRoomWindow::MoveToRoomScreen);
}

CRoomWindow::~CRoomWindow() {
    // Pages still open tell this window they go while it is still whole.
    for (CScreenDlg* page : findChildren<CScreenDlg*>(Qt::FindDirectChildrenOnly))
        delete page;
}

CScreenDlg* CRoomWindow::Top() const {
    return m_pages.empty() ? nullptr : m_pages.back();
}

void CRoomWindow::Push(CScreenDlg* page) {
    CScreenDlg* covered = Top();
    m_pages.push_back(page);
    page->setGeometry(rect());
    if (!m_bPlaced)
        PlaceFullScreen();
    ShowTop(covered);
    // Mapped once, for the whole night: every later screen is a page of it.
    if (!isVisible())
        show();
}

void CRoomWindow::Remove(CScreenDlg* page) {
    const bool bWasTop = Top() == page;
    m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
    if (bWasTop)
        ShowTop(page);
}

void CRoomWindow::ShowTop(CScreenDlg* hidden) {
    CScreenDlg* top = Top();
    // The new page shows before the old one hides, so that no frame shows
    // the window's own ground between them.
    if (top != nullptr)
        top->Uncover();
    if (hidden != nullptr && hidden != top)
        hidden->Cover();
}

void CRoomWindow::PlaceFullScreen() {
    // Window managers may refuse a plain move; the full-screen state covers
    // panels too, and the geometry serves where no manager runs. The state
    // goes last: a geometry set on a full-screen window makes Qt ask the X
    // server for the window's frame when it is shown. On Wayland the screen
    // set beforehand names the output the window is full screen on.
    CRoomScreen& screen = m_room.Screen();
    if (QScreen* chosen = screen.Screen(); chosen != nullptr)
        setScreen(chosen);
    setGeometry(screen.Rect());
    setWindowState(windowState() | Qt::WindowFullScreen);
    m_bPlaced = true;
}

void CRoomWindow::MoveToRoomScreen() {
    if (!m_bPlaced)
        return;
    // Full screen is asked for again, so that the window manager puts it on
    // the new screen rather than keeping it where the old one was.
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    PlaceFullScreen();
    for (CScreenDlg* page : m_pages)
        page->MoveToRoomScreen();
}

void CRoomWindow::RegainFullScreen() {
    if (!isVisible() || (windowState() & Qt::WindowFullScreen))
        return;
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void CRoomWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BACKGROUND_BLUE);
}

void CRoomWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (CScreenDlg* page : m_pages)
        page->setGeometry(rect());
}

void CRoomWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const bool bFirst = !m_bWatchingKeys;
    WatchWindowKeys();
    // Without a window manager nobody gives the new window the keyboard,
    // and the keys would go wherever the pointer rests.
    if (bFirst && !event->spontaneous())
        activateWindow();
}

void CRoomWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A compositor that allows one full-screen window at a time takes the
    // state away when another window asks for it; a restore from the task
    // bar shows the window again without it.
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)
        RegainFullScreen();
}

void CRoomWindow::WatchWindowKeys() {
    if (m_bWatchingKeys || windowHandle() == nullptr)
        return;
    // The window sees each key once, before it is handed to the focused
    // control, wherever the focus lies.
    windowHandle()->installEventFilter(this);
    m_bWatchingKeys = true;
}

bool CRoomWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool bKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched != windowHandle() || !bKey)
        return QWidget::eventFilter(watched, event);
    auto& key = static_cast<QKeyEvent&>(*event);
    // While the clue waits for a sound, the room's keys wait too.
    if (m_room.HeldKeys().Hold(key))
        return true;
    CScreenDlg* top = Top();
    return top != nullptr && top->TakeKey(key);
}
