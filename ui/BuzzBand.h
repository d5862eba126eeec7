#pragma once

#include "BuzzNightObserver.h"

#include <QLabel>

class CBuzzNight;
class CGameRoom;

// The band above the clue that names the team that buzzed first, on the
// team's colour, as the night's buzzers decide it; hidden while no team has
// won the buzz.
class CBuzzBand final : public QLabel, private IBuzzNightObserver {
    Q_OBJECT

public:
    CBuzzBand(CGameRoom& room, CBuzzNight& buzzers, QWidget* parent);
    ~CBuzzBand() override;
    CBuzzBand(const CBuzzBand&) = delete;
    CBuzzBand& operator=(const CBuzzBand&) = delete;

    // Places the band for the room's screen as it is now.
    void LayOut();

private:
    void OnBuzzingChanged() override { ShowWinner(); }
    void OnBuzzWon(int) override { ShowWinner(); }
    void OnNamesChanged() override { ShowWinner(); }
    void OnBuzzersGone() override;
    void ShowWinner();

    CGameRoom& m_room;
    // None once the buzzers have gone before the page.
    CBuzzNight* m_pBuzzers;
};
