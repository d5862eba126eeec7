#include "SdlControllerCalls.h"

#include "SdlLibrary.h"

#include <dlfcn.h>

using SdlLibrary::Resolve;

const SdlControllerCalls* SdlControllerCalls::Get() {
    static const SdlControllerCalls* const loaded = []() -> const SdlControllerCalls* {
        static SdlControllerCalls calls;
        return calls.Load() ? &calls : nullptr;
    }();
    return loaded;
}

bool SdlControllerCalls::Load() {
    // Kept loaded for the life of the process: the reading thread runs its code.
    void* library = ::dlopen(SdlLibrary::FILE_NAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return false;
    const bool bResolved =
        Resolve(library, "SDL_SetHint", SetHint) &&
        Resolve(library, "SDL_InitSubSystem", InitSubSystem) &&
        Resolve(library, "SDL_QuitSubSystem", QuitSubSystem) &&
        Resolve(library, "SDL_WaitEventTimeout", WaitEventTimeout) &&
        Resolve(library, "SDL_GetTicks", GetTicks) &&
        Resolve(library, "SDL_IsGameController", IsGameController) &&
        Resolve(library, "SDL_GameControllerOpen", GameControllerOpen) &&
        Resolve(library, "SDL_GameControllerClose", GameControllerClose) &&
        Resolve(library, "SDL_GameControllerGetJoystick", GameControllerGetJoystick) &&
        Resolve(library, "SDL_GameControllerName", GameControllerName) &&
        Resolve(library, "SDL_JoystickInstanceID", JoystickInstanceID) &&
        Resolve(library, "SDL_JoystickGetGUID", JoystickGetGUID) &&
        Resolve(library, "SDL_LogSetOutputFunction", LogSetOutputFunction);
    if (!bResolved)
        return false;
    // SDL's own SIGINT and SIGTERM handlers would post a quit event that
    // nobody reads, and the game would ignore Ctrl+C and kill.
    SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A game controller's presses count while the game's window has the
    // focus, which SDL, having no window of its own, cannot know.
    SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    LogSetOutputFunction(&SdlLibrary::IgnoreMessage, nullptr);
    return true;
}
