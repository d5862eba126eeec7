// The process's one SDL: loaded only when first asked for, and its subsystems
// started and stopped by one caller at a time, whichever threads ask.
#include "SdlLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include <dlfcn.h>

namespace {

bool SdlIsLoaded() {
    void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr)
        ::dlclose(library);
    return library != nullptr;
}

// Runs first: nothing in this program has asked for SDL before it.
TEST(SdlLibrary, SdlIsLoadedOnlyWhenFirstAskedFor) {
    ASSERT_FALSE(SdlIsLoaded()) << "SDL was loaded with the program";
    const CSdlLibrary* sdl = CSdlLibrary::Get();
    ASSERT_NE(sdl, nullptr);
    EXPECT_TRUE(SdlIsLoaded());
    EXPECT_EQ(CSdlLibrary::Get(), sdl);
}

// The sound's device thread and the controllers' reading thread each start
// and stop their subsystems as they please; a game left behind by a stuck
// sound server has more than one device thread. SDL itself counts the
// users of each subsystem, and of the event queue every one of them starts,
// without a lock: two threads in it at once lose counts, stop the queue
// under each other, and corrupt the heap.
TEST(SdlLibrary, SubsystemsStartedAndStoppedFromManyThreadsKeepTheirCounts) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const CSdlLibrary* sdl = CSdlLibrary::Get();
    ASSERT_NE(sdl, nullptr);
    constexpr int THREADS_OF_EACH = 4;
    constexpr int ROUNDS = 300;
    std::atomic<int> failed{0};
    std::atomic<int> queueGone{0};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 2 * THREADS_OF_EACH; ++thread) {
        const Uint32 flags = thread % 2 == 0 ? SDL_INIT_AUDIO : SDL_INIT_GAMECONTROLLER;
        threads.emplace_back([&, flags] {
            for (int round = 0; round < ROUNDS; ++round) {
                if (!sdl->StartSubsystems(flags)) {
                    ++failed;
                    continue;
                }
                // While this thread has its subsystem, the queue is there.
                if (sdl->WasInit(SDL_INIT_EVENTS) == 0)
                    ++queueGone;
                sdl->StopSubsystems(flags);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(queueGone, 0);
    EXPECT_EQ(sdl->WasInit(SDL_INIT_EVERYTHING), 0u) << "a stop was lost or counted twice";
}

} // namespace
