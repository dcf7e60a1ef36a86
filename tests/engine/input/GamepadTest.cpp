// Gamepads end to end: SDL virtual joysticks read through the controller API (or as raw joysticks)
// and through the named bindings of the shipped configuration.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/VirtualPad.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// Vendor and product ids for the virtual pads. The names used with them have 13 and 11 characters,
// which the name length rule does not map to a kind, so the expected kinds must come from the ids.
constexpr Uint16 kSony = 0x054C, kDualShock4 = 0x09CC, kMicrosoft = 0x045E, kXboxSeries = 0x0B12;

// Adds nothing of its own; it gives the suite its name, and AttachPad, AttachRaw, Detach, Button
// and Axis come from the base.
class Gamepads : public VirtualPads {};

TEST_F(Gamepads, XboxPadDrivesNamedButtonsAxesAndItsDpadAxes) {
    SDL_Joystick* pad = AttachPad("Test Xbox Pad", kMicrosoft, kXboxSeries);
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine(), true);
    world.Step();
    ASSERT_EQ(input->JoystickNames(), std::vector<std::string>{"Test Xbox Pad"});
    EXPECT_EQ(input->Gamepads()[0].kind, ControllerKind::XBOX);
    EXPECT_EQ(input->FirstControllerKind(), ControllerKind::XBOX);

    // The whole pad state is set first and read together at the next Step, so every press below
    // belongs to the same frame.
    Button(pad, SDL_CONTROLLER_BUTTON_A, true);
    Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 1);
    Axis(pad, SDL_CONTROLLER_AXIS_LEFTY, -1);  // pushed up
    Button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Button(pad, SDL_CONTROLLER_BUTTON_START, true);
    world.Step();
    EXPECT_TRUE(input->GetButtonDown("Fire1"));
    EXPECT_TRUE(input->GetButton("Fire1"));
    EXPECT_FALSE(input->GetButton("Fire3"));
    EXPECT_FLOAT_EQ(input->GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(input->GetAxis("Vertical"), 1) << "up reads positive";
    // On this layout the d-pad is Axis 6 for x and Axis 7 for y. Right reads 1 and down reads -1,
    // since up is positive.
    EXPECT_FLOAT_EQ(input->GetAxis("Axis 6"), 1);
    EXPECT_FLOAT_EQ(input->GetAxis("Axis 7"), -1);
    // Axis 9 is d-pad y on the PS layout and must stay at rest here.
    EXPECT_FLOAT_EQ(input->GetAxis("Axis 9"), 0);
    EXPECT_TRUE(input->GetKeyDown("joystick button 7"));
    // Pads count from 1 in these names, so the first pad is joystick 1. A name without a number
    // matches it too.
    EXPECT_TRUE(input->GetKey("joystick 1 button 7"));
    EXPECT_FALSE(input->GetKey("joystick 2 button 7"));
    // Start is button 9 on the PS layout and 7 on this one.
    EXPECT_FALSE(input->GetKey("joystick button 9"));

    Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.1f);  // inside the dead zone
    world.Step();
    // A is still held from the frame before. GetButtonDown marks the frame of the press, GetButton
    // the whole hold.
    EXPECT_FALSE(input->GetButtonDown("Fire1"));
    EXPECT_TRUE(input->GetButton("Fire1"));
    // Exactly 0 and not 0.1: the dead zone removes small deflections altogether.
    EXPECT_FLOAT_EQ(input->GetAxis("Horizontal"), 0);

    Button(pad, SDL_CONTROLLER_BUTTON_A, false);
    Button(pad, SDL_CONTROLLER_BUTTON_B, true);
    world.Step();
    EXPECT_TRUE(input->GetButtonUp("Fire1"));
    EXPECT_TRUE(input->GetButtonDown("Fire3")) << "B is back";
}

TEST_F(Gamepads, PsPadUsesItsOwnDpadAxesAndMenuButton) {
    SDL_Joystick* pad = AttachPad("Test PS Pad", kSony, kDualShock4);
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine(), true);
    Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Button(pad, SDL_CONTROLLER_BUTTON_START, true);
    Button(pad, SDL_CONTROLLER_BUTTON_X, true);
    // Attaching and pressing are both picked up by this first step, so the down checks hold on the
    // very first frame.
    world.Step();
    EXPECT_EQ(input->FirstControllerKind(), ControllerKind::PS);
    // The same axis number means d-pad x here but d-pad y on the Xbox pad. Left gives -1, and Axis
    // 6 is left unused.
    EXPECT_FLOAT_EQ(input->GetAxis("Axis 7"), -1);
    EXPECT_FLOAT_EQ(input->GetAxis("Axis 9"), 1);
    EXPECT_FLOAT_EQ(input->GetAxis("Axis 6"), 0);
    EXPECT_TRUE(input->GetKeyDown("joystick button 9"));
    EXPECT_FALSE(input->GetKey("joystick button 7"));
    EXPECT_TRUE(input->GetButtonDown("Fire2"));
}

