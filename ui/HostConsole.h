#pragma once

#include "GameState.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

class CGameRoom;
class CRoomMiniature;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScreen;

// The host's own window, on the laptop while the room watches the projector:
// a live miniature of the room's screen, the scores and the cells; while a
// clue is open, its clue and response in large print, the countdown, the
// teams penalised and the keys that act now. A click on a cell opens it in
// the room as a click on the board does, and keys typed here act in the room
// as if typed there. Nothing it does shows in the room.
class CHostConsole final : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* RESPONSE_HIDDEN = "Not yet shown to the room";
    static constexpr const char* RESPONSE_SHOWN = "Shown to the room";
    // The marker's ground, so the host tells the two apart at a glance.
    static const QColor HIDDEN_MARK;
    static const QColor SHOWN_MARK;

    explicit CHostConsole(CGameRoom& room, QWidget* parent = nullptr);

    // A normal window, maximised on that screen.
    void ShowOn(QScreen* screen);

    // The console follows the room this long after a change there, so that
    // the room's own frame is drawn and sent first.
    static constexpr int REFRESH_DELAY_MS = 40;

    // Reads the room again.
    void Refresh();
    // Runs a refresh that a change in the room has asked for, now.
    void FlushRefresh();
    // A panel of its own along the bottom, such as the buzzers'.
    void AddPanel(QWidget* panel);

    CRoomMiniature* m_miniature = nullptr;
    // Each team's name over its score, in a row across the console.
    std::array<QLabel*, TEAM_COUNT> m_labelTeam{};
    std::array<QLabel*, TEAM_COUNT> m_labelScore{};
    std::array<QLabel*, COLUMN_COUNT> m_labelCategory{};
    std::array<QPushButton*, CELL_COUNT> m_btnCell{};
    QWidget* m_cluePanel = nullptr;
    QLabel* m_labelClueTitle = nullptr;
    QLabel* m_labelClue = nullptr;
    QLabel* m_labelResponseState = nullptr;
    QLabel* m_labelResponse = nullptr;
    QLabel* m_labelCountdown = nullptr;
    QLabel* m_labelPenalties = nullptr;
    QLabel* m_labelKeys = nullptr;
    // The step whose sound the room waits for: the key was taken.
    QLabel* m_labelSound = nullptr;
    // The night so far, a line per step with the scores after it.
    QListWidget* m_listHistory = nullptr;
    QPushButton* m_btnUndo = nullptr;
    QPushButton* m_btnRedo = nullptr;
    QPushButton* m_btnScores = nullptr;
    // Each team's score down and up by a clue's value, beside it.
    std::array<std::array<QPushButton*, 2>, TEAM_COUNT> m_btnScoreStep{};
    // On the result, in the clue's place: what the room is told, and the
    // final scores, highest first.
    QWidget* m_resultPanel = nullptr;
    QLabel* m_labelResult = nullptr;
    QLabel* m_labelFinalScores = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Each part stands where the window's size puts it, whatever it shows:
    // its text grows or shrinks to fit it.
    void LayOutParts();
    void LayOutBoard();
    int ScoresHeight() const;
    void LayOutScores();
    // The clue and its response share what the clue panel leaves them, by
    // what each needs.
    void LayOutClue();
    void CreateControls();
    QWidget* CreateBoardPanel();
    QWidget* CreateScoresPanel();
    QWidget* CreateCluePanel();
    QWidget* CreateResultPanel();
    QWidget* CreateHistoryPanel();
    void RefreshHistory();
    void ClickCell(int cell);
    void RefreshBoard();
    void RefreshScores();
    void RefreshClue();
    void RefreshResult();
    QString KeysNow() const;
    bool BoardIsShowing() const;
    bool ResultIsShowing() const;

    CGameRoom& m_room;
    QWidget* m_boardPanel = nullptr;
    QWidget* m_scoresPanel = nullptr;
    std::array<QFrame*, TEAM_COUNT> m_frameTeam{};
    QWidget* m_historyPanel = nullptr;
    std::vector<QWidget*> m_panels;
    QTimer m_refreshTimer;
    bool m_bWatchingKeys = false;
    // The lines round the clue in smaller type, on a short panel.
    bool m_bCompactClue = false;
};
