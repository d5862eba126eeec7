#pragma once

// Told of each change of the buzzers of a night, right after the change. Every
// notification has an empty default, so an observer takes only what it needs.
class IBuzzNightObserver {
public:
    virtual ~IBuzzNightObserver() = default;

    // A phone or controller came, went, chose a team or was measured.
    virtual void OnMembersChanged() {}
    // A press counted, buzzing opened or closed, a team was locked out or the
    // winner was taken back: the order, the winner or a team's state changed.
    virtual void OnBuzzingChanged() {}
    // The host renamed the teams.
    virtual void OnNamesChanged() {}
    // The wait is over: the team buzzed first. OnBuzzingChanged follows.
    virtual void OnBuzzWon(int /*team*/) {}
    // The buzzers are going: no call reaches them after this one, and the
    // observer is no longer on their list.
    virtual void OnBuzzersGone() {}
};
