// The rival ducks, the moving pad, the broken pad and its thrown halves.
#include <cmath>

#include "core/input/Input2.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "looks/VavoGraphics.h"
#include "training/Ragdoll.h"
#include "trainings/flying/FlyingBeginner.h"

using flying::Has;

namespace flying {
// Climbs from the object actually touched through its parents for as long as the parent's name
// holds "Pad". A base under "Jump Pad" therefore yields "Jump Pad", while an object whose parent
// is no pad, such as a floor, comes back unchanged, so callers can test the result's name either
// way. The argument must not be null.
eng::Object* PadRoot(eng::Object* touched) {
    // A pad's solid base is a child of the named pad; the root is the pad that breaks.
    eng::Object* o = touched;
    while (o->Parent() && Has(o->Parent()->name, "Pad")) o = o->Parent();
    return o;
}

// Swaps a broken pad for smoke and two flying halves. The speed is that of whoever hit the pad:
// the rival's trigger handler passes its own vertical speed. For a fall of -12 the left half's
// sideways speed is drawn between -5 and -12 and the right half's between 5 and 12, so they part,
// and a harder landing throws them further. A template that yields no object, or a half with no
// body, is simply passed over.
void ShatterBrokenPad(eng::Object& brokenPad, float duckYVelocity, const std::string& smokeTemplate,
                      const std::string& brokenL, const std::string& brokenR) {
    auto& random = eng::GlobalRandom();
    // Taken before anything else because the smoke and both halves are placed from it and the pad
    // is destroyed at the end.
    const eng::Vec3 at = brokenPad.Position();
    eng::Templates::Instantiate(smokeTemplate, at - eng::Vec3{0, 0, 1});
    if (eng::Object* left = eng::Templates::Instantiate(brokenL, at))
        if (auto* body = left->Get<eng::Rigidbody2D>())
            body->SetVelocity({random.Range(-5.0f, duckYVelocity), static_cast<float>(random.Range(-3, 10))});
    if (eng::Object* right = eng::Templates::Instantiate(brokenR, at))
        if (auto* body = right->Get<eng::Rigidbody2D>())
            body->SetVelocity({random.Range(5.0f, -duckYVelocity), static_cast<float>(random.Range(-3, 10))});
    eng::Destroy(&brokenPad);
}

// Picks with even odds between a rival to be overtaken and one that overtakes. With a duck speed
// of 10 that is 7 for the slow one, or between 12 and 14 for the fast one. Without a camera the
// size falls back to 8, which puts them 20 ahead or 8 behind, inside the span of 10 behind to 30
// ahead that NPCFlyingVavo::Update keeps alive.
void SpawnRival(const std::string& rivalTemplate, eng::Vec3 duck, float duckXVelocity, const eng::Camera* cam,
                float& npcVel) {
    auto& random = eng::GlobalRandom();
    const float size = cam ? cam->orthographicSize : 8;
    float speed, x;
    if (random.Value() < 0.5f) {
        speed = duckXVelocity - 3;  // a slower rival ahead
        x = duck.x + 2.5f * size;
    } else {
        speed = duckXVelocity + random.Range(2.0f, 4.0f);  // a faster one from behind
        x = duck.x - size;
    }
    npcVel = speed;  // before the rival exists: it reads its speed as it starts
    eng::Templates::Instantiate(rivalTemplate, {x, random.Range(0.0f, 4.0f), 1});
}
}  // namespace flying

eng::CapsuleCollider2D* NPCFlyingVavo::Capsule() const {
    return GetObject().Get<eng::CapsuleCollider2D>();
}

void NPCFlyingVavo::Start() {
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    if (!vavoAnimation) vavoAnimation = eng::Ref<VavoGraphics>(GetObject().GetInChildren<VavoGraphics>(true));
    // Copied once, so a later rival's speed does not change this one's.
    xVel = FlyingBeginnerVavoV3::npcVavoVel;
    timeUntilDive = eng::GlobalRandom().Range(4.0f, 8.0f);
    if (vavoAnimation) vavoAnimation->currentAnimation = VavoGraphics::AnimationName::runningSide;
}

