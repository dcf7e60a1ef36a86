// The kitchen's small parts: spike balls after their blinking warning, the drift of every
// ingredient, the waiter's catch, the left edge where a needed ingredient escapes, and the head
// that looks up at the flying dish.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/FadeBehaviours.h"
#include "core/ui/AlignToSide.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "training/TrainingGame.h"
#include "trainings/strength/StrengthPro.h"

namespace strength_pro_props {
// Runs the moving hazards and the small reactions of the kitchen. The spike-ball launcher waits
// for the shared flag IngredientSpawnerV2::spikeSpawn, shows a warning, counts down, launches the
// ball and then clears the flag. Launch and drift speeds scale with StrengthProVavoV3::gameSpeed.
// The trigger handlers recognise what touched them by a piece of the object's name, so renaming
// those objects changes the rules of play.
constexpr float kGone = -15;  // ingredients and balls this far left are off the kitchen for good
eng::Vec3 RandomUnit() {
    const float a = eng::GlobalRandom().Range(0.0f, 6.2831853f);
    return {std::cos(a), std::sin(a), 0};
}
// Sorts the bounds first because scaling a negative speed swaps them: for -6 and -9 the draw runs
// from -9 to -6.
float Between(float a, float b) {
    return eng::GlobalRandom().Range(std::min(a, b), std::max(a, b));
}
}  // namespace strength_pro_props

// The configured velocity is saved here because NextVelocity overwrites vel at each launch.
void StrengthProSpikeBall::Start() {
    levelCode = static_cast<float>(TrainingGame::GetLevel());
    startVel_ = vel;
    started_ = true;
}

// Draws from the saved start velocity, not from the last result, so speeds do not build up from
// ball to ball. With a start of (-6, 0.5) and gameSpeed 1.5, x falls between -9 and -6 and y
// between 0.5 and 0.75.
eng::Vec2 StrengthProSpikeBall::NextVelocity(bool air) {
    using strength_pro_props::Between;
    if (!started_) startVel_ = vel, started_ = true;
    if (air) startVel_.y = 0;
    const float g = StrengthProVavoV3::gameSpeed;
    vel = {Between(g * startVel_.x, startVel_.x), Between(g * startVel_.y, startVel_.y)};
    return vel;
}

// Has two phases: while a ball is pending it just counts down, otherwise it looks for a new
// request.
void StrengthProSpikeBall::Update() {
    if (lateSpawnIn_ >= 0) {
        lateSpawnIn_ -= eng::Time::deltaTime();
        if (lateSpawnIn_ >= 0) return;
        lateSpawnIn_ = -1;
        const float spin = StrengthProVavoV3::gameSpeed * 150;
        // An air ball appears at the spot chosen when its warning was shown, a floor ball at this
        // object's own position.
        if (eng::Object* ball =
                eng::Templates::Instantiate(spikeBallTemplate, lateAir_ ? lateAt_ : GetObject().Position()))
            if (auto* rb = ball->Get<eng::Rigidbody2D>()) {
                rb->SetVelocity(vel);
                rb->SetAngularVelocity(spin);
                // A frozen height makes an air ball fly level. A floor ball falls instead, with a
                // gravity scale of 2.5 for an upward speed of 0.5.
                if (lateAir_)
                    rb->SetConstraints(eng::FreezePositionY);
                else
                    rb->SetGravityScale(vel.y + 2);
            }
        // The request is cleared at launch, not at the warning, so it stays set through the
        // countdown. This also runs when the template gives no ball, so a failed launch does not
        // block the next one.
        IngredientSpawnerV2::spikeSpawn = false;
        doOnce = true;
        return;
    }
    if (!IngredientSpawnerV2::spikeSpawn || !doOnce) return;
    const int stage = static_cast<int>(levelCode);
    if (stage == 1)
        FloorBall();
    else if (stage == 3)
        eng::GlobalRandom().Value() < 0.75f ? AirBall() : FloorBall();
}

void StrengthProSpikeBall::Warn(eng::Vec3 at) {
    eng::Object* warning = eng::Templates::Instantiate(warningTemplate, at);
    float delay = 1;
    if (warning) {
        // Cancels the scale of 5 on the warning's sign, which then shows at 0.2 * 5 = 1.
        warning->SetLocalScale({0.2f, 0.2f, 1});
        if (auto* align = warning->Get<AlignToSide>()) {
            align->offset = -1;
            align->side = AlignToSide::Side::right;
        }
        if (auto* flash = warning->Get<FlashObject>()) delay = flash->flashCount * 2.1f * flash->flashTime;
    }
    doOnce = false;
    lateSpawnIn_ = delay;
}

