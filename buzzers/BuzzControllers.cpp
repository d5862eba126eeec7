#include "BuzzControllers.h"

#include "BuzzServer.h"
#include "SdlControllerCalls.h"
#include "WallClock.h"

#include <algorithm>

namespace {

// How long one wait for an event lasts; the stop flag is read between.
constexpr int WAIT_MS = 50;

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
    if (SdlControllerCalls::Get() == nullptr)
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
    const SdlControllerCalls& sdl = *SdlControllerCalls::Get();
    if (sdl.InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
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
    sdl.QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void BuzzControllers::Add(int deviceIndex) {
    const SdlControllerCalls& sdl = *SdlControllerCalls::Get();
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
    SdlControllerCalls::Get()->GameControllerClose(
        static_cast<SDL_GameController*>(known->controller));
    known->controller = nullptr;
    known->instance = -1;
    emit ControllerRemoved(known->device);
}

void BuzzControllers::Press(std::int32_t instance, std::uint32_t sdlTicks) {
    // SDL stamped the event when it saw it; the time since is taken off now.
    const std::int64_t nowUs = WallClock::MicrosecondsSinceStart();
    const std::uint32_t ageMs = SdlControllerCalls::Get()->GetTicks() - sdlTicks;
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
