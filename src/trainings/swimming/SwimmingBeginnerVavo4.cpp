// The swimming duck, the player's and the NPCs' alike: its physics step (entries, leaps, tricks),
// its contacts and its pose.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/math/Round.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "training/water/PhysicalWater.h"
#include "trainings/swimming/SwimmingBeginner.h"

namespace {
// SwimmingStageFor clamps the stage to 0..4 before indexing, so five rows are needed here; stages
// 0 and 1 share one set of values, as do 2 and 3.
const SwimmingStage kSwimStages[5] = {
    {6, 4, 40, true}, {6, 4, 40, true}, {6, 5, 50, true}, {6, 5, 50, true}, {12, 5, 50, false},
};
// How hard each rating dents the surface, before speed and the fall's steepness scale it.
constexpr float kEntryWave[6] = {0.2f, 0.4f, 0.6f, 0.8f, 0.9f, 1.0f};
}  // namespace

const SwimmingStage& SwimmingStageFor(int stage) {
    return kSwimStages[std::clamp(stage, 0, 4)];
}

// The bounds are exclusive: 14.9 degrees is still good, 15 is clean. d has to be an absolute
// difference, as a negative one would pass for perfect.
EntryRating RateEntry(float d) {
    if (d < 5) return EntryRating::perfect;
    if (d < 15) return EntryRating::good;
    if (d < 30) return EntryRating::clean;
    if (d < 45) return EntryRating::bad;
    if (d < 90) return EntryRating::veryBad;
    return EntryRating::terrible;
}

eng::Rigidbody2D* SwimmingBeginnerVavo4::Body() const {
    return GetObject().Get<eng::Rigidbody2D>();
}

// Falls from 50 at a standstill through 25 at speed 1.5 to 0 at speed 3, so a slow duck can still
// turn round.
float SwimmingBeginnerVavo4::slowSpeedTurnBoost() const {
    return eng::InverseLerp(3, 0, speed) * 50;
}

float SwimmingBeginnerVavo4::turnRate() const {
    return slowSpeedTurnBoost() + 50 + turnSpeed * speed * 0.5f;
}

// Rounds up in steps of 10, so 10 gives 1 and 10.1 gives 2. A speed of zero or less, as after a
// hit, still gives 1, and the stage sets the upper end.
int SwimmingBeginnerVavo4::speedMultiplier() const {
    int m = static_cast<int>(std::ceil(speed / 10));
    return std::clamp(m, 1, SwimmingStageFor(levelCode).multiplierCap);
}

// The heading in degrees, from 90 to 450: an unrotated duck points up (90) and one turned by 270
// points right (360). It is not wrapped at 360, so it runs smoothly through right, where
// velocityRotation also gives 360 instead of 0; EnterWater subtracts the two.
float SwimmingBeginnerVavo4::rotation() const {
    return eng::WrapAngle360(GetObject().Rotation()) + 90;
}

bool SwimmingBeginnerVavo4::inWater() const {
    return GetObject().Position().y < 0;
}

float SwimmingBeginnerVavo4::velocityRotation() const {
    eng::Rigidbody2D* rb = Body();
    eng::Vec2 v = rb ? rb->Velocity() : eng::Vec2{};
    float a = std::atan2(v.y, v.x) * eng::kRadToDeg;
    return a <= 0 ? a + 360 : a;
}

// False within 20 degrees of flat right (360) or flat left (180), so skimming the surface earns no
// boost: 350 is refused, 330 accepted.
bool SwimmingBeginnerVavo4::eligibleForSpeedBoost() const {
    float r = rotation();
    return std::fabs(r - 360) > 20 && std::fabs(r - 180) > 20;
}

void SwimmingBeginnerVavo4::Awake() {
    player.parent = eng::Ref<SwimmingBeginnerVavo4>(this);
    npc.parent = eng::Ref<SwimmingBeginnerVavo4>(this);
}

void SwimmingBeginnerVavo4::Start() {
    levelCode = TrainingGame::GetLevel();
    // A new run starts clean whatever the last one left behind.
    player.dead = false;
    player.combo = {};
    player.timer = player.displayTimer = player.flooredTime = 100;
    // Counts as already swimming, so a duck that starts under water does not go through EnterWater
    // in its first step.
    inWaterLastFrame = true;
    if (eng::Object* h = vavoHead.Get()) baseHead_ = h->LocalRotation();
    if (eng::Object* l = leg.Get()) baseLeg_ = l->LocalRotation();
    if (eng::Object* f = foot.Get()) baseFoot_ = f->LocalRotation();
    if (auto* rb = Body()) rb->SetGravityScale(0);
}

