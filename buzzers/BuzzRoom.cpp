#include "BuzzRoom.h"

#include "BoardDlg.h"
#include "BuzzConsolePanel.h"
#include "BuzzTeamColors.h"
#include "ClueDlg.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "JoinDlg.h"
#include "RoomEvents.h"
#include "RoomScreen.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "SoundCue.h"
#include "TeamNames.h"
#include "WallClock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {

// What a team's buttons do now, as the phones' page names it.
QString TeamState(const BuzzRules& rules, int team) {
    if (rules.CurrentState() != BuzzRules::State::Closed && rules.IsOut(team))
        return "out";
    switch (rules.CurrentState()) {
    case BuzzRules::State::Closed:
        return "closed";
    case BuzzRules::State::Open:
    case BuzzRules::State::Waiting:
        return "open";
    case BuzzRules::State::Won:
        return rules.Winner() == team ? "won" : "locked";
    }
    return "closed";
}

QColor TeamColor(int team) {
    return QColor::fromRgb(BUZZ_TEAM_COLORS[static_cast<std::size_t>(team)]);
}

} // namespace

BuzzRoom::BuzzRoom(CGameRoom& room, CBoardDlg& board, QObject* parent)
    : QObject(parent), m_room(room), m_board(board) {
    m_decisionTimer.setSingleShot(true);
    m_decisionTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_decisionTimer, &QTimer::timeout, this, &BuzzRoom::Decide);
}

BuzzRoom::~BuzzRoom() {
    qApp->removeEventFilter(this);
    m_controllers.Stop();
    m_service.Stop();
}

bool BuzzRoom::Start(quint16 port, QString* problem) {
    if (!m_service.Start(port, problem))
        return false;
    ConnectSources();
    // Without SDL there are no controllers; the phones still play.
    m_controllers.Start();
    qApp->installEventFilter(this);
    return true;
}

void BuzzRoom::PrintAddress(std::FILE* out, std::FILE* notes) const {
    std::fprintf(out, "buzzers: %s\n", qPrintable(Url()));
    // A script waits for the line through a pipe.
    std::fflush(out);
    if (!IsOnLocalNetwork()) {
        std::fputs("quizmora: no local network found: only this machine can join the buzzers\n",
                   notes);
        std::fflush(notes);
    }
}

void BuzzRoom::ConnectSources() {
    connect(&m_service, &BuzzService::Pressed, this, &BuzzRoom::Press);
    connect(&m_service, &BuzzService::PhoneJoined, this, &BuzzRoom::OnPhoneJoined);
    connect(&m_service, &BuzzService::PhoneLeft, this, &BuzzRoom::OnPhoneLeft);
    connect(&m_controllers, &BuzzControllers::ControllerAdded, this, &BuzzRoom::OnControllerAdded);
    connect(&m_controllers, &BuzzControllers::ControllerRemoved, this,
            &BuzzRoom::OnControllerRemoved);
    connect(&m_controllers, &BuzzControllers::Pressed, this, &BuzzRoom::OnControllerPressed);
    CRoomEvents& events = m_room.Events();
    connect(&events, &CRoomEvents::ScreenOpened, this, &BuzzRoom::OnScreenOpened);
    connect(&events, &CRoomEvents::ScreenClosed, this, &BuzzRoom::OnScreenClosed);
    connect(&m_room.Signals(), &CGameNightSignals::ClueChanged, this, &BuzzRoom::FollowClue);
}

QString BuzzRoom::TeamName(int team) const {
    return QString::fromStdString(TeamNaming::ShownName(m_room.Night().Names(), team));
}

QString BuzzRoom::PressOrder() const {
    QStringList orders = m_earlierOrders;
    if (!m_rules.Presses().empty())
        orders << QString::fromStdString(FormatPressOrder(m_rules.Presses()));
    return orders.join('\n');
}

void BuzzRoom::RunJoinScreen(QWidget* parent) {
    if (m_join)
        return;
    CJoinDlg join(*this, parent);
    m_join = &join;
    join.exec();
    m_join = nullptr;
}

QWidget* BuzzRoom::MakeConsolePanel(QWidget* parent) {
    return new CBuzzConsolePanel(*this, parent);
}

bool BuzzRoom::eventFilter(QObject* watched, QEvent* event) {
    // J on the board (or typed on the host's console) brings the join screen
    // back. Each key reaches the filter for the window and again for the
    // widget: the window's is taken, before anything there can keep it.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_J || key->isAutoRepeat() || key->modifiers() & Qt::AltModifier)
        return false;
    if (m_room.Events().Showing() != &m_board || m_join)
        return false;
    RunJoinScreen(&m_board);
    return true;
}

void BuzzRoom::OnScreenOpened(CScreenDlg* screen) {
    auto* clue = qobject_cast<CClueDlg*>(screen);
    if (clue == nullptr)
        return;
    m_clue = clue;
    m_seenPenalties = m_room.Night().Clue().penalties;
    auto* label = new QLabel(clue);
    label->setObjectName("BuzzWinner");
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->hide();
    m_winnerLabel = label;
    m_rules.OpenClue(WallClock::MicrosecondsSinceStart());
    m_earlierOrders.clear();
    emit PressesChanged();
    SendTeamStates();
}

void BuzzRoom::OnScreenClosed(CScreenDlg* screen) {
    if (screen == nullptr || screen != m_clue.data())
        return;
    m_clue = nullptr;
    m_decisionTimer.stop();
    m_rules.CloseClue();
    SendTeamStates();
}

