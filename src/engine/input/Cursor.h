#pragma once
// The pointer cursor's lock and visibility. Locked hides the system cursor while the gamepad drives
// the game; unlocking shows it again. Headless runs only record the state.
namespace eng {

class Cursor {
public:
    static void SetLocked(bool locked);
    static bool Locked();
    static void SetVisible(bool visible);
    static bool Visible();
};

}  // namespace eng
