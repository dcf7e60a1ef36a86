#pragma once
// A scripted "Flying Pro" player: while the duck sits in a cannon it traces the shot the cannon would
// give now, and presses the action key once that arc meets another cannon ahead, a bounce pad, or
// lands on ground no lower than the cliff it left.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "trainings/flying/FlyingPro.h"

namespace flying_pro_test {

// Whether a shot from the duck's cannon in its present aim would carry on the run.
inline bool ShotLooksGood(eng::Engine& engine, const FlyingProVavo& duck) {
    const Cannon* cannon = duck.currentCannon.Get();
    auto* physics = eng::PhysicsWorld::Find(engine);
    if (!cannon || !physics) return false;
    const eng::Vec3 c = cannon->GetObject().Position();
    const eng::Vec2 d = duck.GetObject().Up();
    const eng::Vec2 from = eng::Vec2{c.x, c.y} + eng::Vec2{d.y, -d.x} + d * 0.75f;
    const eng::Vec2 v = d * cannon->power;
    std::vector<eng::Vec3> others;
    std::vector<eng::Vec3> pads;
    engine.ForEachObject([&](eng::Object& o) {
        if (o.IsDestroyed()) return;
        if (auto* k = o.Get<Cannon>(); k && k != cannon && o.Position().x > c.x + 1)
            others.push_back(o.Position());
        if (o.tag == "BouncePad") pads.push_back(o.Position());
    });
    const float g = flying_pro::kFlightGravity;
    for (float t = 0.02f; t < 3.5f; t += 0.02f) {
        const eng::Vec2 p{from.x + v.x * t, from.y + v.y * t - 0.5f * g * t * t};
        for (const eng::Vec3& o : others)
            if (std::hypot(p.x - o.x, p.y - o.y) < 2.2f) return true;
        for (const eng::Vec3& o : pads) {
            if (std::fabs(p.x - o.x) >= 1.6f || std::fabs(p.y - o.y) >= 1.0f || v.y - g * t >= 0) continue;
            // Thrown back up as fast as it fell: where does it come down again?
            const float land = p.x + v.x * 2 * (g * t - v.y) / g;
            eng::QueryFilter ground;
            ground.SolidOnly();
            eng::RaycastHit2D under = physics->Linecast({land, o.y + 12}, {land, o.y - 1}, ground);
            return under && under.object && under.object->tag == "Ground" && under.point.y > o.y + 1;
        }
        if (v.y - g * t >= 0) continue;
        // Falling: is there ground just under the duck's belly, and not far down a gap?
        eng::QueryFilter solid;
        solid.Ignore(duck.rb);
        solid.SolidOnly();
        eng::RaycastHit2D hit = physics->Linecast(p, p - eng::Vec2{0, 1.6f}, solid);
        if (hit) {
            if (!hit.object || hit.object->tag != "Ground" || p.y < c.y - 12 || p.x < c.x + 8) return false;
            // Well onto the flat, not against the cliff's face.
            eng::RaycastHit2D left =
                physics->Linecast(p - eng::Vec2{2.4f, 0}, p - eng::Vec2{2.4f, 1.8f}, solid);
            return left && std::fabs(left.point.y - hit.point.y) < 0.5f;
        }
        if (p.y < c.y - 16) return false;
    }
    return false;
}

// One frame of the scripted player: lifts the key it pressed last frame and presses again when the
// shot looks good. Returns whether it pressed.
inline bool PlayFrame(eng::Engine& engine, const FlyingProVavo& duck, eng::Input& input) {
    input.Push(eng::InputEvent::KeyUp(eng::Key::Space));
    if (duck.state != "inCannon" || !ShotLooksGood(engine, duck)) return false;
    input.Push(eng::InputEvent::KeyDown(eng::Key::Space));
    return true;
}

}  // namespace flying_pro_test
