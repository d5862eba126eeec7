// The floor for the sound latency benchmark: a bare SDL program that opens the
// device with a given buffer, holds one wave file decoded, and starts it
// from the top each time a byte arrives on its stdin. "q" ends it.
//
//   sdl_floor BUFFER_FRAMES FILE
#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace {

std::mutex g_mutex;
const Uint8* g_pSamples = nullptr;
Uint32 g_nLength = 0;
Uint32 g_nPosition = 0;

void SDLCALL Fill(void*, Uint8* stream, int length) {
    std::lock_guard lock(g_mutex);
    const Uint32 left = g_nLength - g_nPosition;
    const Uint32 taken = std::min<Uint32>(left, static_cast<Uint32>(length));
    std::memcpy(stream, g_pSamples + g_nPosition, taken);
    std::memset(stream + taken, 0, static_cast<std::size_t>(length) - taken);
    g_nPosition += taken;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || SDL_Init(SDL_INIT_AUDIO) != 0)
        return 2;
    SDL_AudioSpec desired{};
    desired.freq = 44100;
    desired.format = AUDIO_S16SYS;
    desired.channels = 2;
    desired.samples = static_cast<Uint16>(std::atoi(argv[1]));
    desired.callback = &Fill;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained, 0);
    if (device == 0)
        return 1;
    SDL_AudioSpec spec{};
    Uint8* wave = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(argv[2], &spec, &wave, &length) == nullptr)
        return 1;
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, obtained.format,
                      obtained.channels, obtained.freq);
    cvt.len = static_cast<int>(length);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(length) * cvt.len_mult));
    std::memcpy(cvt.buf, wave, length);
    SDL_ConvertAudio(&cvt);
    g_pSamples = cvt.buf;
    g_nLength = static_cast<Uint32>(cvt.len_cvt);
    g_nPosition = g_nLength;
    SDL_PauseAudioDevice(device, 0);
    std::printf("ready\n");
    std::fflush(stdout);
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) == 1 && byte != 'q') {
        std::lock_guard lock(g_mutex);
        g_nPosition = 0;
    }
    SDL_CloseAudioDevice(device);
    SDL_Quit();
    return 0;
}
