#pragma once

#include "GameState.h"
#include "ScreenDlg.h"
#include "TeamNames.h"

#include <QString>

class CColorEdit;
class QPushButton;

// The last screen of a game: the winner text across the middle of the
// screen while the result fanfare plays. A score changed meanwhile changes
// the text. Enter or Escape closes it; Ctrl+Z goes back to the board with
// the last step taken back.
class CResultDlg final : public CScreenDlg {
    Q_OBJECT

public:
    static constexpr int RESULT_BOX_ID = 1036;
    // What the screen ends with when Ctrl+Z took the last step back: the
    // night goes on from the board.
    static constexpr int UNDONE = 2;

    explicit CResultDlg(CGameRoom& room);

    // Makes the winner text. The fanfare starts when the screen runs and
    // plays on while it shows.
    void SetScores(const TeamScores& scores, const TeamNames& names = {});

    CColorEdit* m_editResult = nullptr;
    QString m_strResult;

protected:
    void OnInitDialog() override;
    bool OnKeyPress(QKeyEvent& event) override;
    void OnFirstShow() override;
    void LayOut() override;

private:
    void ShowResult();

    QPushButton* m_btnOK = nullptr;
    // Named teams make texts of any length: they are shown whole.
    bool m_bNamed = false;
};
