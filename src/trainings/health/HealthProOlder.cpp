// The ride's older vehicles: the whole-vehicle controller and its wheel sensors, the speed-zoom
// camera, the self-propelled bike with motorised wheels, the older coaster's wheels, tilt, push and
// burst, falling crates and the track-shape tool.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/input/Input2.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/math/Smooth.h"
#include "engine/physics/PathTerrain.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "trainings/health/HealthProOlder.h"
#include "trainings/health/HealthProTrack.h"

namespace health_pro_older {
// Finds the nearest solid on the `ground` layers. `normal` is written only on a hit, so after a
// false result it still holds whatever the caller had in it. A null `self` leaves nothing out of
// the cast.
bool CastGround(eng::Vec2 from, eng::Vec2 direction, float length, eng::LayerMask ground, eng::Vec2& normal,
                const eng::Rigidbody2D* self) {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return false;
    eng::QueryFilter filter(ground);
    filter.SolidOnly();
    if (self) filter.Ignore(self);
    eng::RaycastHit2D hit = world->Raycast(from, direction, length, filter);
    if (!hit) return false;
    normal = hit.normal;
    return true;
}

// A null object has no name and never matches.
bool NameHas(const eng::Object* o, const char* part) {
    return o && o->name.find(part) != std::string::npos;
}
}  // namespace health_pro_older

using health_pro_older::CastGround;
using health_pro_older::Tangent;

// ---- the whole-vehicle controller ----

void HealthProPhysics::Start() {
    // The wheels count as grounded until a sensor reports the end of a contact, so a brake in the
    // first frames already stops them.
    frontWheelContact = backWheelContact = true;
    distance = GetObject().Position().x;
    levelCode = TrainingGame::GetLevel();
    // A centre of mass low and towards the back makes the vehicle harder to tip over forwards.
    if (eng::Rigidbody2D* body = rb.Get()) body->SetCenterOfMass({-0.5f, -1});
    // The multiplier scales both the wheels' target spin and the ground forces, so from level 3
    // the ride starts three times as strong.
    if (levelCode >= 3) multiplier = 3;
}

void HealthProPhysics::SetBrakeSpeeds() {
    currentAngVel = 0;
    if (eng::Rigidbody2D* body = rb.Get()) body->SetGravityScale(10);
}

// Restores normal gravity after a brake and closes a sixteenth of the gap to the target spin on
// each call: from 0 with a target of -1600 it goes to -100, then -193.75. The wheels therefore
// pick up again gradually.
void HealthProPhysics::SetMovingSpeeds() {
    if (eng::Rigidbody2D* body = rb.Get()) body->SetGravityScale(1);
    currentAngVel += (-angVel * multiplier - currentAngVel) / 16;
    braking = false;
}

void HealthProPhysics::XP() {
    const float x = GetObject().Position().x;
    // Pays a flat 4 XP per stretch, over 40 units from level 3 and 30 below it. The mark moves to
    // the present x, so the overshoot is not carried over: paid at 31.5 from a start at 0, the
    // next payment comes past 61.5.
    if (x > distance + (levelCode >= 3 ? 40 : 30)) {
        distance = x;
        TrainingGame::AddXP(4);
    }
}

