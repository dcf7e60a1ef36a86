#pragma once
// The SDL side of input: SDL events turned into InputEvents, and SDL's game controllers and raw
// joysticks read into Gamepads. Window mode and the virtual-joystick tests use it.
#include <SDL.h>

#include <vector>

#include "engine/input/Input.h"

namespace eng::input {

Key KeyFromSdl(SDL_Keycode code);

// Maps window coordinates (SDL's points, origin top-left) to the pixels the game reads.
struct PointerSpace {
    int windowW = 1, windowH = 1;  // SDL's window size in points
    int pixelW = 1, pixelH = 1;    // drawable size in pixels
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;  // touch: 0..1 from the top-left
};

void TranslateSdlEvent(const SDL_Event& event, const PointerSpace& space, std::vector<InputEvent>& out);

// Opens every joystick SDL sees (as a game controller when SDL has a mapping for it) and reads
// their state. Starts SDL's game controller subsystem and loads the mapping database when shipped.
class SdlGamepads {
  public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Picks up new and lost devices and appends the connected ones, in connection order.
    void Poll(std::vector<Gamepad>& out);

  private:
    struct Device {
        SDL_JoystickID id;
        SDL_GameController* controller;  // null for a raw joystick
        SDL_Joystick* joystick;
        Gamepad state;
    };
    void Read(Device& device);
    std::vector<Device> devices_;
    bool started_ = false;
};

}  // namespace eng::input
