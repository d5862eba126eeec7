/*
 * Feeds a table of made-up key releases to HostKeys::VirtualKeyOf and compares each answer with
 * the expected code. A row becomes a QKeyEvent without text, so the answer has to come from the
 * key, the modifiers, the scan code and the auto-repeat mark; the evdev flag travels beside the
 * event. A failing row is reported by its description and the loop goes on with the next.
 */
#include "HostKeys.h"
#include "VirtualKeys.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    bool bAutoRepeat;
    // Tells VirtualKeyOf whether scanCode counts. The rows that set it take 10 to 14 as the
    // top-row keys 1 to 5.
    bool bEvdev;
    std::uint32_t expected;
};

// The two zeros are the native virtual key and native modifiers, which play no part in these
// cases.
QKeyEvent Release(const KeyCase& testCase) {
    return QKeyEvent(QEvent::KeyRelease, testCase.key, testCase.modifiers, testCase.scanCode, 0, 0,
                     QString(), testCase.bAutoRepeat);
}

TEST(HostKeys, MapsReleasesToVirtualKeys) {
    using namespace VirtualKey;
    // A default-constructed flags value has no bits set, the same as Qt::NoModifier.
    const Qt::KeyboardModifiers none;
    // The evdev rows fix an order of precedence: a symbol that maps by itself wins, and the
    // keycode only helps with one that does not. Qt::Key_Q on keycode 10 stays Q, while
    // Qt::Key_Ampersand on 10 becomes DIGIT_1 and on 30 gives NONE.
    const KeyCase cases[] = {
        {"digit 1", Qt::Key_1, none, 0, false, false, DIGIT_1},
        {"digit 5", Qt::Key_5, none, 0, false, false, DIGIT_5},
        {"Shift+1 on a US layout", Qt::Key_Exclam, Qt::ShiftModifier, 0, false, false, DIGIT_1},
        {"Shift+4 on a US layout", Qt::Key_Dollar, Qt::ShiftModifier, 0, false, false, DIGIT_4},
        {"Shift+5 on a US layout", Qt::Key_Percent, Qt::ShiftModifier, 0, false, false, DIGIT_5},
        {"q and Q alike", Qt::Key_Q, Qt::ShiftModifier, 0, false, false, Q},
        {"Ctrl makes no difference", Qt::Key_W, Qt::ControlModifier, 0, false, false, W},
        {"letters", Qt::Key_E, none, 0, false, false, E},
        {"R", Qt::Key_R, none, 0, false, false, R},
        {"B", Qt::Key_B, none, 0, false, false, B},
        {"X", Qt::Key_X, Qt::ShiftModifier, 0, false, false, X},
        {"Space", Qt::Key_Space, none, 0, false, false, SPACE},
        {"keypad digit", Qt::Key_1, Qt::KeypadModifier, 0, false, false, NONE},
        {"Alt held", Qt::Key_1, Qt::AltModifier, 0, false, false, NONE},
        {"Alt+Q", Qt::Key_Q, Qt::AltModifier, 0, false, false, NONE},
        {"auto-repeat", Qt::Key_Q, none, 0, true, false, NONE},
        {"Enter", Qt::Key_Return, none, 0, false, false, NONE},
        {"F1", Qt::Key_F1, none, 0, false, false, NONE},
        {"top-row key 1 by scan code (AZERTY &)", Qt::Key_Ampersand, none, 10, false, true,
         DIGIT_1},
        {"top-row key 5 by scan code", Qt::Key_ParenLeft, none, 14, false, true, DIGIT_5},
        {"letter with evdev codes", Qt::Key_Q, none, 24, false, true, Q},
        {"keypad 1 with evdev codes", Qt::Key_1, Qt::KeypadModifier, 87, false, true, NONE},
        {"Shift+1 with evdev codes", Qt::Key_Exclam, Qt::ShiftModifier, 10, false, true, DIGIT_1},
        {"AZERTY Shift+2 gives the digit symbol", Qt::Key_2, Qt::ShiftModifier, 11, false, true,
         DIGIT_2},
        // Virtual and remapped keyboards may put any symbol on any keycode.
        {"letter Q on the top-row keycode of 1", Qt::Key_Q, none, 10, false, true, Q},
        {"letter B on the top-row keycode of 5", Qt::Key_B, none, 14, false, true, B},
        {"digit 3 on the keycode of Q", Qt::Key_3, none, 24, false, true, DIGIT_3},
        {"digit 2 on the top-row keycode of 4", Qt::Key_2, none, 13, false, true, DIGIT_2},
        {"Space on a top-row keycode", Qt::Key_Space, none, 12, false, true, SPACE},
        {"unknown symbol off the top row", Qt::Key_Ampersand, none, 30, false, true, NONE},
    };
    for (const auto& testCase : cases) {
        const QKeyEvent event = Release(testCase);
        EXPECT_EQ(HostKeys::VirtualKeyOf(event, testCase.bEvdev), testCase.expected)
            << testCase.what;
    }
}

} // namespace
