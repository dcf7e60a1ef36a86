// The Endurance Pro duck: running, jumping, climbing and swimming (EnduranceProVavo), flying and
// the XP clock (EnduranceVavoFly), their knock-out effects, and the course's shared helpers.
#include <algorithm>
#include <cmath>

#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/anim/Animator.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "looks/VavoGraphics.h"
#include "profile/Player.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "training/terrain/TerrainBuilder.h"
#include "trainings/endurance/EndurancePro.h"

namespace endurancepro {

// Gives the course's layers their names and decides which of them touch. The layer table belongs
// to the current physics world, so without a world there is nothing to set and the call returns.
void SetUpLayers() {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return;
    world->SetLayerName(kBallLayer, "Balls");
    world->SetLayerName(kGroundLayer, "Course");
    world->SetLayerName(kDuckLayer, "Runner");
    world->SetLayerName(kShieldLayer, "Shield");
    world->SetLayerName(kHazardLayer, "Hazards");
    world->SetLayerName(kSwimFloorLayer, "Swim Floor");
    world->SetLayerName(kTriggerLayer, "Course Triggers");
    world->SetLayerName(kSceneryLayer, "Sky Scenery");
    // Writes the whole row for one layer, clearing each pair that is not listed. A pair such as
    // ball and shield is visited from both layers' calls, so the two lists must agree or the
    // answer depends on which call came last.
    auto only = [world](int layer, std::initializer_list<int> with) {
        for (int other = 0; other < eng::kLayerCount; ++other)
            world->SetLayersCollide(layer, other, std::find(with.begin(), with.end(), other) != with.end());
    };
    only(kShieldLayer, {kBallLayer, kHazardLayer});
    only(kHazardLayer, {kDuckLayer, kShieldLayer});
    only(kBallLayer, {kGroundLayer, kDuckLayer, kShieldLayer, kBallLayer});
    only(kSwimFloorLayer, {kDuckLayer});
    only(kTriggerLayer, {kDuckLayer});
    // An empty list turns off contact with every layer.
    only(kSceneryLayer, {});
    only(kDuckLayer, {kGroundLayer, kBallLayer, kHazardLayer, kSwimFloorLayer, kTriggerLayer});
}

// The match is a case-sensitive substring, and a null object gives false, so callers may pass a
// lookup result straight in.
bool NameHas(const eng::Object* o, const char* word) {
    return o && o->name.find(word) != std::string::npos;
}
bool NameIs(const eng::Object* o, const char* name) {
    return o && o->name == name;
}

// Reads the visible world rectangle from two opposite viewport corners. Without a camera it
// returns false and leaves v as the caller had it, so the result must be tested before v is used.
bool MainView(View& v) {
    eng::Camera* cam = CameraFinder::GetCamera();
    if (!cam) return false;
    eng::Vec3 a = cam->ViewportToWorldPoint({0, 0, 0}), b = cam->ViewportToWorldPoint({1, 1, 1});
    // The order is left, right, bottom, top, and has to match the order of View's fields.
    v = {a.x, b.x, a.y, b.y};
    return true;
}

// The direction is drawn at random while the strength stays m: at 0 degrees the push is (m, 0), at
// 90 degrees (0, m).
void Shake(float m, float seconds) {
    eng::Engine* e = eng::Engine::CurrentOrNull();
    if (!e) return;
    if (auto* shake = eng::CameraShake::Find(*e)) {
        float a = eng::GlobalRandom().Range(0.0f, 360.0f) * eng::kDegToRad;
        shake->Shake({std::cos(a) * m, std::sin(a) * m, 0}, seconds);
    }
}

// Works through static state alone, so a hazard can call it without holding the duck. The visible
// part follows when the Update methods see vavoDead and run their own DeathEffects.
void KnockOut(float delay) {
    EnduranceProVavo::state = EnduranceProVavo::State::falling;
    // Update lets a fallen duck stand up once this timer drops below zero. At 99999 seconds, more
    // than 27 hours, that cannot happen before the game ends.
    EnduranceProVavo::fallTimer = 99999;
    EnduranceProVavo::vavoDead = true;
    TrainingGame::EndGameInSeconds(delay);
}

}  // namespace endurancepro

