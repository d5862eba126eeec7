// SDL drags some thirty libraries into a process; the game must not pay for
// them before its first screen, so the sound layer loads SDL itself.
#include "SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>

namespace {

bool SdlIsLoaded() {
    void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr)
        ::dlclose(library);
    return library != nullptr;
}

TEST(SdlAudioTest, SdlIsLoadedOnlyWhenTheSoundLayerFirstAsksForIt) {
    ASSERT_FALSE(SdlIsLoaded()) << "SDL was loaded with the program";
    const CSdlAudio* sdl = CSdlAudio::Get();
    ASSERT_NE(sdl, nullptr);
    EXPECT_TRUE(SdlIsLoaded());
    EXPECT_EQ(CSdlAudio::Get(), sdl);
    // Every call resolved, so the subsystem can be used through it.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(sdl->InitSubSystem(SDL_INIT_AUDIO), 0);
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace
