// Types keys on a Wayland compositor as one real keyboard of a given layout
// would: the keymap is the layout's own, compiled by xkbcommon, and every key
// goes out by its physical (evdev) code. Same arguments as wtype where they
// overlap: -k KEYSYM, -s MS, -M shift, -m shift; and -c CODE for a key by its
// evdev code, -l LAYOUT before the keys.
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Finds the compositor's seat and virtual keyboard manager through the registry, compiles the
// keymap for the chosen layout and hands it over before the first key, since the protocol refuses
// keys from a keyboard without one. The option pairs then go in order through a CTyper, which
// keeps its own xkb state in step with the keys sent. XKB keycodes lie 8 above evdev codes: left
// shift, 42 here, is keycode 50 in the keymap.
constexpr unsigned EVDEV_OFFSET = 8;
constexpr unsigned KEY_LEFTSHIFT = 42;

struct Globals {
    wl_seat* seat = nullptr;
    zwp_virtual_keyboard_manager_v1* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    // A compositor may announce several seats; the first one is kept and the rest are left
    // unbound.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr)
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener REGISTRY_LISTENER = {OnGlobal, OnGlobalRemove};

class CTyper {
public:
    CTyper(wl_display* display, zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap)
        : m_display(display), m_keyboard(keyboard), m_keymap(keymap),
          m_state(xkb_state_new(keymap)) {}
    ~CTyper() { xkb_state_unref(m_state); }

    // The wire takes the evdev code, the xkb state the keycode 8 higher. The state is updated
    // before its modifiers are read, so a press of 42 already reports Shift when the next key
    // arrives.
    void Key(unsigned code, bool bDown) {
        zwp_virtual_keyboard_v1_key(m_keyboard, Now(), code,
                                    bDown ? WL_KEYBOARD_KEY_STATE_PRESSED
                                          : WL_KEYBOARD_KEY_STATE_RELEASED);
        xkb_state_update_key(m_state, code + EVDEV_OFFSET, bDown ? XKB_KEY_DOWN : XKB_KEY_UP);
        // The protocol leaves modifier state to the client, so it goes out after every key;
        // without it a held shift would not change what the next key types.
        zwp_virtual_keyboard_v1_modifiers(
            m_keyboard, xkb_state_serialize_mods(m_state, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(m_state, XKB_STATE_LAYOUT_EFFECTIVE));
        // Waits until the compositor has handled this key, so a following sleep starts after it
        // and not while it is still buffered.
        wl_display_roundtrip(m_display);
    }

    void Tap(unsigned code) {
        Key(code, true);
        Key(code, false);
    }

    // The key and level that give the keysym on the layout's first group.
    bool TapKeysym(const char* name) {
        const xkb_keysym_t wanted = xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS);
        // An unknown name would otherwise be searched for as the empty symbol.
        if (wanted == XKB_KEY_NoSymbol)
            return false;
        for (xkb_keycode_t keycode = xkb_keymap_min_keycode(m_keymap);
             keycode <= xkb_keymap_max_keycode(m_keymap); ++keycode) {
            // Level 0 is the bare key and level 1 is taken as the key with shift; a symbol found
            // only on a higher level, such as one behind AltGr, counts as not found. The lowest
            // matching keycode wins.
            for (xkb_level_index_t level = 0; level < 2; ++level) {
                const xkb_keysym_t* symbols = nullptr;
                const int count =
                    xkb_keymap_key_get_syms_by_level(m_keymap, keycode, 0, level, &symbols);
                if (count == 1 && symbols[0] == wanted) {
                    // With the us layout, "A" is found at keycode 38, level 1: shift 42 goes down,
                    // evdev key 30 is tapped, and shift comes up again.
                    if (level == 1)
                        Key(KEY_LEFTSHIFT, true);
                    Tap(keycode - EVDEV_OFFSET);
                    if (level == 1)
                        Key(KEY_LEFTSHIFT, false);
                    return true;
                }
            }
        }
        return false;
    }

private:
    static uint32_t Now() {
        using namespace std::chrono;
        // Only differences between these times matter, so cutting them to 32 bits, which wraps
        // after about 49 days, is acceptable.
        return static_cast<uint32_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }

    // The first three are borrowed from main and must outlive the typer; only m_state is owned and
    // released here.
    wl_display* m_display;
    zwp_virtual_keyboard_v1* m_keyboard;
    xkb_keymap* m_keymap;
    xkb_state* m_state;
};

bool SendKeymap(zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap) {
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (text == nullptr)
        return false;
    // The size counts the terminating zero, and the same size is told to the compositor.
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    const bool bWritten = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size);
    std::free(text);
    if (bWritten)
        zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                       static_cast<uint32_t>(size));
    // The Wayland library duplicates a descriptor when it queues the request, so this copy can be
    // closed at once.
    if (fd >= 0)
        close(fd);
    return bWritten;
}

// Returns 1 so that main can return it directly or keep it as the status and carry on.
int Fail(const char* what, const char* detail = "") {
    std::fprintf(stderr, "virtual_keyboard: %s%s\n", what, detail);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    std::string layout = "us";
    // The layout is recognised only as the first option. For "-l de -k a -s 50" the pairs then
    // start at index 3; without -l they start at 1.
    if (argc > 2 && std::strcmp(argv[1], "-l") == 0) {
        layout = argv[2];
        first = 3;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return Fail("no Wayland display");
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &REGISTRY_LISTENER, &globals);
    // OnGlobal runs inside this roundtrip; until it returns both pointers are still null.
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.manager == nullptr)
        return Fail("the compositor offers no virtual keyboard");

    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // The null fields leave rules, model, variant and options to xkbcommon's defaults.
    const xkb_rule_names names = {nullptr, nullptr, layout.c_str(), nullptr, nullptr};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr)
        return Fail("no keymap for layout ", layout.c_str());
    zwp_virtual_keyboard_v1* keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.manager, globals.seat);
    if (!SendKeymap(keyboard, keymap))
        return Fail("could not hand over the keymap");
    wl_display_roundtrip(display);

    int status = 0;
    {
        CTyper typer(display, keyboard, keymap);
        // Steps by option and value, so even -M and -m need a word after them, though that word is
        // not read.
        for (int index = first; index + 1 < argc; index += 2) {
            const std::string option = argv[index];
            const char* value = argv[index + 1];
            // A keysym that cannot be typed sets the exit status, but the remaining options still
            // run.
            if (option == "-k" && !typer.TapKeysym(value))
                status = Fail("no key types ", value);
            else if (option == "-c")
                typer.Tap(static_cast<unsigned>(std::atoi(value)));
            else if (option == "-s")
                std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(value)));
            else if (option == "-M" || option == "-m")
                typer.Key(KEY_LEFTSHIFT, option == "-M");
        }
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    // Makes sure the queued destroy request reaches the compositor before the connection closes.
    wl_display_roundtrip(display);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    wl_display_disconnect(display);
    return status;
}
