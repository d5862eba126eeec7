#pragma once

#include "BuzzControllers.h"
#include "BuzzNightObserver.h"
#include "BuzzService.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <functional>

class CBoardDlg;
class CBuzzNight;
class CGameRoom;
class CJoinDlg;
class QWidget;

// The buzzers in the game: the phones' server and the controllers feed the
// night's buzzers (the model, which decides), and this side of it keeps the
// time of the decision, greets the first team with a short sound and tells
// the phones what their buttons do; the clue screen names the team itself. It changes nothing of
// the game when it is not made.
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

    // Opens the join screen; told how it ended: accepted goes on to the
    // board, rejected ends the game.
    void OpenJoinScreen(std::function<void(int result)> onClosed);

    BuzzService& Service() { return m_service; }
    CBuzzNight& Buzzers() const { return m_buzzers; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectSources();
    void OnMembersChanged() override;
    void OnBuzzingChanged() override;
    void OnBuzzWon(int team) override;
    void OnNamesChanged() override { SendTeamNames(); }
    void ScheduleDecision();
    void Decide();
    void SendTeamStates();
    void SendTeamNames();

    CGameRoom& m_room;
    CBoardDlg& m_board;
    CBuzzNight& m_buzzers;
    BuzzService m_service;
    BuzzControllers m_controllers;
    QTimer m_decisionTimer;
    QPointer<CJoinDlg> m_join;
};
