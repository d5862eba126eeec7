#include "ClueDlg.h"

#include "BuzzBand.h"
#include "ColorEdit.h"
#include "GameRoom.h"
#include "HostKeys.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimerEvent>

CClueDlg::CClueDlg(CGameRoom& room) : CScreenDlg(room), m_play(room.Cues(), room.Night()) {
    setObjectName(QStringLiteral("ClueDlg"));
    setFont(ScreenFonts::ClueFont());
    m_btnOK = AddHiddenOkButton();
    m_editResponse = new CColorEdit(RESPONSE_BOX_ID, this);
    m_editClue = new CColorEdit(CLUE_BOX_ID, this);
    m_editCountdown = new CColorEdit(COUNTDOWN_BOX_ID, this);
    // Hidden before the screen is ever visible, so not one frame shows it.
    m_editResponse->hide();
    ShowCount(CluePlay::START_COUNT);
    if (CBuzzNight* buzzers = room.Buzzers(); buzzers != nullptr)
        m_buzzBand = new CBuzzBand(room, *buzzers, this);
    connect(&room.Signals(), &CGameNightSignals::Changed, this, [this](const NightEvent& event) {
        using Kind = NightEvent::Kind;
        if (event.kind == Kind::ClueChanged || event.kind == Kind::SoundWaitBegan ||
            event.kind == Kind::SoundWaitEnded)
            FollowClue();
    });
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
    // What the key did reaches the screen through the night; a key the play
    // took is the play's alone, and no control sees it.
    return m_play.HostKeyUp(HostKeys::VirtualKeyOf(event)).kind != CluePlay::KeyOutcome::Nothing;
}

bool CClueDlg::ResponseShown() const {
    return m_editResponse->isVisibleTo(this);
}

void CClueDlg::OnFirstShow() {
    LayOut();
    m_play.StartCountdown();
    // The screen shows the clue as the night has it, whatever changed.
    FollowClue();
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
    if (m_buzzBand != nullptr)
        m_buzzBand->LayOut();
}

void CClueDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_nQtTimerId) {
        CScreenDlg::timerEvent(event);
        return;
    }
    // Ticks that fall due while a sound holds the screen are not made up:
    // one follows at once when it ends.
    if (m_play.WaitingForSound()) {
        m_bTickDue = true;
        return;
    }
    m_play.CountdownTick();
}

void CClueDlg::FollowClue() {
    // Before the screen is up, and on its way out, there is nothing to follow.
    if (!Room().Night().IsClueOpen() || m_bFollowing || m_bClosing)
        return;
    if (m_play.WaitingForSound()) {
        // What the play does meanwhile is seen when the sound has ended.
        setUpdatesEnabled(false);
        return;
    }
    m_bFollowing = true;
    ShowClue();
    if (!updatesEnabled())
        setUpdatesEnabled(true);
    m_bFollowing = false;
    TickOnceIfDue();
}

void CClueDlg::ShowClue() {
    const ClueState& clue = Room().Night().Clue();
    ShowCount(clue.countShown);
    if (clue.bResponseShown && !m_editResponse->isVisibleTo(this))
        m_editResponse->show();
    if (clue.bCounting && m_nQtTimerId == 0)
        StartCountdownTimer();
    else if (!clue.bCounting)
        StopCountdownTimer();
}

void CClueDlg::TickOnceIfDue() {
    if (!m_bTickDue)
        return;
    m_bTickDue = false;
    if (m_nQtTimerId == 0)
        return;
    // The next tick a whole period after this one, as a timer held up by a
    // busy thread gives it.
    StopCountdownTimer();
    StartCountdownTimer();
    m_play.CountdownTick();
}

void CClueDlg::done(int result) {
    // No tick, and so no buzzer, once the screen is closing.
    m_bClosing = true;
    StopCountdownTimer();
    CScreenDlg::done(result);
}

void CClueDlg::ShowCount(int count) {
    const QString text = QString::number(count);
    if (m_editCountdown->Text() != text)
        m_editCountdown->SetText(text);
}

void CClueDlg::StartCountdownTimer() {
    StopCountdownTimer();
    m_nQtTimerId = startTimer(CluePlay::COUNTDOWN_PERIOD_MS, Qt::PreciseTimer);
}

void CClueDlg::StopCountdownTimer() {
    if (m_nQtTimerId == 0)
        return;
    killTimer(m_nQtTimerId);
    m_nQtTimerId = 0;
}