// Each frame settles the brake state first, then applies the ground forces, then hands
// currentAngVel to the wheels. The order matters: the forces read `braking`, and the wheels must
// get the spin chosen in this same frame.
void HealthProPhysics::Update() {
    // Does nothing while time is stopped or runs below half speed.
    if (eng::Time::timeScale() < 0.5f) return;
    eng::Rigidbody2D* body = rb.Get();
    if (!body) return;
    const float dt = eng::Time::deltaTime();
    // Grows by 1 every two minutes, so a long run keeps getting faster.
    multiplier += dt / 120;
    if (!Input2::action()) {
        SetMovingSpeeds();
    } else {
        // Ten times the gravity presses the vehicle onto the track. The spin is cut only if a
        // wheel has contact, so a brake in the air keeps it for the landing.
        body->SetGravityScale(10);
        braking = true;
        if (frontWheelContact || backWheelContact) currentAngVel = 0;
    }
    // Gains 20 per second, but not while braking.
    if (!braking) angVel = std::min(angVel + 20 * dt, levelCode >= 3 ? 5000.0f : 3500.0f);
    const eng::Vec2 at = GetObject().Position().xy();
    eng::Vec2 normal;
    // Within 4 units of the ground the vehicle is pushed along the slope. For a tangent pointing
    // up and to the right, t.x < t.y means a climb steeper than 45 degrees, which gets a further
    // push that grows with the multiplier.
    if (CastGround(at, {0, -1}, 4, ground, normal, body)) {
        const eng::Vec2 t = Tangent(normal);
        body->AddForce(t * 10);
        if (t.x < t.y) body->AddForce(t * 20 * multiplier);
    }
    // The long cast finds the track even far below. The body turns at a rate set by the slope,
    // which is 0 over flat ground, and is pressed against the surface along its normal.
    if (braking && CastGround(at, {0, -1}, 400, ground, normal, body)) {
        body->SetAngularVelocity(Tangent(normal).y * 100);
        body->AddForce(-normal * 20 * multiplier);
    }
    // Only the vehicle marked as main earns XP, so several bodies covering the same ground are not
    // paid several times.
    if (mainVehicle) XP();
    eng::Rigidbody2D* w1 = wheel.Get();
    eng::Rigidbody2D* w2 = wheel2.Get();
    if (w1 && w2) {
        w1->SetAngularVelocity(currentAngVel);
        w2->SetAngularVelocity(currentAngVel);
    }
    // The third wheel is driven at level 1 only.
    if (levelCode == 1)
        if (eng::Rigidbody2D* w3 = wheel3.Get()) w3->SetAngularVelocity(currentAngVel);
}

void WheelContactHP::Update() {
    // Passes the size of the spin to the sprite's material; a spin of 500 either way becomes 0.5.
    auto* rb = GetObject().Get<eng::Rigidbody2D>();
    if (auto* look = GetObject().GetInChildren<eng::SpriteRenderer>(); look && rb)
        look->GetMaterial().SetFloat("angle", std::fabs(rb->AngularVelocity()) / 1000);
}

// `frontWheel` chooses which of the two shared flags this sensor writes; HealthProPhysics::Update
// reads them while braking.
void WheelContactHP::OnCollisionBegin(const eng::Collision2D&) {
    (frontWheel ? HealthProPhysics::frontWheelContact : HealthProPhysics::backWheelContact) = true;
}

void WheelContactHP::OnCollisionEnd(const eng::Collision2D&) {
    (frontWheel ? HealthProPhysics::frontWheelContact : HealthProPhysics::backWheelContact) = false;
}

// ---- the speed-zoom camera ----

void ZoomCamera::Start() {
    levelCode = TrainingGame::GetLevel();
    auto* cam = GetObject().Get<eng::Camera>();
    float edge = 0;
    // Half the view's width in world units, from the camera's centre to its left edge. With an
    // edge of 20 at level 0, cameraX is 5; from level 2 it is -10.
    if (cam) edge = std::fabs(GetObject().Position().x - cam->ViewportToWorldPoint({0, 0.5f, 0}).x);
    cameraX = edge - (levelCode < 2 ? 15.0f : 30.0f);
}

// The vehicle's own body comes first, then its parent's, as the followed object may be just a
// child of the part that moves.
eng::Rigidbody2D* ZoomCamera::GetRigidBody(eng::Object& vehicle) {
    if (auto* rb = vehicle.Get<eng::Rigidbody2D>()) return rb;
    return vehicle.Parent() ? vehicle.Parent()->Get<eng::Rigidbody2D>() : nullptr;
}

float ZoomCamera::AverageOfLast10Speeds() const {
    // Before the first speed is stored there is nothing to divide by.
    if (last10Speeds.empty()) return 0;
    float sum = 0;
    for (float s : last10Speeds) sum += s;
    return sum / static_cast<float>(last10Speeds.size());
}

