#pragma once

#include "CluePlay.h"
#include "ScreenDlg.h"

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

    explicit CClueDlg(QWidget* parent = nullptr);

    void SetResponse(const char* response);
    void SetClue(const char* clue);

    const CluePlay& Play() const { return m_play; }

    QPushButton* m_btnOK = nullptr;
    CColorEdit* m_editCountdown = nullptr;
    CColorEdit* m_editClue = nullptr;
    CColorEdit* m_editResponse = nullptr;

private:
    CluePlay m_play{*this};

public:
    // Set by the board before the play; read by it afterwards.
    std::int32_t& m_nValue = m_play.m_nValue;
    const std::int32_t& m_nTeam = m_play.m_nTeam;

protected:
    bool OnKeyPress(QKeyEvent& event) override;
    bool OnKeyRelease(QKeyEvent& event) override;
    void OnFirstShow() override;
    void timerEvent(QTimerEvent* event) override;
    void done(int result) override;

private:
    void LayOut();
    void ShowCount(int count) override;
    void RevealResponse() override;
    void StartCountdownTimer(std::uint32_t timerId, int periodMs) override;
    void StopCountdownTimer(std::uint32_t timerId) override;
    void PlayCue(SoundCue cue) override;

    int m_nQtTimerId = 0;
};
