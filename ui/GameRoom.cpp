/*
 * Keeps references only, so what they name must outlive it.
 */
#include "GameRoom.h"

CGameRoom::CGameRoom(CGameNight& night, ICuePlayer& cues, CRoomScreen& screen)
    : m_night(night), m_cues(cues), m_screen(screen), m_signals(night) {}
