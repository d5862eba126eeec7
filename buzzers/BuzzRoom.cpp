#include "BuzzRoom.h"

#include "BoardDlg.h"
#include "BuzzNight.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "JoinDlg.h"
#include "RoomEvents.h"
#include "SoundCue.h"
#include "TeamNames.h"
#include "WallClock.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace {

// What a team's buttons do now, as the phones' page names it.
QString StateWord(BuzzTeamState state) {
    switch (state) {
    case BuzzTeamState::Closed:
        return "closed";
    case BuzzTeamState::Open:
        return "open";
    case BuzzTeamState::Won:
        return "won";
    case BuzzTeamState::Locked:
        return "locked";
    case BuzzTeamState::Out:
        return "out";
    }
    return "closed";
}

} // namespace

BuzzRoom::BuzzRoom(CGameRoom& room, CBoardDlg& board, CBuzzNight& buzzers, QObject* parent)
    : QObject(parent), m_room(room), m_board(board), m_buzzers(buzzers) {
    m_decisionTimer.setSingleShot(true);
    m_decisionTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_decisionTimer, &QTimer::timeout, this, &BuzzRoom::Decide);
    m_buzzers.AddObserver(this);
}

BuzzRoom::~BuzzRoom() {
    qApp->removeEventFilter(this);
    m_controllers.Stop();
    m_service.Stop();
    m_buzzers.RemoveObserver(this);
}

bool BuzzRoom::Start(quint16 port, QString* problem) {
    if (!m_service.Start(port, problem))
        return false;
    ConnectSources();
    SendTeamNames();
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
    CBuzzNight& buzzers = m_buzzers;
    // A phone's word on its team counts for the model's rules alone: it
    // decides for which team its presses count.
    connect(&m_service, &BuzzService::Pressed, this,
            [&buzzers](quint32 device, qint64 stampUs, qint64 arrivalUs) {
                buzzers.PressPhone(device, stampUs, arrivalUs);
            });
    connect(&m_service, &BuzzService::PhoneJoined, this,
            [&buzzers](quint32 device, int team) { buzzers.JoinPhone(device, team); });
    connect(&m_service, &BuzzService::RoundTripMeasured, this,
            [&buzzers](quint32 device, qint64 roundTripUs) {
                buzzers.MeasurePhone(device, roundTripUs);
            });
    connect(&m_service, &BuzzService::PhoneLeft, this,
            [&buzzers](quint32 device) { buzzers.LeavePhone(device); });
    connect(&m_controllers, &BuzzControllers::ControllerAdded, this,
            [&buzzers](quint32 device, const QString& name) {
                buzzers.AddController(device, name.toStdString());
            });
    connect(&m_controllers, &BuzzControllers::ControllerRemoved, this,
            [&buzzers](quint32 device) { buzzers.RemoveController(device); });
    connect(&m_controllers, &BuzzControllers::Pressed, this,
            [&buzzers](quint32 device, qint64 stampUs) {
                buzzers.PressController(device, stampUs, WallClock::MicrosecondsSinceStart());
            });
}

void BuzzRoom::OpenJoinScreen(std::function<void(int result)> onClosed) {
    if (m_join)
        return;
    auto* join = new CJoinDlg(m_room, m_buzzers, m_service);
    m_join = join;
    connect(join, &QDialog::finished, this, [join, onClosed = std::move(onClosed)](int result) {
        join->deleteLater();
        if (onClosed)
            onClosed(result);
    });
    join->Open();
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
    // Escape there ends the game, as it does on the board.
    OpenJoinScreen([this](int result) {
        if (result == QDialog::Rejected)
            m_board.reject();
    });
    return true;
}

void BuzzRoom::OnMembersChanged() {
    ScheduleDecision();
}

void BuzzRoom::OnBuzzingChanged() {
    ScheduleDecision();
    SendTeamStates();
}

void BuzzRoom::OnBuzzWon(int) {
    // The clue page names the team itself, from the night's buzzers.
    m_room.Cues().PlayCue(SoundCue::Buzz);
}

void BuzzRoom::ScheduleDecision() {
    const std::int64_t dueUs = m_buzzers.DecisionDueUs();
    if (dueUs < 0) {
        m_decisionTimer.stop();
        return;
    }
    const std::int64_t waitUs = dueUs - WallClock::MicrosecondsSinceStart();
    // Due now, the decision still waits for the next turn of the loop: it
    // tells the observers, this one included, and must not do so from inside
    // a notice that is still being told.
    m_decisionTimer.start(static_cast<int>(std::max<std::int64_t>(0, (waitUs + 999) / 1000)));
}

void BuzzRoom::Decide() {
    m_buzzers.DecideIfDue();
    ScheduleDecision();
}

void BuzzRoom::SendTeamNames() {
    QStringList names;
    for (int team = 0; team < TEAM_COUNT; ++team)
        names << QString::fromStdString(TeamNaming::ShownName(m_room.Night().Names(), team));
    m_service.ShowTeamNames(names);
}

void BuzzRoom::SendTeamStates() {
    QStringList states;
    for (int team = 0; team < TEAM_COUNT; ++team)
        states << StateWord(m_buzzers.TeamState(team));
    m_service.ShowTeamStates(states);
}
