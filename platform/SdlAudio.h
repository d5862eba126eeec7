#pragma once

#include <SDL.h>

// The calls the sound layer makes into SDL, looked up the first time they are
// asked for instead of when the program starts. SDL brings some thirty
// libraries with it (sound servers, codecs, display back ends); loaded on
// demand, they cost the start of the game nothing. Loading also tells SDL to
// leave the process's signals alone (the game handles them), and keeps what
// SDL and ALSA (which SDL tries whenever it opens a device) would print
// about missing hardware off stderr.
class CSdlAudio final {
public:
    // Nothing where SDL cannot be loaded; then no sound is heard. Safe to
    // call from any thread; SDL is loaded once.
    static const CSdlAudio* Get();

    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_LogSetOutputFunction) LogSetOutputFunction = nullptr;

private:
    CSdlAudio() = default;
    bool Load();
};