namespace endurancepro_vavo {
eng::Vec2 Planar(eng::Vec3 v) {
    return {v.x, v.y};
}
// The camera object's behaviours by type, or null.
template <typename T>
T* OnCamera(const eng::ObjectLink& camera) {
    eng::Object* o = camera.Get();
    return o ? o->Get<T>() : nullptr;
}
void Switch(eng::Behaviour* b, bool on) {
    if (b) b->SetEnabled(on);
}
}  // namespace endurancepro_vavo

using endurancepro_vavo::OnCamera;
using endurancepro_vavo::Planar;
using Anim = VavoGraphics::AnimationName;

// Prepares the duck for its level. Level 1 swaps the terrain builder for the cliff spawner, level
// 3 begins in the water, and level 4 shows the flying background. The statics are set again here
// because they outlive any one duck.
void EnduranceProVavo::Start() {
    instance = eng::Ref<EnduranceProVavo>(this);
    whichJump = 1;
    state = State::running;
    rb = GetObject().Get<eng::Rigidbody2D>();
    if (rb) {
        gravityOriginal = rb->GravityScale();
        // A body without a material of its own leaves ogMaterial at its previous value. Update
        // puts this material back in every state but swapping.
        ogMaterial = rb->Material().value_or(ogMaterial);
    }
    if (!vavoGraphics) vavoGraphics = eng::Ref<VavoGraphics>(GetObject().GetInChildren<VavoGraphics>());
    animator = GetObject().GetInChildren<eng::Animator>();
    vavoDead = false;
    // A new run starts at the slowest pace, whatever the last run reached.
    runningTime = 0;

    levelCode = TrainingGame::GetLevel();
    TennisBallScript::levelCode = levelCode;
    auto* terrain = OnCamera<TerrainBuilder>(enduranceCamera);
    if (levelCode == 1) {
        startingAnimationSpeed = 1;
        endurancepro_vavo::Switch(terrain, false);
        endurancepro_vavo::Switch(OnCamera<CliffClimbSpawn>(enduranceCamera), true);
        ExtensionMethods::MoveX(GetObject(), 5);
    }
    if (levelCode >= 3) endurancepro_vavo::Switch(terrain, false);
    if (levelCode == 3) {
        state = State::swimming;
        if (vavoGraphics) vavoGraphics->currentAnimation = Anim::swimmingSide;
        if (eng::Object* w = newWater.Get()) w->SetActive(true);
    }
    if (levelCode != 1) {
        eng::Camera* cam = CameraFinder::GetCamera();
        // The camera's x minus the left edge is half the view's width, so the offset keeps the
        // duck 5 units in from the left. With a half width of 16 the offset is 11, which puts the
        // left edge at the duck's x + 11 - 16, or 5 behind it.
        if (auto* follow = OnCamera<SmoothFollowMultiple>(enduranceCamera); follow && cam)
            follow->offset.x = cam->GetObject().Position().x - cam->ViewportToWorldPoint({0, 0, 0}).x - 5;
    }
    if (levelCode == 4)
        if (eng::Object* bg = flyingBG.Get()) bg->SetActive(true);
}

void EnduranceProVavo::OnDestroy() {
    // The check keeps a duck that is destroyed late from wiping the reference of a newer one that
    // has already registered itself.
    if (instance.Get() == this) instance = {};
}

// The wall, ground and water probes all start from this point, so changing feetBelow shifts every
// one of them together.
eng::Vec2 EnduranceProVavo::Feet() const {
    return Planar(GetObject().Position()) - eng::Vec2{0, feetBelow};
}

