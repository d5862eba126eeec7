#pragma once

#include "NightEvent.h"

// Told of each change of a game night, right after the change. Every change
// comes as one event; by default the event is handed on to the notification
// of its kind, each with an empty default, so an observer takes only what it
// needs.
class IGameNightObserver {
public:
    virtual ~IGameNightObserver() = default;

    virtual void OnNightEvent(const NightEvent& event);

    // The board's texts were given.
    virtual void OnBoardChanged() {}
    virtual void OnTeamNamesChanged() {}
    virtual void OnScoresChanged() {}
    // A cell was played.
    virtual void OnCellChanged(int /*cell*/) {}
    // A clue is open from now on: a buzz may count once it is.
    virtual void OnClueOpened() {}
    // The open clue's count, penalties, award, response or sound changed.
    virtual void OnClueChanged() {}
    // The clue has closed; its record is the last of the history.
    virtual void OnClueClosed() {}
    virtual void OnGameEnded() {}
    // The program ends from the result: the night will not go on.
    virtual void OnNightFinished() {}
    // A step joined the night's history, or one was taken back or done
    // again: what a kept night holds has changed.
    virtual void OnHistoryChanged() {}
};
