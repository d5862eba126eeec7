#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace HostKeys {

// The virtual-key code a host key release stands for, or VirtualKey::NONE
// for what must not act: auto-repeat, keypad keys and anything with Alt.
// Shift, Ctrl and Caps Lock make no difference. With bEvdevScanCodes (X11
// and Wayland on Linux) the top-row digits are told by their physical key, so layouts
// that need Shift for digits still give 1 to 5.
std::uint32_t VirtualKeyOf(const QKeyEvent& event, bool bEvdevScanCodes);

// The same, telling from the running platform whether scan codes are evdev's.
std::uint32_t VirtualKeyOf(const QKeyEvent& event);

} // namespace HostKeys
