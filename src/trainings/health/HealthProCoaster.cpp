// The roller coaster: a train of cars that pedals and brakes through its front wheels, trails the
// last whole car, loses its back cars when they crash or their couplings snap, and counts as stuck
// after ten seconds on end in a pit.
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/util/UtilGradient.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/health/HealthPro.h"
#include "trainings/health/HealthProTrack.h"

namespace health_pro_coaster {
// A wheel whose spring a break-up destroyed rolls loose and is no longer driven.
bool StillSprung(const HealthProWheel& wheel) {
    // One unbroken spring is enough. A wheel with no object, or with its springs all gone or
    // broken, counts as loose.
    eng::Object* o = wheel.gameObject.Get();
    if (!o) return false;
    for (auto* j : o->GetAll<eng::SpringJoint2D>())
        if (!j->IsBroken()) return true;
    return false;
}
}  // namespace health_pro_coaster

void HealthProCoaster::Awake() {}

// Set as the coaster starts: the coaster of a set switched off never claims it.
void HealthProCoaster::Start() {
    instance = this;
    const int stage = TrainingGame::GetLevel();
    if (eng::VirtualCamera* cam = followCam.Get()) {
        cam->Follow(&GetObject());
        cam->orthographicSize = 10;
    }
    // Must agree with the cars left switched on below, because the choice of trail in FixedUpdate
    // counts from totalCars.
    totalCars = stage == 3 ? 3 : 5;
    if (stage == 3)
        for (auto& link : backCarts)
            if (eng::Object* o = link.Get()) o->SetActive(false);
    own_.clear();
    timeLastNotStuck = eng::Time::timeSinceLevelLoad();
}

const std::vector<const eng::Rigidbody2D*>& HealthProCoaster::OwnBodies() {
    if (own_.empty()) own_ = health_pro::SetBodies(GetObject());
    return own_;
}

// Drives by the same rules as the bike, except that the ground test and the pushes use only wheels
// 0 and 1 while the spin goes to the others too. Once dead, nothing here runs, so the loose train
// just rolls out.
void HealthProCoaster::FixedUpdate() {
    using namespace health_pro_coaster;
    if (dead) return;
    const eng::Vec2 right = GetObject().Right(), up = GetObject().Up();
    const auto& self = OwnBodies();
    auto bothOnGround = [&] {
        // The size test comes first and also guards the direct use of wheels[0] and wheels[1] in
        // the pushes, which run only when this holds.
        return wheels.size() >= 2 && wheels[0].TouchingGround(up, health_pro::kCoasterGroundCast, self) &&
               wheels[1].TouchingGround(up, health_pro::kCoasterGroundCast, self);
    };
    if (Input2::action()) {
        // Braking locks the loose wheels as well; the spring test applies only to pedalling.
        for (const Wheel& w : wheels) w.SetSpin(0);
        if (bothOnGround() && wheels[0].VelocityX() > 0 && wheels[1].VelocityX() > 0) {
            // Takes an eighth of the speed, at most 5: a wheel at 24 loses 3.
            wheels[0].Push(right, -std::min(5.0f, wheels[0].Speed() * 0.125f));
            wheels[1].Push(right, -std::min(5.0f, wheels[1].Speed() * 0.125f));
        }
    } else {
        for (const Wheel& w : wheels) {
            if (!StillSprung(w)) continue;
            const float spin = w.Spin();
            // Closes a sixteenth of the gap to -pedalSpeed and leaves a faster wheel alone.
            if (spin > -pedalSpeed) w.SetSpin(spin + (-pedalSpeed - spin) * 0.0625f);
        }
        if (bothOnGround()) {
            // Tops the speed up towards 5, scaled by how near the two wheels are to pedalSpeed: at
            // full spin and speed 4 it adds 1, from 5 on nothing.
            const float drive = -(wheels[0].Spin() + wheels[1].Spin()) / 2 / pedalSpeed;
            wheels[0].Push(right, std::max(0.0f, 5 - wheels[0].Speed()) * drive);
            wheels[1].Push(right, std::max(0.0f, 5 - wheels[1].Speed()) * drive);
        }
    }
    for (const Wheel& w : wheels) w.Blur();

    const float now = eng::Time::timeSinceLevelLoad();
    // A step outside a pit restarts the clock, so the ten seconds must be unbroken. Unlike the
    // bike's rule, progress along the track plays no part.
    if (!StuckArea::AnyContains(GetObject().Position())) timeLastNotStuck = now;
    if (now - timeLastNotStuck > 10) {
        eng::Log::Info("STUCK");
        TrainingGame::EndGame();
    }
    if (pedalSpeed < maxPedalSpeed) pedalSpeed += eng::Time::fixedDeltaTime() * pedalSpeedIncreasePerSecond;

    // The trail streams from the last whole car, brighter the faster it goes.
    for (size_t i = 0; i < trails.size(); ++i) {
        eng::TrailRenderer* trail = trails[i].Get();
        if (!trail) continue;
        // Picks the entry totalCars - carCount: with 5 cars whole that is entry 0, and with
        // carCount down to 2 it is entry 3. The others are switched off.
        const bool drawn = totalCars - static_cast<int>(i) == carCount;
        trail->SetEnabled(drawn);
        if (!drawn) continue;
        float s = 0;
        if (i < deathExplosion.cars.size())
            if (eng::Rigidbody2D* rb = deathExplosion.cars[i].rb.Get()) s = rb->Velocity().Length();
        // At rest this is smallTrail, at speed 40 and above bigTrail; a speed of 10 lies a quarter
        // of the way between.
        trail->colorGradient = Util::Gradient::Lerp(smallTrail, bigTrail, health_pro::InverseLerp(0, 40, s));
    }
}

