#pragma once

#include "GameState.h"
#include "ScreenDlg.h"
#include "TeamNames.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>

class CCellButton;
class CClueDlg;
class CResultDlg;
class CColorEdit;

// The board the game is played on: four category headers, sixteen cells and
// the four team scores, as the night has them. A click on an unplayed cell
// opens its clue over the board; after the sixteenth cell, or on the X key,
// the result screen opens, and the board ends when it closes.
class CBoardDlg final : public CScreenDlg {
    Q_OBJECT

public:
    static constexpr std::array<int, TEAM_COUNT> SCORE_BOX_IDS = {1004, 1005, 1006, 1007};
    static constexpr std::array<int, COLUMN_COUNT> HEADER_IDS = {1027, 1028, 1030, 1031};

    explicit CBoardDlg(CGameRoom& room);
    ~CBoardDlg() override;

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
    // Opens the clue of an unplayed cell over the board.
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
    void OnClueClosed();
    // The night ends with the result screen, unless the host goes back to
    // the board from it.
    void OpenResultScreen();
    void OnResultClosed(int result);
    void CloseWithMessage(const QString& text);
    void ChooseCell(int cell);
    void ShowTeamNames();
    const QPixmap* ImageOfCell(int cell) const;

    // The pages the board opened last, kept until it opens the next.
    std::unique_ptr<CClueDlg> m_pClue;
    std::unique_ptr<CResultDlg> m_pResult;
};
