#pragma once

#include "GameNightSignals.h"
#include "HeldKeys.h"
#include "HostQuestions.h"
#include "RoomEvents.h"

class CGameNight;
class CRoomScreen;
class ICuePlayer;

// What every window of one game night is given: the night and its signals,
// what the room hears, the screen the room watches and which of the game's
// screens is up on it. Made once, where the program starts.
class CGameRoom final {
public:
    CGameRoom(CGameNight& night, ICuePlayer& cues, CRoomScreen& screen);
    CGameRoom(const CGameRoom&) = delete;
    CGameRoom& operator=(const CGameRoom&) = delete;

    CGameNight& Night() const { return m_night; }
    CGameNightSignals& Signals() { return m_signals; }
    ICuePlayer& Cues() const { return m_cues; }
    CRoomScreen& Screen() const { return m_screen; }
    CRoomEvents& Events() { return m_events; }
    CHeldKeys& HeldKeys() { return m_heldKeys; }
    CHostQuestions& Questions() { return m_questions; }

private:
    CGameNight& m_night;
    ICuePlayer& m_cues;
    CRoomScreen& m_screen;
    CGameNightSignals m_signals;
    CRoomEvents m_events;
    CHeldKeys m_heldKeys{*this};
    CHostQuestions m_questions{*this};
};
