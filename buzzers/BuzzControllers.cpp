#include "BuzzControllers.h"

#include "BuzzServer.h"
#include "SdlLibrary.h"
#include "WallClock.h"

#include <algorithm>
#include <chrono>

namespace {

// How long one wait for an event lasts; the stop flag is read between.
constexpr int WAIT_MS = 50;
// The longest stopping waits for the sound to finish starting or stopping
// its subsystem; past it SDL's controllers are left running.
constexpr auto STOP_LIMIT = std::chrono::seconds(1);

std::string GuidText(const SDL_JoystickGUID& guid) {
    return std::string(reinterpret_cast<const char*>(guid.data), sizeof(guid.data));
}

} // namespace

BuzzControllers::BuzzControllers(QObject* parent) : QObject(parent) {
    m_nNextDevice = BuzzServer::FIRST_CONTROLLER;
}

BuzzControllers::~BuzzControllers() {
    Stop();
}

bool BuzzControllers::Start() {
    if (m_thread.joinable())
        return true;
    if (CSdlLibrary::Get() == nullptr)
        return false;
    m_bStop = false;
    m_thread = std::thread([this] { Read(); });
    return true;
}

void BuzzControllers::Stop() {
    if (!m_thread.joinable())
        return;
    m_bStop = true;
    m_thread.join();
}

void BuzzControllers::Read() {
    const CSdlLibrary& sdl = *CSdlLibrary::Get();
    // The sound may be starting its own subsystem, and may hang there in a
    // sound server that does not answer: a stop asked for meanwhile is kept.
    if (!sdl.StartSubsystems(SDL_INIT_GAMECONTROLLER, [this] { return m_bStop.load(); }))
        return;
    emit Ready();
    SDL_Event event;
    while (!m_bStop) {
        if (sdl.WaitEventTimeout(&event, WAIT_MS) == 0)
            continue;
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Add(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            Press(event.cbutton.which, event.cbutton.timestamp);
            break;
        default:
            break;
        }
    }
    for (Known& known : m_known) {
        if (known.controller)
            sdl.GameControllerClose(static_cast<SDL_GameController*>(known.controller));
    }
    m_known.clear();
    const auto giveUpAt = std::chrono::steady_clock::now() + STOP_LIMIT;
    sdl.StopSubsystems(SDL_INIT_GAMECONTROLLER,
                       [giveUpAt] { return std::chrono::steady_clock::now() >= giveUpAt; });
}

void BuzzControllers::Add(int deviceIndex) {
    const CSdlLibrary& sdl = *CSdlLibrary::Get();
    SDL_GameController* controller = sdl.GameControllerOpen(deviceIndex);
    if (controller == nullptr)
        return;
    SDL_Joystick* joystick = sdl.GameControllerGetJoystick(controller);
    const std::int32_t instance = sdl.JoystickInstanceID(joystick);
    if (FindInstance(instance) != nullptr) {
        // SDL tells of controllers present at start twice.
        sdl.GameControllerClose(controller);
        return;
    }
    const std::string guid = GuidText(sdl.JoystickGetGUID(joystick));
    auto unplugged = std::find_if(m_known.begin(), m_known.end(), [&](const Known& known) {
        return known.instance < 0 && known.guid == guid;
    });
    if (unplugged == m_known.end()) {
        m_known.push_back(Known{m_nNextDevice++, guid});
        unplugged = std::prev(m_known.end());
    }
    unplugged->instance = instance;
    unplugged->controller = controller;
    const char* name = sdl.GameControllerName(controller);
    emit ControllerAdded(unplugged->device, QString::fromUtf8(name ? name : "Controller"));
}

void BuzzControllers::Remove(std::int32_t instance) {
    Known* known = FindInstance(instance);
    if (known == nullptr)
        return;
    CSdlLibrary::Get()->GameControllerClose(static_cast<SDL_GameController*>(known->controller));
    known->controller = nullptr;
    known->instance = -1;
    emit ControllerRemoved(known->device);
}

void BuzzControllers::Press(std::int32_t instance, std::uint32_t sdlTicks) {
    // SDL stamped the event when it saw it; the time since is taken off now.
    const std::int64_t nowUs = WallClock::MicrosecondsSinceStart();
    const std::uint32_t ageMs = CSdlLibrary::Get()->GetTicks() - sdlTicks;
    const Known* known = FindInstance(instance);
    if (known == nullptr)
        return;
    emit Pressed(known->device, nowUs - static_cast<std::int64_t>(ageMs) * 1000);
}

BuzzControllers::Known* BuzzControllers::FindInstance(std::int32_t instance) {
    for (Known& known : m_known) {
        if (known.instance == instance)
            return &known;
    }
    return nullptr;
}
