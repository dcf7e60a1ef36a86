// The props on the Speed Pro rooftops: boost pads and crates.
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/speed/SpeedPro.h"

// Plays the effects here and leaves the change of speed to duck->Boost(). The glow and the duck's
// graphics are optional; the boost happens without them. The pad keeps no mark of having been
// used, so entering it again boosts again.
void SpeedProBoost::OnTriggerBegin(const eng::Collision2D& trigger) {
    // Only the runner boosts: planks, coins and other debris pass over the pad.
    SpeedProVavoNew* duck = SpeedProVavoNew::instance.Get();
    // Compares with the object of the current SpeedProVavoNew rather than with a name, so the
    // older runners get no boost although their bodies may be called "Vavo" too.
    if (!duck || trigger.otherObject != &duck->GetObject()) return;
    if (eng::ParticleSystem* p = glow.Get()) p->Play(true);
    if (duck->vavoGraphics) duck->vavoGraphics->Hurt(0.5f, 0, false);
    SFX::Play("Speed Boost", GetObject().Position(), true, 1, 0.8f);
    duck->Boost();
}

// Wrapping makes the two sides uneven: a clockwise lean counts once it passes 30 degrees, an
// anticlockwise one only past 90. So -20 becomes 340 and is upright, -40 becomes 320 and is
// tipped, and 45 is still upright.
bool SpeedProCrateDestroy::Tipped(float rotation) {
    float a = eng::WrapAngle360(rotation);
    return a > 90 && a < 330;
}

void SpeedProCrateDestroy::Start() {
    if (auto* c = GetObject().Get<eng::PolygonCollider2D>()) c->SetTrigger(false);
}

// Sorts a touch into three cases: an upright duck from above bounces and breaks the crate, a
// tipped one from stage 2 on goes through it, and in any other case the crate stays whole.
void SpeedProCrateDestroy::Hit(const eng::Collision2D& c) {
    if (smashed_ || !c.otherObject || c.otherObject->name != "Vavo") return;
    eng::Object& duck = *c.otherObject;
    bool tipped = Tipped(duck.Rotation());
    // The margin of 0.5 tells top from side. On a flat roof the duck's centre is about 1 high and
    // that of a resting crate 0.75, so running into it gives a difference near 0.25; standing on
    // it gives about 1.75.
    bool fromAbove = !tipped && duck.Position().y > GetObject().Position().y + 0.5f;
    auto* body = duck.Get<eng::Rigidbody2D>();
    if (fromAbove) {
        // Adds to the velocity instead of replacing it, so the forward speed survives the bounce.
        if (body) body->SetVelocity(body->Velocity() + eng::Vec2{0, 15});
        if (auto* animator = duck.GetInChildren<eng::Animator>()) animator->Play("JumpSide");
        Smash();
    } else if (tipped && SpeedProVavoNew::levelCode >= 2) {
        // The helmet goes through: the duck keeps the speed it hit the crate with.
        if (body) body->SetVelocity(c.relativeVelocity);
        if (auto* g = duck.GetInChildren<VavoGraphics>()) g->Hurt(0.2f, 0.5f, false);
        Smash();
    }
}

// Catches a duck that touched the crate upright and tipped over while still against it. Upright
// contact is left out, or Hit would take a duck resting on top for a new landing.
void SpeedProCrateDestroy::OnCollisionStay(const eng::Collision2D& c) {
    if (!c.otherObject || c.otherObject->name != "Vavo") return;
    if (SpeedProVavoNew::levelCode >= 2 && Tipped(c.otherObject->Rotation())) Hit(c);
}

// Contact by trigger breaks the crate without asking for angle or stage. Smash makes the crate a
// trigger itself, and its smashed_ guard keeps that from paying twice.
void SpeedProCrateDestroy::OnTriggerBegin(const eng::Collision2D& trigger) {
    if (trigger.otherObject && trigger.otherObject->name == "Vavo") Smash();
}

void SpeedProCrateDestroy::Smash() {
    if (smashed_) return;
    // Set before anything else, so that further contacts cannot give the planks, coins and XP
    // again.
    smashed_ = true;
    // Opens the way at once; a solid collider could hold the duck up until the crate is gone.
    if (auto* c = GetObject().Get<eng::PolygonCollider2D>()) c->SetTrigger(true);
    eng::Vec3 at = GetObject().Position();
    eng::Random& random = eng::GlobalRandom();
    // Throws up to three planks. An empty template name gives none and a failed one ends the loop,
    // but the reward below is paid either way.
    for (int i = 0; i < 3 && !planks.empty(); ++i) {
        eng::Object* plank = eng::Templates::Instantiate(planks, at, random.Range(0.0f, 360.0f));
        if (!plank) break;
        if (auto* rb = plank->Get<eng::Rigidbody2D>()) {
            rb->SetVelocity(random.InsideUnitCircle() * 5);
            rb->SetAngularVelocity(static_cast<float>(random.Range(50, 400)));
        }
        GetEngine().Destroy(plank, 15);
    }
    Input2::Vibrate(Input2::VibrationType::medium);
    TrainingGame::CollectCoin(2, at);
    TrainingGame::AddXP(1);
    GetEngine().Destroy(&GetObject());
    // Uses the position taken at the top, because the crate has already been handed to Destroy.
    SFX::Play("Crash Wood " + std::to_string(random.Range(1, 3)), at, true, 1, 1);
}

ENG_REGISTER(SpeedProBoost, void, nullptr)
ENG_REGISTER(SpeedProCrateDestroy, void, [](eng::TypeBuilder<SpeedProCrateDestroy>& t) {
    t.Field("planks", &SpeedProCrateDestroy::planks);
})
