#pragma once
// One belt tile of the overworld: while the duck stands on it, the duck's queue becomes a single move
// in the belt's direction, so a run of tiles carries it along a track. With `water` set it is a
// current that carries a swimming duck and throws it out onto a bridge ahead. The quest treadmill
// carries only a duck of endurance level 9 or lower and switches off for good once the duck is east
// of it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng
class FrameByFrameAnimation;
namespace eng {
class Engine;
class Object;
}  // namespace eng

class Treadmill : public eng::Behaviour {
    ENG_BEHAVIOUR(Treadmill)
  public:
    bool keepDirection = false;
    eng::Vec3 direction;
    bool questTreadmill = false;
    // The switch picture; when the scene sets none, the renderer of the child named "Button".
    eng::Ref<eng::SpriteRenderer> treadmillButton;
    eng::SpriteRef treadmillButtonOff;
    // The direction of the last tile that carried the duck; reset with each profile loaded.
    static inline eng::Vec3 previousDirection;
    std::string animationPrefix = "run";
    int mapZone = 0;  // id of the zone the tile acts in
    bool water = false;
    bool onScreen = false;
    float o = 0;
    FrameByFrameAnimation* frameByFrameAnimation = nullptr;

    void TurnOffTreadmill();
    // "run" + "Right" and the like; a horizontal part wins; no direction gives the empty text.
    std::string DirectionToAnimationInstruction(eng::Vec3 dir) const;

    void Start() override;
    void Update() override;

  private:
    void SetBeltRunning(bool running);
};

namespace overworld {
// A running belt tile at a grid point: its picture (flipped for westward belts, turned for upward
// and downward ones), its flip-book and its `Treadmill`, acting in zone `zone`.
eng::Object* BuildBelt(eng::Engine& engine, eng::Vec2 at, eng::Vec2 direction, int zone,
                       eng::Object* parent = nullptr);
}  // namespace overworld