void ZoomCamera::ZoomCam(eng::Object& vehicle) {
    eng::Rigidbody2D* rb = GetRigidBody(vehicle);
    const eng::Vec2 v = rb ? rb->Velocity() : eng::Vec2{};
    // Only sideways speed counts, and the last ten steps are averaged so that a jolt does not make
    // the zoom jump.
    last10Speeds.push_back(std::fabs(v.x));
    if (last10Speeds.size() > 10) last10Speeds.pop_front();
    // The view aims for a size of 12 + a / 5 and closes an eighth of the gap each step: at an
    // average speed of 20 the aim is 16, so from 12 the first step reaches 12.5.
    const float a = AverageOfLast10Speeds();
    if (auto* cam = GetObject().Get<eng::Camera>())
        cam->orthographicSize += (12 + a / 5 - cam->orthographicSize) / 8;
    const eng::Vec2 right = vehicle.Right(), up = vehicle.Up();
    // Looks further ahead as the view widens: 13.2 units at rest, 21.2 at an average speed of 20.
    // It is laid along the vehicle's own right, so the camera also leads up and down slopes.
    const float lead = (12 + a / 5 - 5.4f) * 2;
    const eng::Vec3 target = vehicle.Position() + eng::Vec3{cameraX, 0, -10} +
                             eng::Vec3{right.x, right.y, 0} * lead + eng::Vec3{up.x, up.y, 0} * (v.y / 4);
    // `velocity` is a member because SmoothDamp carries its speed from one step to the next;
    // starting it afresh each step would spoil the smoothing.
    GetObject().SetPosition(
        eng::SmoothDamp(GetObject().Position(), target, velocity, 0.3f, eng::Time::fixedDeltaTime()));
}

void ZoomCamera::FixedUpdate() {
    auto show = [](eng::ObjectLink& link, bool on) {
        if (eng::Object* o = link.Get()) o->SetActive(on);
    };
    eng::Object* followed = nullptr;
    const bool coaster = levelCode >= 3;
    // Levels 0 and 1 show the bike, with the long bike added at 1; level 2 shows the caravan and
    // its puller; level 3 shows three coaster cars and level 4 all five.
    show(bike, levelCode <= 1);
    show(longBike, levelCode == 1);
    show(caravan, levelCode == 2);
    show(caravanPuller, levelCode == 2);
    show(rollerCoaster, coaster);
    show(rollerCoaster2, coaster);
    show(rollerCoaster3, coaster);
    show(rollerCoaster4, levelCode >= 4);
    show(rollerCoaster5, levelCode >= 4);
    if (levelCode <= 1) {
        // The bike's first child is followed, not the bike object, so the order of its children
        // matters. With no child the camera stays where it is.
        if (eng::Object* b = bike.Get(); b && !b->Children().empty()) followed = b->Children().front();
    } else if (levelCode == 2) {
        followed = caravanPuller.Get();
    } else {
        followed = rollerCoaster.Get();
    }
    if (followed) ZoomCam(*followed);
}

// ---- the self-propelled bike ----

void BikeScript::Start() {
    distance = GetObject().Position().x;
    levelCode = TrainingGame::GetLevel();
    // Widens the range of slopes that get the extra push in FixedUpdate. A tangent of about (0.75,
    // 0.66) qualifies at level 2, since 0.55 < 0.66, but not at the other levels.
    extraPower = levelCode == 2 ? 0.2f : 0;
    // A body linked beforehand is kept.
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
}

void BikeScript::CenterOfMass() {
    eng::Rigidbody2D* body = rb.Get();
    if (!body) return;
    const std::string& name = GetObject().name;
    if (name.find("bike") != std::string::npos) body->SetCenterOfMass({-0.5f, -1});
    if (name.find("TractorSlow") != std::string::npos) body->SetCenterOfMass({-0.1f, 0.5f});
    if (name.find("RC") != std::string::npos) body->SetCenterOfMass({0.3f, -1});
}

void BikeScript::XP() {
    const float x = GetObject().Position().x;
    // Both the stretch and the pay grow with the level: more than 10 units for 3 XP at level 0,
    // more than 16 units for 5 XP at level 2.
    if (x > distance + 10 + 3.0f * static_cast<float>(levelCode)) {
        distance = x;
        TrainingGame::AddXP(static_cast<float>(levelCode + 3));
    }
}

void BikeScript::FixedUpdate() {
    eng::Rigidbody2D* body = rb.Get();
    if (!body) return;
    const eng::Vec2 at = GetObject().Position().xy();
    eng::Vec2 normal;
    // The short cast decides closeToGround, so it must come before the long cast below, which
    // reads it.
    if (CastGround(at, {0, -1}, 4, ground, normal, body)) {
        closeToGround = true;
        tangent = Tangent(normal);
        body->AddForce(tangent * 10);
        if (tangent.x - extraPower < tangent.y) body->AddForce(tangent * 20);
    } else {
        closeToGround = false;
    }
    if (CastGround(at, {0, -1}, 400, ground, normal, body)) {
        tangentRay = Tangent(normal);
        // In the air the bike turns at a rate set by the slope beneath it, to meet the ground at a
        // better angle. Level 2 leaves the turning to physics.
        if (!closeToGround && levelCode != 2) body->SetAngularVelocity(tangentRay.y * 100);
    }
    XP();
}