// Drives the body along the ground and returns the slope angle, which Update then eases the duck
// towards. It may also change the state to swimming, and Update tests for that straight afterwards
// in the same frame.
float EnduranceProVavo::Running(float dt) {
    (void)dt;
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    eng::Vec2 at = Feet();
    eng::QueryFilter solid = eng::QueryFilter(groundLayers).SolidOnly();
    float target = 0;
    if (world) {
        // The ray starts a little above the feet so that a foot sunk slightly into the ground
        // still finds the surface. With no ground within 1 unit below, the target stays 0 and the
        // duck levels out.
        eng::RaycastHit2D hit = world->Linecast(at + eng::Vec2{0, 0.25f}, at - eng::Vec2{0, 1}, solid);
        // A normal points 90 degrees away from its surface. Flat ground has (0, 1), so 90 - 90
        // gives 0; a 45 degree rise to the right has a normal at 135 degrees and gives 45.
        if (hit && hit.object && hit.object->tag != "Water")
            target = std::atan2(hit.normal.y, hit.normal.x) * eng::kRadToDeg - 90;
    }
    bool push = true;
    // After a fall the duck gets no push until it has turned to within 5 degrees of the slope;
    // until then Update's easing is left to raise it.
    if (std::fabs(target - currentAngle) < 5)
        gettingUp = false;
    else if (gettingUp)
        push = false;
    if (push && rb) {
        if (vavoGraphics) {
            vavoGraphics->currentAnimation = Anim::runningSide;
            vavoGraphics->animationSpeed = runningTime / 100 + startingAnimationSpeed;
        }
        float phase = animator ? animator->NormalizedTime() : 0;
        // Keeps just the fraction of the animation time, so 2.25 loops become 0.25 and the
        // velocity curve is read at the same point of each stride.
        phase -= std::floor(phase);
        // Pace grows with the time survived. At runningTime 30 and a starting speed of 1 the base
        // is 3 + 6.67 = 9.67, which the stride curve and the slide slowdown then scale.
        float goal = (runningTime / 10 + 6.67f * startingAnimationSpeed) *
                     runningVelocityCurve.Evaluate(phase) * slideSpeedCurve.Evaluate(slideSlower);
        eng::Vec2 v = rb->Velocity();
        // Closes half the gap to the goal per call, so the speed changes smoothly. The vertical
        // part is kept, leaving gravity in charge of it.
        rb->SetVelocity({v.x + (goal - v.x) / 2, v.y});
    }
    if (world) {
        // Looks for water 0.75 units ahead of the feet, from above to below. This filter leaves
        // out SolidOnly, unlike the ground probe.
        eng::RaycastHit2D ahead = world->Linecast(at + eng::Vec2{0.75f, 1}, at + eng::Vec2{0.75f, -2},
                                                  eng::QueryFilter(groundLayers));
        if (ahead && ahead.object && ahead.object->tag == "Water") state = State::swimming;
    }
    return target;
}

// Moves the duck up the wall on the side given by whichJump, 1 for right and -1 for left, and
// returns the body angle that fits the wall. Update has already returned if there is no body, so
// rb is used unchecked here.
float EnduranceProVavo::Climbing() {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    eng::Vec2 at = Feet();
    const float side = static_cast<float>(whichJump);
    if (vavoGraphics) {
        vavoGraphics->currentAnimation = Anim::climbingSide;
        vavoGraphics->animationSpeed = runningTime / 200 + 1;
    }
    eng::RaycastHit2D hit;
    if (world)
        hit = world->Linecast(at, at + eng::Vec2{2 * side, 0}, eng::QueryFilter(groundLayers).SolidOnly());
    if (hit) {
        eng::Vec2 n = hit.normal;
        // The tangent points up on a right-hand wall and down on a left-hand one; multiplying by
        // side makes both point up. The normals (-1, 0) and (1, 0) therefore both end as (0, 1).
        eng::Vec2 tangent{n.y, -n.x};
        eng::Vec2 c = eng::Vec2{0, tangent.y} * side;
        eng::Vec2 v = rb->Velocity();
        // Takes half the gap to the climbing speed on a vertical wall. From rest at runningTime 0
        // the target is 4, so the calls give 2, then 3, then 3.5.
        v = v + c * (((runningTime / 20 + 4) - v.y) / 2);
        // A small push into the wall keeps the duck within reach of the probe.
        v = v + eng::Vec2{0.2f * side, 0};
        rb->SetVelocity(v);
        float e = std::atan2(n.y, n.x) * eng::kRadToDeg;
        if (whichJump == 1) e -= 180;
        // The right-hand wall's angle can come out near -180 as well as 180. A normal at -179
        // degrees becomes -359 and is wrapped to 1, without which the easing would spin the duck
        // almost a full turn.
        if (e < -180) e += 360;
        return e;
    }
    if (levelCode != 1) {
        // Over the top: a tumble forward off the edge.
        rb->SetVelocity(rb->Velocity() + eng::Vec2{5, 3});
        // The spin set below has no effect while the rotation is frozen. Update freezes it again
        // when the duck gets up.
        rb->SetFreezeRotation(false);
        state = State::falling;
        fallTimer = 1;
        rb->SetAngularVelocity(Player::GetLevel(Skills::Skill::strength) >= 50 ? -500.0f : -350.0f);
    }
    return 0;
}

