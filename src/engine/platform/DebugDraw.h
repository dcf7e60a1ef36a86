#pragma once
// Immediate-mode debug text and boxes for developer tools: called any time during a frame, kept
// as a list the renderer draws at the end of that frame, then cleared. Without the system in the
// engine the calls do nothing.
//
//   eng::DebugDraw::Text({10, 10}, "xp/min: 42");
//   eng::DebugDraw::Box(duck->Position().xy() - eng::Vec2{0.5f, 0.5f}, {1, 1}, {1, 0, 0, 1},
//   eng::DebugSpace::World);
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vec.h"

namespace eng {

struct DebugColour {
    float r = 1, g = 1, b = 1, a = 1;
};

enum class DebugSpace : uint8_t { Screen, World };  // screen: pixels from the top-left corner

struct DebugItem {
    enum class Kind : uint8_t { Text, Box, Line };
    Kind kind = Kind::Text;
    DebugSpace space = DebugSpace::Screen;
    Vec2 position;  // text: top-left; box: lower corner in world space, top-left on screen; line: start
    Vec2 size;      // boxes; lines: the end point
    std::string text;
    DebugColour colour;
    bool filled = false;
};

class DebugDraw : public System {
  public:
    static void Text(Vec2 position, std::string text, DebugColour colour = {},
                     DebugSpace space = DebugSpace::Screen);
    static void Box(Vec2 position, Vec2 size, DebugColour colour = {}, DebugSpace space = DebugSpace::Screen,
                    bool filled = false);
    static void Line(Vec2 from, Vec2 to, DebugColour colour = {}, DebugSpace space = DebugSpace::Screen);

    void Add(DebugItem item) { items_.push_back(std::move(item)); }
    const std::vector<DebugItem>& Items() const { return items_; }
    void EndFrame() override { items_.clear(); }

  private:
    std::vector<DebugItem> items_;
};

}  // namespace eng
