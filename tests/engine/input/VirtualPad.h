#pragma once
// SDL virtual joysticks for the gamepad tests: attached on demand, detached at the end.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {

class VirtualPads : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
    void TearDown() override {
        for (auto& [joystick, index] : attached_) SDL_JoystickClose(joystick);
        while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0)) SDL_JoystickDetachVirtual(0);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // A pad SDL knows: the vendor and product pick SDL's controller type.
    SDL_Joystick* AttachPad(const char* name, Uint16 vendor, Uint16 product) {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.vendor_id = vendor;
        d.product_id = product;
        d.name = name;
        SDL_Joystick* j = Attach(d);
        // SDL has built-in mappings for some makers' pads that would read our virtual layout
        // differently; ours, added last, wins.
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(j), guid, sizeof guid);
        std::string mapping = std::string(guid) + "," + name + kStandardMapping;
        EXPECT_EQ(SDL_GameControllerAddMapping(mapping.c_str()) >= 0, true) << SDL_GetError();
        // Triggers rest at the bottom of their range.
        SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        return j;
    }
    // A device with no controller mapping, read as a raw joystick.
    SDL_Joystick* AttachRaw(const char* name, int axes, int buttons, int hats) {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        d.naxes = static_cast<Uint16>(axes);
        d.nbuttons = static_cast<Uint16>(buttons);
        d.nhats = static_cast<Uint16>(hats);
        d.name = name;
        return Attach(d);
    }
    void Detach(SDL_Joystick* joystick) {
        SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    static void Button(SDL_Joystick* j, SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(j, b, down ? 1 : 0);
    }
    static void Axis(SDL_Joystick* j, SDL_GameControllerAxis a, float value) {
        SDL_JoystickSetVirtualAxis(j, a, static_cast<Sint16>(value * 32767));
    }

  private:
    static constexpr const char* kStandardMapping =
        ",a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,leftshoulder:b9,"
        "rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,misc1:b15,leftx:a0,lefty:a1,rightx:a2,"
        "righty:a3,lefttrigger:a4,righttrigger:a5";
    SDL_Joystick* Attach(const SDL_VirtualJoystickDesc& d) {
        int index = SDL_JoystickAttachVirtualEx(&d);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* j = SDL_JoystickOpen(index);
        EXPECT_NE(j, nullptr) << SDL_GetError();
        attached_.emplace_back(j, index);
        return j;
    }
    std::vector<std::pair<SDL_Joystick*, int>> attached_;
};

}  // namespace eng