// Runs the state machine for one frame. The order matters: running may hand over to swimming, the
// wall probe may then hand over to climbing, and climbing may hand over to falling, with each new
// state handled in this same pass. The easing comes last and uses the angle those steps chose.
void EnduranceProVavo::Update() {
    if (!rb) return;
    const float dt = eng::Time::deltaTime();
    eng::Object& o = GetObject();
    eng::Vec3 p = o.Position();

    if (levelCode == 1 && (p.x > 50 || p.x < -50)) TrainingGame::EndGame();
    if (levelCode == 3)
        if (eng::Object* w = newWater.Get()) w->SetPosition({p.x - 20, w->Position().y, -5});
    // The clock runs in every state, so climbing, swimming and jumping also raise the pace of the
    // next stretch of running.
    if (runningTime < kRunningTimeCap) runningTime += dt;

    float target = 0;
    if (state == State::running) target = Running(dt);
    if (state == State::swimming) {
        if (vavoGraphics) vavoGraphics->currentAnimation = Anim::swimmingSide;
        eng::Vec2 v = rb->Velocity();
        rb->SetVelocity({v.x + (7 - v.x) / 2, v.y});
    }
    if (eng::PhysicsWorld* world = eng::PhysicsWorld::Current()) {
        // Probes 1 unit above the feet, so low bumps and slopes are not mistaken for a wall. The
        // ray follows whichJump, so after a bounce pad it looks for the opposite wall.
        eng::Vec2 eye = Feet() + eng::Vec2{0, 1};
        eng::RaycastHit2D hit = world->Linecast(eye, eye + eng::Vec2{2.0f * static_cast<float>(whichJump), 0},
                                                eng::QueryFilter(groundLayers));
        if (hit && !hit.trigger && state != State::falling && state != State::climbing) {
            state = State::climbing;
            rb->SetVelocity({0, 0});
            // Undoes the low gravity a bounce pad sets for the flight between two walls.
            rb->SetGravityScale(gravityOriginal);
            eng::Log::Info("eyeLevelHit");
        }
    }
    if (state == State::climbing) target = Climbing();
    rb->SetMaterial(state == State::swapping ? highFriction : ogMaterial);
    if (state == State::jumping) {
        if (vavoGraphics) {
            vavoGraphics->animationSpeed = 1;
            vavoGraphics->currentAnimation = Anim::jumpingSide;
        }
        // The small hop is given once per jump; JumpReady clears the flag for the next one.
        // Without it the velocity would be reset every frame.
        if (!doOnce) {
            rb->SetVelocity({0, 1});
            doOnce = true;
        }
    }
    if (state == State::falling) {
        rb->SetFreezeRotation(false);
        if (vavoGraphics) {
            vavoGraphics->currentAnimation = Anim::standingSide;
            vavoGraphics->hurt = true;
        }
        fallTimer -= dt;
        // Getting up needs both an expired timer and a nearly still body, so a duck that is still
        // rolling stays down however long it takes.
        if (rb->Velocity().Length() < 1 && fallTimer < 0) {
            gettingUp = true;
            state = State::running;
            // Physics has been turning the body while the easing was off, so the angle is read
            // again; the stale value would make the duck snap round.
            currentAngle = eng::WrapAngle180(o.Rotation());
            rb->SetFreezeRotation(true);
            if (vavoGraphics) vavoGraphics->hurt = false;
        }
    }
    // A lowered slideSlower recovers by 1 per second: from 0.4 the full pace is back after 0.6
    // seconds.
    slideSlower = std::min(1.0f, slideSlower + dt);
    if (state != State::falling) {
        // Each frame covers an eighth of the remaining angle. From 0 towards 40 that is 5, then
        // 9.375. A falling duck is skipped because its rotation belongs to physics.
        currentAngle += (target - currentAngle) * 0.125f;
        o.SetRotation(currentAngle);
    }
    if (eng::Object* w = water.Get()) w->SetPosition({p.x - 15, p.y, -2});
    // On the cliff level, leaving the walls sideways is a knock-out with half a second to show it;
    // vavoDead keeps the end from being scheduled again.
    if (levelCode == 1 && (p.x > 40 || p.x < -50) && !vavoDead) {
        vavoDead = true;
        TrainingGame::EndGameInSeconds(0.5f);
    }
    if (vavoDead) DeathEffects();
}

