// The hunting shark: cruises at the duck, stops and aims when the duck slips past its nose, dashes,
// and once dead floats belly up, fades and is gone.
#include <algorithm>
#include <cmath>

#include "core/util/ExtensionMethods.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "trainings/swimming/SwimmingPro.h"

using swimmingpro::NameHas;

namespace swimmingpro_shark {
// The 2D cross product: positive when the target lies counterclockwise of the nose, and the sine
// of the angle between them when both are unit vectors. Nose (1, 0) and target (0, 1) give 1; a
// target dead ahead gives 0.
float Turn(eng::Vec2 nose, eng::Vec2 toTarget) {
    return nose.x * toTarget.y - nose.y * toTarget.x;
}
void Show(eng::ObjectLink& link, bool on) {
    if (eng::Object* o = link.Get()) o->SetActive(on);
}
}  // namespace swimmingpro_shark

// True when the duck is within 10 units and more than about 18 degrees off the nose, as the cosine
// of 18 degrees is about 0.95. With nose (1, 0), a duck at (9, 0) gives 1 and is not spotted; one
// at (3, 4) gives 0.6 and is.
bool SharkMovement::Spots(eng::Vec2 nose, eng::Vec2 toDuck) {
    return toDuck.Length() < 10 && eng::Vec2::Dot(nose.Normalized(), toDuck.Normalized()) < 0.95f;
}

void SharkMovement::Start() {
    if (!rb) rb = eng::Ref<eng::Rigidbody2D>(GetObject().Get<eng::Rigidbody2D>());
    if (!look) look = eng::Ref<eng::SpriteRenderer>(GetObject().GetInChildren<eng::SpriteRenderer>());
    swimmingpro_shark::Show(bubbles, false);
}

void SharkMovement::Update() {
    const float dt = eng::Time::deltaTime();
    eng::Rigidbody2D* body = rb.Get();
    eng::SpriteRenderer* drawing = look.Get();
    // The mirror is left alone while the shark aims and dashes, so the drawing keeps the side it
    // had when cruising.
    if (drawing && body && !sharkAttack && !sharkHasAttacked) {
        int facing = swimmingpro::SwimFacing(body->Velocity());
        // Swimming rightwards turns the drawing (nose left) upside down; the mirror rights it.
        if (facing != 0)
            ExtensionMethods::SetScaleY(drawing->GetObject(), -0.8f * static_cast<float>(facing));
    }
    if (deadShark)
        Dying(dt);
    else
        Hunt(dt);
}

// The nose is minus Right because the shark is built facing left. Once sharkAttack is set it holds
// until Hunt clears it after the dash.
void SharkMovement::Look() {
    VavoTorpedoSwimming* duck = VavoTorpedoSwimming::instance.Get();
    if (!duck || sharkAttack) return;
    eng::Vec3 d = duck->Position() - GetObject().Position();
    if (Spots(-GetObject().Right(), {d.x, d.y})) sharkAttack = true;
}

void SharkMovement::Hunt(float dt) {
    VavoTorpedoSwimming* duck = VavoTorpedoSwimming::instance.Get();
    eng::Rigidbody2D* body = rb.Get();
    if (!duck || !body) return;
    // Nothing steers the body for three seconds after a dash, so it runs on with the velocity it
    // was given. Then flags and timers start over; later cruises use 50 and 10 in place of the
    // values the template set.
    if (sharkHasAttacked) {
        sharkAttackingTimer += dt;
        if (sharkAttackingTimer <= 3) return;
        swimmingpro_shark::Show(bubbles, false);
        sharkAttack = sharkHasAttacked = false;
        sharktimer = sharkAttackingTimer = 0;
        angleChangingSpeed = 50;
        movementSpeed = 10;
        return;
    }
    Look();
    eng::Vec3 d3 = duck->Position() - GetObject().Position();
    eng::Vec2 toDuck = eng::Vec2{d3.x, d3.y}.Normalized();
    eng::Vec2 nose = -GetObject().Right();
    // The dash is aimed once, at where the duck is in this frame, and does not follow it
    // afterwards.
    if (sharkAttack && sharktimer > 1.5f) {
        swimmingpro_shark::Show(bubbles, true);
        body->SetAngularVelocity(0);
        body->SetVelocity(toDuck * 30);
        sharkHasAttacked = true;
        return;
    }
    // Aiming means standing still and turning faster, for a little over 1.5 seconds before the
    // branch above fires.
    if (sharkAttack) {
        angleChangingSpeed = 200;
        movementSpeed = 0;
        sharktimer += dt;
    }
    // The turn eases off as the nose lines up: at a rate of 60, a duck 90 degrees off gives 60 and
    // one 30 degrees off gives 30.
    body->SetAngularVelocity(swimmingpro_shark::Turn(nose, toDuck) * angleChangingSpeed);
    body->SetVelocity(nose * movementSpeed);
}

