#pragma once

#include <SDL.h>

// The calls the controllers make into SDL, looked up when buzzing starts, as
// the sound does: a game without buzzers loads nothing for them. Loading
// tells SDL, as the sound does, to leave the process's signals alone.
class SdlControllerCalls final {
public:
    // Nothing where SDL cannot be loaded; then no controller is seen.
    static const SdlControllerCalls* Get();

    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_WaitEventTimeout) WaitEventTimeout = nullptr;
    decltype(&SDL_GetTicks) GetTicks = nullptr;
    decltype(&SDL_IsGameController) IsGameController = nullptr;
    decltype(&SDL_GameControllerOpen) GameControllerOpen = nullptr;
    decltype(&SDL_GameControllerClose) GameControllerClose = nullptr;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick = nullptr;
    decltype(&SDL_GameControllerName) GameControllerName = nullptr;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID = nullptr;
    decltype(&SDL_JoystickGetGUID) JoystickGetGUID = nullptr;
    decltype(&SDL_LogSetOutputFunction) LogSetOutputFunction = nullptr;

private:
    SdlControllerCalls() = default;
    bool Load();
};
