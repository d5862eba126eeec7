#pragma once

#include "BuzzNightObserver.h"
#include "GameState.h"
#include "ScreenDlg.h"

#include <array>

class BuzzService;
class CBuzzNight;
class QLabel;

// The room's screen before the board and whenever the host presses J on it:
// the buzzers' address as text, whole at any size, and as a QR code, what to
// do and how to begin, and under each team's name the phones and
// controllers that have joined it. Enter goes on to the board; Escape ends
// the game, as it does on the board.
class CJoinDlg final : public CScreenDlg, private IBuzzNightObserver {
    Q_OBJECT

public:
    CJoinDlg(CGameRoom& room, CBuzzNight& buzzers, const BuzzService& service);
    ~CJoinDlg() override;

    // Shows another address than the service's (a test's longest one).
    void SetAddress(const QString& url, bool bOnLocalNetwork);

    QLabel* m_labelAddress = nullptr;
    QLabel* m_labelHint = nullptr;
    QLabel* m_labelCode = nullptr;
    std::array<QLabel*, TEAM_COUNT> m_labelTeam{};
    std::array<QLabel*, TEAM_COUNT> m_labelMembers{};
    // The controllers plugged in that have no team yet.
    QLabel* m_labelWaiting = nullptr;
    QLabel* m_labelStart = nullptr;

protected:
    void OnInitDialog() override;
    bool OnKeyPress(QKeyEvent& event) override;
    void OnFirstShow() override;
    void done(int result) override;
    void LayOut() override;

private:
    void OnMembersChanged() override { ShowMembers(); }
    void ShowMembers();
    void ShowTeamNames();
    void ShowAddress();

    CBuzzNight& m_buzzers;
    const BuzzService& m_service;
    QString m_strAddress;
    bool m_bOnLocalNetwork = true;
};
