// The ride's controller (the set for the stage, XP for new ground) and the pedal bike: pedalling
// and braking through its wheels, the rolling sound and blur, the stuck rule and the crash.
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/SpriteShapes.h"
#include "core/input/Input2.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "profile/SaveData.h"
#include "training/TrainingGame.h"
#include "trainings/health/HealthPro.h"
#include "trainings/health/HealthProTrack.h"

namespace health_pro {
// nearbyint rounds halves to the even neighbour in the default rounding mode: a spin of -900 gives
// 22.5 and so 22, while 940 gives 23.5 and so 24. The sign is dropped, so both rolling directions
// blur alike.
int BlurAngle(float spin) {
    return static_cast<int>(std::nearbyint(std::fabs(spin) / 40.0f));
}

float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero, so they give 0 whatever v is.
    if (a == b) return 0;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

// With no physics world there is no ground either. The ignored bodies matter because the line
// starts inside the vehicle: without them a wheel would find itself or the frame and count as
// grounded in mid-air.
bool GroundBelow(eng::Vec2 centre, eng::Vec2 down, float length,
                 const std::vector<const eng::Rigidbody2D*>& self) {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return false;
    eng::QueryFilter filter;
    filter.SolidOnly();
    filter.ignoreBodies = self;
    return static_cast<bool>(world->Linecast(centre, centre + down * length, filter));
}
// Gathers from the parent, since wheels and frame are siblings; a vehicle without a parent is
// searched by itself. The list is a snapshot, so a body added to the set later is not in it until
// it is gathered again.
std::vector<const eng::Rigidbody2D*> SetBodies(eng::Object& vehicle) {
    std::vector<const eng::Rigidbody2D*> bodies;
    eng::Object* set = vehicle.Parent() ? vehicle.Parent() : &vehicle;
    for (eng::Rigidbody2D* rb : set->GetAllInChildren<eng::Rigidbody2D>(true)) bodies.push_back(rb);
    return bodies;
}
}  // namespace health_pro

namespace health_pro_bike {
// A link that resolves to nothing is passed over, so callers need no checks of their own.
void Show(const eng::ObjectLink& link, bool on) {
    if (eng::Object* o = link.Get()) o->SetActive(on);
}
}  // namespace health_pro_bike

// ---- the controller ----

void HealthPro::Start() {
    using health_pro_bike::Show;
    // Stages 0 to 2 take the bike set, 3 and up the coaster set.
    const bool coasterSet = TrainingGame::GetLevel() > 2;
    Show(bike, !coasterSet);
    Show(terrainBike, !coasterSet);
    Show(bgBike, !coasterSet);
    Show(coaster, coasterSet);
    Show(terrainCoaster, coasterSet);
    Show(bgCoaster, coasterSet);
    // Progress is measured by this object's own x, so it rides on the active vehicle's body.
    eng::Object* ride = nullptr;
    // The set is only the container, so the object that carries the vehicle's behaviour is looked
    // up inside it: that is the one that moves.
    if (eng::Object* set = (coasterSet ? coaster : bike).Get()) {
        if (coasterSet) {
            if (auto* c = set->GetInChildren<HealthProCoaster>(true)) ride = &c->GetObject();
        } else if (auto* b = set->GetInChildren<HealthProBike>(true)) {
            ride = &b->GetObject();
        }
    }
    if (ride) {
        GetObject().SetParent(ride, false);
        GetObject().SetLocalPosition({});
    }
    // Measured after the move onto the ride. Read earlier, the gap between the controller's old
    // place and a ride further right would be paid as ground covered.
    distance = GetObject().Position().x;
}

// Here `distance` is the furthest x reached, so rolling back and covering the same ground again
// pays nothing. At stage 2, going from 10 to 12 pays 2 * 0.7 = 1.4 XP; after a slip back to 11,
// pay resumes only past 12.
void HealthPro::Update() {
    const float x = GetObject().Position().x;
    if (x <= distance) return;
    const int stage = std::clamp(TrainingGame::GetLevel(), 0, 4);
    // A table shorter than the stage pays 0 instead of being read past its end.
    const float rate = stage < static_cast<int>(xpMultiplier.size()) ? xpMultiplier[stage] : 0;
    TrainingGame::AddXP((x - distance) * rate);
    distance = x;
}

