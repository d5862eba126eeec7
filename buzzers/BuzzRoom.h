#pragma once

#include "BuzzControllers.h"
#include "BuzzRules.h"
#include "BuzzService.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <map>

class CBoardDlg;
class CClueDlg;
class CGameRoom;
class CJoinDlg;
class CScreenDlg;
class QLabel;
class QWidget;

// The buzzers in the game: phones and controllers joined to teams, armed
// while a clue is open, the first press by its stamp named on the clue
// screen with a short sound, the phones told who won and who is locked, and
// every press of the clue kept in order for the host. It follows the room's
// screens and the host's keys through what the screens show; it changes
// nothing of the game when it is not made.
class BuzzRoom final : public QObject {
    Q_OBJECT

public:
    struct Member {
        QString name;
        int team = NO_TEAM;
        bool bController = false;
        bool bPresent = true;
    };

    BuzzRoom(CGameRoom& room, CBoardDlg& board, QObject* parent = nullptr);
    ~BuzzRoom() override;

    // Starts the server (port 0: any free one) and the controllers.
    bool Start(quint16 port, QString* problem);
    // The one line a script waits for, flushed, and a note when only this
    // machine can join.
    void PrintAddress(std::FILE* out, std::FILE* notes) const;

    QString Url() const { return m_service.Url(); }
    bool IsOnLocalNetwork() const { return m_service.IsOnLocalNetwork(); }
    const std::map<quint32, Member>& Members() const { return m_members; }
    QString TeamName(int team) const;
    // "Team 2 first, Team 4 +38 ms", for the clue open now or last: a line
    // for each time buzzing opened on it.
    QString PressOrder() const;
    int Winner() const { return m_rules.Winner(); }

    // The join screen, until Enter; over the board when it is given.
    void RunJoinScreen(QWidget* parent);
    QWidget* MakeConsolePanel(QWidget* parent);

    BuzzService& Service() { return m_service; }
    CGameRoom& GameRoom() const { return m_room; }

signals:
    void MembersChanged();
    void PressesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectSources();
    void OnScreenOpened(CScreenDlg* screen);
    void OnScreenClosed(CScreenDlg* screen);
    void FollowClue();
    void PenaliseKeepingOrder(int team, std::int64_t nowUs);
    void OnPhoneJoined(quint32 device, int team, qint64 reportDelayUs);
    void OnPhoneLeft(quint32 device);
    void OnControllerAdded(quint32 device, const QString& name);
    void OnControllerRemoved(quint32 device);
    void OnControllerPressed(quint32 device, qint64 stampUs);
    void Press(int team, quint32 device, qint64 stampUs, qint64 arrivalUs);
    void ScheduleDecision();
    void Decide();
    void ShowWinner();
    void SendTeamStates();

    CGameRoom& m_room;
    CBoardDlg& m_board;
    BuzzService m_service;
    BuzzControllers m_controllers;
    BuzzRules m_rules;
    std::map<quint32, Member> m_members;
    QPointer<CClueDlg> m_clue;
    QPointer<QLabel> m_winnerLabel;
    std::array<int, TEAM_COUNT> m_seenPenalties{};
    QTimer m_decisionTimer;
    QPointer<CJoinDlg> m_join;
    // The orders of the clue's buzzing before a penalty opened it again.
    QStringList m_earlierOrders;
};