// Turns level flight into a fall. The Y freeze has to be lifted or gravity could not move the
// body, and gravity grows with forward speed: 10 gives a scale of 2, so fast rivals drop harder.
// The capsule stops being a trigger, which lets the floor report through OnCollisionBegin.
void NPCFlyingVavo::DoDive() {
    if (!rb) return;
    rb->SetConstraints(rb->Constraints() & ~eng::FreezePositionY);
    rb->SetGravityScale(xVel / 5);
    dived = true;
    if (auto* c = Capsule()) c->SetTrigger(false);
}

void NPCFlyingVavo::Update() {
    eng::Object& self = GetObject();
    // Rivals live only near the player, knocked out or not.
    if (FlyingBeginnerVavoV3* player = FlyingBeginnerVavoV3::instance.Get()) {
        const float px = player->GetObject().Position().x, x = self.Position().x;
        if (x < px - 10 || x > px + 30) {
            eng::Destroy(&self);
            return;
        }
    }
    // Placed after the distance check so that a knocked-out rival is still removed once the player
    // has left it behind.
    if (dead || !rb) return;
    if (vavoAnimation) vavoAnimation->currentAnimation = VavoGraphics::AnimationName::runningSide;
    const eng::Vec2 at = self.Position().xy();
    if (auto* physics = eng::PhysicsWorld::Current()) {
        eng::QueryFilter filter(eng::LayerBit(flying::kPadLayer));
        filter.Ignore(rb);
        // Looks down and to the left along a diagonal for the pad layer. doOnce allows one dive
        // roll per sighting: it is spent on the first crate hit and comes back only when the line
        // hits nothing, otherwise the one-in-five chance would be rolled again each frame.
        eng::RaycastHit2D hit = physics->Linecast(at, at - eng::Vec2{30, 30}, filter);
        if (!hit) {
            doOnce = true;
        } else if (hit.object && hit.object->tag == "Crate" && doOnce) {
            doOnce = false;
            if (!dived && eng::GlobalRandom().Value() > 0.8f) DoDive();
        }
    }
    if (!dived) {
        // Level flight is reasserted each frame until the dive; afterwards physics owns the
        // velocity, and the timer forces a dive after 4 to 8 seconds if no pad has triggered one.
        rb->SetVelocity({xVel, 0});
        diveTimer += eng::Time::deltaTime();
        if (diveTimer > timeUntilDive) {
            DoDive();
            diveTimer = 0;
        }
    } else if (!hitground) {
        // The tilt follows the vertical speed, so falling at -10 gives a rotation of -30.
        self.SetRotation(rb->Velocity().y * 3);
    }
}

// Shared end for floor hits and duck hits; the handlers check dead before calling it. Setting dead
// also stops Update from putting back the running animation and the flight velocity, which would
// override the ragdoll's tumble.
void NPCFlyingVavo::KnockOut(eng::Vec3 at) {
    eng::Templates::Instantiate(starsTemplate, at);
    // A fallen rival lies where it fell; the player's duck passes it by instead of piling into it.
    GetObject().layer = flying::kFallenLayer;
    hitground = true;
    if (vavoAnimation) {
        vavoAnimation->Hurt(99, 0, false);
        vavoAnimation->currentAnimation = VavoGraphics::AnimationName::standingSide;
    }
    dead = true;
    const float spin = static_cast<float>(eng::GlobalRandom().Range(200, 400));
    if (auto* ragdoll = GetObject().Get<Ragdoll>()) ragdoll->RagDoll(spin);
    if (rb) {
        rb->SetAngularDrag(0.5f);
        rb->SetGravityScale(4);
    }
}

