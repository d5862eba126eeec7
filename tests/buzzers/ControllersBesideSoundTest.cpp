// The controllers and the sound start their SDL subsystems one at a time.
// The sound's start hangs while its server does not answer; the controllers
// wait for it, but a game that stops them meanwhile is never held up.
#include "BuzzControllers.h"
#include "Eventually.h"
#include "PulseServer.h"
#include "SdlWavePlayer.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <dlfcn.h>

namespace {

using namespace std::chrono_literals;

bool SdlIsLoaded() {
    void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr)
        ::dlclose(library);
    return library != nullptr;
}

TEST(ControllersBesideSound, StoppingTheControllersIsNotHeldByASoundServerThatHangs) {
    if (!CPulseServer::Installed())
        GTEST_SKIP() << "pulseaudio is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CPulseServer server(dir.filePath(QStringLiteral("runtime")).toStdString());
    server.UseFromThisProcess();
    ASSERT_TRUE(server.Start());
    server.Freeze();
    auto* player = new CSdlWavePlayer;
    player->Prepare({});
    // Once SDL is loaded the device's thread goes straight into SDL's audio
    // start, which waits for the server.
    ASSERT_TRUE(Eventually([] { return SdlIsLoaded(); }));
    std::this_thread::sleep_for(300ms);

    BuzzControllers controllers;
    QSignalSpy ready(&controllers, &BuzzControllers::Ready);
    ASSERT_TRUE(controllers.Start());
    std::atomic<bool> bStopped{false};
    std::thread stopping([&] {
        controllers.Stop();
        bStopped = true;
    });
    // Far longer than a stop takes; a stop held by the sound never comes back.
    const bool bStoppedInTime =
        static_cast<bool>(Eventually([&] { return bStopped.load(); }, 10000));
    server.Thaw();
    stopping.join();
    EXPECT_TRUE(bStoppedInTime) << "stopping the controllers waited for the sound server";
    EXPECT_EQ(ready.size(), 0) << "the controllers started while the sound was starting";

    // Once the server answers, the sound's start ends and the controllers start.
    ASSERT_TRUE(player->HasDevice());
    ASSERT_TRUE(controllers.Start());
    EXPECT_TRUE(Eventually([&] { return ready.size() == 1; }));
    controllers.Stop();
    player->Close();
    delete player;
    server.Stop();
}

} // namespace
