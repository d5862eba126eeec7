#pragma once

#include "CluePlay.h"
#include "ScreenDlg.h"

#include <cstdint>

class CBuzzBand;
class CColorEdit;
class QPushButton;

// The full-screen play of the night's open clue: the clue across the upper
// half, the response hidden across the lower half until it is revealed, the
// countdown along the bottom. Ticks and host key releases drive the play,
// and the screen shows the night's clue as the play leaves it. While the
// play waits for a sound the screen holds still: no paint, no tick. Enter
// or Escape closes the screen.
class CClueDlg final : public CScreenDlg {
    Q_OBJECT

public:
    static constexpr int RESPONSE_BOX_ID = 1032;
    static constexpr int CLUE_BOX_ID = 1033;
    static constexpr int COUNTDOWN_BOX_ID = 1034;

    // Plays the room's night's open clue, with the room's cues.
    explicit CClueDlg(CGameRoom& room);

    void SetResponse(const char* response);
    void SetClue(const char* clue);
    // Whom the host awarded the clue to: a team index or NO_TEAM.
    std::int32_t AwardedTeam() const { return m_play.AwardedTeam(); }

    const CluePlay& Play() const { return m_play; }
    bool CountdownRunning() const { return m_nQtTimerId != 0; }
    bool ResponseShown() const;

    QPushButton* m_btnOK = nullptr;
    CColorEdit* m_editCountdown = nullptr;
    CColorEdit* m_editClue = nullptr;
    CColorEdit* m_editResponse = nullptr;
    // With buzzers only: who buzzed first.
    CBuzzBand* m_buzzBand = nullptr;

protected:
    bool OnKeyPress(QKeyEvent& event) override;
    bool OnKeyRelease(QKeyEvent& event) override;
    void OnFirstShow() override;
    void LayOut() override;
    void timerEvent(QTimerEvent* event) override;
    void done(int result) override;

private:
    void FollowClue();
    void ShowClue();
    void ShowCount(int count);
    void StartCountdownTimer();
    void StopCountdownTimer();
    // One tick that fell due while a sound held the screen, at once.
    void TickOnceIfDue();

    CluePlay m_play;
    int m_nQtTimerId = 0;
    bool m_bTickDue = false;
    bool m_bFollowing = false;
    bool m_bClosing = false;
};