// ---- wheels ----

float HealthProWheel::Spin() const {
    // Negative spin rolls the vehicle to its right, which is why the pedalling code works towards
    // -pedalSpeed.
    eng::Rigidbody2D* body = rb.Get();
    return body ? body->AngularVelocity() : 0;
}

void HealthProWheel::SetSpin(float spin) const {
    if (eng::Rigidbody2D* body = rb.Get()) body->SetAngularVelocity(spin);
}

// The line runs along the vehicle's own down, not the world's, so a wheel still counts as grounded
// while upside down in a loop. A wheel that is missing or switched off never touches.
bool HealthProWheel::TouchingGround(eng::Vec2 up, float castLength,
                                    const std::vector<const eng::Rigidbody2D*>& self) const {
    eng::Object* o = gameObject.Get();
    if (!o || !o->ActiveInHierarchy()) return false;
    const eng::Vec3 at = o->Position();
    return health_pro::GroundBelow({at.x, at.y}, -up, castLength, self);
}

// Changes the velocity directly instead of adding a force, so the body's mass plays no part in the
// amount.
void HealthProWheel::Push(eng::Vec2 direction, float amount) const {
    if (eng::Rigidbody2D* body = rb.Get()) body->SetVelocity(body->Velocity() + direction * amount);
}

float HealthProWheel::Speed() const {
    eng::Rigidbody2D* body = rb.Get();
    return body ? body->Velocity().Length() : 0;
}

// Signed and along the world's x, unlike Speed, which is a length and cannot tell forwards from
// backwards.
float HealthProWheel::VelocityX() const {
    eng::Rigidbody2D* body = rb.Get();
    return body ? body->Velocity().x : 0;
}

void HealthProWheel::Blur() const {
    if (eng::SpriteRenderer* r = spriteRenderer.Get())
        r->GetMaterial().SetInt("angle", health_pro::BlurAngle(Spin()));
}

// ---- the bike ----

void HealthProBike::Awake() {}

// The instance is set as the bike starts, so the bike of a set switched off never claims it.
void HealthProBike::Start() {
    instance = this;
    health_pro_bike::Show(trailer, TrainingGame::GetLevel() > 0);
    own_.clear();
    // Place and time together open the first window of the stuck rule in FixedUpdate.
    distance = GetObject().Position().x;
    timeLastNotStuck = eng::Time::timeSinceLevelLoad();
}

// Gathered on first use and kept; an empty list means not gathered yet, which is why Start clears
// it.
const std::vector<const eng::Rigidbody2D*>& HealthProBike::OwnBodies() {
    // The frame, its wheels and the trailer are siblings under the bike's set.
    if (own_.empty()) own_ = health_pro::SetBodies(GetObject());
    return own_;
}

