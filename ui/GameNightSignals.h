#pragma once

#include "GameNightObserver.h"

#include <QObject>

class CGameNight;

// The night's changes as Qt signals, for the windows that follow the game.
class CGameNightSignals final : public QObject, private IGameNightObserver {
    Q_OBJECT

public:
    explicit CGameNightSignals(CGameNight& night, QObject* parent = nullptr);
    ~CGameNightSignals() override;

    // The host picked a cell somewhere other than on the board (the console);
    // the board plays it as if clicked.
    void ChooseCell(int cell) { emit CellChosen(cell); }

signals:
    // Every change, with what changed; the signals below follow it.
    void Changed(const NightEvent& event);
    void PhaseChanged(NightPhase phase);
    void QuestionChanged(HostQuestion question);
    void BoardChanged();
    void TeamNamesChanged();
    void ScoresChanged();
    void CellChanged(int cell);
    void ClueOpened();
    void ClueChanged();
    void ClueClosed();
    void GameEnded();
    void HistoryChanged();
    void CellChosen(int cell);

private:
    void OnNightEvent(const NightEvent& event) override;
    void OnBoardChanged() override { emit BoardChanged(); }
    void OnTeamNamesChanged() override { emit TeamNamesChanged(); }
    void OnScoresChanged() override { emit ScoresChanged(); }
    void OnCellChanged(int cell) override { emit CellChanged(cell); }
    void OnClueOpened() override { emit ClueOpened(); }
    void OnClueChanged() override { emit ClueChanged(); }
    void OnClueClosed() override { emit ClueClosed(); }
    void OnGameEnded() override { emit GameEnded(); }
    void OnHistoryChanged() override { emit HistoryChanged(); }

    CGameNight& m_night;
};