void SwimmingBeginnerVavo4::MakeWaves(float power, bool forceSplash) {
    eng::Vec3 at{GetObject().Position().x, 0, 0};
    for (PhysicalWater* water : PhysicalWater::All()) water->CreateWave(at, power, forceSplash);
}

void SwimmingBeginnerVavo4::EnterWater() {
    eng::Rigidbody2D* rb = Body();
    // The angle between where the duck points and where it moves: a heading of 300 with a velocity
    // towards 290 gives 10, a good entry.
    const float d = std::fabs(rotation() - velocityRotation());
    const float fall = rb ? std::fabs(rb->Velocity().y) : 0;
    if (isPlayer)
        SFX::Play("Water Splash 1", GetObject().Position(), true, 1,
                  std::min(0.01f * d, 1.0f) * std::min(0.1f * speed, 1.0f));
    const EntryRating rating = RateEntry(d);
    const bool eligible = eligibleForSpeedBoost();
    switch (rating) {
        case EntryRating::perfect:
        case EntryRating::good:
            if (!eligible) break;
            eng::Log::Info(rating == EntryRating::perfect ? "Perfect entry" : "Good entry");
            speed *= rating == EntryRating::perfect ? 1.2f : 1.1f;
            if (isPlayer)
                (rating == EntryRating::perfect ? player.combo.perfectEntries : player.combo.goodEntries)++;
            TrickFX();
            break;
        case EntryRating::clean:
            if (eligible) speed *= 1.05f;
            break;
        case EntryRating::bad:
        case EntryRating::veryBad:
        case EntryRating::terrible: {
            // The combo is paid at the multiplier the duck had before the belly flop.
            if (isPlayer) player.EndCombo();
            if (rating == EntryRating::bad) {
                eng::Log::Info("Bad entry");
                speed *= 0.5f;
                if (isPlayer) Input2::Vibrate(Input2::VibrationType::small);
            } else if (rating == EntryRating::veryBad) {
                eng::Log::Info("Very Bad entry");
                speed = std::min(10.0f, speed * 0.25f);
                if (isPlayer) Input2::Vibrate(Input2::VibrationType::medium);
            } else {
                eng::Log::Info("Terrible entry");
                // A negative speed moves the duck against its heading until FixedUpdate's gain of
                // 5 per second brings it back through zero.
                speed = -3;
                if (isPlayer) Input2::Vibrate(Input2::VibrationType::strong);
            }
            break;
        }
    }
    // Clean dives barely ripple; belly flops at speed throw the water about, more the steeper the fall.
    float power =
        kEntryWave[static_cast<int>(rating)] * eng::InverseLerp(0, 6, speed) * std::min(fall / 5, 1.0f);
    MakeWaves(power, false);
}

void SwimmingBeginnerVavo4::LeaveWater() {
    headingDown = false;
    aerialRotation = 0;
    if (eligibleForSpeedBoost() && speed > 0.5f * swimSpeed())
        MakeWaves(-0.5f * eng::InverseLerp(0, 6, speed), true);
}

void SwimmingBeginnerVavo4::Airborne(float dt) {
    eng::Rigidbody2D* rb = Body();
    if (speed < 0) speed = 0;
    if (rb) rb->SetGravityScale(1);
    aerialRotation += (rb ? rb->AngularVelocity() : 0) * dt;
    if (!isPlayer) return;
    // The first step with a downward velocity stands for the peak, and its height decides the
    // jump: 20 counts as big, 20.1 as huge, 10 or less as nothing. headingDown keeps this to once
    // per jump, and LeaveWater clears it for the next.
    if (!headingDown && rb && rb->Velocity().y < 0) {
        headingDown = true;
        const float y = GetObject().Position().y;
        Combo& c = player.combo;
        bool counted = true;
        if (y > 50)
            c.spaceJumps++;
        else if (y > 30)
            c.insaneJumps++;
        else if (y > 20)
            c.hugeJumps++;
        else if (y > 10)
            c.bigJumps++;
        else
            counted = false;
        if (counted) TrickFX();
    }
    // The turn is summed from the angular velocity: past 360 it is a backflip, past -360 a
    // frontflip. Starting again from zero lets one jump hold several.
    if (aerialRotation > 360 || aerialRotation < -360) {
        (aerialRotation > 360 ? player.combo.backflips : player.combo.frontflips)++;
        TrickFX();
        aerialRotation = 0;
    }
}

