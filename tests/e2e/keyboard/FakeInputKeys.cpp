// Taps keys on KWin, which offers no virtual keyboard to a plain client but
// takes keys from its own fake input protocol. Each argument is a key's evdev
// code, pressed and released in turn; KWin reads it with its own keymap.
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t KEYBOARD_VERSION = 4;

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
    auto* input = static_cast<org_kde_kwin_fake_input**>(data);
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 &&
        version >= KEYBOARD_VERSION)
        *input = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, KEYBOARD_VERSION));
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener REGISTRY_LISTENER = {OnGlobal, OnGlobalRemove};

int Fail(const char* what) {
    std::fprintf(stderr, "fake_input_keys: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return Fail("no Wayland display");
    org_kde_kwin_fake_input* input = nullptr;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &REGISTRY_LISTENER, &input);
    wl_display_roundtrip(display);
    if (input == nullptr)
        return Fail("the compositor offers no fake keyboard");
    org_kde_kwin_fake_input_authenticate(input, "Quizmora tests", "types the host's keys");
    for (int index = 1; index < argc; ++index) {
        const auto code = static_cast<uint32_t>(std::strtoul(argv[index], nullptr, 10));
        org_kde_kwin_fake_input_keyboard_key(input, code, WL_KEYBOARD_KEY_STATE_PRESSED);
        org_kde_kwin_fake_input_keyboard_key(input, code, WL_KEYBOARD_KEY_STATE_RELEASED);
        wl_display_roundtrip(display);
    }
    org_kde_kwin_fake_input_destroy(input);
    const bool bDelivered = wl_display_roundtrip(display) >= 0;
    wl_display_disconnect(display);
    return bDelivered ? 0 : Fail("the compositor closed the connection");
}
