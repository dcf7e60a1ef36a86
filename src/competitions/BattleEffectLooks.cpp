/*
 * Moves, scales and turns the battle's effect objects frame by frame, and builds three of them as
 * named templates. The builders put a behaviour on a fresh sprite object, and the registrations at
 * the end tie them to the names that battle code passes to Templates::Instantiate. The behaviours
 * keep their own state and work on the object they sit on, with steps scaled by the frame time.
 */
#include "competitions/BattleEffectLooks.h"

#include "core/behaviours/Ice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Render.h"

namespace battle_looks {

const eng::AnimationCurve& FlinchCurve() {
    // Values are fractions of the full lean, which the caller multiplies by its own angle. The
    // last key is 0, so the duck ends upright.
    static const eng::AnimationCurve curve({{0, 0}, {0.2f, 1}, {0.55f, -0.35f}, {0.8f, 0.1f}, {1, 0}});
    return curve;
}
}  // namespace battle_looks

void BattleKnockedOut::Update() {
    const float dt = eng::Time::deltaTime();
    // Velocity changes before position: from rest, with gravity -25 and a 0.02 s frame, the speed
    // becomes -0.5 and the duck drops 0.01.
    velocity.y += gravity * dt;
    eng::Object& o = GetObject();
    eng::Vec3 p = o.Position();
    o.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    o.SetRotation(o.Rotation() + angularVelocity * dt);
}

void BattlePulse::Update() {
    // t_ runs from 0 to 1 over `seconds`, which must not be 0. With endScale 3, the scale at t_ =
    // 0.5 is 0.5 + 2.5 * 0.5 = 1.75.
    t_ += eng::Time::deltaTime() / seconds;
    const float s = 0.5f + (endScale - 0.5f) * std::min(t_, 1.0f);
    GetObject().SetLocalScale({s, s, 1});
    if (auto* r = GetObject().Get<eng::SpriteRenderer>()) r->color.a = std::max(0.0f, 1 - t_);
    if (t_ >= 1) eng::Destroy(&GetObject());
}

void BattleSpin::Update() {
    GetObject().SetLocalRotation(GetObject().LocalRotation() + degreesPerSecond * eng::Time::deltaTime());
}

namespace battle_looks {
namespace {
eng::Object* SpriteThing(eng::Engine& e, const char* name, const char* sprite, int order) {
    eng::Object* o = e.CreateObject(name);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    return o;
}

eng::Object* BuildPulse(eng::Engine& e) {
    eng::Object* o = SpriteThing(e, kPulse, "Battle/Pulse", 60);
    o->AddBehaviour<BattlePulse>();
    // A longer limit behind the pulse's own removal, which comes after half a second by default.
    e.Destroy(o, 3);
    return o;
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::Object* o = SpriteThing(e, kDazeStars, "Battle/DazeStars", 55);
    o->AddBehaviour<BattleSpin>();
    return o;
}

eng::Object* BuildIce(eng::Engine& e) {
    eng::Object* o = e.CreateObject(kIceBlock);
    eng::Object* block = SpriteThing(e, "Block", "Battle/IceBlock", 50);
    block->SetParent(o, false);
    // Both sprites sit 1.1 above the root, so the root itself can be placed at the duck's
    // position.
    block->SetLocalPosition({0, 1.1f, 0});
    eng::Object* flash = SpriteThing(e, "Flash", "Battle/IceFlash", 51);
    flash->SetParent(o, false);
    flash->SetLocalPosition({0, 1.1f, 0});
    auto* ice = o->AddBehaviour<Ice>();
    ice->flash = eng::Ref<eng::SpriteRenderer>(flash->Get<eng::SpriteRenderer>());
    ice->smashEffect = Ice::kShatterTemplate;
    return o;
}
}  // namespace

}  // namespace battle_looks

ENG_REGISTER(BattleKnockedOut, void, nullptr)
ENG_REGISTER(BattlePulse, void, nullptr)
ENG_REGISTER(BattleSpin, void, nullptr)
ENG_TEMPLATE("Battle Pulse", battle_looks::BuildPulse)
ENG_TEMPLATE("Battle Daze Stars", battle_looks::BuildStars)
ENG_TEMPLATE("Battle Ice Block", battle_looks::BuildIce)