// Breaking the last whole car already ends the run from inside Explode. The Kill here still
// matters when Explode returns early, as it does with an empty car list; otherwise its `dead`
// guard makes it do nothing.
void HealthProCoaster::ExplodeAll() {
    carCount = 0;
    deathExplosion.Explode(1);
    Kill(GetObject().Position());
}

void HealthProCoaster::Explode1(const eng::Collision2D& collision) {
    carCount = 0;
    deathExplosion.Explode(1);
    const eng::Vec2 p = collision.FirstPoint();
    Kill({p.x, p.y, 0});
}

// Breaks car 2 and those behind it, leaving car 1 to ride on. The contact itself is not used,
// since the run continues.
void HealthProCoaster::Explode2(const eng::Collision2D&) {
    deathExplosion.Explode(2);
    if (carCount > 1) carCount = 1;
}

void HealthProCoaster::Explode3(const eng::Collision2D&) {
    deathExplosion.Explode(3);
    // The count may only fall. After Explode2 has left one car, a loose third car can still hit
    // something, and setting 2 here would bring back a car that is gone.
    if (carCount > 2) carCount = 2;
}

// Ends the run but breaks nothing itself; the callers do that first.
void HealthProCoaster::Kill(eng::Vec3 explosionPosition) {
    if (dead) return;
    TrainingGame::EndGameInSeconds(1);
    eng::Templates::Instantiate(stars, explosionPosition);
    dead = true;
}

int HealthProCoaster::DeathExplosion::WholeCars() const {
    int whole = 0;
    for (const Car& car : cars) whole += car.broken ? 0 : 1;
    return whole;
}

// Breaks from the last car forward to carId, since cars behind a lost one cannot stay coupled to
// the train. With 5 cars, Explode(3) breaks indexes 4, 3 and 2 and leaves 0 and 1.
void HealthProCoaster::DeathExplosion::Explode(int carId) {
    // Car numbers start at 1; anything lower names no car.
    if (exploded || carId < 1 || carId > static_cast<int>(cars.size())) return;
    for (int i = static_cast<int>(cars.size()) - 1; i >= carId - 1; --i) {
        Car& car = cars[i];
        // A car broken earlier is passed over, so its sounds and its riders' injuries do not
        // repeat.
        if (car.broken) continue;
        SFX::Play("Coin Bounce Metal 3");
        SFX::Play("Earth Hit 1");
        // Marked before its joints and links go, so a call that came back in here during the
        // break-up would skip this car.
        car.broken = true;
        for (auto& joint : car.springJointsToDestroy)
            if (eng::SpringJoint2D* j = joint.Get()) eng::Destroy(j);
        for (auto& link : car.linksToBreak)
            if (CoasterLink* l = link.Get()) l->Break();
        for (auto& link : car.gameObjectsToDeactivate)
            if (eng::Object* o = link.Get()) o->SetActive(false);
        for (auto& duck : car.ducksToHurt)
            if (VavoGraphics* d = duck.Get()) d->Hurt(99, 0, false);
        Input2::Vibrate(Input2::VibrationType::strong);
    }
    // A break-up that leaves no whole car has wrecked the whole train: the run is over.
    if (WholeCars() == 0)
        if (HealthProCoaster* coaster = instance.Get(); coaster && &coaster->deathExplosion == this)
            coaster->Kill(coaster->GetObject().Position());
}

ENG_REGISTER(HealthProCoaster, void, [](eng::TypeBuilder<HealthProCoaster>& t) {
    // totalCars is not listed, because Start sets it from the stage.
    t.Field("pedalSpeed", &HealthProCoaster::pedalSpeed);
    t.Field("maxPedalSpeed", &HealthProCoaster::maxPedalSpeed);
    t.Field("pedalSpeedIncreasePerSecond", &HealthProCoaster::pedalSpeedIncreasePerSecond);
    t.Field("backCarts", &HealthProCoaster::backCarts);
    t.Field("carCount", &HealthProCoaster::carCount);
    t.Field("stars", &HealthProCoaster::stars);
})