// Needs rb to be set, which Update's early return guarantees.
void EnduranceProVavo::DeathEffects() {
    if (vavoGraphics) {
        vavoGraphics->hurt = true;
        vavoGraphics->currentAnimation = Anim::standingSide;
    }
    eng::Vec3 p = GetObject().Position();
    if (eng::Object* s = eng::Templates::Instantiate(stars, p)) s->SetLocalScale({2, 2, 1});
    rb->SetVelocity(rb->Velocity() + eng::Vec2{0, 2});
    runningTime = 0;
    collide = false;
    eng::Log::Info("defo dead");
    if (auto* ragdoll = GetObject().Get<Ragdoll>()) ragdoll->RagDoll(500);
}

// Launches the jump that the jumping state prepared. Update does not steer a standing duck, so
// this velocity and gravity shape the arc until OnCollisionBegin meets the ground or the wall
// probe finds something to climb.
void EnduranceProVavo::JumpReady() {
    state = State::standing;
    if (rb) rb->SetVelocity(levelCode == 3 ? eng::Vec2{10, 6} : eng::Vec2{8, 15});
    doOnce = false;
}

// Turns course markers into state changes. A jump marker is destroyed when it is used, so it
// cannot start a second jump.
void EnduranceProVavo::OnTriggerBegin(const eng::Collision2D& t) {
    eng::Object* other = t.otherObject;
    if (!other) return;
    if (other->tag == "JumpPoint") {
        if (state != State::falling) {
            state = State::jumping;
            GetEngine().Destroy(other);
        }
        return;
    }
    if (endurancepro::NameHas(other, "Animation")) {
        state = State::jumping;
        GetEngine().Destroy(other);
        return;
    }
    if (other->tag == "Water" && state != State::falling) {
        if (vavoGraphics) vavoGraphics->currentAnimation = Anim::swimmingSide;
        state = State::swimming;
    }
    if (other->tag == "BouncePad" && !vavoDead) {
        eng::Log::Info("Swapping");
        // Flips the side first, because the launch, the wall probe and the drawing all read the
        // new value. Leaving the right wall turns 1 into -1 and gives a velocity of (-20, 4).
        whichJump = -whichJump;
        if (rb) {
            rb->SetVelocity({20.0f * static_cast<float>(whichJump), 4});
            // Weak gravity keeps the crossing nearly flat; it lasts until Update catches the next
            // wall.
            rb->SetGravityScale(0.4f);
        }
        state = State::swapping;
        // The drawing faces the new wall; the body itself is never mirrored.
        if (vavoGraphics) {
            eng::Object& pose = vavoGraphics->GetObject();
            // Taking the absolute value first makes the result depend on the side alone: a scale
            // of -1.5 with side 1 becomes 1.5.
            ExtensionMethods::SetScaleX(pose, std::fabs(pose.LocalScale().x) * static_cast<float>(whichJump));
        }
    }
}

void EnduranceProVavo::OnCollisionBegin(const eng::Collision2D& c) {
    eng::Object* other = c.otherObject;
    if (!other) return;
    if (other->tag != "Ground") {
        Input2::Vibrate(Input2::VibrationType::strong);
        return;
    }
    // Landing counts for a duck launched by JumpReady. In the other states, touching ground leaves
    // the state alone, so a climb or a fall is not cut short.
    if (state == State::standing) {
        state = State::running;
        if (vavoGraphics) vavoGraphics->currentAnimation = Anim::runningSide;
    }
}