TEST_F(Gamepads, FirstPadOfAKnownKindDecidesAndUnplugLetsGo) {
    // Zero ids and a 9 character name match no known kind, so this pad comes out as Other.
    SDL_Joystick* other = AttachPad("Plain Pad", 0, 0);
    SDL_Joystick* ps = AttachPad("Test PS Pad", kSony, kDualShock4);
    AttachPad("Test Xbox Pad", kMicrosoft, kXboxSeries);
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine(), true);
    Button(ps, SDL_CONTROLLER_BUTTON_A, true);
    world.Step();
    ASSERT_EQ(input->JoystickNames().size(), 3u);
    EXPECT_EQ(input->Gamepads()[0].kind, ControllerKind::Other);
    // The first pad is Other and is passed over; PS wins over XBOX because it was attached
    // earlier.
    EXPECT_EQ(input->FirstControllerKind(), ControllerKind::PS);
    EXPECT_TRUE(input->GetButton("Fire1"));

    // A is still pressed at this point, so the release of Fire1 must come from the pad's removal.
    Detach(ps);
    world.Step();
    // The remaining pads keep their order and close the gap, so the Xbox pad moves from third
    // place to second.
    EXPECT_EQ(input->JoystickNames(), (std::vector<std::string>{"Plain Pad", "Test Xbox Pad"}));
    EXPECT_EQ(input->FirstControllerKind(), ControllerKind::XBOX);
    EXPECT_TRUE(input->GetButtonUp("Fire1")) << "a pad unplugged while held lets go";
    EXPECT_FALSE(input->GetButton("Fire1"));
    Detach(other);
    world.Step();
    EXPECT_EQ(input->JoystickNames(), std::vector<std::string>{"Test Xbox Pad"});
}

TEST_F(Gamepads, RawJoystickKeepsItsNumberingWithHatsAfterAxesAndADeadZone) {
    // Three axes, four buttons and one hat, read as a plain joystick without the controller
    // layouts.
    SDL_Joystick* stick = AttachRaw("Odd Stick", 3, 4, 1);
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine(), true);
    SDL_JoystickSetVirtualButton(stick, 0, 1);
    SDL_JoystickSetVirtualAxis(stick, 0, 3000);  // about 0.09: inside the dead zone
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_UP | SDL_HAT_LEFT);
    world.Step();
    ASSERT_EQ(input->Gamepads().size(), 1u);
    EXPECT_FALSE(input->Gamepads()[0].standard);
    EXPECT_EQ(input->Gamepads()[0].kind, ControllerKind::Other);
    EXPECT_TRUE(input->GetButtonDown("Fire1"));
    EXPECT_FLOAT_EQ(input->GetAxis("Horizontal"), 0);
    // With three real axes, hat x becomes axis 3 + 1 = 4 and hat y axis 5. Left is -1 and up is 1.
    EXPECT_FLOAT_EQ(input->GetAxis("Axis 4"), -1) << "hat x follows the three axes";
    EXPECT_FLOAT_EQ(input->GetAxis("Axis 5"), 1) << "hat y, up positive";
    // The largest value of SDL's signed 16-bit axis, which must come out as exactly 1 after the
    // dead zone.
    SDL_JoystickSetVirtualAxis(stick, 0, 32767);
    world.Step();
    EXPECT_FLOAT_EQ(input->GetAxis("Horizontal"), 1);
}

TEST_F(Gamepads, RawJoystickKindFallsBackOnNameLength) {
    // The name has to stay exactly 19 characters long, because its length is what makes this pad
    // PS.
    AttachRaw("nineteen characters", 2, 2, 0);
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine(), true);
    world.Step();
    ASSERT_EQ(input->Gamepads().size(), 1u);
    EXPECT_EQ(input->Gamepads()[0].kind, ControllerKind::PS);
}

}  // namespace
}  // namespace eng
