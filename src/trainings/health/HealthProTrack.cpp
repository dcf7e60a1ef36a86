// The ride's track pieces: stuck pits, trapdoors, loops, zone cameras, the coaster's death floor,
// the couplings and the wreck of a cart.
#include <cmath>

#include "core/util/ScreenRatio.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/PathTerrain.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "trainings/health/HealthPro.h"
#include "trainings/health/HealthProTrack.h"

// ---- stuck areas ----

bool StuckArea::PointInArea(eng::Vec3 point) const {
    // The area is centred on the object and its edges do not count: at x = 10 with width 4, it
    // holds points with 8 < x < 12. Depth is ignored.
    const eng::Vec3 at = GetObject().Position();
    return std::fabs(point.x - at.x) < width / 2 && std::fabs(point.y - at.y) < height / 2;
}

bool StuckArea::AnyContains(eng::Vec3 point) {
    // Entries whose area is gone are skipped, and with no areas the answer is false.
    for (const auto& area : stuckAreas)
        if (StuckArea* a = area.Get(); a && a->PointInArea(point)) return true;
    return false;
}

void StuckArea::Start() {
    // An area counts for AnyContains only from its Start on, and until OnDestroy takes it out of
    // the shared list.
    stuckAreas.push_back(this);
}

void StuckArea::OnDestroy() {
    std::erase_if(stuckAreas, [this](const eng::Ref<StuckArea>& a) { return !a || a.Get() == this; });
}

// ---- trapdoors ----

bool Trapdoor::IsBike(const eng::Collision2D& collision) {
    HealthProBike* bike = HealthProBike::instance.Get();
    if (!bike || !collision.otherBody) return false;
    // The bike is several bodies, so a touch by any of them counts. Without a bike, or against
    // something that has no body, the answer is false.
    for (const eng::Rigidbody2D* rb : bike->OwnBodies())
        if (rb == collision.otherBody) return true;
    return false;
}

void Trapdoor::OnCollisionBegin(const eng::Collision2D& collision) {
    if (!IsBike(collision)) return;
    // The blocked clock starts with the first touch, not with the scene.
    if (bikeContacts++ == 0) timeLastNotStuck = eng::Time::timeSinceLevelLoad();
}

void Trapdoor::OnCollisionEnd(const eng::Collision2D& collision) {
    // The check against zero keeps the count from going negative when an end arrives whose
    // beginning was not counted, for example because there was no bike at that moment.
    if (IsBike(collision) && bikeContacts > 0) --bikeContacts;
}

// Swings the flap by turning the motor round at each end of its range: up from the lower limit,
// down from the upper one. Between the limits the motor is left alone and keeps its direction. The
// same pass then checks whether the bike has been blocking the flap.
void Trapdoor::Update() {
    auto* hinge = GetObject().Get<eng::HingeJoint2D>();
    auto* rb = GetObject().Get<eng::Rigidbody2D>();
    if (!hinge || !rb) return;
    const eng::JointLimitState limit = hinge->LimitState();
    if (limit == eng::JointLimitState::LowerLimit) {
        const Motor m = CreateMotor(kSwingSpeed);
        hinge->SetMotor(m.speed, m.maxTorque);
    } else if (limit == eng::JointLimitState::UpperLimit) {
        const Motor m = CreateMotor(-kSwingSpeed);
        hinge->SetMotor(m.speed, m.maxTorque);
    }
    const float spin = rb->AngularVelocity();
    const float now = eng::Time::timeSinceLevelLoad();
    if (std::fabs(spin) > 5) timeLastNotStuck = now;
    HealthProBike* bike = HealthProBike::instance.Get();
    // Without a touch nothing is judged, however long the flap has been still; the next first
    // touch restarts the clock.
    if (!bike || bikeContacts == 0) return;
    // If the bike first touches a flap that cannot turn at 12.0 seconds, it is killed on the first
    // update after 13.0. Any spin above 5 in either direction moves the clock forward.
    if (now - timeLastNotStuck > 1) {
        eng::Object* front = bike->frontWheel.gameObject.Get();
        bike->Kill(front ? front->Position() : bike->GetObject().Position());
    }
}

// ---- loops ----

void Loop::OnCollisionBegin(const eng::Collision2D& collision) {
    // It is the other object's centre that is compared with the loop's, not the contact point.
    // Only a touch from the right of the middle arms the loop.
    if (collision.otherObject && collision.otherObject->Position().x > GetObject().Position().x)
        halfwayThere = true;
}

