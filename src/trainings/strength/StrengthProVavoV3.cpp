// The cook: holding the action rises, a press in the air flips once with the knife, and the flip
// slices the first thing it touches. Spike balls kill at any time; the death plays once.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/ColourBehaviours.h"
#include "core/input/Input2.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "trainings/strength/StrengthPro.h"

namespace strength_pro_duck {
// Height at which the duck lands. Update clamps to it, and the tilt on the way up is measured from
// it.
constexpr float kFloor = -3;
// An empty part never matches. std::string::find would report it at position 0 of any name, so
// without this test an empty ingredient name would make everything cuttable.
bool NameHas(const eng::Object& o, const std::string& part) {
    return !part.empty() && o.name.find(part) != std::string::npos;
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// An ease in and out, like the scene's flip curve: slow start, fast middle, soft finish.
float FlipCurve(float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    // For example 0.25 gives 0.0625 * 2.5 = 0.156, 0.5 stays 0.5, and both ends are met exactly.
    return p * p * (3 - 2 * p);
}
// Picks an angle over a full turn and returns a vector of length 1 in the screen plane, so the
// caller's factor alone sets the strength of the shake.
eng::Vec3 RandomUnit() {
    const float a = eng::GlobalRandom().Range(0.0f, 6.2831853f);
    return {std::cos(a), std::sin(a), 0};
}
}  // namespace strength_pro_duck

// Both values are static and outlive the object, so a new cook must put them back itself.
void StrengthProVavoV3::Start() {
    gameSpeed = 1;
    dead = false;
}

// The order matters: gravity first, then the input that may override it, then the move and the
// floor, and last the flip, which needs the new height and canJump.
void StrengthProVavoV3::Update() {
    using namespace strength_pro_duck;
    // Nothing moves while time is slowed below half. After death the physics body set up by
    // PlayCookDeath moves the duck, and this code must not write its position any more.
    if (eng::Time::timeScale() < 0.5f || dead) return;
    const float dt = eng::Time::deltaTime();
    // Climbs by 1 in 100 seconds of game time, so going from 1 to the cap of 4 takes 300 seconds.
    if (gameSpeed < 4) gameSpeed = std::min(4.0f, gameSpeed + dt / 100);
    speedY -= gravityStrength * dt;
    eng::Object& self = GetObject();
    // Above jumpHeight the rise is over even if the action is still held. canJump comes back only
    // on the floor.
    if (self.Position().y > jumpHeight) canJump = false;
    // Holding replaces the speed each frame, gravity's share included, so the duck rises at a
    // steady pace instead of slowing down.
    if (Input2::action() && canJump) speedY = jumpSpeed;
    // Letting go ends the rise for this flight but keeps the speed, which gravity then wears down.
    if (Input2::actionUp()) canJump = false;
    eng::Vec3 p = self.Position();
    p.y += speedY * dt;
    // Landing rearms the jump and the slash. On the ground gravity pushes the duck below the floor
    // again each frame, so this also restores canJump after a release there.
    if (p.y < kFloor) {
        p.y = kFloor;
        canJump = true;
        speedY = 0;
        justSlashedSomething = false;
    }
    self.SetPosition(p);
    if (!flipping) {
        // Runs from 0 on the floor to 1 at height 3 and above. At height 0 it is 0.5, which tilts
        // the duck by 10 degrees and sets the knife to 50.
        const float t = std::clamp((p.y - kFloor) / (3 - kFloor), 0.0f, 1.0f);
        self.SetRotation(20 * t);
        if (eng::Object* k = knife.Get()) k->SetLocalRotation(Lerp(60, 40, t));
    }
    // The press must come after the rise has ended, above height -1 and with no flip running;
    // otherwise the press that starts a jump could also start a flip.
    if (!canJump && p.y > -1 && !flipping && Input2::actionDown()) {
        // Keeps a quarter of the vertical speed, up or down, so the duck hangs for a moment: a
        // fall of -8 becomes -2.
        speedY *= 0.25f;
        StartFlip();
    }
    if (flipping) {
        // Progress grows by 2 per second, so a flip lasts half a second.
        flipProgress_ += 2 * dt;
        if (flipProgress_ >= 1) {
            // The flip ends at -360, which looks the same as 0, so this causes no visible jump and
            // the height tilt takes over on the next frame.
            self.SetRotation(0);
            flipping = false;
        } else {
            self.SetRotation(Lerp(flipStart_, -360, FlipCurve(flipProgress_)));
        }
    }
    if (eng::TrailRenderer* trail = knifeTrail.Get()) trail->emitting = flipping;
    // The two grow together, and as soon as either reaches its limit both stop. Gravity gains 1 in
    // 10 seconds, the jump speed 1 in 30.
    if (jumpSpeed < 30 && gravityStrength < 80) {
        jumpSpeed += dt / 30;
        gravityStrength += dt / 10;
    }
}

void StrengthProVavoV3::StartFlip() {
    flipping = true;
    flipProgress_ = 0;
    flipStart_ = GetObject().Rotation();
    // Brings an angle such as 350 down to -10. The flip to -360 then turns 350 degrees instead of
    // 710.
    if (flipStart_ > 180) flipStart_ -= 360;
}

void StrengthProVavoV3::OnTriggerBegin(const eng::Collision2D& trigger) {
    using namespace strength_pro_duck;
    eng::Object* other = trigger.otherObject;
    if (!other) return;
    if (flipping && !justSlashedSomething && !dead) {
        // Set before looking at what was touched, so a harmless object uses up the slash too. Only
        // landing gives it back.
        justSlashedSomething = true;
        Slash(*other);
        // The slash may have destroyed the object, and the ball check below must not work on it.
        if (other->IsDestroyed()) return;
    }
    if (NameHas(*other, "Ball")) {
        Kill();
        // The position is read while the ball still exists; destroying it comes last.
        const eng::Vec3 at = other->Position();
        eng::Templates::Instantiate(explosionTemplate, at);
        SFX::Play("Spike Ball Explosion", GetObject().Position(), true, 1, 2);
        Input2::Vibrate(Input2::VibrationType::veryStrong);
        eng::ShakeCamera(RandomUnit() * 0.3f, 0.5f);
        GetEngine().Destroy(other);
    }
}

void StrengthProVavoV3::Slash(eng::Object& other) {
    using namespace strength_pro_duck;
    const eng::Vec3 at = other.Position();
    // The wanted ingredient is tested before the tag, so it is cut even if it is tagged "Killer".
    // An object that fits neither case is left alone.
    if (NameHas(other, IngredientName(IngredientSpawnerV2::objectToCut))) {
        Input2::Vibrate(Input2::VibrationType::small);
        SFX::Play("Hit 5", -0.5f, 1, 1);
        CutRightIngredient(other, smokePuffTemplate, cutEffectTemplate);
    } else if (other.tag == "Killer") {
        Kill();
        eng::ShakeCamera(eng::Vec3{0.15f, 0.15f, 0.15f}, 0.075f);
        eng::Templates::Instantiate(cutEffectTemplate, at - eng::Vec3{0, 0, 1});
        Input2::Vibrate(Input2::VibrationType::strong);
        GetEngine().Destroy(&other);
    }
}

void CutRightIngredient(eng::Object& other, const std::string& puffTemplate, const std::string& cutTemplate) {
    const eng::Vec3 at = other.Position();
    IngredientSpawnerV2::ingredientCut = true;
    eng::ShakeCamera(eng::Vec3{0.15f, 0.15f, 0.15f}, 0.075f);
    eng::Templates::Instantiate(puffTemplate, at - eng::Vec3{0, 0, 1});
    if (eng::Object* fx = eng::Templates::Instantiate(cutTemplate, at - eng::Vec3{0, 0, 1})) {
        // The burst takes its two colours from the ingredient, so this must happen before the
        // ingredient is destroyed at the end.
        auto* colours = other.Get<InheritSpriteColourParticles>();
        if (auto* ps = fx->Get<eng::ParticleSystem>(); ps && colours)
            ps->startColor = eng::MinMaxColor(colours->colour1, colours->colour2);
    }
    // Whatever was deadly is harmless now: the needed kind has changed.
    for (eng::ObjectRef& ref : IngredientSpawnerV2::currentFruit) {
        eng::Object* fruit = ref.Get();
        if (!fruit || !strength_pro_duck::NameHas(*fruit, "KILLS")) continue;
        // Cuts the name at the marker, so "Plum KILLS" becomes "Plum". Without the space before
        // the marker find returns npos and the name stays whole.
        fruit->name = fruit->name.substr(0, fruit->name.find(" KILLS"));
    }
    IngredientSpawnerV2::currentFruit.clear();
    other.GetEngine().Destroy(&other);
}

// Every part except the duck itself may be missing, and its step is then skipped.
void PlayCookDeath(eng::Object& self, eng::Object* knife, eng::Object* wing, VavoGraphics* look,
                   const std::string& starsTemplate) {
    auto& random = eng::GlobalRandom();
    if (auto* ragdoll = self.Get<Ragdoll>()) ragdoll->RagDoll(static_cast<float>(random.Range(-600, 600)));
    if (look) look->Hurt(99, 0, false);
    if (wing)
        if (auto* r = wing->Get<eng::SpriteRenderer>()) r->color.a = 0;
    if (knife) {
        // The knife becomes a physics object of its own, reusing a body or collider it already
        // has, so that it can fly off with a random spin.
        auto* rb = knife->Get<eng::Rigidbody2D>();
        if (!rb) rb = knife->AddBehaviour<eng::Rigidbody2D>();
        if (!knife->Get<eng::BoxCollider2D>())
            knife->AddBehaviour<eng::BoxCollider2D>()->SetSize({0.9f, 0.25f});
        rb->SetAngularVelocity(static_cast<float>(random.Range(-1000, 1000)));
        rb->SetVelocity({random.Range(-10.0f, 0.0f), random.Range(0.0f, 10.0f)});
    }
    if (auto* rb = self.Get<eng::Rigidbody2D>()) {
        // The body was driven by SetPosition until now; from here gravity and the velocity set
        // below carry it.
        rb->SetKinematic(false);
        rb->SetGravityScale(1);
        rb->SetDrag(0.1f);
        rb->SetConstraints(eng::FreezeNone);
        rb->SetAngularVelocity(100);
        rb->SetVelocity({random.Range(-10.0f, -5.0f), random.Range(1.0f, 4.0f)});
    }
    if (look) look->direction = VavoGraphics::Direction::east;
    // The capsule turns solid so the falling body can hit things, while the children's edge
    // colliders become triggers and no longer block.
    if (auto* capsule = self.Get<eng::CapsuleCollider2D>()) capsule->SetTrigger(false);
    for (eng::Object* child : self.Children())
        if (auto* edge = child->Get<eng::EdgeCollider2D>()) edge->SetTrigger(true);
    eng::Templates::Instantiate(starsTemplate, self.Position());
    IngredientSpawnerV2::ingredientCut = false;
}

void StrengthProVavoV3::Kill() {
    if (dead) return;
    // Set before the death plays, so a second hit returns above and Update stops steering the
    // body.
    dead = true;
    PlayCookDeath(GetObject(), knife.Get(), wing.Get(), vavoGraphics.Get(), starsTemplate);
    TrainingGame::EndGameInSeconds(2);
}

ENG_REGISTER(StrengthProVavoV3, void, [](eng::TypeBuilder<StrengthProVavoV3>& t) {
    t.Field("jumpSpeed", &StrengthProVavoV3::jumpSpeed);
    t.Field("jumpHeight", &StrengthProVavoV3::jumpHeight);
    t.Field("gravityStrength", &StrengthProVavoV3::gravityStrength);
    t.Field("knife", &StrengthProVavoV3::knife);
    t.Field("wing", &StrengthProVavoV3::wing);
    t.Field("cutEffectTemplate", &StrengthProVavoV3::cutEffectTemplate);
    t.Field("smokePuffTemplate", &StrengthProVavoV3::smokePuffTemplate);
    t.Field("starsTemplate", &StrengthProVavoV3::starsTemplate);
    t.Field("explosionTemplate", &StrengthProVavoV3::explosionTemplate);
})

ENG_SCENE_STATE_RESET("Strength Pro", "Strength Pro duck", [] {
    // Start sets the same values, but these resets do it without needing a cook in the scene.
    StrengthProVavoV3::gameSpeed = 1;
    StrengthProVavoV3::dead = false;
});
ENG_STATE_RESET(program, "Strength Pro duck statics", [] {
    StrengthProVavoV3::gameSpeed = 1;
    StrengthProVavoV3::dead = false;
});
