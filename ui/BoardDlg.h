#pragma once

#include "BoardText.h"
#include "GameState.h"
#include "ScreenDlg.h"
#include "TeamNames.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>

class CCellButton;
class CColorEdit;

// Set once the five board images have been loaded in this process.
extern bool g_bBitmapsLoaded;

// The board the game is played on: four category headers, sixteen cells and
// the four team scores. A click on an unplayed cell runs its clue; after the
// sixteenth cell, or on the X key, the result screen ends the game.
class CBoardDlg final : public CScreenDlg {
    Q_OBJECT

public:
    static constexpr std::array<int, TEAM_COUNT> SCORE_BOX_IDS = {1004, 1005, 1006, 1007};
    static constexpr std::array<int, COLUMN_COUNT> HEADER_IDS = {1027, 1028, 1030, 1031};

    explicit CBoardDlg(QWidget* parent = nullptr);

    // Reads the window icon and the cell pictures, once. Done while the host
    // is still in the chooser, so the board need not wait for them.
    void PrepareImages();
    void LoadQuestionFile();
    void LayoutColumn(int column);
    void LayoutScores();
    // Writes the four score captions.
    void RefreshScores();
    // After the sixteenth cell: the result screen, then the board ends.
    void EndGameIfAllPlayed();
    void PlayCell(int cell);
    // Shown in the score boxes and the result; an empty one is "Team n".
    void SetTeamNames(const TeamNames& names);
    const TeamNames& Names() const { return m_teamNames; }

    std::array<CColorEdit*, TEAM_COUNT> m_editScore{};
    std::array<CColorEdit*, COLUMN_COUNT> m_editCategory{};
    std::array<CCellButton*, CELL_COUNT> m_btnCell{};
    QIcon m_hIcon;
    std::array<QPixmap, ROW_COUNT> m_bmpRow;
    QPixmap m_bmpPlayed;
    QString m_strQuestionPath;
    BoardText m_boardText;
    PlayedFlags m_played{};
    TeamNames m_teamNames;

protected:
    void OnInitDialog() override;
    bool OnKeyRelease(QKeyEvent& event) override;
    void OnFirstShow() override;
    void LayOut() override;

private:
    void PlaceScoreBoxes();
    void CreateControls();
    void LoadImages();
    void LoadIcon();
    void RunResultScreen();
    void ExitWithMessage(const QString& text);
    const QPixmap* ImageOfCell(int cell) const;
};