// Handles a surface crossing first, then the movement for the side the duck is on, then steering
// and effects. EnterWater must come before the wet branch: it reads the fall from the body's
// velocity, which that branch overwrites, and the speed it sets drives the swim in the same step.
// wet is read once so that the whole step agrees on it.
void SwimmingBeginnerVavo4::FixedUpdate() {
    if (isPlayer && player.dead) return;
    const float dt = eng::Time::fixedDeltaTime();
    eng::Rigidbody2D* rb = Body();
    const bool wet = inWater();
    if (!inWaterLastFrame && wet) EnterWater();
    if (inWaterLastFrame && !wet) LeaveWater();
    if (wet) {
        if (speed < swimSpeed()) speed += 5 * dt;
        if (rb) {
            rb->SetVelocity(ExtensionMethods::AngleToVector(rotation()) * speed);
            rb->SetGravityScale(0);
        }
    } else {
        Airborne(dt);
    }
    inWaterLastFrame = wet;
    if (wet) thisJumpTrickCount = 0;
    if (isPlayer)
        player.SteeringStep();
    else
        npc.SteeringStep();
    Looks();
}

void SwimmingBeginnerVavo4::Looks() {
    const int m = speedMultiplier();
    if (auto* trail = trailRenderer.Get(); trail && m - 1 < static_cast<int>(trailColours.size()))
        trail->colorGradient = trailColours[m - 1];
    if (auto* s = stars.Get()) {
        // The IsEmitting tests limit Play and Stop to the moment of change. A stage whose
        // multiplierCap is below 5 never shows the stars.
        if (m == 5 && !s->IsEmitting()) s->Play();
        if (m != 5 && s->IsEmitting()) s->Stop();
    }
    if (auto* b = bubbles.Get()) {
        bool wet = inWater();
        if (wet && !b->IsEmitting()) b->Play();
        if (!wet && b->IsEmitting()) b->Stop();
    }
}

// Callers raise their combo counter first, since the trick box is shown only for a combo that is
// not empty. An NPC gets just the stars and the count.
void SwimmingBeginnerVavo4::TrickFX() {
    eng::Templates::Instantiate(starsTemplate, GetObject().Position());
    thisJumpTrickCount += 1;
    if (!isPlayer) return;
    Input2::Vibrate(Input2::VibrationType::small);
    // The labels show the new trick at once, so the pop has something to pop.
    player.UpdateComboText();
    if (eng::Object* box = player.trickBox.Get(); box && !player.combo.Empty()) box->SetActive(true);
    if (auto* pop = player.pointsAnimation.Get(); pop && pop->GetObject().ActiveInHierarchy()) pop->Play(true);
    // The last argument climbs with the tricks of one jump, from 1.0 for the first to 1.7 from the
    // eighth on.
    SFX::Play("Bonus", 0, 1, 0.9f + std::min(0.1f * static_cast<float>(thisJumpTrickCount), 0.8f));
}

void SwimmingBeginnerVavo4::OnCollisionBegin(const eng::Collision2D&) {
    // A finished run ignores what the tumbling duck still bumps into.
    if (isPlayer && player.dead) return;
    // Only a player above twice swimSpeed loses the run; a player at exactly twice, or an NPC at
    // any speed, is just thrown back at -3.
    if (!isPlayer || speed <= 2 * swimSpeed()) {
        speed = -3;
        if (auto* g = vavoGraphics.Get()) g->Hurt(0.5f, 0, false);
    } else {
        // From here on Update, FixedUpdate and the contact handlers return early for this duck, so
        // they no longer set its velocity while it tumbles through the last second.
        player.dead = true;
        Input2::Vibrate(Input2::VibrationType::veryStrong);
        player.EndCombo();
        if (auto* g = vavoGraphics.Get()) g->Hurt(999, 0.2f, false);
        TrainingGame::EndGameInSeconds(1);
    }
    if (isPlayer)
        SFX::Play("Hit " + std::to_string(eng::GlobalRandom().Range(1, 7)), GetObject().Position(), true, 1,
                  1);
}

