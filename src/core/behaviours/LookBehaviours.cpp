/*
 * Picks the nearest target from a list each late pass and turns the object towards it. One
 * behaviour filters by distance and facing side and eases into the angle, falling back to a base
 * rotation; the other takes the nearest of all and snaps, falling back to 90 degrees.
 */
#include "core/behaviours/LookBehaviours.h"

#include <algorithm>

#include "core/util/BehaviourHelpers.h"
#include "engine/core/Log.h"

using behaviour_detail::XY;

namespace {
// Starting value for the nearest search, so a target this far away or farther is never chosen.
constexpr float kFarAway = 9999;

// Erases empty links and links to destroyed objects, keeping the order of the rest.
void DropGone(std::vector<eng::ObjectLink>& targets) {
    std::erase_if(targets, [](const eng::ObjectLink& t) { return !t || t.Get()->IsDestroyed(); });
}
}  // namespace

eng::Object* LookTowards::GetTarget() const {
    const eng::Object* parent = GetObject().Parent();
    const eng::Object* grand = parent ? parent->Parent() : nullptr;
    // The sign of the grandparent's x scale gives the facing side. Without a grandparent, or at
    // zero scale, there is no side and so no target.
    float facing = grand ? grand->LocalScale().x : 0;
    if (facing == 0) return nullptr;
    eng::Vec2 own = XY(GetObject().Position());
    eng::Object* best = nullptr;
    float bestDistance = kFarAway;
    for (const auto& link : targets) {
        eng::Object* t = link.Get();
        if (!t) continue;
        eng::Vec2 p = XY(t->Position());
        float d = eng::Vec2::Distance(own, p);
        // Both bounds are exclusive: with limits 2 and 10, a target at exactly 2 or 10 is skipped.
        // On a tie the earlier entry wins.
        if (d <= minDistance || d >= maxDistance || d >= bestDistance) continue;
        // Skips targets behind or level in x: facing right from x 5, a target at 5 fails and one
        // at 6 passes.
        if (facing > 0 ? p.x <= own.x : p.x >= own.x) continue;
        best = t;
        bestDistance = d;
    }
    return best;
}

// Adds or removes whole turns until the angle lies in -180 to 180, both ends included: 270 becomes
// -90.
float LookTowards::NormaliseRotation(float rotation) {
    while (rotation > 180) rotation -= 360;
    while (rotation < -180) rotation += 360;
    return rotation;
}

void LookTowards::LateUpdate() {
    if (removeNullTargetsFromList) DropGone(targets);
    eng::Object* target = GetTarget();
    float angle =
        target ? behaviour_detail::AngleTo(XY(GetObject().Position()), XY(target->Position())) : baseRotation;
    // The base rotation is limited too. minAngle must not exceed maxAngle, as std::clamp requires.
    targetRotation = std::clamp(angle, minAngle, maxAngle);
    currentRotation += (targetRotation - currentRotation) * 0.25f;
    GetObject().SetRotation(currentRotation);
    // The eased angle was applied in world space, so the limits are applied again to the resulting
    // local rotation. currentRotation keeps the value from before this second limit.
    GetObject().SetLocalRotation(
        std::clamp(NormaliseRotation(GetObject().LocalRotation()), minAngle, maxAngle));
}

eng::Object* LookAtObjects::GetTarget() const {
    eng::Vec2 own = XY(GetObject().Position());
    eng::Object* best = nullptr;
    float bestDistance = kFarAway;
    for (const auto& link : targets) {
        eng::Object* t = link.Get();
        if (!t) continue;
        float d = eng::Vec2::Distance(own, XY(t->Position()));
        if (d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

void LookAtObjects::LateUpdate() {
    DropGone(targets);
    eng::Object* target = GetTarget();
    if (!target) {
        GetObject().SetLocalRotation(90);
        return;
    }
    float angle = behaviour_detail::AngleTo(XY(GetObject().Position()), XY(target->Position()));
    eng::Log::Debug("LookAtObjects angle " + std::to_string(angle));
    targetRotation = std::clamp(angle, -45.0f, 125.0f);
    // An angle at or beyond a limit counts as out of reach: 130 is clamped to 125 and becomes 90.
    // Exact comparison works because clamp returns the limit itself.
    if (targetRotation == -45.0f || targetRotation == 125.0f) targetRotation = 90;
    GetObject().SetLocalRotation(targetRotation);
}

ENG_REGISTER(LookTowards, void, [](eng::TypeBuilder<LookTowards>& t) {
    t.Field("minAngle", &LookTowards::minAngle)
        .Field("maxAngle", &LookTowards::maxAngle)
        .Field("minDistance", &LookTowards::minDistance)
        .Field("maxDistance", &LookTowards::maxDistance)
        .Field("baseRotation", &LookTowards::baseRotation)
        .Field("removeNullTargetsFromList", &LookTowards::removeNullTargetsFromList)
        .Field("targets", &LookTowards::targets);
})
ENG_REGISTER(LookAtObjects, void, [](eng::TypeBuilder<LookAtObjects>& t) {
    t.Field("body", &LookAtObjects::body)
        .Field("minDistance", &LookAtObjects::minDistance)
        .Field("maxDistance", &LookAtObjects::maxDistance)
        .Field("targets", &LookAtObjects::targets);
})
