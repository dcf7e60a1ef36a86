// The shaft duck: steered left and right, thrown up by every floor, breaking the ice blocks in
// combos, a gear livelier each time the camera changes gear, and dead on spikes.
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "looks/VavoGraphics.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "trainings/jumping/JumpingPro.h"

namespace jumping_pro_duck {
// Matches any part of the name, case included, so a numbered copy such as "IceBlock 2" still
// counts as ice. A null object matches nothing.
bool NameHas(const eng::Object* o, const char* part) {
    return o && o->name.find(part) != std::string::npos;
}
void Show(eng::ObjectLink& link, bool on) {
    if (eng::Object* o = link.Get()) o->SetActive(on);
}
}  // namespace jumping_pro_duck

// Sets every value that a gear change alters back to its first-gear figure, then dresses the duck
// for its stage: spring shoes for 0 and 1, the ball for 2, the pogo from 3 up. levelCode and
// iceBlockWidth are also read by the floors as they start.
void JumpingProVavo::Start() {
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    levelCode = TrainingGame::GetLevel();
    combo = 0;
    iceBlockWidth = 0.042f;
    speedLevel = 0;
    bounceVel = 10;
    xVelMax = 10;
    xVelIncrement = 0.2f;
    dead = false;
    bubble = false;
    // Gravity starts from the body's own setting, and later gears add to this stored copy. Update
    // writes it back scaled, so reading it from the body again later would compound the falling
    // factor.
    currentGravity = rb ? rb->GravityScale() : 1;
    pogoReturnChange = 0.1f;
    pogoRotateChange = 4;
    using jumping_pro_duck::Show;
    if (levelCode <= 1) {
        Show(springShoes, true);
        Show(vavoBall, false);
        Show(pogo, false);
        if (VavoGraphics* look = vavoAnimation.Get()) look->direction = VavoGraphics::Direction::east;
    } else if (levelCode == 2) {
        // The ball has to be free to turn, because its bounce turns spin into sideways speed.
        if (rb) rb->SetFreezeRotation(false);
        Show(vavoBall, true);
        Show(springShoes, false);
        Show(pogo, false);
        bubble = true;
    } else {
        Show(pogo, true);
        Show(vavoBall, false);
        Show(springShoes, false);
        xVelIncrement = 0.15f;
    }
    // Keeps the first-gear step, so each gear adds the same amount: 0.2, 0.4, 0.6, or 0.15, 0.3,
    // 0.45 on the pogo. It has to come after the stage branches, which may change xVelIncrement.
    xVelIncrease = xVelIncrement;
}

// One call is one gear. Two gears up from the start, bounceVel is 13 and xVelMax 12, while gravity
// has grown by 1.5, so bounces are both stronger and quicker.
void JumpingProVavo::IncreaseSpeeds() {
    speedLevel += 1;
    currentGravity += 0.75f;
    bounceVel += 1.5f;
    xVelMax += 1;
    xVelIncrement += xVelIncrease;
    pogoReturnChange += 0.05f;
    pogoRotateChange += 0.5f;
}

// Turns the body to the stored angle first and then works out the next one, so a change shows on
// the following call. At first gear the lean grows by 160 degrees a second, up to 30 either way; a
// stick held halfway (m of 0.5) halves both the rate's limit of lean and leaves 15.
void JumpingProVavo::RotatePogo(float direction, float m) {
    ExtensionMethods::SetRotation(GetObject(), pogoRotation);
    pogoRotation += pogoRotateChange * direction * eng::Time::deltaTime() * 40;
    pogoRotation = std::clamp(pogoRotation, -30 * m, 30 * m);
}

