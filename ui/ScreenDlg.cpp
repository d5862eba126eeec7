#include "ScreenDlg.h"

#include "Colors.h"
#include "GameRoom.h"
#include "RoomEvents.h"
#include "RoomScreen.h"
#include "RoomWindow.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

CScreenDlg::CScreenDlg(CGameRoom& room) : QDialog(&room.Window()), m_room(room) {
    // A dialog is a window of its own unless told otherwise: this one is a
    // part of the room's window.
    setWindowFlags(Qt::Widget);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

CScreenDlg::~CScreenDlg() {
    if (!m_bOpen)
        return;
    m_room.Window().Remove(this);
    m_room.Events().NoteClosed(this);
}

void CScreenDlg::Open() {
    if (m_bOpen)
        return;
    OnInitDialog();
    m_bOpen = true;
    setResult(0);
    m_room.Events().NoteOpened(this);
    m_room.Window().Push(this);
}

int CScreenDlg::exec() {
    Open();
    return result();
}

void CScreenDlg::done(int result) {
    if (!m_bOpen)
        return;
    m_bOpen = false;
    setResult(result);
    // The page under this one is the room's again before anyone hears of
    // the end.
    m_room.Window().Remove(this);
    hide();
    m_room.Events().NoteClosed(this);
    if (result == QDialog::Accepted)
        emit accepted();
    else if (result == QDialog::Rejected)
        emit rejected();
    emit finished(result);
}

bool CScreenDlg::TakeKey(QKeyEvent& event) {
    if (event.type() == QEvent::KeyPress)
        return OnKeyPress(event);
    if (event.type() == QEvent::KeyRelease)
        return OnKeyRelease(event);
    return false;
}

void CScreenDlg::Cover() {
    m_pFocus = focusWidget();
    hide();
}

void CScreenDlg::Uncover() {
    show();
    RestoreFocus();
}

void CScreenDlg::RestoreFocus() {
    // The control that had the focus when the page was covered has it
    // again, as a dialog's does when the one over it closes.
    if (m_pFocus && isAncestorOf(m_pFocus) && m_pFocus->isVisibleTo(this)) {
        m_pFocus->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget* focus = focusWidget(); focus != nullptr && focus->isVisibleTo(this)) {
        focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    setFocus(Qt::OtherFocusReason);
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
    // Shown again after the page over it closed, it goes on as it was.
    if (m_bShown)
        return;
    m_bShown = true;
    OnFirstShow();
}
