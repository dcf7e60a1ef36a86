/*
 * Moves objects without outside steering, each behaviour computing its own step. TreeScroll and
 * Cloud look up the main camera every frame and skip the frame without one, while TileMove
 * measures the view once in Start and keeps that step. Mover has two paths, physics step or frame
 * update, and `noPhysics` lets just one of them run. FlyAwayFromPoint fixes its direction in
 * Start, so `point` must be set before then.
 */
#include "core/behaviours/Drifters.h"

#include <cmath>

#include "core/util/BehaviourHelpers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

using behaviour_detail::XY;

void TreeScroll::Update() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    eng::Vec3 p = GetObject().Position();
    // Floor, not truncation, keeps the steps even below zero: a camera at y 95 gives 80, and one
    // at -5 gives -40.
    p.y = std::floor(camera->GetObject().Position().y / 40) * 40;
    GetObject().SetPosition(p);
}

void Cloud::Update() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    eng::Vec2 lo = behaviour_detail::BottomLeft(*camera), hi = behaviour_detail::TopRight(*camera);
    eng::Vec3 p = GetObject().Position();
    float step = speed * eng::Time::deltaTime();
    // `moveUp` is tested first and overrides `moveLeft`. The sign of `speed` matters: with a
    // negative speed such as the default -0.2, adding the step drifts left and subtracting it
    // drifts right.
    if (moveUp) {
        p.y += step;
        if (p.y > hi.y + 4) p.y = lo.y - 4;
    } else if (moveLeft) {
        p.x += step;
        // With a view from -10 to 10, a cloud passing -14 reappears at 14, so the margin hides the
        // jump for clouds reaching up to 4 units from their centre.
        if (p.x < lo.x - 4) p.x = hi.x + 4;
    } else {
        p.x -= step;
        if (p.x > hi.x + 4) p.x = lo.x - 4;
    }
    GetObject().SetPosition(p);
}

void Mover::Start() {
    // A kinematic body is not pushed by forces or gravity, so the set velocity stays constant.
    if (auto* body = GetObject().Get<eng::Rigidbody2D>()) body->SetBodyType(eng::BodyType::Kinematic);
}

void Mover::FixedUpdate() {
    if (noPhysics) return;
    if (auto* body = GetObject().Get<eng::Rigidbody2D>())
        body->MovePosition(body->Position() + moveSpeed * eng::Time::fixedDeltaTime());
}

void Mover::Update() {
    if (noPhysics) GetObject().Translate(eng::Vec3(moveSpeed * eng::Time::deltaTime(), 0));
}

void TileMove::Start() {
    if (eng::Camera* camera = eng::Camera::Main()) {
        mid = camera->GetObject().Position();
        topLeft = camera->ViewportToWorldPoint({0, 1, 0});
    }
}

void TileMove::Update() {
    // A 200th of half the view per frame, with no delta time: a view 16 wide and 10 high gives
    // 0.04 left and 0.025 up.
    if (eng::Object* tile = tile1.Get())
        tile->Translate({-(mid.x - topLeft.x) / 200, (topLeft.y - mid.y) / 200, 0});
}

void FlyAwayFromPoint::Start() {
    // For a point at (0, 0) and an object at (3, 4) this is (0.6, 0.8).
    direction = (XY(GetObject().Position()) - point).Normalized();
}

void FlyAwayFromPoint::Update() {
    float dt = eng::Time::deltaTime();
    GetObject().Translate(eng::Vec3(direction * (speed * dt), 0));
    GetObject().SetRotation(GetObject().Rotation() + rotationSpeed * dt);
}

ENG_REGISTER(TreeScroll, void, nullptr)
ENG_REGISTER(Cloud, void, [](eng::TypeBuilder<Cloud>& t) {
    t.Field("speed", &Cloud::speed).Field("moveLeft", &Cloud::moveLeft).Field("moveUp", &Cloud::moveUp);
})
ENG_REGISTER(Mover, void, [](eng::TypeBuilder<Mover>& t) {
    t.Field("moveSpeed", &Mover::moveSpeed).Field("noPhysics", &Mover::noPhysics);
})
ENG_REGISTER(TileMove, void, [](eng::TypeBuilder<TileMove>& t) {
    t.Field("tile1", &TileMove::tile1).Field("tile2", &TileMove::tile2);
})
ENG_REGISTER(FlyAwayFromPoint, void, [](eng::TypeBuilder<FlyAwayFromPoint>& t) {
    t.Field("point", &FlyAwayFromPoint::point)
        .Field("speed", &FlyAwayFromPoint::speed)
        .Field("rotationSpeed", &FlyAwayFromPoint::rotationSpeed);
})
