#include "SdlLibrary.h"

#include <chrono>

#include <dlfcn.h>

namespace {

// The name every SDL 2 release installs its library under.
constexpr const char* SDL_LIBRARY = "libSDL2-2.0.so.0";
// The name SDL loads ALSA under.
constexpr const char* ALSA_LIBRARY = "libasound.so.2";
// How often a caller that may give up looks whether it should.
constexpr auto GIVE_UP_CHECK_INTERVAL = std::chrono::milliseconds(20);

// Looks name up in library, as a pointer of the type into has; false where
// the library has no such call.
template <typename Function> bool Find(void* library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(::dlsym(library, name));
    return into != nullptr;
}

void SDLCALL IgnoreMessage(void*, int, SDL_LogPriority, const char*) {}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints each failure to find a card on stderr, a dozen lines for every
// opening of the device while no sound server runs. Its messages are
// dropped at their source, so whatever else the process prints is kept.
void QuietAlsa() {
    // Kept loaded: SDL loads the same library and its handler stays set.
    void* alsa = ::dlopen(ALSA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr)
        return;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    int (*setHandler)(ErrorHandler) = nullptr;
    if (Find(alsa, "snd_lib_error_set_handler", setHandler))
        setHandler(&IgnoreAlsaError);
}

} // namespace

const CSdlLibrary* CSdlLibrary::Get() {
    static const CSdlLibrary* const loaded = []() -> const CSdlLibrary* {
        static CSdlLibrary library;
        return library.Load() ? &library : nullptr;
    }();
    return loaded;
}

bool CSdlLibrary::Load() {
    // Kept loaded for the life of the process: SDL's threads and ours run its code.
    void* library = ::dlopen(SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr || !Resolve(library))
        return false;
    // SDL's own SIGINT and SIGTERM handlers would post a quit event that
    // nobody reads, and the game would ignore Ctrl+C and kill. SDL reads the
    // hint when its first subsystem starts, which is only after this.
    m_pSetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A game controller's presses count while the game's window has the
    // focus, which SDL, having no window of its own, cannot know.
    m_pSetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The game has no log; SDL's drivers announce themselves on stderr.
    m_pLogSetOutputFunction(&IgnoreMessage, nullptr);
    QuietAlsa();
    return true;
}

bool CSdlLibrary::Resolve(void* library) {
    return Find(library, "SDL_InitSubSystem", m_pInitSubSystem) &&
           Find(library, "SDL_QuitSubSystem", m_pQuitSubSystem) &&
           Find(library, "SDL_SetHint", m_pSetHint) &&
           Find(library, "SDL_LogSetOutputFunction", m_pLogSetOutputFunction) &&
           Find(library, "SDL_WasInit", WasInit) &&
           Find(library, "SDL_OpenAudioDevice", OpenAudioDevice) &&
           Find(library, "SDL_CloseAudioDevice", CloseAudioDevice) &&
           Find(library, "SDL_PauseAudioDevice", PauseAudioDevice) &&
           Find(library, "SDL_GetAudioDeviceStatus", GetAudioDeviceStatus) &&
           Find(library, "SDL_RWFromConstMem", RWFromConstMem) &&
           Find(library, "SDL_LoadWAV_RW", LoadWAV_RW) && Find(library, "SDL_FreeWAV", FreeWAV) &&
           Find(library, "SDL_BuildAudioCVT", BuildAudioCVT) &&
           Find(library, "SDL_ConvertAudio", ConvertAudio) &&
           Find(library, "SDL_WaitEventTimeout", WaitEventTimeout) &&
           Find(library, "SDL_GetTicks", GetTicks) &&
           Find(library, "SDL_GameControllerOpen", GameControllerOpen) &&
           Find(library, "SDL_GameControllerClose", GameControllerClose) &&
           Find(library, "SDL_GameControllerGetJoystick", GameControllerGetJoystick) &&
           Find(library, "SDL_GameControllerName", GameControllerName) &&
           Find(library, "SDL_JoystickInstanceID", JoystickInstanceID) &&
           Find(library, "SDL_JoystickGetGUID", JoystickGetGUID);
}

bool CSdlLibrary::LockSubsystems(const GiveUp& giveUp) const {
    if (!giveUp) {
        m_subsystemsMutex.lock();
        return true;
    }
    while (!m_subsystemsMutex.try_lock_for(GIVE_UP_CHECK_INTERVAL)) {
        if (giveUp())
            return false;
    }
    return true;
}

bool CSdlLibrary::StartSubsystems(Uint32 flags, const GiveUp& giveUp) const {
    if (!LockSubsystems(giveUp))
        return false;
    const std::lock_guard lock(m_subsystemsMutex, std::adopt_lock);
    return m_pInitSubSystem(flags) == 0;
}

bool CSdlLibrary::StopSubsystems(Uint32 flags, const GiveUp& giveUp) const {
    if (!LockSubsystems(giveUp))
        return false;
    const std::lock_guard lock(m_subsystemsMutex, std::adopt_lock);
    m_pQuitSubSystem(flags);
    return true;
}
