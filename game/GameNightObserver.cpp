/*
 * Sorts one stream of night events into separate notifications, passing on only the cell number
 * and dropping the rest of the event. An observer that overrides OnNightEvent must call this
 * version to keep receiving them.
 */
#include "GameNightObserver.h"

void IGameNightObserver::OnNightEvent(const NightEvent& event) {
    using Kind = NightEvent::Kind;
    switch (event.kind) {
    case Kind::BoardChanged:
        OnBoardChanged();
        break;
    case Kind::TeamNamesChanged:
        OnTeamNamesChanged();
        break;
    case Kind::ScoresChanged:
        OnScoresChanged();
        break;
    case Kind::CellChanged:
        OnCellChanged(event.cell);
        break;
    case Kind::ClueOpened:
        OnClueOpened();
        break;
    case Kind::ClueChanged:
    case Kind::SoundWaitBegan:
    case Kind::SoundWaitEnded:
        OnClueChanged();
        break;
    case Kind::ClueClosed:
        OnClueClosed();
        break;
    case Kind::GameEnded:
        OnGameEnded();
        break;
    case Kind::NightFinished:
        OnNightFinished();
        break;
    case Kind::HistoryChanged:
        OnHistoryChanged();
        break;
    // These kinds have no notification of their own, so only an override of OnNightEvent sees
    // them.
    case Kind::PhaseChanged:
    case Kind::QuestionChanged:
    case Kind::RoundChanged:
    case Kind::WagerChanged:
    case Kind::FinalChanged:
        break;
    }
}
