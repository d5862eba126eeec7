#pragma once

#include "GameState.h"
#include "ScreenDlg.h"
#include "TeamNames.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>

class CCellButton;
class CColorEdit;

// The board the game is played on: four category headers, sixteen cells and
// the four team scores, as the night has them. A click on an unplayed cell
// runs its clue; after the sixteenth cell, or on the X key, the result
// screen ends the game.
class CBoardDlg final : public CScreenDlg {
    Q_OBJECT

public:
    static constexpr std::array<int, TEAM_COUNT> SCORE_BOX_IDS = {1004, 1005, 1006, 1007};
    static constexpr std::array<int, COLUMN_COUNT> HEADER_IDS = {1027, 1028, 1030, 1031};

    explicit CBoardDlg(CGameRoom& room, QWidget* parent = nullptr);

    // Reads the window icon and the cell pictures, once. Done while the host
    // is still in the chooser, so the board need not wait for them.
    void PrepareImages();
    // Reads the question file into the night; false when it cannot.
    // The problem that stops the start, or empty once the night has its board.
    QString LoadQuestionFile();
    void LayoutColumn(int column);
    void LayoutScores();
    // Writes the four score captions from the night.
    void RefreshScores();
    // After the sixteenth cell: the result screen, then the board ends,
    // unless the host takes the last clue back there.
    void EndGameIfAllPlayed();
    void PlayCell(int cell);
    // Gives the night the names the score boxes and the result show; an
    // empty one is "Team n".
    void SetTeamNames(const TeamNames& names);

    std::array<CColorEdit*, TEAM_COUNT> m_editScore{};
    std::array<CColorEdit*, COLUMN_COUNT> m_editCategory{};
    std::array<CCellButton*, CELL_COUNT> m_btnCell{};
    QIcon m_hIcon;
    std::array<QPixmap, ROW_COUNT> m_bmpRow;
    QPixmap m_bmpPlayed;
    QString m_strQuestionPath;

protected:
    void OnInitDialog() override;
    bool OnKeyPress(QKeyEvent& event) override;
    bool OnKeyRelease(QKeyEvent& event) override;
    void OnFirstShow() override;
    void LayOut() override;

private:
    void PlaceScoreBoxes();
    void CreateControls();
    void LoadImages();
    void LoadIcon();
    // Says whether the night has ended: false when the host went back to
    // the board from the result.
    bool RunResultScreen();
    void CloseWithMessage(const QString& text);
    void ChooseCell(int cell);
    void ShowTeamNames();
    const QPixmap* ImageOfCell(int cell) const;
};