// ---- flying and the XP clock ----

void EnduranceVavoFly::Awake() {
    gamepadIncreaseXP = 1;
    rb = GetObject().Get<eng::Rigidbody2D>();
    direction = 0;
    birdSpeed = 0;
    vavoDead = false;
    quickerBirdTimer = 0;
}

void EnduranceVavoFly::Start() {
    instance = eng::Ref<EnduranceVavoFly>(this);
    levelCode = TrainingGame::GetLevel();
    if (levelCode > 3) endurancepro_vavo::Switch(OnCamera<TerrainBuilder>(enduranceCamera), false);
    // The input device is read once, so changing it during the run does not change the XP rate.
    gamepadIncreaseXP = Input2::lastActionType == Input2::ActionType::gamepad ? 1.5f : 1;
    if (levelCode < 4) return;
    if (vavoGraphics) vavoGraphics->currentAnimation = Anim::flyingSide;
    // Both scripts drive the same body. With the running one switched off, its velocity and
    // rotation no longer compete with Steer.
    endurancepro_vavo::Switch(GetObject().Get<EnduranceProVavo>(), false);
    if (auto* follow = OnCamera<SmoothFollowMultiple>(enduranceCamera)) {
        follow->offset = {0, 2, -10};
        follow->smoothTime = 0.2f;
    }
    if (eng::Camera* cam = CameraFinder::GetCamera()) cam->orthographicSize = 11;
}

void EnduranceVavoFly::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

// Makes the duck wander. It flies forward at a fixed speed, and its course changes through turning
// alone, towards a heading set by a path object that is moved at random intervals.
void EnduranceVavoFly::Steer(float dt) {
    if (!rb) return;
    eng::Object& o = GetObject();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(false);
    eng::Vec2 v = rb->Velocity();
    // A body at rest is read as facing right, angle 0. The sign is put back on the next line, so
    // (-3, 1) gives about 162 degrees and (-3, -1) about -162.
    float a = std::atan2(std::fabs(v.y), v.x == 0 && v.y == 0 ? 0.001f : v.x) * eng::kRadToDeg;
    if (v.y < 0) a = -a;
    // Flying leftwards the drawing is turned over, so it stays the right way up.
    if (vavoGraphics) {
        eng::Object& pose = vavoGraphics->GetObject();
        const float s = std::fabs(pose.LocalScale().y);
        // Exactly 90 or -90 matches neither branch, so a duck flying straight up or down keeps the
        // side it had.
        if ((a > -180 && a < -90) || (a > 90 && a < 180))
            ExtensionMethods::SetScaleY(pose, -s);
        else if (a > -90 && a < 90)
            ExtensionMethods::SetScaleY(pose, s);
    }
    eng::Random& r = eng::GlobalRandom();
    eng::Object* path = vavoPath.Get();
    if (vavoFlyTimer > vavoDirectionDelay) {
        vavoFlyTimer = 0;
        vavoDirectionDelay = r.Range(0.5f, 2.0f);
        // The path object is thrown up to 100 units away on each axis, so it serves as a direction
        // more than a place to reach. A new one is picked after 0.5 to 2 seconds.
        if (path)
            path->SetPosition(o.Position() + eng::Vec3{r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), 0} * 100);
        angleChangingSpeed = static_cast<float>(r.Range(20, 70));
    }
    if (path) {
        eng::Vec2 d = (Planar(path->Position()) - Planar(o.Position())).Normalized();
        eng::Vec2 right = o.Right();
        // For unit vectors this is the sine of the angle between them in size. The turn fades to
        // nothing as the two line up and is fastest, at angleChangingSpeed degrees per second,
        // when they are at right angles.
        float cross = d.x * right.y - d.y * right.x;
        rb->SetAngularVelocity(cross * angleChangingSpeed);
    }
    rb->SetVelocity(o.Right() * movementSpeed);
    vavoFlyTimer += dt;
}