// ---- motorised wheels ----

void BikeSpeedAndBrake::Start() {
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    // Motor speeds are negative because that turn rolls to the right, so "faster" means further
    // below zero throughout this class.
    newMotorSpeed = -500;
    maxMotorSpeed = -1000;
    gravityModifier = 4;
    // The brake multiplies this stored value. Multiplying the body's current gravity instead would
    // compound it on each frame the brake is held.
    if (eng::Rigidbody2D* body = rb.Get()) originalGravity = body->GravityScale();
}

void BikeSpeedAndBrake::Update() {
    eng::Rigidbody2D* body = rb.Get();
    if (!body) return;
    // The smaller of two negative speeds is the faster one: with the motor at -500, a wheel at
    // -200 is brought up to -500, while one at -700 keeps its spin.
    body->SetAngularVelocity(std::min(body->AngularVelocity(), newMotorSpeed));
    if (GetObject().name.find("Back Wheel Bike") != std::string::npos) gravityModifier = 4.6f;
    // Ten more per frame, so from -500 the limit of -1000 is reached after 50 frames.
    if (newMotorSpeed > maxMotorSpeed) newMotorSpeed -= 10;
    if (Input2::action()) {
        // Read again on each braking frame, so what remains on release is the speed left at the
        // end of the brake, not at its start.
        oldVel = body->Velocity().Length();
        newMotorSpeed = 0;
        body->SetAngularVelocity(0);
        body->SetGravityScale(originalGravity * gravityModifier);
        brakeSpeedChange = true;
    } else {
        if (brakeSpeedChange) {
            // Restarts the motor to suit the remaining speed: 8 gives -800, and 30 or more gives
            // -3000. The flag makes this happen once per release, after which the motor speeds up
            // as usual.
            newMotorSpeed = -100 * std::min(oldVel, 30.0f);
            brakeSpeedChange = false;
        }
        body->SetGravityScale(originalGravity);
    }
    if (auto* look = GetObject().GetInChildren<eng::SpriteRenderer>())
        look->GetMaterial().SetFloat("angle", std::fabs(body->AngularVelocity()) / 50);
}

void RollerCoasterWheel::Start() {
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    newMotorSpeed = -1500;
    maxMotorSpeed = -3000;
    basicSpeedIncreaseMultiplier = 1;
    if (eng::Rigidbody2D* body = rb.Get()) originalGravity = body->GravityScale();
}

void RollerCoasterWheel::IncreaseSpeeds() {
    // Once at or past the limit, the motor speed stays as it is.
    if (newMotorSpeed > maxMotorSpeed) newMotorSpeed += -20 * basicSpeedIncreaseMultiplier;
}

void RollerCoasterWheel::Update() {
    eng::Rigidbody2D* body = rb.Get();
    if (!body) return;
    // Sets the spin outright, so unlike a BikeSpeedAndBrake wheel this one cannot run ahead of its
    // motor.
    body->SetAngularVelocity(newMotorSpeed);
    // Runs before the brake check, so while the brake is held the step added here is wiped again
    // and the next frame sets a spin of 0.
    IncreaseSpeeds();
    if (Input2::action()) {
        oldVel = body->Velocity().Length();
        newMotorSpeed = 0;
        body->SetGravityScale(originalGravity * 4);
        brakeSpeedChange = true;
    } else {
        if (brakeSpeedChange) {
            // Up to a speed of 30 the motor restarts in proportion, so 20 gives -2000. Above that
            // the multiplier raises it: 40 with a multiplier of 1.1 gives -3300.
            newMotorSpeed = -100 * (oldVel <= 30 ? oldVel : 30 * basicSpeedIncreaseMultiplier);
            brakeSpeedChange = false;
        }
        body->SetGravityScale(originalGravity);
    }
    // The limit follows the multiplier, which grows by 0.001 each frame, so after 1000 frames it
    // is near -6000.
    maxMotorSpeed = -3000 * basicSpeedIncreaseMultiplier;
    basicSpeedIncreaseMultiplier += 0.001f;
}