void NPCFlyingVavo::OnTriggerBegin(const eng::Collision2D& trigger) {
    eng::Object* touched = trigger.otherObject;
    if (!touched || touched->IsDestroyed() || !rb) return;
    eng::Object* pad = flying::PadRoot(touched);
    // A copy, since the pad may be destroyed below while its name is still tested afterwards.
    const std::string name = pad->name;
    if (Has(name, "Pad")) {
        if (!dead) {
            // Coin and moving pads bounce the rival but stay whole; other pads are replaced by the
            // broken version.
            if (!Has(name, "Coin") && !Has(name, "Moving")) {
                eng::Templates::Instantiate(brokenJumpPad, pad->Position());
                eng::Destroy(pad);
            }
            rb->SetGravityScale(0);
            // A bounce: the downward speed is turned upward, so -8 becomes 8, and forward speed is
            // restored to xVel.
            rb->SetVelocity({xVel, std::fabs(rb->Velocity().y)});
            rb->SetDrag(0.5f);
        }
    } else if (Has(name, "Broken")) {
        flying::ShatterBrokenPad(*pad, rb->Velocity().y, smokeTemplate, brokenL, brokenR);
    }
    if (dead) return;
    if (Has(name, "Floor")) {
        KnockOut(touched->Position());
    } else if (Has(touched->name, "Vavo") && FlyingBeginnerVavoV3::canKill) {
        KnockOut(touched->Position());
        // A rival struck before its dive still has a trigger capsule, which would pass through
        // solid things as it falls.
        if (auto* c = Capsule()) c->SetTrigger(false);
        Input2::Vibrate(Input2::VibrationType::medium);
    }
}

// Floor contact for a rival whose capsule is already solid. The stars appear at the contact point
// but at the rival's own depth.
void NPCFlyingVavo::OnCollisionBegin(const eng::Collision2D& collision) {
    if (dead || !collision.otherObject || !Has(collision.otherObject->name, "Floor")) return;
    KnockOut(eng::Vec3(collision.FirstPoint(), GetObject().Position().z));
}

void MovingJumpPad::Start() {
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    moveSpeed = eng::GlobalRandom().Range(1.0f, 7.0f);
}

void MovingJumpPad::Update() {
    // The velocity is written each frame from moveSpeed, so Touched can turn the pad round just by
    // flipping the sign.
    if (!dead && rb) rb->SetVelocity({moveSpeed, 0});
}

// Both contact kinds come here. Anything not named "Vavo" reverses the pad, while a "Vavo"
// touching its trigger makes it drop: constraints are released, it starts down at 5, and dead
// keeps Update from cancelling the fall.
void MovingJumpPad::Touched(const eng::Object* other, bool trigger) {
    if (!other) return;
    if (!Has(other->name, "Vavo")) {
        moveSpeed = -moveSpeed;
        return;
    }
    if (!trigger || !rb || dead) return;
    rb->SetConstraints(eng::FreezeNone);
    rb->SetDrag(0.5f);
    rb->SetGravityScale(3);
    rb->SetVelocity({0, -5});
    dead = true;
}

void MovingJumpPad::OnTriggerBegin(const eng::Collision2D& trigger) {
    Touched(trigger.otherObject, true);
}

void MovingJumpPad::OnCollisionBegin(const eng::Collision2D& collision) {
    Touched(collision.otherObject, false);
}

void ActivateBrokenJumpPad::Start() {
    if (auto* box = GetObject().Get<eng::BoxCollider2D>()) box->SetEnabled(false);
}

// Counts down and enables the box on the one frame where the timer crosses zero. Later frames
// leave at the first check, as does a timer that starts at zero or below, in which case the box
// stays off.
void ActivateBrokenJumpPad::Update() {
    if (timer <= 0) return;
    timer -= eng::Time::deltaTime();
    if (timer > 0) return;
    if (auto* box = GetObject().Get<eng::BoxCollider2D>()) box->SetEnabled(true);
}

ENG_REGISTER(NPCFlyingVavo, void, [](eng::TypeBuilder<NPCFlyingVavo>& t) {
    t.Field("brokenJumpPad", &NPCFlyingVavo::brokenJumpPad);
    t.Field("starsTemplate", &NPCFlyingVavo::starsTemplate);
    t.Field("smokeTemplate", &NPCFlyingVavo::smokeTemplate);
})
ENG_REGISTER(MovingJumpPad, void, nullptr)
ENG_REGISTER(ActivateBrokenJumpPad, void, [](eng::TypeBuilder<ActivateBrokenJumpPad>& t) {
    t.Field("timer", &ActivateBrokenJumpPad::timer);
})
