// Sea mines: armed by a touch, they blush from grey to red and blow up; their blasts and pushes
// grow for a moment and vanish; mines left far behind are cleared away.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "trainings/swimming/SwimmingPro.h"

using swimmingpro::NameHas;

// The view is widened by one unit to the left and right, but not above or below. With the camera
// at y 0 and orthographicSize 8, a mine at y 8 is in view and one at 8.1 is not, while a right
// edge at x 14 lets through anything up to 15.
bool MineCollision::InArmingView(const eng::Camera& camera, eng::Vec3 point) {
    eng::Vec3 lo = ExtensionMethods::BottomLeft(camera), hi = ExtensionMethods::TopRight(camera);
    const float y = camera.GetObject().Position().y;
    return point.x >= lo.x - 1 && point.x <= hi.x + 1 && point.y >= y - camera.orthographicSize &&
           point.y <= y + camera.orthographicSize;
}

void MineCollision::Start() {
    myCam = eng::Handle<eng::Camera>(CameraFinder::camera());
    if (auto* r = GetObject().Get<eng::SpriteRenderer>()) r->color = {red, green, blue, 1};
}

void MineCollision::Update() {
    VavoTorpedoSwimming* duck = VavoTorpedoSwimming::instance.Get();
    // More than 45 units from the duck the whole mine goes, armed or not, with no explosion. The
    // root is destroyed rather than this child so that no empty holder stays behind; this object
    // is the fallback when no root is bound.
    if (duck && (duck->Position() - GetObject().Position()).Length() > 45) {
        GetEngine().Destroy(seaMine.Get() ? seaMine.Get() : &GetObject());
        return;
    }
    // The blush counts frames of play: a paused run leaves an armed mine as it was.
    if (!mineContact || eng::Time::timeScale() < 0.5f) return;
    // The step is per update, not per second: a red of 0.4 needs about 80 updates to reach 1, and
    // the blast comes on the update after that.
    if (red < 1) {
        red += 0.0075f;
        green -= 0.0075f;
        blue -= 0.0075f;
        if (auto* r = GetObject().Get<eng::SpriteRenderer>()) r->color = {red, green, blue, 1};
    } else if (red > 0.9f) {
        Explode();
    }
}

void MineCollision::Explode() {
    // A mine already destroyed must not spawn a second set of effects.
    if (GetObject().IsDestroyed()) return;
    if (eng::Object* root = seaMine.Get())
        if (auto* mine = root->Get<DestroySeaMine>()) mine->dead = true;
    // The position is copied before Destroy because every effect below is placed by it.
    const eng::Vec3 at = GetObject().Position();
    GetEngine().Destroy(&GetObject());
    if (eng::Object* fx = eng::Templates::Instantiate(explosion, eng::Vec3{at.x, at.y, at.z - 5}))
        for (eng::ParticleSystem* p : fx->GetAllInChildren<eng::ParticleSystem>()) p->Play(true);
    eng::Templates::Instantiate(force, at);
    eng::Templates::Instantiate(destructiveCollider, at);
    Input2::VibrateCurve(0.6f, 2, myCurve);
    eng::ShakeCamera(eng::Vec3{0.3f, 0.3f, 0.3f}, 0.15f);
    SFX::Play("Sea Mine Explosion", at, true, 1, 1);
}

// A torpedo arms the mine only in or near the view, and not at all without a camera; any other
// object arms it anywhere. Once set, mineContact is not cleared here, so later touches change
// nothing.
void MineCollision::OnCollisionBegin(const eng::Collision2D& c) {
    if (mineContact || !c.otherObject) return;
    if (!NameHas(c.otherObject, "Torpedo")) {
        mineContact = true;
        return;
    }
    if (eng::Camera* cam = myCam.Get(); cam && InArmingView(*cam, GetObject().Position())) mineContact = true;
}

void MineExplosionCollision::Start() {
    // Nothing until it starts growing a moment later (a sliver rather than 0: no empty shapes).
    for (eng::Collider2D* c : GetObject().GetAll<eng::Collider2D>()) c->SetEnabled(false);
    ExtensionMethods::SetScaleXY(GetObject(), 0.01f);
    StartRoutine(Grow());
}

// After the quarter second wait, timer gains 1.5 a second and so reaches 1 in about 0.67 seconds.
// The scale runs from 1 to 1.5 with destroyOnContact and from 2 to 2.5 without it.
eng::Routine MineExplosionCollision::Grow() {
    co_await eng::WaitSeconds(0.25f);
    for (eng::Collider2D* c : GetObject().GetAll<eng::Collider2D>()) c->SetEnabled(true);
    const float base = destroyOnContact ? 1.0f : 2.0f;
    while (true) {
        timer += 1.5f * eng::Time::deltaTime();
        ExtensionMethods::SetScaleXY(GetObject(), base + 0.5f * timer);
        if (timer >= 1) break;
        co_await eng::NextFrame{};
    }
    GetEngine().Destroy(&GetObject());
}

void DestroySeaMine::Start() {
    myCam = eng::Handle<eng::Camera>(CameraFinder::camera());
}

void DestroySeaMine::Update() {
    eng::Camera* cam = myCam.Get();
    eng::Vec3 p = GetObject().Position();
    bool far = false;
    if (cam) {
        eng::Vec3 c = cam->GetObject().Position();
        // Each axis is checked on its own, so a mine 40 away on both stays. Without a camera only
        // dead, set by MineCollision::Explode, clears the root.
        far = std::abs(p.x - c.x) > 50 || std::abs(p.y - c.y) > 50;
    }
    if (dead || far) GetEngine().Destroy(&GetObject());
}

ENG_REGISTER(MineCollision, void, [](eng::TypeBuilder<MineCollision>& t) {
    t.Field("explosion", &MineCollision::explosion)
        .Field("force", &MineCollision::force)
        .Field("destructiveCollider", &MineCollision::destructiveCollider);
})
ENG_REGISTER(MineExplosionCollision, void, [](eng::TypeBuilder<MineExplosionCollision>& t) {
    t.Field("destroyOnContact", &MineExplosionCollision::destroyOnContact);
})
ENG_REGISTER(DestroySeaMine, void, nullptr)
