#include "SdlAudio.h"

#include "SdlLibrary.h"

#include <dlfcn.h>

namespace {

using SdlLibrary::Resolve;

// The name SDL loads ALSA under.
constexpr const char* ALSA_LIBRARY = "libasound.so.2";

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
    if (Resolve(alsa, "snd_lib_error_set_handler", setHandler))
        setHandler(&IgnoreAlsaError);
}

} // namespace

const CSdlAudio* CSdlAudio::Get() {
    static const CSdlAudio* const loaded = []() -> const CSdlAudio* {
        static CSdlAudio audio;
        return audio.Load() ? &audio : nullptr;
    }();
    return loaded;
}

bool CSdlAudio::Load() {
    // Kept loaded for the life of the process: SDL's threads run its code.
    void* library = ::dlopen(SdlLibrary::FILE_NAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return false;
    const bool bResolved = Resolve(library, "SDL_InitSubSystem", InitSubSystem) &&
                           Resolve(library, "SDL_QuitSubSystem", QuitSubSystem) &&
                           Resolve(library, "SDL_OpenAudioDevice", OpenAudioDevice) &&
                           Resolve(library, "SDL_CloseAudioDevice", CloseAudioDevice) &&
                           Resolve(library, "SDL_PauseAudioDevice", PauseAudioDevice) &&
                           Resolve(library, "SDL_GetAudioDeviceStatus", GetAudioDeviceStatus) &&
                           Resolve(library, "SDL_RWFromConstMem", RWFromConstMem) &&
                           Resolve(library, "SDL_LoadWAV_RW", LoadWAV_RW) &&
                           Resolve(library, "SDL_FreeWAV", FreeWAV) &&
                           Resolve(library, "SDL_BuildAudioCVT", BuildAudioCVT) &&
                           Resolve(library, "SDL_ConvertAudio", ConvertAudio) &&
                           Resolve(library, "SDL_SetHint", SetHint) &&
                           Resolve(library, "SDL_LogSetOutputFunction", LogSetOutputFunction);
    if (!bResolved)
        return false;
    // SDL's own SIGINT and SIGTERM handlers would post a quit event that
    // nobody reads, and the game would ignore Ctrl+C and kill.
    SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The game has no log; SDL's drivers announce themselves on stderr.
    LogSetOutputFunction(&SdlLibrary::IgnoreMessage, nullptr);
    QuietAlsa();
    return true;
}