void JumpingProVavo::Update() {
    if (dead || !rb) return;
    const float dt = eng::Time::deltaTime();
    eng::Camera* cam = CameraFinder::camera();
    const eng::Vec3 camPos = cam ? cam->GetObject().Position() : eng::Vec3{};

    coinTimer -= dt;
    if (coinTimer <= 0) {
        // The next coin comes 2 to 6 seconds later. It appears 15 above the camera, somewhere
        // between the walls with a unit to spare on each side.
        coinTimer = eng::GlobalRandom().Range(2.0f, 6.0f);
        if (eng::Object* marker = coinSpawn.Get()) {
            const float x = eng::GlobalRandom().Range(JumpingProwallMove::WallPosLeft + 1,
                                                      JumpingProwallMove::WallPosRight - 1);
            marker->SetPosition(camPos + eng::Vec3{x, 15, 9});
            eng::Templates::Instantiate(coin, marker->Position());
        }
    }
    // Both steering branches below work from this one reading. With left and right held together,
    // the right branch overwrites what the left one wrote, so right wins.
    const eng::Vec2 v = rb->Velocity();
    lastVel = {v.x, v.y, 0};

    const bool pogoStage = levelCode >= 3;
    const bool anySteer = Input2::right() || Input2::left() || Input2::screenRight() || Input2::screenLeft();
    if (pogoStage && !anySteer) {
        // With no steering the lean shrinks by a fixed share each frame: at first gear 30 becomes
        // 27, then 24.3. Higher gears stand the pogo up faster.
        pogoRotation -= pogoRotation * pogoReturnChange;
        ExtensionMethods::SetRotation(GetObject(), pogoRotation);
    }
    // On a gamepad the push follows how far the stick is tilted; keys and screen buttons count as
    // a full push.
    const float m = Input2::gamepadMode ? std::fabs(Input2::horizontal()) : 1.0f;
    const bool left =
        Input2::left() || Input2::screenLeft() || (Input2::gamepadMode && Input2::horizontal() < 0);
    const bool right =
        Input2::right() || Input2::screenRight() || (Input2::gamepadMode && Input2::horizontal() > 0);
    VavoGraphics* look = vavoAnimation.Get();
    if (left) {
        if (levelCode <= 1 && look) look->direction = VavoGraphics::Direction::west;
        if (pogoStage) RotatePogo(1, m);
        // The limit is tested before the push, so the speed can end up to one step over it: 9.9
        // becomes 10.1 in first gear.
        if (std::fabs(lastVel.x) < xVelMax) rb->SetVelocity({lastVel.x - m * xVelIncrement, lastVel.y});
    }
    if (right) {
        if (levelCode <= 1 && look) look->direction = VavoGraphics::Direction::east;
        if (pogoStage) RotatePogo(-1, m);
        if (std::fabs(lastVel.x) < xVelMax) rb->SetVelocity({lastVel.x + m * xVelIncrement, lastVel.y});
    }
    // Falling uses 1.3 times the rising gravity, which makes the drop quicker than the climb. The
    // ball sets its own factor further down.
    if (!bubble) rb->SetGravityScale(rb->Velocity().y > 0 ? currentGravity : currentGravity * 1.3f);
    // Takes one gear per frame until the duck has caught up with the camera.
    if (speedLevel < JumpngProCamera::speedUp) IncreaseSpeeds();
    if (levelCode <= 1) ExtensionMethods::SetRotation(GetObject(), rb->Velocity().x * -1.5f);
    if (bubble) {
        // The division is between whole numbers, so drag goes up in steps: 1 for gears 0 to 4, 2
        // for gears 5 to 9.
        rb->SetDrag(static_cast<float>(speedLevel / 5) + 1);
        rb->SetGravityScale(rb->Velocity().y > 0 ? currentGravity : currentGravity * 2);
        // The collision handler just raises this flag for the ball; the throw itself happens here.
        // Spin becomes sideways speed, so an angular velocity of 500 takes 5 off x, and then a new
        // random spin is given for the next bounce.
        if (bounce) {
            rb->SetVelocity({rb->Velocity().x - rb->AngularVelocity() / 100, bounceVel * 1.5f});
            rb->SetAngularVelocity(eng::GlobalRandom().Range(xVelMax, -xVelMax) * 100);
            bounce = false;
        }
    }
    // The camera sinks without waiting, so a duck more than 8 above it has been left behind and
    // the run ends. A camera at -20 and a duck at -11 give -9, which is past the limit.
    if (cam && camPos.y - GetObject().Position().y < -8) TrainingGame::EndGameInSeconds(1.2f);
}

// Raises hitIceBlock so that the next combo check, started by a floor bounce, lets the combo
// stand.
void JumpingProVavo::SmashIce(eng::Object& iceCollider) {
    hitIceBlock = true;
    combo += 1;
    if (VavoGraphics* look = vavoAnimation.Get()) look->Happy(1);
    SFX::Play("Pop", 0, 0.8f, PopPitch());
    SFX::Play("Earth Hit 1", 0, 0.1f, 1);
    // The collider may sit on a child of the block, so the parent is what gets removed. Its
    // position is read for the shards before it is destroyed.
    eng::Object* holder = iceCollider.Parent() ? iceCollider.Parent() : &iceCollider;
    eng::Templates::Instantiate(particlesShatter, holder->Position() + eng::Vec3{0, 0.5f, 0});
    GetEngine().Destroy(holder);
    const size_t stage = static_cast<size_t>(std::clamp(levelCode, 0, 4));
    // A stage with no entry in the table pays a multiplier of 1.
    const float xp = stage < xpMultipliers.size() ? xpMultipliers[stage] : 1;
    TrainingGame::AddXP(xp);
    if (iceBlockWidth > 0.02f) iceBlockWidth -= 0.0005f;
    // The eighth block of a combo pays twice, and the count starts over: at a multiplier of 3 it
    // brings 6.
    if (combo == 8) {
        combo = 0;
        TrainingGame::AddXP(xp);  // the combo bonus
    }
    Input2::Vibrate(Input2::VibrationType::small);
}

