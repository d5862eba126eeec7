#pragma once

#include "HostKeyTable.h"

#include <QKeyEvent>

#include <cstdint>

namespace HostKeys {

// The virtual-key code a host key release stands for, or VirtualKey::NONE
// for what must not act: auto-repeat, keypad keys and anything with Alt.
// Shift, Ctrl and Caps Lock make no difference. A digit or letter symbol is
// taken as it is; only a top-row key whose symbol is neither (AZERTY's "&",
// Shift+1's "!") is told by its position, with bEvdevScanCodes (X11 and
// Wayland on Linux) by its physical key, else by the US shifted symbols.
std::uint32_t VirtualKeyOf(const QKeyEvent& event, bool bEvdevScanCodes);

// The same, telling from the running platform whether scan codes are evdev's.
std::uint32_t VirtualKeyOf(const QKeyEvent& event);

// The host's key a release stands for, from the host's key table, or nullptr.
const HostKey* KeyOf(const QKeyEvent& event);

} // namespace HostKeys