void Loop::Update() {
    // A vehicle comes in from the left, where the test below is already true. Without waiting for
    // halfwayThere the halves would swap before it had climbed at all.
    if (!halfwayThere || done) return;
    eng::Object* vehicle = nullptr;
    if (bike) {
        if (HealthProBike* b = HealthProBike::instance.Get()) vehicle = &b->GetObject();
    } else if (HealthProCoaster* c = HealthProCoaster::instance.Get()) {
        vehicle = &c->GetObject();
    }
    if (!vehicle) return;
    const float loopX = GetObject().Position().x, x = vehicle->Position().x;
    // With the loop at x = 40, the bike swaps the halves as soon as it is left of 40, the coaster
    // only when its front car is at 37 or less, because the cars behind still need the climb.
    if (bike ? x < loopX : x <= loopX - 3) Switch();
}

void Loop::Switch() {
    // Set first so that Update does not come here a second time; the swap is not undone.
    done = true;
    // Loops made from terrain paths keep both objects and change only the collider kinds, which
    // need a rebuild after each change. Other loops, such as those built from edge colliders,
    // switch whole halves on and off.
    if (pathTerrain) {
        if (auto* left = leftSideCollider.Get<eng::TerrainPath>()) {
            left->SetColliderKind(eng::TerrainColliderKind::Polygon);
            left->RebuildCollider();
        }
        if (auto* right = rightSideCollider.Get<eng::TerrainPath>()) {
            right->SetColliderKind(eng::TerrainColliderKind::None);
            right->RebuildCollider();
        }
        if (eng::Object* fg = rightSideFG.Get()) {
            fg->SetActive(true);
            if (auto* path = fg->Get<eng::TerrainPath>()) path->Build();
        }
        return;
    }
    if (eng::Object* left = leftSideCollider.Get()) left->SetActive(true);
    if (eng::Object* right = rightSideCollider.Get()) right->SetActive(false);
    if (auto* look = GetObject().GetInParent<eng::SpriteRenderer>()) look->SetSortingLayer("Foreground");
}

// ---- zone cameras ----

void CameraZone::Awake() {
    virtualCamera = GetObject().Get<eng::VirtualCamera>();
    if (eng::VirtualCamera* cam = virtualCamera.Get()) {
        cam->priority = kOutside;
        // The size is scaled from whatever it is at this moment, so it must be set before this
        // runs. A size of 11 becomes 14.3 where the factor is 1.3 and stays 11 where it is 1.
        cam->orthographicSize *= Aspect::Lerp(1.3f, 1, true);
    }
}

bool CameraZone::Contains(eng::Vec3 point) const {
    const eng::Vec3 at = GetObject().Position();
    const eng::Vec2 centre{at.x + offset.x, at.y + offset.y};
    return std::fabs(point.x - centre.x) < size.x / 2 && std::fabs(point.y - centre.y) < size.y / 2;
}

void CameraZone::Update() {
    eng::VirtualCamera* cam = virtualCamera.Get();
    if (!cam) return;
    eng::Object* vehicle = nullptr;
    if (TrainingGame::GetLevel() < 3) {
        if (HealthProBike* b = HealthProBike::instance.Get()) vehicle = &b->GetObject();
    } else if (HealthProCoaster* c = HealthProCoaster::instance.Get()) {
        vehicle = &c->GetObject();
    }
    // Set anew on each update, so leaving the zone or losing the vehicle gives the view back
    // without any exit event.
    cam->priority = vehicle && Contains(vehicle->Position()) ? kInside : kOutside;
}

// ---- the death floor ----

void HealthProDeathFloor::OnTriggerBegin(const eng::Collision2D& trigger) {
    if (!trigger.otherObject) return;
    // The car's collider may sit on a child of the coaster's body.
    HealthProCoaster* coaster = trigger.otherObject->Get<HealthProCoaster>();
    if (!coaster && trigger.otherBody) coaster = trigger.otherBody->GetObject().Get<HealthProCoaster>();
    // The behaviour sits on the front car alone, so the bike or a back car reaching the floor does
    // nothing here.
    if (coaster) coaster->ExplodeAll();
}

// ---- couplings ----

void CoasterLink::Break() {
    // The lines after Destroy still read broken_ and id, so this depends on the object outliving
    // the call until the method is done.
    eng::Templates::Instantiate(stars, GetObject().Position());
    if (eng::Object* g = graphic.Get()) eng::Destroy(g);
    eng::Destroy(&GetObject());
    // The break-up calls back here for this car; once is enough to pass it on.
    if (broken_) return;
    // Must be set before Explode, which comes back to Break through the car's linksToBreak;
    // otherwise the two would call each other without end.
    broken_ = true;
    if (HealthProCoaster* coaster = HealthProCoaster::instance.Get()) coaster->deathExplosion.Explode(id);
}

// Each link has two pins, one to each car, and either one snapping ends the whole coupling.
void CoasterLink::OnJointBreak(eng::Joint2D&) {
    Break();
}

// ---- a cart's wreck ----

void JointBreakVFX::Start() {
    gameOver = false;
}