void JumpingProVavo::Die(eng::Object& spike) {
    Input2::Vibrate(Input2::VibrationType::veryStrong);
    // From here on Update and the collision handler both return at once, so neither steering nor
    // further hits disturb the ragdoll.
    dead = true;
    eng::Templates::Instantiate(stars, spike.Position());
    // Picks a spin of -300 or 300. A draw of 0.6 halves to 0.3, rounds to 0 and gives -300; a draw
    // of 1.4 halves to 0.7, rounds to 1 and gives 300.
    const float spin = (std::round(eng::GlobalRandom().Range(0.0f, 2.0f) / 2) * 2 - 1) * 300;
    if (auto* ragdoll = GetObject().Get<Ragdoll>()) ragdoll->RagDoll(spin);
    for (eng::Collider2D* c : GetObject().GetAllInChildren<eng::Collider2D>()) c->SetMaterial(frictionMat);
    if (VavoGraphics* look = vavoAnimation.Get()) look->Hurt(99, 0.2f, false);
    TrainingGame::EndGameInSeconds(1.2f);
}

// What was hit is told by its name. Ice returns early, so breaking a block neither bounces the
// duck nor starts a combo check. Whatever is not ice, spike or wall counts as floor.
void JumpingProVavo::OnCollisionBegin(const eng::Collision2D& collision) {
    if (dead || !collision.otherObject) return;
    eng::Object& other = *collision.otherObject;
    using jumping_pro_duck::NameHas;
    if (NameHas(&other, "IceBlock")) {
        SmashIce(other);
        return;
    }
    if (!NameHas(&other, "Spike") && !NameHas(&other, "Wall")) {
        Input2::Vibrate(Input2::VibrationType::tiny);
        bounce = true;
        SFX::Play("Bounce", GetObject().Position(), true, 1, 0.1f);
        if (!bubble && rb) {
            // The z of the body's turn as a unit quaternion: a tilted duck springs off sideways.
            const float z = std::sin(GetObject().Rotation() * 3.14159265f / 360);
            // The upward speed is replaced, not added to, so each bounce is as high however far
            // the duck fell. A lean of 30 degrees makes z about 0.26 and takes about 3.9 off the
            // sideways speed.
            rb->SetVelocity({rb->Velocity().x - 15 * z, bounceVel});
            if (auto* squash = GetObject().GetInChildren<MultiAnimate>()) squash->Play(true);
        }
        StartRoutine(ResetCombo());
    }
    if (NameHas(&other, "Spike")) {
        Die(other);
    } else if (NameHas(&other, "Wall") && std::fabs(collision.relativeVelocity.x) > 2) {
        // Slow brushes against a wall are ignored; it takes a sideways impact of more than 2 to
        // get here.
        Input2::Vibrate(Input2::VibrationType::small);
        const eng::Vec2 at = collision.FirstPoint();
        if (eng::Object* s = eng::Templates::Instantiate(stars, {at.x, at.y, -1}))
            ExtensionMethods::SetScaleXY(*s, 0.75f);
        if (auto* look = GetObject().GetInChildren<VavoGraphics>()) look->Hurt(0.5f, 0.1f, false);
        SFX::Play("Hit " + std::to_string(eng::GlobalRandom().RangeInclusive(1, 6)), GetObject().Position(),
                  true, 1, 1);
    }
}

// Runs after each floor bounce. The 0.2 second wait lets a block broken just after the bounce
// still count. If one was broken since the last check, the flag is used up and the combo stays;
// otherwise the combo falls to 0.
eng::Routine JumpingProVavo::ResetCombo() {
    eng::WaitSeconds wait{0.2f};
    co_await wait;
    if (hitIceBlock)
        hitIceBlock = false;
    else
        combo = 0;
}

// Each run's duck, camera, floor maker and walls write these on their first frame; until then the
// floors already in the scene see a fresh run.
ENG_SCENE_STATE_RESET("Jumping Pro", "Jumping Pro statics", [] {
    JumpingProVavo::levelCode = 0;
    JumpingProVavo::dead = false;
    // Has to match the value in JumpingProVavo::Start, since floors that start before the duck
    // draw their ice width from this one.
    JumpingProVavo::iceBlockWidth = 0.042f;
    JumpngProCamera::speedUp = 0;
    JumpingProFloorSpawn::floorsSpawned = 2;
});

ENG_REGISTER(JumpingProVavo, void, [](eng::TypeBuilder<JumpingProVavo>& t) {
    t.Field("springShoes", &JumpingProVavo::springShoes);
    t.Field("vavoBall", &JumpingProVavo::vavoBall);
    t.Field("pogo", &JumpingProVavo::pogo);
    t.Field("coin", &JumpingProVavo::coin);
    t.Field("coinSpawn", &JumpingProVavo::coinSpawn);
    t.Field("stars", &JumpingProVavo::stars);
    t.Field("particlesShatter", &JumpingProVavo::particlesShatter);
    t.Field("xpMultipliers", &JumpingProVavo::xpMultipliers);
})
