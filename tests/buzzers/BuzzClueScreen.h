#pragma once

#include "ClueDlg.h"
#include "GameNight.h"
#include "GameRoom.h"

#include <QLabel>
#include <QString>

#include <memory>

// A clue on the room's screen for the buzzers' tests, opened and closed as
// the board does it (the night's clue with its screen), and the name the
// buzzers put above it. Each opens the first cell not yet played.
class BuzzClueScreen final {
public:
    explicit BuzzClueScreen(CGameRoom& room) : m_room(room) {}
    ~BuzzClueScreen() { Close(); }
    BuzzClueScreen(const BuzzClueScreen&) = delete;
    BuzzClueScreen& operator=(const BuzzClueScreen&) = delete;

    void Open() {
        int cell = 0;
        while (m_room.Night().IsCellPlayed(cell))
            ++cell;
        m_room.Night().OpenClue(cell);
        m_clue = std::make_unique<CClueDlg>(m_room);
        m_clue->SetClue("The capital of France");
        m_clue->SetResponse("What is Paris?");
        m_clue->Open();
    }

    void Close() {
        if (!m_clue)
            return;
        m_clue->reject();
        m_clue.reset();
        m_room.Night().CloseClue();
    }

    CClueDlg* Dialog() const { return m_clue.get(); }
    QLabel* Winner() const { return m_clue ? m_clue->findChild<QLabel*>("BuzzWinner") : nullptr; }
    bool WinnerShows(const QString& name) const {
        return Winner() && Winner()->isVisible() && Winner()->text() == name;
    }

private:
    CGameRoom& m_room;
    std::unique_ptr<CClueDlg> m_clue;
};