void EnduranceVavoFly::Update() {
    const float dt = eng::Time::deltaTime();
    quickerBirdTimer += dt;
    if (levelCode == 4) Steer(dt);
    const int stage = std::clamp(TrainingGame::GetLevel(), 0, 4);
    // A level without an entry in xpMultipliers pays the plain rate of 1.
    float rate = stage < static_cast<int>(xpMultipliers.size()) ? xpMultipliers[stage] : 1;
    // XP is paid by time on all levels, not just the flying one. With a multiplier of 2 and the
    // gamepad's 1.5, one second earns 3.
    TrainingGame::AddXP(dt * rate * gamepadIncreaseXP);
    // Has to come after Steer, which sets the gravity to 0 and overwrites the velocity; in the
    // other order the fall set up here would be lost.
    if (EnduranceProVavo::vavoDead) DeathEffects();
}

void EnduranceVavoFly::DeathEffects() {
    if (vavoGraphics) {
        vavoGraphics->hurt = true;
        vavoGraphics->currentAnimation = Anim::standingSide;
    }
    eng::Object& o = GetObject();
    if (eng::Object* s = eng::Templates::Instantiate(stars, o.Position())) s->SetLocalScale({2, 2, 1});
    if (rb) {
        rb->SetVelocity(rb->Velocity() + eng::Vec2{0, 2});
        rb->SetGravityScale(2);
    }
    if (auto* capsule = o.Get<eng::CapsuleCollider2D>()) capsule->SetEnabled(false);
    eng::Log::Info("defo dead");
    if (auto* ragdoll = o.Get<Ragdoll>())
        ragdoll->RagDoll(static_cast<float>(eng::GlobalRandom().Range(-600, 600)));
    vavoDead = false;
}

// These statics outlive the scene's objects, so each has to be put back before another run. A new
// static that holds run state needs a line here too.
ENG_SCENE_STATE_RESET("Endurance Pro", "Endurance Pro run", [] {
    EnduranceProVavo::instance = {};
    EnduranceProVavo::state = EnduranceProVavo::State::standing;
    EnduranceProVavo::whichJump = 1;
    EnduranceProVavo::vavoDead = false;
    EnduranceProVavo::runningTime = 0;
    EnduranceProVavo::fallTimer = 0;
    EnduranceProVavo::collide = false;
    EnduranceVavoFly::instance = {};
    EnduranceVavoFly::quickerBirdTimer = 0;
    EnduranceVavoFly::birdSpeed = 0;
    EnduranceVavoFly::direction = 0;
    EnduranceVavoFly::vavoDead = false;
    TennisBallRelease::tennisBallSpawnSpeedUp = 0;
    TennisBallScript::levelCode = 0;
    CliffClimbSpawn::allPoints.clear();
});

ENG_REGISTER(EnduranceProVavo, void, [](eng::TypeBuilder<EnduranceProVavo>& t) {
    t.Field("runningVelocityCurve", &EnduranceProVavo::runningVelocityCurve)
        .Field("slideSpeedCurve", &EnduranceProVavo::slideSpeedCurve)
        .Field("enduranceCamera", &EnduranceProVavo::enduranceCamera)
        .Field("water", &EnduranceProVavo::water)
        .Field("stars", &EnduranceProVavo::stars)
        .Field("flyingBG", &EnduranceProVavo::flyingBG)
        .Field("newWater", &EnduranceProVavo::newWater)
        .Field("groundLayers", &EnduranceProVavo::groundLayers)
        .Field("startingAnimationSpeed", &EnduranceProVavo::startingAnimationSpeed)
        .Method("JumpReady", &EnduranceProVavo::JumpReady);
})
ENG_REGISTER(EnduranceVavoFly, void, [](eng::TypeBuilder<EnduranceVavoFly>& t) {
    t.Field("enduranceCamera", &EnduranceVavoFly::enduranceCamera)
        .Field("vavoPath", &EnduranceVavoFly::vavoPath)
        .Field("stars", &EnduranceVavoFly::stars)
        .Field("movementSpeed", &EnduranceVavoFly::movementSpeed)
        .Field("xpMultipliers", &EnduranceVavoFly::xpMultipliers);
})