// One physics step: sound, then brake or pedal, blur, the stuck rule and last the slow rise of
// pedalSpeed. A dead bike is muted and left alone, so it is neither driven nor counted as stuck
// during the second before the run ends.
void HealthProBike::FixedUpdate() {
    using namespace health_pro_bike;
    eng::AudioSource* sound = rolling.Get();
    if (dead) {
        if (sound) sound->volume = 0;
        return;
    }
    // The rolling sound follows the front wheel.
    if (sound) {
        // Rolling right is negative spin, hence the minus. A spin of -425 gives pitch 0.5 and
        // silence, -850 gives pitch 1 and half volume, -1275 gives 1.5 and full volume. Rolling
        // backwards makes the pitch negative, which the clamp turns into silence.
        sound->pitch = frontWheel.Spin() / -850.0f;
        sound->volume =
            SaveData::currentSaveProfile.soundOn ? health_pro::InverseLerp(0.5f, 1.5f, sound->pitch) : 0;
    }
    const eng::Vec2 right = GetObject().Right(), up = GetObject().Up();
    const auto& self = OwnBodies();
    if (Input2::action()) {
        // The wheels lock even in the air, but speed is taken only with both on the ground and
        // both moving to the world's right; otherwise the backward push could drive the bike into
        // reverse.
        frontWheel.SetSpin(0);
        backWheel.SetSpin(0);
        if (frontWheel.TouchingGround(up, health_pro::kBikeGroundCast, self) &&
            backWheel.TouchingGround(up, health_pro::kBikeGroundCast, self) && frontWheel.VelocityX() > 0 &&
            backWheel.VelocityX() > 0) {
            // An eighth of the wheel's speed goes each step, at most 5: a speed of 16 loses 2, and
            // the cap takes hold above 40.
            frontWheel.Push(right, -std::min(5.0f, frontWheel.Speed() * 0.125f));
            backWheel.Push(right, -std::min(5.0f, backWheel.Speed() * 0.125f));
        }
    } else {
        for (const Wheel* w : {&backWheel, &frontWheel}) {
            const float spin = w->Spin();
            // Closes a sixteenth of the gap each step: from rest with pedalSpeed 50, the spin
            // becomes -3.125. A wheel already turning faster than that, say downhill, is not held
            // back.
            if (spin > -pedalSpeed) w->SetSpin(spin + (-pedalSpeed - spin) * 0.0625f);
        }
        if (frontWheel.TouchingGround(up, health_pro::kBikeGroundCast, self) &&
            backWheel.TouchingGround(up, health_pro::kBikeGroundCast, self)) {
            // The mean spin as a share of pedalSpeed: two wheels at -50 with pedalSpeed 50 give 1.
            // The push then tops the speed up towards 5, so at speed 3 it adds 2 and from 5 on
            // nothing; beyond that the bike gains only from spin and slope.
            const float drive = -(frontWheel.Spin() + backWheel.Spin()) / 2 / pedalSpeed;
            frontWheel.Push(right, drive * std::max(0.0f, 5 - frontWheel.Speed()));
            backWheel.Push(right, drive * std::max(0.0f, 5 - backWheel.Speed()));
        }
    }
    frontWheel.Blur();
    backWheel.Blur();
    trailerWheel.Blur();

    const float now = eng::Time::timeSinceLevelLoad();
    const float x = GetObject().Position().x;
    // Progress is measured from the last mark, not from the previous step, so a slow crawl still
    // counts once it adds up to more than 5 units.
    if (x > distance + 5) {
        distance = x;
        timeLastNotStuck = now;
    }
    if (now - timeLastNotStuck > 5) {
        eng::Object* front = frontWheel.gameObject.Get();
        const eng::Vec3 at = front ? front->Position() : GetObject().Position();
        // Five seconds without progress end the run only if the front wheel is in a marked pit.
        // Elsewhere the clock starts again, so a bike resting on open ground can go on.
        if (StuckArea::AnyContains(at)) {
            eng::Log::Info("STUCK");
            TrainingGame::EndGame();
        } else {
            timeLastNotStuck = now;
        }
    }
    // Rises whether pedalling or braking. With the default values, going from 50 to 900 takes 850
    // / 4 = 212.5 seconds.
    if (pedalSpeed < maxPedalSpeed) pedalSpeed += eng::Time::fixedDeltaTime() * pedalSpeedIncreasePerSecond;
}

// Contacts with an object whose name contains "Wheel" are harmless. The match is by name and case,
// so renaming a wheel object changes what kills the rider.
void HealthProBike::VavoCollision(const eng::Collision2D& collision) {
    if (collision.otherObject && collision.otherObject->name.find("Wheel") != std::string::npos) return;
    const eng::Vec2 p = collision.FirstPoint();
    Kill({p.x, p.y, 0});
}

void HealthProBike::Kill(eng::Vec3 explosionPosition) {
    // One crash can bring several contacts; only the first may place stars, play sounds and break
    // the bike up.
    if (dead) return;
    eng::Templates::Instantiate(stars, explosionPosition);
    TrainingGame::EndGameInSeconds(1);
    dead = true;
    deathExplosion.Explode(GetObject());
    SFX::Play("Coin Bounce Metal 3");
    SFX::Play("Earth Hit 1");
}

