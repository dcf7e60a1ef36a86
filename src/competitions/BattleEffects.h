#pragma once
// The battle's built-in effect art: hit effects per hit type, the missiles the weapon sets name,
// the floating number's template and the held weapon on a duck rig. All are templates by name, so
// a scene may swap any of them for its own.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

#include <memory>

namespace eng {
class Engine;
class Material;
class Object;
}  // namespace eng

// The one material every hit effect's sprite shares, so a critical hit can turn the hue of all of
// them at once through "_HSVAAdjust" (the battle sets (-0.4, 0, 0, 0) for a critical, zeros else).
inline constexpr const char* kBattleHitMaterial = "Battle Hit";
std::shared_ptr<eng::Material> BattleHitMaterial();

// A hit effect's sprite: it grows and fades over its life, then the effect removes itself. The
// sign of its X scale is kept, so a mirrored effect stays mirrored.
class BattleFlash : public eng::Behaviour {
    ENG_BEHAVIOUR(BattleFlash)
  public:
    float life = 0.35f;
    float startScale = 0.5f;
    float endScale = 1;
    eng::Vec2 stretch{1, 1};
    float t = 0;
    void Update() override;
};

// The held weapon of a duck rig: a child "weapon" of the rig's animated object ("Graphics") drawn
// over the body, showing the weapon's catalogue icon (nothing for weapon 0 or an unknown id). The
// attack clips swing and hide it. Returns the existing one when there is one.
eng::Object* AddStaticWeapon(eng::Engine& engine, eng::Object* rigGraphics, int weaponID);
inline constexpr const char* kStaticWeaponName = "weapon";