void SharkMovement::Dying(float dt) {
    eng::Rigidbody2D* body = rb.Get();
    eng::Object& o = GetObject();
    // This setup runs once, on the first update after death. Negative gravity lifts the body, and
    // the disabled colliders keep it from touching anything on the way up.
    if (!deadSharkRotationSet) {
        deadSharkRotationSet = true;
        currentAngle = o.Rotation();
        if (body) {
            body->SetGravityScale(-1);
            body->SetDrag(2);
            body->SetAngularVelocity(0);
        }
        if (eng::SpriteRenderer* drawing = look.Get(); drawing && sharkDamaged)
            drawing->sprite = sharkDamaged;
        for (eng::Collider2D* c : o.GetAll<eng::Collider2D>()) c->SetEnabled(false);
        swimmingpro_shark::Show(bubbles, false);
        swimmingpro_shark::Show(bubblesSlow, false);
    }
    // Each update closes a twentieth of the remaining angle: a gap of 100 shrinks by 5, then by
    // 4.75. The spin is zeroed below so physics does not turn the body as well.
    currentAngle += (targetAngle - currentAngle) / 20;
    o.SetRotation(currentAngle);
    if (body) body->SetAngularVelocity(0);
    deathTimer += dt;
    if (deathTimer <= 3) return;
    alphaReduce = true;
    // Fully opaque until 3 seconds after death, half at 4, gone at 5. The drawing shrinks by the
    // same factor and keeps the sign of its y scale, or it would flip over.
    const float alpha = std::max(0.0f, 1 - (deathTimer - 3) / 2);
    if (eng::SpriteRenderer* drawing = look.Get()) {
        drawing->color.a = alpha;
        eng::Object& d = drawing->GetObject();
        const float sign = d.LocalScale().y < 0 ? -1.0f : 1.0f;
        d.SetLocalScale({0.8f * alpha, sign * 0.8f * alpha, 1});
    }
    // Faded out: gone from the scene, so a long run does not keep every shark it ever killed.
    if (alpha <= 0) GetEngine().Destroy(&o);
}

void SharkMovement::OnCollisionBegin(const eng::Collision2D& c) {
    if (deadShark || !NameHas(c.otherObject, "Torpedo")) return;
    if (auto* torpedo = c.otherObject->Get<TorpedoScript>())
        torpedo->DestroyTorpedo();
    else
        GetEngine().Destroy(c.otherObject);
    eng::Templates::Instantiate(explosion, GetObject().Position());
    if (eng::ParticleSystem* p = smokepuff.Get()) p->Play(true);
    deadShark = true;
}

// A blast kills without the explosion and smoke puff of a torpedo hit. The match is on the name
// "Mine Destructive Blast"; the plain force pushes do not contain the word and leave the shark
// alone.
void SharkMovement::OnTriggerBegin(const eng::Collision2D& t) {
    if (NameHas(t.otherObject, "Destructive")) deadShark = true;
}

ENG_REGISTER(SharkMovement, void, [](eng::TypeBuilder<SharkMovement>& t) {
    t.Field("angleChangingSpeed", &SharkMovement::angleChangingSpeed)
        .Field("movementSpeed", &SharkMovement::movementSpeed)
        .Field("explosion", &SharkMovement::explosion);
})