// ---- the older coaster's cars ----

void RCtilt::Start() {
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    eng::Random& random = eng::GlobalRandom();
    r = random.Range(0.0f, 1.0f);
    g = random.Range(0.0f, 1.0f);
    b = random.Range(0.0f, 1.0f);
}

void RCtilt::Update() {
    eng::Rigidbody2D* body = rb.Get();
    if (!body) return;
    eng::Vec2 normal;
    // With no ground within 1000 units the car's spin is left as it is.
    if (!CastGround(GetObject().Position().xy(), {0, -1}, 1000, ground, normal, body)) return;
    tangentRay = Tangent(normal);
    // Sets a turning rate, not an angle: a tangent y of 0.5 gives 25, and over flat ground the
    // turning stops.
    body->SetAngularVelocity(tangentRay.y * 50);
}

void CarriageDeath::Start() {
    cartDeath = false;
    explosion = false;
    deathTime = 0;
    timeToCartExplosion = 3;
}

// Only raises the flags. FixedUpdate then does the one-time effects and runs the countdown.
void CarriageDeath::OnJointBreak(eng::Joint2D&) {
    cartDeath = true;
    explosion = true;
}

void CarriageDeath::AddedForce() {
    auto* body = GetObject().Get<eng::Rigidbody2D>();
    if (!body) return;
    // Cast along the car's own down, so a tilted car still finds the track it rides on.
    const eng::Vec2 down = -GetObject().Up();
    eng::Vec2 normal;
    if (!CastGround(GetObject().Position().xy(), down, 2.5f, ground, normal, body)) return;
    // This car reads the space bar and the left button itself, not the shared action.
    const eng::Input& input = eng::Input::Get();
    if (input.GetKey(eng::Key::Space) || input.GetMouseButton(0)) return;
    // The basic push along the slope is 10, doubled to 20 where the tangent's y is greater than
    // its x.
    const eng::Vec2 t = Tangent(normal);
    body->AddForce(t * 10);
    if (t.x < t.y) body->AddForce(t * 10);
}

// After a joint breaks, `explosion` marks effects still to be played and `cartDeath` keeps the
// countdown going. They are separate because the smoke, injuries and blast happen once, while the
// broken cart is weighed down on each step until it is removed.
void CarriageDeath::FixedUpdate() {
    if (cartDeath) {
        deathTime += eng::Time::fixedDeltaTime();
        eng::Object* cart = brokenCart.Get();
        if (explosion) {
            if (eng::Object* smoke = deadSmoke.Get()) smoke->SetActive(true);
            for (auto* p : {passenger1.Get(), passenger2.Get()})
                if (p) p->Hurt(99, 0.5f, true);
            if (cart) eng::Templates::Instantiate(explosionPrefab, cart->Position() + eng::Vec3{0, 0, 1});
            explosion = false;
        }
        if (cart)
            if (auto* body = cart->Get<eng::Rigidbody2D>()) {
                body->SetDrag(3);
                body->SetGravityScale(10);
            }
        // Three seconds after the break the cart is removed, and clearing cartDeath stops the
        // countdown.
        if (deathTime > timeToCartExplosion) {
            if (cart) eng::Destroy(cart);
            cartDeath = false;
        }
    }
    // The push along the track depends on the object's name, so a car without "RC" in it gets
    // none.
    if (GetObject().name.find("RC") != std::string::npos) AddedForce();
}

void RollerCoasterEndGame::OnTriggerBegin(const eng::Collision2D& trigger) {
    // Only objects with "Piece" in their name count as a hit; other triggers are passed through.
    if (!health_pro_older::NameHas(trigger.otherObject, "Piece")) return;
    if (mainCarriage && dead) return;
    // A hit on the main carriage ends the run after two seconds. On another carriage it only
    // loosens that carriage's joints.
    if (mainCarriage) {
        JointBreakVFX::gameOver = true;
        dead = true;
        if (eng::Object* rider = vavo.Get()) {
            if (auto* look = rider->GetInChildren<VavoGraphics>(true)) look->hurt = true;
            // A rider without a body gets one, so that physics can move him.
            if (!rider->Get<eng::Rigidbody2D>()) rider->AddBehaviour<eng::Rigidbody2D>();
        }
        eng::Vec2 at = GetObject().Position().xy();
        // Puts the stars where the hit was; without a collider to ask, they appear at the
        // carriage's centre.
        if (trigger.otherCollider) at = trigger.otherCollider->ClosestPoint(at);
        eng::Templates::Instantiate(starsPrefab, {at.x, at.y, 0});
        if (auto* ragdoll = GetObject().Get<Ragdoll>())
            ragdoll->RagDoll(static_cast<float>(eng::GlobalRandom().RangeInclusive(-500, 500)));
        if (eng::Object* w = wing.Get()) w->SetActive(false);
        TrainingGame::EndGameInSeconds(2);
        return;
    }
    RemoveJoints();
}

