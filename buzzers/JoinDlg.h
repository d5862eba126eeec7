#pragma once

#include "BuzzNightObserver.h"
#include "GameState.h"
#include "ScreenDlg.h"

#include <array>

class BuzzService;
class CBuzzNight;
class QLabel;

// The room's screen before the board and whenever the host presses J on it:
// the buzzers' address as text and as a QR code, and under each team the
// phones and controllers that have joined it. Enter goes on to the board.
class CJoinDlg final : public CScreenDlg, private IBuzzNightObserver {
    Q_OBJECT

public:
    CJoinDlg(CGameRoom& room, CBuzzNight& buzzers, const BuzzService& service,
             QWidget* parent = nullptr);
    ~CJoinDlg() override;

    QLabel* m_labelAddress = nullptr;
    QLabel* m_labelCode = nullptr;
    std::array<QLabel*, TEAM_COUNT> m_labelTeam{};
    std::array<QLabel*, TEAM_COUNT> m_labelMembers{};
    // The controllers plugged in that have no team yet.
    QLabel* m_labelWaiting = nullptr;

protected:
    void OnInitDialog() override;
    bool OnKeyPress(QKeyEvent& event) override;
    void OnFirstShow() override;
    void done(int result) override;
    void LayOut() override;

private:
    void OnMembersChanged() override { ShowMembers(); }
    void ShowMembers();

    CBuzzNight& m_buzzers;
    const BuzzService& m_service;
};
