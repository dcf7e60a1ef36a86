/*
 * Keeps a rock's logical cell apart from its drawn position: pushes move targetPosition at once,
 * and the object then glides after it. Duck and obstacle tests both measure from the logical cell,
 * so they do not depend on how far the glide has come.
 */
#include "overworld/props/PuzzleRock.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/PuzzleZone.h"

void PuzzleRock::Start() {
    collider = GetObject().Get<eng::Collider2D>();
    targetPosition = GetObject().Position();
}

bool PuzzleRock::DuckNear(eng::Vec2 offset) const {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return false;
    return (duck->GetObject().Position().xy() - (targetPosition.xy() + offset)).Length() < 0.1f;
}

bool PuzzleRock::DirectionIsClear(eng::Vec2 direction) const {
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Current();
    if (!physics) return true;
    eng::QueryFilter filter;
    filter.SolidOnly();
    // The line starts inside the rock, so its own collider would otherwise count as the obstacle.
    if (eng::Collider2D* own = collider.Get()) filter.Ignore(own);
    return !physics->Linecast(targetPosition.xy(), targetPosition.xy() + direction, filter);
}

// Both positions must change together, or Update would glide the rock back to its old cell.
void PuzzleRock::PlaceAt(eng::Vec3 position) {
    targetPosition = position;
    GetObject().SetPosition(position);
}

void PuzzleRock::Update() {
    if (!puzzles::InPuzzleZone()) return;
    // The rock moves away from the duck, so a duck on the right pushes left.
    const bool left = vavoIsRight() && DirectionIsClear({-1, 0});
    const bool right = vavoIsLeft() && DirectionIsClear({1, 0});
    const bool up = vavoIsBelow() && DirectionIsClear({0, 0.5f});
    const bool down = vavoIsAbove() && DirectionIsClear({0, -0.5f});
    OverworldVavo* duck = OverworldVavo::instance.Get();
    const bool targeted = duck && (duck->targetPosition - targetPosition.xy()).Length() < 0.1f;
    // The collider opens only for a push that can succeed, letting the duck step into the cell; a
    // blocked rock stays solid. Once the target has moved on, the duck no longer aims at it and
    // the collider comes back on the next frame.
    if (eng::Collider2D* c = collider.Get()) c->SetEnabled(!((left || right || up || down) && targeted));
    if (targeted) {
        eng::Log::Info("PUSH");
        if (right) targetPosition += eng::Vec3(1, 0, 0);
        if (left) targetPosition += eng::Vec3(-1, 0, 0);
        if (down) targetPosition += eng::Vec3(0, -0.5f, 0);
        if (up) targetPosition += eng::Vec3(0, 0.5f, 0);
    }
    const eng::Vec3 at = GetObject().Position();
    GetObject().SetPosition(at + (targetPosition - at) / 8.0f);
}

ENG_REGISTER(PuzzleRock, void,
             [](eng::TypeBuilder<PuzzleRock>& t) { t.Field("targetPosition", &PuzzleRock::targetPosition); })
