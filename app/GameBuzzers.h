#pragma once

#include "BuzzNight.h"
#include "BuzzRoom.h"

#include <QString>

#include <cstdio>

class CBoardDlg;
class CGameRoom;
class QWidget;

// The buzzers of one game as the program puts them together: the night's
// buzzers (the model, on the game's clock), the phones' server and the
// controllers that feed it, and the views that read it.
class CGameBuzzers final {
public:
    CGameBuzzers(CGameRoom& room, CBoardDlg& board);
    ~CGameBuzzers();
    CGameBuzzers(const CGameBuzzers&) = delete;
    CGameBuzzers& operator=(const CGameBuzzers&) = delete;

    // Starts the server (port 0: any free one) and the controllers.
    bool Start(quint16 port, QString* problem) { return m_room.Start(port, problem); }
    void PrintAddress(std::FILE* out, std::FILE* notes) const { m_room.PrintAddress(out, notes); }
    // The join screen; told how it ended.
    void OpenJoinScreen(std::function<void(int result)> onClosed) {
        m_room.OpenJoinScreen(std::move(onClosed));
    }
    // The buzzers' part of the host's console.
    QWidget* MakeConsolePanel(QWidget* parent);

    CBuzzNight& Buzzers() { return m_buzzers; }
    const CBuzzNight& Buzzers() const { return m_buzzers; }
    BuzzRoom& Room() { return m_room; }

private:
    CGameRoom& m_gameRoom;
    CBuzzNight m_buzzers;
    BuzzRoom m_room;
};
