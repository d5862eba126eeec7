#include "SdlAudio.h"

#include <dlfcn.h>

namespace {

// The name every SDL 2 release installs its library under.
constexpr const char* SDL_LIBRARY = "libSDL2-2.0.so.0";

template <typename Function> bool Resolve(void* library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(::dlsym(library, name));
    return into != nullptr;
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
    void* library = ::dlopen(SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return false;
    return Resolve(library, "SDL_InitSubSystem", InitSubSystem) &&
           Resolve(library, "SDL_QuitSubSystem", QuitSubSystem) &&
           Resolve(library, "SDL_OpenAudioDevice", OpenAudioDevice) &&
           Resolve(library, "SDL_CloseAudioDevice", CloseAudioDevice) &&
           Resolve(library, "SDL_PauseAudioDevice", PauseAudioDevice) &&
           Resolve(library, "SDL_GetAudioDeviceStatus", GetAudioDeviceStatus) &&
           Resolve(library, "SDL_RWFromConstMem", RWFromConstMem) &&
           Resolve(library, "SDL_LoadWAV_RW", LoadWAV_RW) &&
           Resolve(library, "SDL_FreeWAV", FreeWAV) &&
           Resolve(library, "SDL_BuildAudioCVT", BuildAudioCVT) &&
           Resolve(library, "SDL_ConvertAudio", ConvertAudio);
}
