// The birds of the Endurance Pro course: the one-shot spawners and the bird itself, homing on the
// flying duck with a warning at the edge of the view while it is off screen.
#include <algorithm>
#include <cmath>

#include "core/ui/AlignToSide.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "training/TrainingGame.h"
#include "trainings/endurance/EndurancePro.h"

namespace endurancepro_birds {
// A link whose object is missing is skipped, so callers can toggle body parts without checking
// each one.
void Show(const eng::ObjectLink& link, bool on) {
    if (eng::Object* o = link.Get()) o->SetActive(on);
}
// Prefers the EnduranceProVavo instance, then EnduranceVavoFly; with neither present it yields the
// origin, so birds would compare against and steer for (0, 0, 0).
eng::Vec3 DuckAt() {
    if (EnduranceProVavo* d = EnduranceProVavo::instance.Get()) return d->GetObject().Position();
    if (EnduranceVavoFly* f = EnduranceVavoFly::instance.Get()) return f->GetObject().Position();
    return {};
}
}  // namespace endurancepro_birds

void BirdSpawner::Start() {
    levelCode = TrainingGame::GetLevel();
}

// The whole decision falls in one Update: the spawner destroys itself at the end of it, whether or
// not a bird came out.
void BirdSpawner::Update() {
    eng::Object& o = GetObject();
    const eng::Vec3 p = o.Position();
    const eng::Vec3 duck = endurancepro_birds::DuckAt();
    float handSpeed = 0;
    int handDirection = 0;
    // From level 4 the distance tests below are skipped: the bird comes out at once and homes on
    // the duck instead of flying straight.
    if (levelCode >= 4) {
        spawnBirdLeft = true;
        strightBird = false;
        const float t = EnduranceVavoFly::quickerBirdTimer;
        // Both ends of the range grow with the timer: at 0 the speed lies between 9 and 15, at 90
        // between 18 and 25.
        float s = eng::GlobalRandom().Range(t / 10 + 9, t / 9 + 15);
        handSpeed = left ? s : -s;
        handDirection = left ? -1 : 1;
        // The blackboard keeps the last hand-over; the bird takes its own below.
        EnduranceVavoFly::birdSpeed = handSpeed;
        EnduranceVavoFly::direction = handDirection;
        if (left) eng::Log::Info(eng::LogText("bird speed ", handSpeed));
    } else if (left) {
        // A left spawner needs the duck more than 8 units past it, so the bird comes from behind:
        // at x = 10 the duck must be beyond 18.
        spawnBirdLeft = duck.x > p.x + 8;
    } else {
        // A right spawner needs the duck to its left but less than 20 units away: at x = 100,
        // between 80 and 100.
        spawnBirdLeft = p.x > duck.x && duck.x > p.x - 20;
    }
    if (spawnBirdLeft && !birdSpawned) {
        if (eng::Object* bird = eng::Templates::Instantiate(birdPrefab, p)) {
            if (auto* b = bird->Get<BirdFlyAnimation>()) {
                // The bird gets its own copy of the values, because the static ones are
                // overwritten by the next spawner that runs at level 4 or above.
                b->left = left;
                b->handedOver = true;
                b->handedSpeed = handSpeed;
                b->handedDirection = handDirection;
            }
            if (left) ExtensionMethods::SetScaleX(*bird, -0.6f);
            if (strightBird)
                if (auto* rb = bird->Get<eng::Rigidbody2D>()) rb->SetVelocity({left ? 5.0f : -5.0f, 0});
        }
        birdSpawned = true;
    }
    GetEngine().Destroy(&o);
}

void BirdFlyAnimation::Start() {
    endurancepro_birds::Show(dead, false);
    LevelCode = TrainingGame::GetLevel();
    rb = GetObject().Get<eng::Rigidbody2D>();
    // Each bird draws its own turn rate, so some curve tightly towards the duck and others swing
    // wide.
    birdTurnSpeed = static_cast<float>(eng::GlobalRandom().Range(25, 100));
    if (LevelCode > 3)
        if (eng::Object* w = eng::Templates::Instantiate(warning, GetObject().Position())) {
            w->SetLocalScale({2, 2, 1});
            thisWarning = eng::ObjectRef(w);
        }
}

