#include "HostKeys.h"

#include "VirtualKeys.h"

#include <QGuiApplication>

namespace HostKeys {

namespace {

// X11 keycodes of the top row's 1..9 and 0 on evdev keyboards.
constexpr quint32 EVDEV_DIGIT_1 = 10;
constexpr quint32 EVDEV_DIGIT_0 = 19;

std::uint32_t DigitFromScanCode(quint32 scanCode) {
    if (scanCode < EVDEV_DIGIT_1 || scanCode > EVDEV_DIGIT_0)
        return VirtualKey::NONE;
    if (scanCode == EVDEV_DIGIT_0)
        return 0x30;
    return 0x31 + (scanCode - EVDEV_DIGIT_1);
}

// What Shift makes of the top-row digits on a US keyboard.
std::uint32_t DigitFromShiftedSymbol(int key) {
    switch (key) {
    case Qt::Key_ParenRight:
        return 0x30;
    case Qt::Key_Exclam:
        return 0x31;
    case Qt::Key_At:
        return 0x32;
    case Qt::Key_NumberSign:
        return 0x33;
    case Qt::Key_Dollar:
        return 0x34;
    case Qt::Key_Percent:
        return 0x35;
    case Qt::Key_AsciiCircum:
        return 0x36;
    case Qt::Key_Ampersand:
        return 0x37;
    case Qt::Key_Asterisk:
        return 0x38;
    case Qt::Key_ParenLeft:
        return 0x39;
    default:
        return VirtualKey::NONE;
    }
}

std::uint32_t DigitFromSymbol(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::uint32_t>(0x30 + (key - Qt::Key_0));
    return VirtualKey::NONE;
}

std::uint32_t LetterFromSymbol(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::uint32_t>(0x41 + (key - Qt::Key_A));
    return VirtualKey::NONE;
}

} // namespace

std::uint32_t VirtualKeyOf(const QKeyEvent& event, bool bEvdevScanCodes) {
    if (event.isAutoRepeat())
        return VirtualKey::NONE;
    if (event.modifiers() & (Qt::KeypadModifier | Qt::AltModifier))
        return VirtualKey::NONE;
    const int key = event.key();
    // What the key says wins: a letter is that letter and a digit that digit,
    // even where a made-up keymap puts letters on the top row's keycodes.
    if (const std::uint32_t digit = DigitFromSymbol(key); digit != VirtualKey::NONE)
        return digit;
    if (const std::uint32_t letter = LetterFromSymbol(key); letter != VirtualKey::NONE)
        return letter;
    if (key == Qt::Key_Space)
        return VirtualKey::SPACE;
    // Layouts that need Shift for digits (AZERTY) are read by position.
    if (bEvdevScanCodes)
        return DigitFromScanCode(event.nativeScanCode());
    return DigitFromShiftedSymbol(key);
}

std::uint32_t VirtualKeyOf(const QKeyEvent& event) {
    // X11 and Wayland both hand over xkb keycodes, evdev's plus eight.
    static const bool bXkbKeycodes =
        QGuiApplication::platformName() == QLatin1String("xcb") ||
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return VirtualKeyOf(event, bXkbKeycodes);
}

const HostKey* KeyOf(const QKeyEvent& event) {
    return HostKeyTable::Released(VirtualKeyOf(event));
}

} // namespace HostKeys
