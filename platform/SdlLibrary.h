#pragma once

#include <SDL.h>

#include <functional>
#include <mutex>

// The process's one SDL 2, loaded the first time the sound or the game
// controllers ask for it instead of when the program starts: SDL brings some
// thirty libraries with it (sound servers, codecs, display back ends), and
// loaded on demand they cost the start of the game nothing. Loading tells SDL
// to leave the process's signals alone (the game handles them) before any of
// its subsystems can start, and keeps what SDL and ALSA would print about
// missing hardware off stderr.
class CSdlLibrary final {
public:
    // Nothing where SDL cannot be loaded; then no sound is heard and no
    // controller is seen. Safe to call from any thread; SDL is loaded once.
    static const CSdlLibrary* Get();

    // Whether to stop waiting for another caller's start or stop to end.
    using GiveUp = std::function<bool()>;

    // Start and stop subsystems as SDL_InitSubSystem and SDL_QuitSubSystem
    // do, one caller at a time in the whole process: SDL counts each
    // subsystem's users, and starts and stops the event queue they share,
    // without a lock, and the sound and the controllers each start theirs on
    // a thread of their own. A start can hang in a sound server that does not
    // answer; a caller given giveUp stops waiting for it once that says so,
    // and has then started or stopped nothing (false).
    bool StartSubsystems(Uint32 flags, const GiveUp& giveUp = {}) const;
    bool StopSubsystems(Uint32 flags, const GiveUp& giveUp = {}) const;

    decltype(&SDL_WasInit) WasInit = nullptr;

    // The sound's calls.
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;

    // The controllers' calls.
    decltype(&SDL_WaitEventTimeout) WaitEventTimeout = nullptr;
    decltype(&SDL_GetTicks) GetTicks = nullptr;
    decltype(&SDL_GameControllerOpen) GameControllerOpen = nullptr;
    decltype(&SDL_GameControllerClose) GameControllerClose = nullptr;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick = nullptr;
    decltype(&SDL_GameControllerName) GameControllerName = nullptr;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID = nullptr;
    decltype(&SDL_JoystickGetGUID) JoystickGetGUID = nullptr;

private:
    CSdlLibrary() = default;
    bool Load();
    bool Resolve(void* library);
    bool LockSubsystems(const GiveUp& giveUp) const;

    // Only through the lock.
    decltype(&SDL_InitSubSystem) m_pInitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) m_pQuitSubSystem = nullptr;
    decltype(&SDL_SetHint) m_pSetHint = nullptr;
    decltype(&SDL_LogSetOutputFunction) m_pLogSetOutputFunction = nullptr;

    mutable std::timed_mutex m_subsystemsMutex;
};