// Takes the bike apart in order: the couplings go first, then loose parts get colliders and bodies
// of their own, and the frame loses its own. Links that resolve to nothing are skipped.
void HealthProBike::DeathExplosion::Explode(eng::Object& bikeObject) {
    Input2::Vibrate(Input2::VibrationType::veryStrong);
    for (auto& joint : springJointsToDestroy)
        if (eng::SpringJoint2D* j = joint.Get()) eng::Destroy(j);
    for (auto& link : stretchBetweenPointsToDestroy)
        if (StretchBetweenPoints* s = link.Get()) eng::Destroy(s);
    for (auto& link : polygonCollidersToAdd) {
        eng::Object* o = link.Get();
        if (!o) continue;
        auto* poly = o->AddBehaviour<eng::PolygonCollider2D>();
        // Shaped to the part's drawing, so the debris tumbles about its own size.
        if (auto* r = o->Get<eng::SpriteRenderer>(); r && r->sprite) {
            // A box centred on the part: a drawing 2 wide and 1 high gets corners at plus and
            // minus 1 and 0.5.
            const eng::Vec2 half = r->sprite->Size() * 0.5f;
            poly->SetPoints({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
        }
    }
    for (auto& link : rigidbodiesToAdd)
        if (eng::Object* o = link.Get()) o->AddBehaviour<eng::Rigidbody2D>();
    // Only the components go, not the object: this behaviour still runs on it to mute the sound,
    // and the controller is its child.
    if (auto* rb = bikeObject.Get<eng::Rigidbody2D>()) eng::Destroy(rb);
    for (auto* c : bikeObject.GetAll<eng::Collider2D>()) eng::Destroy(c);
    for (auto& link : gameObjectsToDeactivate)
        if (eng::Object* o = link.Get()) o->SetActive(false);
    for (auto& duck : ducksToHurt)
        if (VavoGraphics* d = duck.Get()) d->Hurt(99, 0, false);
}

// ---- contacts ----

void HealthProCrashRelay::OnCollisionBegin(const eng::Collision2D& collision) {
    if (handler == 0) {
        // A contact that arrives before a bike has started finds no instance and is dropped.
        if (HealthProBike* bike = HealthProBike::instance.Get()) bike->VavoCollision(collision);
        return;
    }
    HealthProCoaster* coaster = HealthProCoaster::instance.Get();
    if (!coaster) return;
    // A rider's head brushing its own train (the car ahead in a dip) is no crash.
    for (const eng::Rigidbody2D* own : coaster->OwnBodies())
        if (own == collision.otherBody) return;
    if (handler == 1) coaster->Explode1(collision);
    if (handler == 2) coaster->Explode2(collision);
    if (handler == 3) coaster->Explode3(collision);
}

// A retry reloads the scene: the vehicles set these again as they are made.
ENG_SCENE_STATE_RESET("Health Pro", "Health Pro vehicles", [] {
    HealthProBike::instance = nullptr;
    HealthProCoaster::instance = nullptr;
});

ENG_REGISTER(HealthPro, void, [](eng::TypeBuilder<HealthPro>& t) {
    // `distance` is not listed, because Start measures it from the scene.
    t.Field("bike", &HealthPro::bike);
    t.Field("terrainBike", &HealthPro::terrainBike);
    t.Field("bgBike", &HealthPro::bgBike);
    t.Field("coaster", &HealthPro::coaster);
    t.Field("terrainCoaster", &HealthPro::terrainCoaster);
    t.Field("bgCoaster", &HealthPro::bgCoaster);
    t.Field("xpMultiplier", &HealthPro::xpMultiplier);
})
ENG_REGISTER(HealthProBike, void, [](eng::TypeBuilder<HealthProBike>& t) {
    t.Field("pedalSpeed", &HealthProBike::pedalSpeed);
    t.Field("maxPedalSpeed", &HealthProBike::maxPedalSpeed);
    t.Field("pedalSpeedIncreasePerSecond", &HealthProBike::pedalSpeedIncreasePerSecond);
    t.Field("trailer", &HealthProBike::trailer);
    t.Field("stars", &HealthProBike::stars);
})
ENG_REGISTER(HealthProCrashRelay, void, [](eng::TypeBuilder<HealthProCrashRelay>& t) {
    t.Field("handler", &HealthProCrashRelay::handler);
})
