#include "ClueDlg.h"

#include "ColorEdit.h"
#include "HostKeys.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "ScreenMetrics.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimerEvent>

CClueDlg::CClueDlg(QWidget* parent) : CScreenDlg(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("ClueDlg"));
    setFont(ScreenFonts::ClueFont());
    m_btnOK = AddHiddenOkButton();
    m_editResponse = new CColorEdit(RESPONSE_BOX_ID, this);
    m_editClue = new CColorEdit(CLUE_BOX_ID, this);
    m_editCountdown = new CColorEdit(COUNTDOWN_BOX_ID, this);
    // Hidden before the screen is ever visible, so not one frame shows it.
    m_editResponse->hide();
    ShowCount(m_play.m_nSecondsLeft);
}

void CClueDlg::SetResponse(const char* response) {
    m_play.m_strResponse = response;
    m_editResponse->SetBoardBytes(response);
}

void CClueDlg::SetClue(const char* clue) {
    m_play.m_strClue = clue;
    m_editClue->SetBoardBytes(clue);
}

bool CClueDlg::OnKeyPress(QKeyEvent& event) {
    return CloseOnEnterOrEscape(event);
}

bool CClueDlg::OnKeyRelease(QKeyEvent& event) {
    m_play.HostKeyUp(HostKeys::VirtualKeyOf(event));
    // The controls see the release too; none of them acts on it.
    return false;
}

void CClueDlg::OnFirstShow() {
    LayOut();
    m_play.StartCountdown();
}

void CClueDlg::LayOut() {
    const QSize screen = ScreenMetrics::PrimaryScreenRect().size();
    m_editClue->setGeometry(ScreenLayout::ClueRect(screen));
    m_editResponse->setGeometry(ScreenLayout::ResponseRect(screen));
    m_editCountdown->setGeometry(ScreenLayout::CountdownRect(screen));
}

void CClueDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_nQtTimerId) {
        CScreenDlg::timerEvent(event);
        return;
    }
    m_play.CountdownTick(CluePlay::COUNTDOWN_TIMER_ID);
}

void CClueDlg::done(int result) {
    // No tick, and so no buzzer, once the screen is closing.
    StopCountdownTimer(CluePlay::COUNTDOWN_TIMER_ID);
    CScreenDlg::done(result);
}

void CClueDlg::ShowCount(int count) {
    m_editCountdown->SetText(QString::number(count));
}

void CClueDlg::RevealResponse() {
    m_editResponse->show();
}

void CClueDlg::StartCountdownTimer(std::uint32_t timerId, int periodMs) {
    if (timerId != CluePlay::COUNTDOWN_TIMER_ID)
        return;
    StopCountdownTimer(timerId);
    m_nQtTimerId = startTimer(periodMs, Qt::PreciseTimer);
}

void CClueDlg::StopCountdownTimer(std::uint32_t timerId) {
    if (timerId != CluePlay::COUNTDOWN_TIMER_ID || m_nQtTimerId == 0)
        return;
    killTimer(m_nQtTimerId);
    m_nQtTimerId = 0;
}

void CClueDlg::PlayCue(SoundCue cue) {
    ::PlayCue(cue);
}