// The warning is an object of its own, so it has to be removed here when the bird goes by any
// route, such as flying out of range.
void BirdFlyAnimation::OnDestroy() {
    if (eng::Object* w = thisWarning.Get()) GetEngine().Destroy(w);
}

// One wing beat lasts about 0.3 seconds: the lowered wings show after 0.15, the raised ones after
// 0.3, when the timer starts again.
void BirdFlyAnimation::Flap(float dt) {
    animationTimer += dt;
    if (animationTimer > 0.3f) {
        endurancepro_birds::Show(up, true);
        endurancepro_birds::Show(down, false);
        animationTimer = 0;
    } else if (animationTimer > 0.15f) {
        endurancepro_birds::Show(up, false);
        endurancepro_birds::Show(down, true);
    }
}

void BirdFlyAnimation::EdgeWarning() {
    eng::Object* w = thisWarning.Get();
    eng::Camera* cam = CameraFinder::GetCamera();
    if (!w || !cam) return;
    auto* hug = w->Get<HugEdge>();
    eng::Vec3 b = GetObject().Position(), c = cam->GetObject().Position();
    endurancepro::View v;
    endurancepro::MainView(v);
    // The order left, right, top, bottom must match the order of the HugEdge sides, which are
    // filled by index below.
    bool flags[4] = {b.x<v.left, b.x> v.right, b.y > c.y + cam->orthographicSize,
                     b.y < c.y - cam->orthographicSize};
    if (hug)
        for (int i = 0; i < 4 && i < static_cast<int>(hug->Sides.size()); ++i)
            hug->Sides[i].trueOrFalse = flags[i];
    eng::Vec3 wp = w->Position();
    // The warning follows the bird along the edge: off the left or right it takes the bird's
    // height, off the top or bottom its x. Past a corner both apply, which is why the second step
    // reads the height again.
    if (flags[0] || flags[1]) w->SetPosition({wp.x, b.y, wp.z});
    if (flags[2] || flags[3]) w->SetPosition({b.x, w->Position().y, wp.z});
    if (eng::Object* icon = w->FindChild("Inside/Bird")) {
        eng::Vec3 s = GetObject().LocalScale();
        // Signs are kept, so the icon is mirrored whenever the bird is: a scale of (-0.6, 0.6)
        // becomes (-0.36, 0.36).
        icon->SetLocalScale({s.x * 0.6f, s.y * 0.6f, 1});
        icon->SetRotation(GetObject().Rotation());
    }
    if (eng::Object* border = w->FindChild("Inside/Border")) ExtensionMethods::PointAt(*border, b, -90);
}

