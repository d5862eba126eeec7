#pragma once

#include "CluePlay.h"
#include "ScreenDlg.h"

#include <array>
#include <cstdint>

class CColorEdit;
class QPushButton;

// The full-screen play of one clue: the clue across the upper half, the
// response hidden across the lower half until it is revealed, the countdown
// along the bottom. Ticks and host key releases drive the play; Enter or
// Escape closes the screen.
class CClueDlg final : public CScreenDlg, private IClueScreen {
    Q_OBJECT

public:
    static constexpr int RESPONSE_BOX_ID = 1032;
    static constexpr int CLUE_BOX_ID = 1033;
    static constexpr int COUNTDOWN_BOX_ID = 1034;

    // Plays its cues on cues; penalties lower scores.
    CClueDlg(ICuePlayer& cues, TeamScores& scores, QWidget* parent = nullptr);
    // With the process's cue player and g_teamScores.
    explicit CClueDlg(QWidget* parent = nullptr);

    void SetResponse(const char* response);
    void SetClue(const char* clue);
    // The clue's value, which each penalty takes.
    void SetValue(std::int32_t value) { m_play.SetValue(value); }
    // Whom the host awarded the clue to: a team index or NO_TEAM.
    std::int32_t AwardedTeam() const { return m_play.AwardedTeam(); }

    const CluePlay& Play() const { return m_play; }
    bool CountdownRunning() const { return m_nQtTimerId != 0; }
    bool ResponseShown() const;
    // How many times each team has been penalised on this clue.
    const std::array<int, TEAM_COUNT>& Penalties() const { return m_penalties; }

    QPushButton* m_btnOK = nullptr;
    CColorEdit* m_editCountdown = nullptr;
    CColorEdit* m_editClue = nullptr;
    CColorEdit* m_editResponse = nullptr;

protected:
    bool OnKeyPress(QKeyEvent& event) override;
    bool OnKeyRelease(QKeyEvent& event) override;
    void OnFirstShow() override;
    void LayOut() override;
    void timerEvent(QTimerEvent* event) override;
    void done(int result) override;

private:
    void ShowCount(int count) override;
    void RevealResponse() override;
    void StartCountdownTimer(int periodMs) override;
    void StopCountdownTimer() override;

    CluePlay m_play;
    int m_nQtTimerId = 0;
    std::array<int, TEAM_COUNT> m_penalties{};
};
