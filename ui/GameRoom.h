#pragma once

#include "GameNightSignals.h"
#include "HeldKeys.h"
#include "HostQuestions.h"
#include "RoomEvents.h"
#include "RoomWindow.h"

class CBuzzNight;
class CGameNight;
class CRoomScreen;
class ICuePlayer;

// What every screen of one game night is given: the night and its signals,
// what the room hears, the screen the room watches, the one window the
// room sees there and which of the game's screens is up in it. Made once,
// where the program starts, once the application exists.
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
    CRoomWindow& Window() { return m_window; }
    CHeldKeys& HeldKeys() { return m_heldKeys; }
    CHostQuestions& Questions() { return m_questions; }
    // The night's buzzers, while the game plays with them; else nullptr.
    CBuzzNight* Buzzers() const { return m_pBuzzers; }
    void SetBuzzers(CBuzzNight* buzzers) { m_pBuzzers = buzzers; }

private:
    CGameNight& m_night;
    ICuePlayer& m_cues;
    CRoomScreen& m_screen;
    CBuzzNight* m_pBuzzers = nullptr;
    CGameNightSignals m_signals;
    CRoomEvents m_events;
    CHeldKeys m_heldKeys{*this};
    CHostQuestions m_questions{*this};
    // Last: it holds the pages, which go before what they use.
    CRoomWindow m_window{*this};
};