void BirdFlyAnimation::Update() {
    const float dt = eng::Time::deltaTime();
    eng::Object& o = GetObject();
    if (destroyBird) {
        deadTimer += dt;
        // The feathers and the swap to the dead look must happen once, while this branch runs
        // every frame until the bird is removed. The wings stay hidden because Flap is no longer
        // called.
        if (!doOnce2) {
            doOnce2 = true;
            eng::Templates::Instantiate(feathers, o.Position() + eng::Vec3{0, 0, -1});
            endurancepro_birds::Show(dead, true);
            endurancepro_birds::Show(up, false);
            endurancepro_birds::Show(down, false);
            if (eng::Object* w = thisWarning.Get()) GetEngine().Destroy(w);
        }
        if (deadTimer > 0.5f) {
            eng::Templates::Instantiate(smokePuff, o.Position());
            GetEngine().Destroy(&o);
            return;
        }
    } else {
        Flap(dt);
    }
    if (LevelCode < 4 || !rb) {
        // A straight bird flies on; once it is far off the course it goes.
        eng::Camera* cam = CameraFinder::GetCamera();
        if (cam && std::fabs(o.Position().x - cam->GetObject().Position().x) > 40) GetEngine().Destroy(&o);
        return;
    }
    // Speed and direction are taken once, on the first homing frame; a bird that no spawner handed
    // values to falls back on the shared ones.
    if (!doOnce) {
        doOnce = true;
        speed = handedOver ? handedSpeed : EnduranceVavoFly::birdSpeed;
        direction = handedOver ? handedDirection : EnduranceVavoFly::direction;
    }
    // A bird that was hit is no longer steered, so the gravity set in OnCollisionBegin can pull it
    // down.
    if (destroyBird) return;
    eng::Vec3 duck = endurancepro_birds::DuckAt();
    eng::Vec3 p = o.Position();
    float turn = birdTurnSpeed;
    // Once past the duck the bird barely turns, so it flies on and leaves the view instead of
    // circling back.
    if (left ? p.x > duck.x : p.x < duck.x) turn = 1;
    // A left bird moves along its right axis, a right bird against it, so the vector is reversed
    // to give both the same turning formula. For a left bird facing (1, 0) with the duck up and to
    // the right, d is about (-0.71, -0.71) and the spin is +0.71 times turn, towards the duck.
    eng::Vec2 d =
        direction <= 0 ? eng::Vec2{p.x - duck.x, p.y - duck.y} : eng::Vec2{duck.x - p.x, duck.y - p.y};
    birdDirection = d.Normalized();
    eng::Vec2 right = o.Right();
    rb->SetAngularVelocity((birdDirection.x * right.y - birdDirection.y * right.x) * turn);
    rb->SetVelocity(right * speed);
    eng::Vec2 v = rb->Velocity();
    // The angle is taken from the absolute height and gets its sign back on the next line; the
    // 0.001 stands in for x when the bird is at rest.
    float a = std::atan2(std::fabs(v.y), v.x == 0 && v.y == 0 ? 0.001f : v.x) * eng::kRadToDeg;
    if (v.y < 0) a = -a;
    // Flips the bird upright for its heading: a left bird (direction -1) gets +0.6 while flying
    // right and -0.6 once it heads left. At exactly 90 or 180 degrees the scale stays as it was.
    if ((a > -180 && a < -90) || (a > 90 && a < 180))
        ExtensionMethods::SetScaleY(o, static_cast<float>(direction) * 0.6f);
    else if (a > -90 && a < 90)
        ExtensionMethods::SetScaleY(o, static_cast<float>(direction) * -0.6f);
    EdgeWarning();
    if (eng::Camera* cam = CameraFinder::GetCamera()) {
        eng::Vec3 c = cam->GetObject().Position();
        if (std::fabs(p.x - c.x) > 40 || std::fabs(p.y - c.y) > 40) GetEngine().Destroy(&o);
    }
}

void BirdFlyAnimation::OnCollisionBegin(const eng::Collision2D& c) {
    // A bird already hit neither gives XP again nor knocks the duck out while it falls.
    if (destroyBird) return;
    if (endurancepro::NameIs(c.otherObject, "Shield")) {
        doOnce = true;
        destroyBird = true;
        TrainingGame::AddXP(3);
        if (eng::Object* w = thisWarning.Get()) GetEngine().Destroy(w);
        if (rb) rb->SetGravityScale(2);
        return;
    }
    // The vavoDead check keeps further contacts from knocking out a duck that is already down.
    if (endurancepro::NameHas(c.otherObject, "Vavo") && !EnduranceProVavo::vavoDead) {
        if (EnduranceProVavo* duck = EnduranceProVavo::instance.Get())
            if (auto* animator = duck->GetObject().GetInChildren<eng::Animator>())
                animator->SetBool("QuickLanding", true);
        endurancepro::KnockOut(1.5f);
        eng::Log::Info("DEAD");
    }
}

ENG_REGISTER(BirdSpawner, void, [](eng::TypeBuilder<BirdSpawner>& t) {
    t.Field("birdPrefab", &BirdSpawner::birdPrefab)
        .Field("left", &BirdSpawner::left)
        .Field("strightBird", &BirdSpawner::strightBird);
})
ENG_REGISTER(BirdFlyAnimation, void, [](eng::TypeBuilder<BirdFlyAnimation>& t) {
    t.Field("up", &BirdFlyAnimation::up)
        .Field("down", &BirdFlyAnimation::down)
        .Field("dead", &BirdFlyAnimation::dead)
        .Field("warning", &BirdFlyAnimation::warning);
})
