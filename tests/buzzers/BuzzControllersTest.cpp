// Game controllers through SDL's virtual joystick, the one kind a machine
// without /dev/uinput can plug in: each is seen, its presses come stamped
// with the game's clock, and one pulled out and plugged back keeps its number.
#include "BuzzControllers.h"
#include "Eventually.h"
#include "WallClock.h"

#include <QSignalSpy>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class BuzzControllersTest : public testing::Test {
protected:
    void SetUp() override {
        QSignalSpy ready(&m_controllers, &BuzzControllers::Ready);
        ASSERT_TRUE(m_controllers.Start());
        ASSERT_TRUE(Eventually([&] { return ready.size() == 1; }));
    }

    // Plugs in a controller; its joystick, held open to press its buttons.
    SDL_Joystick* Plug() {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
        return joystick;
    }

    void Unplug(SDL_Joystick* joystick) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) {
                ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
            }
        }
    }

    // SDL reads a virtual button's state when it next looks, so a press and
    // a release of one button in between would be neither.
    static void Hold(SDL_Joystick* joystick, SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick, button, 1);
    }
    static void Release(SDL_Joystick* joystick, SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick, button, 0);
    }

    BuzzControllers m_controllers;
};

TEST_F(BuzzControllersTest, StampsEachPressWithTheGameClock) {
    QSignalSpy added(&m_controllers, &BuzzControllers::ControllerAdded);
    QSignalSpy pressed(&m_controllers, &BuzzControllers::Pressed);
    SDL_Joystick* joystick = Plug();
    ASSERT_TRUE(Eventually([&] { return added.size() == 1; }));
    const qint64 before = WallClock::MicrosecondsSinceStart();
    Hold(joystick, SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(Eventually([&] { return pressed.size() == 1; }));
    const qint64 after = WallClock::MicrosecondsSinceStart();
    EXPECT_EQ(pressed[0][0].toUInt(), added[0][0].toUInt());
    // SDL's stamps count whole milliseconds.
    EXPECT_GE(pressed[0][1].toLongLong(), before - 1000);
    EXPECT_LE(pressed[0][1].toLongLong(), after);
    // A release is no press; another button is.
    Release(joystick, SDL_CONTROLLER_BUTTON_A);
    Hold(joystick, SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(Eventually([&] { return pressed.size() == 2; }));
    EXPECT_EQ(pressed[1][0].toUInt(), added[0][0].toUInt());
    Unplug(joystick);
}

TEST_F(BuzzControllersTest, AControllerPluggedBackInKeepsItsNumber) {
    QSignalSpy added(&m_controllers, &BuzzControllers::ControllerAdded);
    QSignalSpy removed(&m_controllers, &BuzzControllers::ControllerRemoved);
    QSignalSpy pressed(&m_controllers, &BuzzControllers::Pressed);
    SDL_Joystick* first = Plug();
    SDL_Joystick* second = Plug();
    ASSERT_TRUE(Eventually([&] { return added.size() == 2; }));
    const quint32 firstNumber = added[0][0].toUInt();
    const quint32 secondNumber = added[1][0].toUInt();
    EXPECT_NE(firstNumber, secondNumber);
    Unplug(second);
    ASSERT_TRUE(Eventually([&] { return removed.size() == 1; }));
    EXPECT_EQ(removed[0][0].toUInt(), secondNumber);
    second = Plug();
    ASSERT_TRUE(Eventually([&] { return added.size() == 3; }));
    EXPECT_EQ(added[2][0].toUInt(), secondNumber);
    Hold(second, SDL_CONTROLLER_BUTTON_X);
    ASSERT_TRUE(Eventually([&] { return pressed.size() == 1; }));
    EXPECT_EQ(pressed[0][0].toUInt(), secondNumber);
    Unplug(first);
    Unplug(second);
    ASSERT_TRUE(Eventually([&] { return removed.size() == 3; }));
}

} // namespace
