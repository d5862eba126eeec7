#include "ClueDlg.h"

#include "ColorEdit.h"
#include "GameRoom.h"
#include "HostKeys.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimerEvent>

CClueDlg::CClueDlg(CGameRoom& room, QWidget* parent)
    : CScreenDlg(room, parent, Qt::Dialog), m_play(*this, room.Cues(), room.Night()) {
    setObjectName(QStringLiteral("ClueDlg"));
    setFont(ScreenFonts::ClueFont());
    m_btnOK = AddHiddenOkButton();
    m_editResponse = new CColorEdit(RESPONSE_BOX_ID, this);
    m_editClue = new CColorEdit(CLUE_BOX_ID, this);
    m_editCountdown = new CColorEdit(COUNTDOWN_BOX_ID, this);
    // Hidden before the screen is ever visible, so not one frame shows it.
    m_editResponse->hide();
    ShowCount(CluePlay::START_COUNT);
}

void CClueDlg::SetResponse(const char* response) {
    m_editResponse->SetBoardBytes(response);
}

void CClueDlg::SetClue(const char* clue) {
    m_editClue->SetBoardBytes(clue);
}

bool CClueDlg::OnKeyPress(QKeyEvent& event) {
    return CloseOnEnterOrEscape(event);
}

bool CClueDlg::OnKeyRelease(QKeyEvent& event) {
    m_play.HostKeyUp(HostKeys::VirtualKeyOf(event));
    // Whatever the key did has reached the screen already; the controls see
    // the release too, and none of them acts on it.
    return false;
}

bool CClueDlg::ResponseShown() const {
    return m_editResponse->isVisibleTo(this);
}

void CClueDlg::OnFirstShow() {
    LayOut();
    m_play.StartCountdown();
}

void CClueDlg::LayOut() {
    const ScreenLayout::Frame frame = RoomFrame();
    setFont(frame.Font(ScreenFonts::ClueFont()));
    const bool bWrap = RoomViewNow().bWrap;
    m_editClue->SetWrap(bWrap);
    m_editResponse->SetWrap(bWrap);
    m_editClue->setGeometry(frame.Place(ScreenLayout::ClueRect(frame.layout)));
    m_editResponse->setGeometry(frame.Place(ScreenLayout::ResponseRect(frame.layout)));
    m_editCountdown->setGeometry(frame.Place(ScreenLayout::CountdownRect(frame.layout)));
}

void CClueDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_nQtTimerId) {
        CScreenDlg::timerEvent(event);
        return;
    }
    m_play.CountdownTick();
}

void CClueDlg::done(int result) {
    // No tick, and so no buzzer, once the screen is closing.
    StopCountdownTimer();
    CScreenDlg::done(result);
}

void CClueDlg::ShowCount(int count) {
    m_editCountdown->SetText(QString::number(count));
}

void CClueDlg::RevealResponse() {
    m_editResponse->show();
}

void CClueDlg::StartCountdownTimer(int periodMs) {
    StopCountdownTimer();
    m_nQtTimerId = startTimer(periodMs, Qt::PreciseTimer);
}

void CClueDlg::StopCountdownTimer() {
    if (m_nQtTimerId == 0)
        return;
    killTimer(m_nQtTimerId);
    m_nQtTimerId = 0;
}