void JointBreakVFX::OnJointBreak(eng::Joint2D&) {
    // The main carriage ignores its own joint and waits for gameOver in Update. Any other cart
    // dies here and weakens the later hinges to a break force of 0.1, so that they give way under
    // almost any load.
    if (mainJoint) return;
    cartDeath = true;
    for (auto& joint : laterJoints)
        if (eng::HingeJoint2D* j = joint.Get()) j->SetBreakForce(0.1f);
}

void JointBreakVFX::Update() {
    if (mainJoint && gameOver) {
        eng::Log::Info("main carriage dead - make ducks fall");
        cartDeath = true;
        // The flag is shared by all carts and is used up by the main one, so it triggers one
        // death.
        gameOver = false;
    }
    if (!cartDeath || !doOnce) return;
    eng::ShakeCamera({0.15f, 0.15f, 0.15f}, 0.075f);
    // Cleared on the first pass, so the shake, explosion and throw happen once although cartDeath
    // stays true.
    doOnce = false;
    eng::Object* cart = brokenCart.Get();
    if (cart) eng::Templates::Instantiate(explosionPrefab, cart->Position());
    if (eng::Object* smoke = deadSmoke.Get()) smoke->SetActive(true);
    eng::Random& random = eng::GlobalRandom();
    if (cart)
        if (auto* ragdoll = cart->Get<Ragdoll>())
            ragdoll->RagDoll(static_cast<float>(random.Range(-1000, 1000)));
    // The springs are not removed but made so weak that the next load snaps them and lets the
    // wheels roll away.
    for (eng::ObjectLink* wheel : {&wheel1, &wheel2})
        if (eng::Object* w = wheel->Get())
            for (auto* spring : w->GetAll<eng::SpringJoint2D>()) spring->SetBreakForce(0.1f);
    for (eng::ObjectLink* passenger : {&vavo1, &vavo2}) {
        eng::Object* p = passenger->Get();
        if (!p) continue;
        if (auto* look = p->GetInChildren<VavoGraphics>(true)) look->hurt = true;
        auto* rb = p->Get<eng::Rigidbody2D>();
        // A passenger gets a body only if it has none yet. The throw goes up to 20 sideways either
        // way, but always upwards, at 5 or more.
        if (!rb) rb = p->AddBehaviour<eng::Rigidbody2D>();
        const float vx = static_cast<float>(random.Range(-20, 20));
        const float vy = static_cast<float>(random.Range(5, 30));
        rb->SetVelocity({vx, vy});
    }
}

// These statics outlive a scene, so without the reset the next run could start with old areas or a
// leftover game over.
ENG_SCENE_STATE_RESET("Health Pro", "Health Pro track", [] {
    StuckArea::stuckAreas.clear();
    JointBreakVFX::gameOver = false;
});
ENG_STATE_RESET(program, "Ride stuck areas", [] { StuckArea::stuckAreas.clear(); });

ENG_REGISTER(StuckArea, void, [](eng::TypeBuilder<StuckArea>& t) {
    t.Field("width", &StuckArea::width);
    t.Field("height", &StuckArea::height);
})
ENG_REGISTER(Trapdoor, void, [](eng::TypeBuilder<Trapdoor>&) {})
ENG_REGISTER(Loop, void, [](eng::TypeBuilder<Loop>& t) {
    t.Field("leftSideCollider", &Loop::leftSideCollider);
    t.Field("rightSideCollider", &Loop::rightSideCollider);
    t.Field("rightSideFG", &Loop::rightSideFG);
    t.Field("pathTerrain", &Loop::pathTerrain);
    t.Field("bike", &Loop::bike);
})
ENG_REGISTER(CameraZone, void, [](eng::TypeBuilder<CameraZone>& t) {
    t.Field("size", &CameraZone::size);
    t.Field("offset", &CameraZone::offset);
})
ENG_REGISTER(HealthProDeathFloor, void, [](eng::TypeBuilder<HealthProDeathFloor>&) {})
ENG_REGISTER(CoasterLink, void, [](eng::TypeBuilder<CoasterLink>& t) {
    t.Field("stars", &CoasterLink::stars);
    t.Field("graphic", &CoasterLink::graphic);
    t.Field("id", &CoasterLink::id);
})
ENG_REGISTER(JointBreakVFX, void, [](eng::TypeBuilder<JointBreakVFX>& t) {
    t.Field("mainJoint", &JointBreakVFX::mainJoint);
    t.Field("brokenCart", &JointBreakVFX::brokenCart);
    t.Field("explosionPrefab", &JointBreakVFX::explosionPrefab);
    t.Field("deadSmoke", &JointBreakVFX::deadSmoke);
    t.Field("wheel1", &JointBreakVFX::wheel1);
    t.Field("wheel2", &JointBreakVFX::wheel2);
    t.Field("vavo1", &JointBreakVFX::vavo1);
    t.Field("vavo2", &JointBreakVFX::vavo2);
})
