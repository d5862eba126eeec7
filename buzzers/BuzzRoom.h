#pragma once

#include "BuzzControllers.h"
#include "BuzzNightObserver.h"
#include "BuzzService.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdio>

class CBoardDlg;
class CBuzzNight;
class CClueDlg;
class CGameRoom;
class CJoinDlg;
class CScreenDlg;
class QLabel;
class QWidget;

// The buzzers in the game: the phones' server and the controllers feed the
// night's buzzers (the model, which decides), and this side of it keeps the
// time of the decision, names the first team on the clue screen with a short
// sound and tells the phones what their buttons do. It changes nothing of the
// game when it is not made.
class BuzzRoom final : public QObject, private IBuzzNightObserver {
    Q_OBJECT

public:
    BuzzRoom(CGameRoom& room, CBoardDlg& board, CBuzzNight& buzzers, QObject* parent = nullptr);
    ~BuzzRoom() override;

    // Starts the server (port 0: any free one) and the controllers.
    bool Start(quint16 port, QString* problem);
    // The one line a script waits for, flushed, and a note when only this
    // machine can join.
    void PrintAddress(std::FILE* out, std::FILE* notes) const;

    QString Url() const { return m_service.Url(); }
    bool IsOnLocalNetwork() const { return m_service.IsOnLocalNetwork(); }

    // The join screen, until Enter; over the board when it is given.
    void RunJoinScreen(QWidget* parent);

    BuzzService& Service() { return m_service; }
    CBuzzNight& Buzzers() const { return m_buzzers; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectSources();
    void OnScreenOpened(CScreenDlg* screen);
    void OnScreenClosed(CScreenDlg* screen);
    void OnMembersChanged() override;
    void OnBuzzingChanged() override;
    void OnBuzzWon(int team) override;
    void OnNamesChanged() override { SendTeamNames(); }
    void ScheduleDecision();
    void Decide();
    void ShowWinner(int team);
    void SendTeamStates();
    void SendTeamNames();

    CGameRoom& m_room;
    CBoardDlg& m_board;
    CBuzzNight& m_buzzers;
    BuzzService m_service;
    BuzzControllers m_controllers;
    QPointer<CClueDlg> m_clue;
    QPointer<QLabel> m_winnerLabel;
    QTimer m_decisionTimer;
    QPointer<CJoinDlg> m_join;
};