void RollerCoasterEndGame::RemoveJoints() {
    for (auto* list : {&springJoints, &hingeJoints})
        for (auto& joint : *list)
            if (eng::Joint2D* j = joint.Get()) {
                // The joints are not destroyed here but made so weak that almost any load snaps
                // them.
                j->SetBreakForce(0.1f);
                eng::Templates::Instantiate(smokePuff, j->GetObject().Position() + eng::Vec3{0, 0, -3});
            }
}

// ---- crates ----

void CrateBreak::Update() {
    eng::Object* stack = crates.Get();
    // A crate is free once it is more than 6 units from the stack, and stays free after that.
    // Without a linked stack it never becomes free.
    if (stack && (GetObject().Position() - stack->Position()).Length() > 6) crateFree = true;
}

void CrateBreak::OnCollisionBegin(const eng::Collision2D&) {
    // Crates still in the stack touch each other and the ground, which must not break them.
    if (!crateFree) return;
    eng::Random& random = eng::GlobalRandom();
    for (int i = 0; i < 3; ++i) {
        eng::Object* plank = eng::Templates::Instantiate(planks, GetObject().Position());
        // A missing template ends the loop, but the crate is still removed below.
        if (!plank) break;
        plank->layer = kPlankLayer;
        auto* body = plank->Get<eng::Rigidbody2D>();
        // A template that already has a body keeps it; a second one is not added.
        if (!body) body = plank->AddBehaviour<eng::Rigidbody2D>();
        body->SetVelocity(random.InsideUnitCircle() * 5);
        body->SetAngularVelocity(static_cast<float>(random.Range(50, 400)));
        // Each plank is cleared away after 15 seconds, so debris does not pile up.
        eng::Destroy(plank, 15);
    }
    eng::Destroy(&GetObject());
}

// ---- the track-shape tool ----

void RollerCoasterGenerator::Reset() {
    width = 5;
    height = 5;
    slope = 0;
    Work();
}

// Derives the point count from the width, so longer waves get more points. A width of 5 gives 10 +
// 8 = 18 steps, of which a half slope uses 9.
void RollerCoasterGenerator::Work() {
    scale = {width, height};
    steps = static_cast<int>(std::nearbyint(2 * width)) + 8;
    const bool half = slopeType == SlopeType::HalfDown || slopeType == SlopeType::HalfUp;
    usedSteps = half ? steps / 2 : steps;
}

void RollerCoasterGenerator::Add() {
    auto* path = GetObject().Get<eng::TerrainPath>();
    if (!path) return;
    // Recomputes the counts first, as the width or slope type may have changed since the last
    // call.
    Work();
    std::vector<eng::Vec2> points = path->Points();
    const eng::Vec2 last = points.empty() ? eng::Vec2{} : points.back();
    // The sign flips the whole wave, the slope term included. With height 5 and slope 0, a full
    // down shape dips 10 units at its middle and comes back level, while a half down shape ends at
    // the bottom.
    const float s = slopeType == SlopeType::FullDown || slopeType == SlopeType::HalfDown ? 1.0f : -1.0f;
    // The wave's point 0 is the path's last point already: a second copy of it would leave a
    // zero-length stretch that the terrain cannot draw, and Remove would not undo Add.
    for (int i = 1; i <= usedSteps; ++i) {
        // Divides by steps, not usedSteps, so a half shape stops at the middle of the wave: with
        // 18 steps its last point has t = 9 / 18 = 0.5, which for a width of 5 lies 12.5 units
        // along.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(
            {last.x + width * 5 * t,
             last.y + s * (height * std::cos(2 * std::numbers::pi_v<float> * t) - height + slope * t)});
    }
    path->SetPoints(points);
    path->Build();
}