void SwimmingBeginnerVavo4::OnTriggerBegin(const eng::Collision2D& trigger) {
    if (isPlayer && player.dead) return;
    if (!trigger.otherObject || trigger.otherObject->tag != "Boost") return;
    // With a swimSpeed of 10, 8 becomes 12 and 15 becomes 20 instead of 22.5, so a boost alone
    // never lifts the duck above the speed at which a hit ends the run.
    speed = std::min(2 * swimSpeed(), 1.5f * speed);
    if (isPlayer) player.combo.buoyBoost++;
    TrickFX();
    SFX::Play("Bonus", GetObject().Position(), true, 1, 1);
}

void SwimmingBeginnerVavo4::Update() {
    if (isPlayer && player.dead) return;
    // Moves in whole steps of 50, the length after which the bay repeats, so the shift lines up
    // with the scenery.
    if (eng::Object* w = player.water.Get(); w && isPlayer)
        ExtensionMethods::SetPosX(*w, ExtensionMethods::Round(GetObject().Position().x, 50));
    if (!isPlayer) npc.FrameStep();
    const bool turningLeft = isPlayer ? Player::left() : npc.left;
    const bool turningRight = isPlayer ? Player::right() : npc.right;
    float headTarget = turningLeft ? 10 : turningRight ? -110 : 0;
    float legTarget = turningLeft ? -20 : turningRight ? 20 : 0;
    if (isPlayer) player.FrameStep();
    // Each frame closes a quarter of the gap. The head rests at 90, which Pose subtracts: a left
    // turn settles at 100 and shows as 2.5 degrees, a right turn settles at -20 and shows as
    // -27.5.
    headRotation += (headTarget + 90 - headRotation) * 0.25f;
    legRotation += (legTarget - legRotation) * 0.25f;
    if (inWater()) {
        float a = std::sin(eng::Time::timeSinceLevelLoad() * 3.5f * speed) * 20 - 30;
        footRotation = eng::WrapAngle180(a);
    } else {
        footRotation *= 0.75f;
    }
    Pose();
}

// Our duck is drawn facing east, so its holder turns a quarter to face the heading and flips to stay
// the right way up; the head's turn is kept small for its short neck.
void SwimmingBeginnerVavo4::Pose() {
    if (eng::Object* holder = pose.Get()) {
        float heading = eng::WrapAngle360(rotation());
        bool headingLeft = heading > 90 && heading < 270;
        // Within 15 degrees of straight up or down the duck keeps its side, so a steep dive does
        // not flip it back and forth: turning left, 100 still holds and 120 flips.
        bool wellAwayFromVertical = std::fabs(std::fabs(heading - 180) - 90) > 15;
        if (headingLeft == upright_ && wellAwayFromVertical) upright_ = !headingLeft;
        eng::Vec3 s = holder->LocalScale();
        holder->SetLocalScale({std::fabs(s.x), upright_ ? std::fabs(s.y) : -std::fabs(s.y), s.z});
    }
    if (eng::Object* h = vavoHead.Get()) h->SetLocalRotation(baseHead_ + (headRotation - 90) * 0.25f);
    if (eng::Object* l = leg.Get()) l->SetLocalRotation(baseLeg_ + legRotation);
    if (eng::Object* f = foot.Get()) f->SetLocalRotation(baseFoot_ + footRotation);
}

ENG_REGISTER(SwimmingBeginnerVavo4, void, [](eng::TypeBuilder<SwimmingBeginnerVavo4>& t) {
    t.Field("speed", &SwimmingBeginnerVavo4::speed);
    t.Field("turnSpeed", &SwimmingBeginnerVavo4::turnSpeed);
    t.Field("isPlayer", &SwimmingBeginnerVavo4::isPlayer);
    t.Field("vavoHead", &SwimmingBeginnerVavo4::vavoHead);
    t.Field("leg", &SwimmingBeginnerVavo4::leg);
    t.Field("foot", &SwimmingBeginnerVavo4::foot);
    t.Field("pose", &SwimmingBeginnerVavo4::pose);
    t.Field("starsTemplate", &SwimmingBeginnerVavo4::starsTemplate);
})
