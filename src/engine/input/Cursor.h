#pragma once
// The pointer cursor: lock and visibility, and a texture cursor with its hot spot. Locked hides the
// system cursor while the gamepad drives the game; unlocking shows it again. A texture cursor
// ("HandPointer" from assets/Sprites/Cursors/) stays until the system cursor is restored. Headless
// runs only record the state.
#include <string>
#include <string_view>

#include "engine/math/Vec.h"

namespace eng {

class Cursor {
  public:
    static void SetLocked(bool locked);
    static bool Locked();
    static void SetVisible(bool visible);
    static bool Visible();

    // The hot spot is in image pixels from the top-left corner. A missing image logs and keeps
    // the system cursor.
    static void SetTexture(std::string_view name, Vec2 hotSpot);
    static void RestoreSystemCursor();
    // The texture cursor's name, empty for the system cursor.
    static const std::string& TextureName();
    static Vec2 HotSpot();
};

}  // namespace eng
