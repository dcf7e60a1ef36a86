#pragma once
// The touch hint over the start of a touch-controlled game: faint arrows and a dividing line that
// show where to touch, fading in, holding, fading out and removing themselves. The pictures come
// from the "Mobile Controls" template, one `graphics` entry per kind.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"

class MobileControls : public eng::Behaviour {
    ENG_BEHAVIOUR(MobileControls)
  public:
    enum class GraphicType : int {
        leftArrow = 0,
        rightArrow = 1,
        leftArrowCurved = 2,
        rightArrowCurved = 3,
        upArrow = 4,
        downArrow = 5,
        lineHorizontal = 6,
        lineVertical = 7
    };
    // The behaviour's type query hides this name as a plain type: write MobileControls::Type::speedPro
    // for a value, and `MobileControlsType` (below) where the type itself is named.
    enum class Type : int { leftRight = 0, leftRightCurved = 1, speedPro = 2 };

    struct Vector2Int {
        int x = 0, y = 0;
        ENG_RECORD(x, y)
        bool operator==(const Vector2Int&) const = default;
    };

    struct Graphic {
        GraphicType graphicType = GraphicType::leftArrow;
        eng::SpriteRef sprite;
        Vector2Int size{275, 275};  // canvas units; 275 wide keeps the picture's aspect
        float rotation = 0;
        bool flipX = false;
        ENG_RECORD(graphicType, sprite, size, rotation, flipX)
    };

    static constexpr const char* kTemplateName = "Mobile Controls";

    std::vector<Graphic> graphics;

    // The hint's template, looked up on first use and kept.
    static const eng::TemplateRef& Template();

    static void ShowControls(enum Type type);
    static void LeftRight(bool turn);
    static void SpeedPro();

    // Draws the entry of that kind at a point of the screen, (0, 0) being its centre and (0.5, 0)
    // its right edge; null when the template has no entry of that kind.
    eng::Object* DrawImage(GraphicType graphicType, eng::Vec2 viewportPosition);
    eng::Routine Animate();

  private:
    static MobileControls* CreateInstance();
};

using MobileControlsType = enum MobileControls::Type;