// Takes as many points off the end as Add would put on now, so it undoes the last Add only if the
// width and slope type are unchanged. From 30 points, 18 steps leave 12; a path with no more
// points than that is emptied.
void RollerCoasterGenerator::Remove() {
    auto* path = GetObject().Get<eng::TerrainPath>();
    if (!path) return;
    Work();
    std::vector<eng::Vec2> points = path->Points();
    points.resize(points.size() > static_cast<size_t>(usedSteps) ? points.size() - usedSteps : 0);
    path->SetPoints(points);
    path->Build();
}

ENG_STATE_RESET(program, "Older ride contacts",
                [] { HealthProPhysics::frontWheelContact = HealthProPhysics::backWheelContact = true; });

ENG_REGISTER(HealthProPhysics, void, [](eng::TypeBuilder<HealthProPhysics>& t) {
    t.Field("angVel", &HealthProPhysics::angVel);
    t.Field("mainVehicle", &HealthProPhysics::mainVehicle);
    t.Field("ground", &HealthProPhysics::ground);
})
ENG_REGISTER(WheelContactHP, void,
             [](eng::TypeBuilder<WheelContactHP>& t) { t.Field("frontWheel", &WheelContactHP::frontWheel); })
ENG_REGISTER(ZoomCamera, void, [](eng::TypeBuilder<ZoomCamera>& t) {
    t.Field("bike", &ZoomCamera::bike);
    t.Field("longBike", &ZoomCamera::longBike);
    t.Field("caravan", &ZoomCamera::caravan);
    t.Field("caravanPuller", &ZoomCamera::caravanPuller);
    t.Field("rollerCoaster", &ZoomCamera::rollerCoaster);
    t.Field("rollerCoaster2", &ZoomCamera::rollerCoaster2);
    t.Field("rollerCoaster3", &ZoomCamera::rollerCoaster3);
    t.Field("rollerCoaster4", &ZoomCamera::rollerCoaster4);
    t.Field("rollerCoaster5", &ZoomCamera::rollerCoaster5);
})
ENG_REGISTER(BikeScript, void,
             [](eng::TypeBuilder<BikeScript>& t) { t.Field("ground", &BikeScript::ground); })
ENG_REGISTER(BikeSpeedAndBrake, void, [](eng::TypeBuilder<BikeSpeedAndBrake>&) {})
ENG_REGISTER(RollerCoasterWheel, void, [](eng::TypeBuilder<RollerCoasterWheel>&) {})
ENG_REGISTER(RCtilt, void, [](eng::TypeBuilder<RCtilt>& t) { t.Field("ground", &RCtilt::ground); })
ENG_REGISTER(CarriageDeath, void, [](eng::TypeBuilder<CarriageDeath>& t) {
    // The countdown length is not listed, because Start sets it to 3.
    t.Field("brokenCart", &CarriageDeath::brokenCart);
    t.Field("explosionPrefab", &CarriageDeath::explosionPrefab);
    t.Field("deadSmoke", &CarriageDeath::deadSmoke);
    t.Field("ground", &CarriageDeath::ground);
})
ENG_REGISTER(RollerCoasterEndGame, void, [](eng::TypeBuilder<RollerCoasterEndGame>& t) {
    t.Field("mainCarriage", &RollerCoasterEndGame::mainCarriage);
    t.Field("vavo", &RollerCoasterEndGame::vavo);
    t.Field("starsPrefab", &RollerCoasterEndGame::starsPrefab);
    t.Field("smokePuff", &RollerCoasterEndGame::smokePuff);
    t.Field("wing", &RollerCoasterEndGame::wing);
})
ENG_REGISTER(CrateBreak, void, [](eng::TypeBuilder<CrateBreak>& t) {
    t.Field("planks", &CrateBreak::planks);
    t.Field("crates", &CrateBreak::crates);
})
ENG_REGISTER(RollerCoasterGenerator, void, [](eng::TypeBuilder<RollerCoasterGenerator>& t) {
    // The step counts and `scale` are not listed, because Work derives them from these values.
    t.Field("width", &RollerCoasterGenerator::width);
    t.Field("height", &RollerCoasterGenerator::height);
    t.Field("slope", &RollerCoasterGenerator::slope);
})