void BuzzRoom::FollowClue() {
    if (!m_clue || m_rules.CurrentState() == BuzzRules::State::Closed)
        return;
    const std::int64_t nowUs = WallClock::MicrosecondsSinceStart();
    const int winner = m_rules.Winner();
    const auto penalties = m_room.Night().Clue().penalties;
    for (int team = 0; team < TEAM_COUNT; ++team) {
        if (penalties[team] > m_seenPenalties[team])
            PenaliseKeepingOrder(team, nowUs);
    }
    m_seenPenalties = penalties;
    // An award, 5 and the time-out all show the response.
    if (m_room.Night().Clue().bResponseShown) {
        m_decisionTimer.stop();
        m_rules.CloseClue();
    }
    if (winner != NO_TEAM && m_rules.Winner() != winner && m_winnerLabel)
        m_winnerLabel->hide();
    ScheduleDecision();
    SendTeamStates();
}

void BuzzRoom::PenaliseKeepingOrder(int team, std::int64_t nowUs) {
    const std::vector<BuzzPress> before = m_rules.Presses();
    m_rules.Penalise(team, nowUs);
    // Buzzing opened again: the presses that led to the penalty stay listed.
    if (!before.empty() && m_rules.Presses().empty())
        m_earlierOrders << QString::fromStdString(FormatPressOrder(before));
    emit PressesChanged();
}

void BuzzRoom::OnPhoneJoined(quint32 device, int team, qint64 reportDelayUs) {
    Member& member = m_members[device];
    if (member.name.isEmpty())
        member.name = QString("Phone %1").arg(device);
    member.team = team;
    member.bPresent = true;
    m_rules.JoinDevice(device, team, reportDelayUs);
    emit MembersChanged();
}

void BuzzRoom::OnPhoneLeft(quint32 device) {
    m_members.erase(device);
    m_rules.LeaveDevice(device);
    ScheduleDecision();
    emit MembersChanged();
}

void BuzzRoom::OnControllerAdded(quint32 device, const QString& name) {
    Member& member = m_members[device];
    member.name = name;
    member.bController = true;
    member.bPresent = true;
    if (member.team != NO_TEAM)
        m_rules.JoinDevice(device, member.team, 0);
    emit MembersChanged();
}

void BuzzRoom::OnControllerRemoved(quint32 device) {
    // It keeps its team for when it is plugged back in.
    m_members[device].bPresent = false;
    m_rules.LeaveDevice(device);
    ScheduleDecision();
    emit MembersChanged();
}

void BuzzRoom::OnControllerPressed(quint32 device, qint64 stampUs) {
    const auto found = m_members.find(device);
    if (found == m_members.end())
        return;
    Member& member = found->second;
    if (m_join) {
        member.team = (member.team + 1) % TEAM_COUNT;
        m_rules.JoinDevice(device, member.team, 0);
        emit MembersChanged();
        return;
    }
    if (member.team != NO_TEAM)
        Press(member.team, device, stampUs, WallClock::MicrosecondsSinceStart());
}

void BuzzRoom::Press(int team, quint32 device, qint64 stampUs, qint64 arrivalUs) {
    const BuzzRules::PressOutcome outcome = m_rules.Press({team, device, stampUs}, arrivalUs);
    if (outcome == BuzzRules::PressOutcome::Ignored)
        return;
    emit PressesChanged();
    ScheduleDecision();
}

void BuzzRoom::ScheduleDecision() {
    const std::int64_t dueUs = m_rules.DecisionDueUs();
    if (dueUs < 0) {
        m_decisionTimer.stop();
        return;
    }
    const std::int64_t waitUs = dueUs - WallClock::MicrosecondsSinceStart();
    if (waitUs <= 0) {
        m_decisionTimer.stop();
        Decide();
        return;
    }
    m_decisionTimer.start(static_cast<int>((waitUs + 999) / 1000));
}

void BuzzRoom::Decide() {
    if (m_rules.Decide(WallClock::MicrosecondsSinceStart()) == NO_TEAM) {
        if (m_rules.CurrentState() == BuzzRules::State::Waiting)
            ScheduleDecision();
        return;
    }
    ShowWinner();
    m_room.Cues().PlayCue(SoundCue::Buzz);
    SendTeamStates();
    emit PressesChanged();
}

void BuzzRoom::ShowWinner() {
    if (!m_clue || !m_winnerLabel)
        return;
    const int team = m_rules.Winner();
    const ScreenLayout::Frame frame = m_room.Screen().Frame();
    m_winnerLabel->setGeometry(frame.Place(ScreenLayout::BuzzBandRect(frame.layout)));
    QFont font = frame.Font(ScreenFonts::ClueFont());
    font.setBold(true);
    font.setPixelSize(
        std::max(1, frame.Place(QRect(0, 0, 1, ScreenLayout::BUZZ_BAND_TEXT_HEIGHT)).height()));
    m_winnerLabel->setFont(font);
    QPalette palette = m_winnerLabel->palette();
    palette.setColor(QPalette::Window, TeamColor(team));
    palette.setColor(QPalette::WindowText, Qt::white);
    m_winnerLabel->setPalette(palette);
    m_winnerLabel->setText(TeamName(team));
    m_winnerLabel->show();
    m_winnerLabel->raise();
    m_room.Events().NoteChanged();
}

void BuzzRoom::SendTeamStates() {
    QStringList states;
    for (int team = 0; team < TEAM_COUNT; ++team)
        states << TeamState(m_rules, team);
    m_service.ShowTeamStates(states);
}
