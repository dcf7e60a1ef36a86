// The swimming course's sharks and their release, the mover that keeps the water with the duck,
// and the flying course's clouds.
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/TrainingGame.h"
#include "training/water/PhysicalWater.h"
#include "trainings/endurance/EndurancePro.h"

namespace endurancepro_sharks {
// Null stands for no duck in the scene, and each caller returns early on it.
eng::Object* Duck() {
    EnduranceProVavo* d = EnduranceProVavo::instance.Get();
    return d ? &d->GetObject() : nullptr;
}
}  // namespace endurancepro_sharks

void EnduranceSharkRelease::Start() {
    // The level is read once here, so sharks come on level 3 alone and Update does nothing on the
    // others. The first shark waits a fixed 5 seconds; later waits are random.
    spawnSharks = TrainingGame::GetLevel() == 3;
    sharkDelay = 5;
}

void EnduranceSharkRelease::Update() {
    if (!spawnSharks) return;
    eng::Object* duck = endurancepro_sharks::Duck();
    if (!duck) return;
    sharkTimer += eng::Time::deltaTime();
    if (sharkTimer <= sharkDelay) return;
    sharkTimer = 0;
    // The wait shrinks as the course goes on: at progress 0 the factor is 2, giving 10 to 20
    // seconds, and at progress 1 it is 1, giving 5 to 10.
    sharkDelay = eng::GlobalRandom().Range(5.0f, 10.0f) * (2 - TrainingGame::GetProgress01());
    eng::Vec3 at = duck->Position() + eng::Vec3{50, -5, 0};
    GetObject().SetPosition(at);
    eng::Templates::Instantiate(sharkPrefab, at);
}

void EnduranceShark::Start() {
    rb = GetObject().Get<eng::Rigidbody2D>();
    currentAngle = GetObject().Rotation();
}

void EnduranceShark::Update() {
    eng::Object& o = GetObject();
    eng::Object* duck = endurancepro_sharks::Duck();
    if (!duck || !rb) return;
    eng::Vec3 p = o.Position(), d = duck->Position();
    // A shark more than 20 units to the left of the duck is removed, whether it attacked, missed
    // or was hit.
    if (p.x - d.x < -20) {
        GetEngine().Destroy(&o);
        return;
    }
    if (d.x - p.x < 0 && willSharkAttack) {
        // Beyond 12 units the shark aims well past the duck and 5 below it; closer in, it aims 3
        // units to the duck's right. With the duck at (0, 0) and the shark released at (50, -5),
        // the target is (-30, -5), so it swims level until x drops under 12, then turns up.
        eng::Vec3 target = p.x - d.x < 12 ? d + eng::Vec3{3, 0, 0} : d + eng::Vec3{-30, -5, 0};
        eng::Vec2 to = eng::Vec2{target.x - p.x, target.y - p.y}.Normalized();
        eng::Vec2 nose = o.Right() * -1;  // it swims nose-left
        // This is the cross product of the nose and target directions, the sine of the angle
        // between them, so the turn eases off as the nose lines up. With the nose at (-1, 0) and
        // the target straight up at (0, 1) it gives -1 times angleChangingSpeed.
        rb->SetAngularVelocity(-(to.x * nose.y - to.y * nose.x) * angleChangingSpeed);
        rb->SetVelocity(nose * movementSpeed);
    } else {
        rb->SetGravityScale(0.2f);
        // Each update closes a sixteenth of the gap: from 40 towards 200 the first step is 10, the
        // next 9.375.
        currentAngle += (targetAngle - currentAngle) / 16;
        o.SetRotation(currentAngle);
    }
    // The collision handler raises this flag and it is cleared before the routine starts, so one
    // hit starts one routine.
    if (dead) {
        dead = false;
        StartRoutine(DeathRoutine());
    }
}

eng::Routine EnduranceShark::DeathRoutine() {
    co_await eng::WaitSeconds(5);
    eng::Templates::Instantiate(smokePuff, GetObject().Position());
    GetEngine().Destroy(&GetObject());
}