void StrengthProSpikeBall::FloorBall() {
    NextVelocity(false);
    lateAir_ = false;
    Warn({15, 0, -5});
    // The warning sits at the floor ball's height.
    lateAt_ = GetObject().Position();
}

// Picks a point near the spawner, up to 2 units further right and from 2 below to 1.8 above it.
// The warning and the ball share this point, so the sign shows the height to avoid.
void StrengthProSpikeBall::AirBall() {
    NextVelocity(true);
    eng::Vec3 at = ingredientSpawner ? ingredientSpawner.Get()->Position() : GetObject().Position();
    at += eng::Vec3{eng::GlobalRandom().Range(0.0f, 2.0f), eng::GlobalRandom().Range(-2.0f, 1.8f), 0};
    lateAir_ = true;
    lateAt_ = at;
    Warn(at);
}

void SpikeShake::Update() {
    if (GetObject().Position().x < strength_pro_props::kGone) GetEngine().Destroy(&GetObject());
}

void SpikeShake::OnCollisionBegin(const eng::Collision2D&) {
    eng::ShakeCamera(strength_pro_props::RandomUnit() * 0.05f, 0.05f);
}

void moveIngredient::Start() {
    auto* rb = GetObject().Get<eng::Rigidbody2D>();
    if (!rb) return;
    rb->SetAngularVelocity(static_cast<float>(eng::GlobalRandom().Range(-100, 100)));
    // The speed is read once, so a later change of gameSpeed does not touch items already in
    // flight.
    rb->SetVelocity({-8 * StrengthProVavoV3::gameSpeed, 0});
}

void moveIngredient::Update() {
    if (GetObject().Position().x < strength_pro_props::kGone) GetEngine().Destroy(&GetObject());
}

void RecipeCollision::OnTriggerBegin(const eng::Collision2D& trigger) {
    eng::Object* other = trigger.otherObject;
    // The dish template is named "Recipe Dish" and so passes this test. The destroyed check keeps
    // one dish from being caught twice.
    if (!other || other->name.find("Recipe") == std::string::npos || other->IsDestroyed()) return;
    if (eng::Object* c = confetti.Get()) {
        c->SetPosition(other->Position());
        if (auto* ps = c->Get<eng::ParticleSystem>()) ps->Play();
    }
    SFX::Play("Confetti");
    GetEngine().Destroy(other);
}

void DeathCollider::OnTriggerBegin(const eng::Collision2D& trigger) {
    if (trigger.otherObject && trigger.otherObject->name.find("KILLS") != std::string::npos)
        TrainingGame::EndGame();
}

// Cancels the body's tilt so the head keeps a fixed angle in the world, 25 at rest and 60 while a
// dish flies. The tilt is first wrapped to between -180 and 180: a body at 350 counts as -10,
// giving a local angle of 35 at rest.
void LookAtIngredient::LateUpdate() {
    eng::Object* b = body.Get();
    float a = b ? b->Rotation() : 0;
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360;
    if (a >= 180) a -= 360;
    eng::Object* dish = recipeTarget.Get();
    const bool flying = dish && !dish->IsDestroyed();
    GetObject().SetLocalRotation((flying ? 60 : 25) - a);
}

ENG_REGISTER(StrengthProSpikeBall, void, [](eng::TypeBuilder<StrengthProSpikeBall>& t) {
    t.Field("spikeBallTemplate", &StrengthProSpikeBall::spikeBallTemplate);
    t.Field("warningTemplate", &StrengthProSpikeBall::warningTemplate);
    t.Field("ingredientSpawner", &StrengthProSpikeBall::ingredientSpawner);
    t.Field("vel", &StrengthProSpikeBall::vel);
})
ENG_REGISTER(SpikeShake, void, [](eng::TypeBuilder<SpikeShake>&) {})
ENG_REGISTER(moveIngredient, void, [](eng::TypeBuilder<moveIngredient>&) {})
ENG_REGISTER(RecipeCollision, void,
             [](eng::TypeBuilder<RecipeCollision>& t) { t.Field("confetti", &RecipeCollision::confetti); })
ENG_REGISTER(DeathCollider, void, [](eng::TypeBuilder<DeathCollider>&) {})
ENG_REGISTER(LookAtIngredient, void,
             [](eng::TypeBuilder<LookAtIngredient>& t) { t.Field("body", &LookAtIngredient::body); })
