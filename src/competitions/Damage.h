#pragma once
// The floating number of a hit, a heal or a strength gain: it pops up at a point, leans away
// from the screen's centre, straightens while it slides outward with a wobble, and removes itself
// once off the screen. Included by BattleAnimation.h.
//
//   Damage* d = Damage::Spawn(engine);
//   d->Init(12, duckPosition + eng::Vec3{0, 2, 0}, Items::Element::fire, critical);
//   d->Init("+75", playerPosition + eng::Vec3{0, 2, 0}, healIcon, eng::Color::Green());
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "profile/Items.h"

namespace eng {
class Engine;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace eng

inline constexpr const char* kDamageTemplate = "Battle Damage Number";

class Damage : public eng::Behaviour {
    ENG_BEHAVIOUR(Damage)
  public:
    struct ElementInfo {
        Items::Element element = Items::Element::none;
        eng::Color colour;
        eng::SpriteRef icon;
        ENG_RECORD(element, colour, icon)
    };

    eng::Vec3 startPosition;
    std::vector<ElementInfo> elementInfos;  // one for every element, none included
    eng::AnimationCurve animationCurve;     // the pop, over 0..1
    eng::Handle<eng::Text> text;
    eng::Handle<eng::Text> shadow;  // the same figure, dark, drawn behind it
    eng::Handle<eng::Image> icon;   // the first image under the number
    eng::Handle<eng::Object> criticalBG;

    // Made from the template "Battle Damage Number"; call one Init right after.
    static Damage* Spawn(eng::Engine& engine);
    // Removes every number on screen.
    static void HideAll(eng::Engine& engine);

    void Init(int damage, eng::Vec3 position, Items::Element element, bool critical);
    void Init(const std::string& damage, eng::Vec3 position, const eng::SpriteRef& iconSprite,
              eng::Color colour);
    void Init(eng::Vec3 position);

    // The lean of a new number: 0..44 degrees left of the centre, -45..-1 from the centre rightwards.
    static float LeanDegrees(float x, eng::Random& random);
    // The sideways step of one drift frame in canvas units: outward from the centre.
    static float DriftStep(float worldX, float speed, float dt);
    const ElementInfo* InfoOf(Items::Element element) const;

    // The number's source of lean angles; seeded in tests.
    static inline eng::Random random{0xDA3A6Eu};
    // The canvas the numbers go under; when unset, the object named "Canvas", else the first canvas.
    static inline eng::Handle<eng::Object> canvas;

  private:
    struct Part {
        eng::Handle<eng::RectTransform> rect;
        eng::Vec2 offset;
    };
    std::vector<Part> parts_;
    void Turn(float degrees);
    eng::Routine Animate();
};