// The first touch of the duck or the shield settles the attack: both branches clear
// willSharkAttack, and later contacts return at once.
void EnduranceShark::OnCollisionBegin(const eng::Collision2D& c) {
    if (!willSharkAttack) return;
    if (endurancepro::NameHas(c.otherObject, "EP")) {
        willSharkAttack = false;
        if (!EnduranceProVavo::vavoDead) endurancepro::KnockOut(0.75f);
        return;
    }
    if (endurancepro::NameHas(c.otherObject, "Shield")) {
        willSharkAttack = false;
        TrainingGame::AddXP(5);
        eng::Object& o = GetObject();
        if (rb) {
            // Freezing the height keeps the hurt shark from sinking under the gravity Update now
            // gives it. Physics may not spin it either, as Update sets the rotation itself.
            rb->SetConstraints(eng::FreezeRotation | eng::FreezePositionY);
            rb->SetVelocity({rb->Velocity().x, 0});
        }
        for (eng::Collider2D* col : o.GetAll<eng::Collider2D>()) col->SetEnabled(false);
        if (eng::SpriteRenderer* r = look.Get(); r && sharkDamaged) r->sprite = sharkDamaged;
        float a = o.Rotation() + 45;
        o.SetRotation(a);
        // Update eases from currentAngle, so it must match the 45-degree kick or the shark would
        // snap back to its older angle.
        currentAngle = a;
        targetAngle = 200;
        eng::Vec3 s = c.otherObject->Position();
        eng::Templates::Instantiate(stars, s + eng::Vec3{0, 0, 1});
        dead = true;
    }
}

void MoveLevel::Start() {
    if (PhysicalWater* w = PhysicalWater::instance.Get()) water = eng::ObjectRef(&w->GetObject());
}

void MoveLevel::Update() {
    eng::Object* duck = endurancepro_sharks::Duck();
    if (!duck) return;
    eng::Vec3 p = GetObject().Position();
    float x = duck->Position().x;
    // The object moves to the right only: when the duck drops back it stays put until the gap
    // exceeds kTrail again.
    if (x - p.x > kTrail) GetObject().SetPosition({x - kTrail, p.y, p.z});
}

void CloudsEmitter::Start() {
    nextCloud = eng::GlobalRandom().Range(1.0f, 3.0f);
    if (eng::Object* m = midground.Get()) m->SetActive(false);
}

void CloudsEmitter::Update() {
    timer += eng::Time::deltaTime();
    if (timer <= nextCloud) return;
    eng::Random& r = eng::GlobalRandom();
    nextCloud = r.Range(1.0f, 3.0f);
    timer = 0;
    eng::Object* c = eng::Templates::Instantiate(
        cloud, GetObject().Position() + eng::Vec3{0, static_cast<float>(r.RangeInclusive(-30, 30)), 0});
    // The timer is already reset, so a failed spawn waits out the next gap instead of retrying
    // each frame.
    if (!c) return;
    // With no sprites listed, the cloud keeps the one its template gave it, and the empty list is
    // never indexed.
    if (!clouds.empty())
        if (auto* s = c->GetInChildren<eng::SpriteRenderer>())
            s->sprite = clouds[static_cast<size_t>(r.Range(0, static_cast<int>(clouds.size())))];
    if (auto* rb = c->Get<eng::Rigidbody2D>()) rb->SetVelocity({-r.Range(2.0f, 10.0f), 0});
}

ENG_REGISTER(EnduranceShark, void, [](eng::TypeBuilder<EnduranceShark>& t) {
    t.Field("angleChangingSpeed", &EnduranceShark::angleChangingSpeed)
        .Field("movementSpeed", &EnduranceShark::movementSpeed)
        .Field("targetAngle", &EnduranceShark::targetAngle);
})
ENG_REGISTER(EnduranceSharkRelease, void, [](eng::TypeBuilder<EnduranceSharkRelease>& t) {
    t.Field("sharkPrefab", &EnduranceSharkRelease::sharkPrefab);
})
ENG_REGISTER(MoveLevel, void, nullptr)
ENG_REGISTER(CloudsEmitter, void, [](eng::TypeBuilder<CloudsEmitter>& t) {
    t.Field("cloud", &CloudsEmitter::cloud).Field("midground", &CloudsEmitter::midground);
})
