/*
 * Lends the night's buzzers to the game room from construction to destruction, and takes the
 * pointer back before the member it points to is destroyed.
 */
#include "GameBuzzers.h"

#include "BuzzConsolePanel.h"
#include "GameRoom.h"
#include "WallClock.h"

CGameBuzzers::CGameBuzzers(CGameRoom& room, CBoardDlg& board)
    : m_gameRoom(room), m_buzzers(room.Night(), &WallClock::MicrosecondsSinceStart),
      m_room(room, board, m_buzzers) {
    room.SetBuzzers(&m_buzzers);
}

CGameBuzzers::~CGameBuzzers() {
    m_gameRoom.SetBuzzers(nullptr);
}

QWidget* CGameBuzzers::MakeConsolePanel(QWidget* parent) {
    return new CBuzzConsolePanel(m_buzzers, m_gameRoom.Night(), m_room.Service(), parent);
}
