// The player's duck of "Flying Pro": the run, the leap into a start cannon, shots, catches, bounce
// pads, landings, the death and the camera framing of the segment the duck is shot across.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/CameraFollow.h"
#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/anim/Animator.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/physics/PathTerrain.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/flying/FlyingPro.h"

namespace flying_pro_vavo {
// Runs the duck as a state machine kept in a string. It goes from running through readyToJump and
// jumping to inCannon, and a shot makes it flying; from there it can be caught again, bounce, land
// and run, or end in falling. Update moves the duck according to the state, while the contact
// handlers, EndOfHop and Fire make most of the changes between states. In a cannon, position and
// angle come from the cannon, and the duck in return tells it that it is occupied. Landing and
// framing steer the camera through its follow and zoom behaviours.
constexpr float kRadToDeg = 57.29578f;

eng::Vec2 At(const eng::Object& o) {
    const eng::Vec3 p = o.Position();
    return {p.x, p.y};
}

// Climbs from the touched object through its parents, so a collider on a child still leads to its
// cannon. Null in, or no cannon on the way up, gives null.
Cannon* CannonOf(eng::Object* o) {
    for (; o; o = o->Parent())
        if (auto* c = o->Get<Cannon>()) return c;
    return nullptr;
}

MultiAnimate* PopOf(eng::Object& o) {
    return o.GetInChildren<MultiAnimate>(true);
}

// Null without a main camera or without the behaviour on it; callers test the result each time.
SmoothFollow* Follow() {
    eng::Camera* cam = CameraFinder::main();
    return cam ? cam->GetObject().Get<SmoothFollow>() : nullptr;
}
SmoothZoom* Zoom() {
    eng::Camera* cam = CameraFinder::main();
    return cam ? cam->GetObject().Get<SmoothZoom>() : nullptr;
}
}  // namespace flying_pro_vavo

void FlyingProVavo::ResetStatics() {
    instance = {};
}

// Grows with no upper limit: 0 seconds gives 1, 50 gives 1.5 and 200 gives 3.
float FlyingProVavo::Multiplier() const {
    return TrainingGame::GetTimePlayed() / 100 + 1;
}

void FlyingProVavo::SetAnimation(int value, float speed) {
    // The drawing's own animation: its late pass hands it to the animator.
    if (!vavoGraphics) return;
    // The number is cast unchecked, so the 0, 1 and 2 passed in this file must keep matching the
    // order of AnimationName.
    vavoGraphics->currentAnimation = static_cast<VavoGraphics::AnimationName>(value);
    vavoGraphics->animationSpeed = speed;
}

void FlyingProVavo::Start() {
    // References set by whoever built the duck are kept; a search is made just for missing ones.
    if (!vavoGraphics) vavoGraphics = eng::Ref<VavoGraphics>(GetObject().GetInChildren<VavoGraphics>(true));
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    capsule_ = GetObject().Get<eng::CapsuleCollider2D>();
    instance = eng::Ref<FlyingProVavo>(this);
    // Starting at the spawn position keeps its distance from the origin from being paid as
    // progress.
    oldX = bestX = GetObject().Position().x;
    state = "running";
    hadCannon = false;
    Cannon::turnSpeedMultiplier = 1;
    if (vavoGraphics && vavoGraphics->animator) vavoGraphics->animator->SetBool("QuickLanding", true);
    // Dividing by 9.81 turns an acceleration into a scale on normal gravity; a kFlightGravity of
    // 19.62 would give 2.
    if (rb) rb->SetGravityScale(flying_pro::kFlightGravity / 9.81f);
}

// The states in which the capsule lies along the body's flight direction instead of standing.
bool FlyingProVavo::Horizontal() const {
    return state == "flying" || state == "falling" || state == "bouncing";
}

void FlyingProVavo::PayXP() {
    // Only new ground counts: a throw back to the left takes nothing away, and flying back over
    // ground already paid for pays nothing again.
    const float x = GetObject().Position().x;
    if (x > bestX) {
        // Keeps the index within the five stages; a stage without a rate in a shorter list pays 1
        // per unit.
        const int stage = std::clamp(TrainingGame::GetLevel(), 0, 4);
        const float rate = stage < static_cast<int>(xpMultipliers.size()) ? xpMultipliers[stage] : 1;
        // With bestX 100, x 104 and a rate of 0.15 this pays 0.6.
        TrainingGame::AddXP((x - bestX) * rate);
        bestX = x;
    }
    oldX = x;
}

void FlyingProVavo::Update() {
    // Paused or on the results: nothing moves, and a press is not a shot.
    if (eng::Time::timeScale() < 0.5f || !rb) return;
    eng::Object& duck = GetObject();
    const float dt = eng::Time::deltaTime();

    PayXP();
    const float m = Multiplier();
    // The cannons read this in their fixed steps, so they speed up together with the run.
    Cannon::turnSpeedMultiplier = m;

    if (capsule_) {
        const bool across = Horizontal();
        const auto want = across ? eng::CapsuleDirection::Horizontal : eng::CapsuleDirection::Vertical;
        // The shape is touched only when the direction changes, not on every frame.
        if (capsule_->Direction() != want) {
            capsule_->SetDirection(want);
            capsule_->SetSize(across ? eng::Vec2{4.37f, 2.66f} : eng::Vec2{2.66f, 4.37f});
        }
    }

    if (state == "running") {
        // Running takes half of the multiplier's growth: m of 1.5 makes runSpeed 9 into 11.25. The
        // vertical speed is passed through so that gravity and the ground keep working.
        rb->SetVelocity({runSpeed * (m + 1) * 0.5f, rb->Velocity().y});
        SetAnimation(1, (m + 1) * 1.2f * 0.5f);
        // Rights the duck after a landing by an eighth of the angle each frame: 80, 70, 61.25.
        rotation += (0 - rotation) * 0.125f;
        ExtensionMethods::SetRotation(duck, rotation);
    } else if (state == "jumping") {
        rb->SetVelocity({0, 0});
        // At m of 1 the leap takes two thirds of a second.
        i += dt * 1.5f * (m + 1) * 0.5f;
        if (i > 1) {
            // Clamped before the curves are read, so the last frame of the leap ends exactly at
            // their end value.
            i = 1;
            state = "inCannon";
            if (Cannon* c = currentCannon.Get()) Catch(*c);
        }
        // The height curve may exceed 1 to carry the duck over the mouth: at 1.7, a leap from 0 to
        // 2 is at 3.4.
        duck.SetPosition({startJumpPos.x + (endJumpPos.x - startJumpPos.x) * jumpAnimX.Evaluate(i),
                          startJumpPos.y + (endJumpPos.y - startJumpPos.y) * jumpAnimY.Evaluate(i), 0});
    }
    // Deliberately not an else: a leap that ended just above is seated in this same frame.
    if (state == "inCannon") {
        if (Cannon* c = currentCannon.Get()) {
            const eng::Vec3 at = c->GetObject().Position();
            duck.SetPosition({at.x, at.y, 0});
            // A cannon at 0 points right while a duck at 0 stands upright, hence the 90 degrees: a
            // cannon at 90 holds an upright duck, and the duck's up is the barrel's direction.
            rotation = eng::WrapAngle180(c->GetObject().Rotation() - 90);
            ExtensionMethods::SetRotation(duck, rotation);
            rb->SetVelocity({0, 0});
            rb->SetAngularVelocity(0);
            c->playerInside = true;
            // Comes before the shot, since framing is not renewed in flight and the last one stays
            // until the landing.
            FrameSegment();
            if (Input2::actionDown()) Fire();
        }
    } else if (state == "flying") {
        rb->SetFreezeRotation(false);
        const eng::Vec2 v = rb->Velocity();
        // Turned by hand: the engine's move-rotation keeps the velocity of the step before, which
        // would cancel gravity on a body in free flight.
        if (v.x != 0 || v.y != 0)
            ExtensionMethods::SetRotation(duck, std::atan2(v.y, v.x) * flying_pro_vavo::kRadToDeg);
        // Remembered so that running can ease back from the flight angle after a landing.
        rotation = eng::WrapAngle180(duck.Rotation());
    }

    // Applies from the first catch on: a duck below the bottom edge of the view ends the run,
    // whatever its state.
    if (hadCannon) {
        eng::Camera* cam = CameraFinder::main();
        if (cam && duck.Position().y < cam->ViewportToWorldPoint({0, 0, 0}).y)
            TrainingGame::EndGameInSeconds(0.2f);
    }
}

// Hops that end in other states are ignored. If no cannon is found the state stays readyToJump, so
// the next call tries again.
void FlyingProVavo::EndOfHop() {
    if (state != "readyToJump" || !rb) return;
    Cannon* cannon = GetClosestStartCannon();
    if (!cannon) return;
    rb->SetVelocity({0, 0});
    SetAnimation(0);
    i = 0;
    state = "jumping";
    rb->SetGravityScale(0);
    startJumpPos = flying_pro_vavo::At(GetObject());
    currentCannon = eng::Ref<Cannon>(cannon);
    // Both ends of the leap are fixed here; a start cannon turns but does not travel, so the
    // target stays right.
    endJumpPos = flying_pro_vavo::At(cannon->GetObject());
}

// Takes the first listed cannon in the range and compares no distances, so two start cannons
// should not fall into it together. A duck at x 10 accepts cannons between 10.1 and 15.
Cannon* FlyingProVavo::GetClosestStartCannon() const {
    const float x = GetObject().Position().x;
    for (StartCannon* c : StartCannon::allCannons) {
        const float cx = c->GetObject().Position().x;
        if (cx > x + 0.1f && cx < x + 5) return c;
    }
    eng::Log::Error("ERROR: could not find a cannon to jump in to");
    return nullptr;
}

void FlyingProVavo::Catch(Cannon& cannon) {
    currentCannon = eng::Ref<Cannon>(&cannon);
    state = "inCannon";
    hadCannon = true;
    SetAnimation(0);
    // Stops the cannon from following the duck that now sits in it, which leaves the angle to
    // StepKind.
    cannon.aimAtPlayer = false;
    cannon.playerInside = true;
    if (rb) {
        // The duck is placed by hand while seated; gravity or leftover speed would pull against
        // that.
        rb->SetGravityScale(0);
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
        rb->SetFreezeRotation(true);
    }
}

// Returns false and changes nothing unless the duck is seated. currentCannon is left set, so the
// cannon just fired cannot catch the duck again before another one does.
bool FlyingProVavo::Fire() {
    Cannon* cannon = currentCannon.Get();
    if (state != "inCannon" || !cannon || !rb) return false;
    eng::Object& duck = GetObject();
    eng::ShakeCamera(eng::Vec3{0.2f, 0.2f, 0.2f}, 0.1f);
    cannon->playerInside = false;
    // A moving cannon goes on sliding once this is set.
    cannon->shot = true;
    if (MultiAnimate* pop = flying_pro_vavo::PopOf(cannon->GetObject())) pop->Play(true);
    eng::Object& c = cannon->GetObject();
    if (eng::Object* smoke = eng::Templates::Instantiate(cannonSmoke, c.Position()))
        ExtensionMethods::SetRotation(*smoke, c.Rotation());

    state = "flying";
    // Must be read before the quarter turn below, because until then the duck's up is the barrel's
    // direction.
    const eng::Vec2 up = duck.Up();
    rb->SetGravityScale(flying_pro::kFlightGravity / 9.81f);
    rb->SetFreezeRotation(false);
    rb->SetVelocity(up * cannon->power);
    SetAnimation(2);
    if (vavoGraphics && vavoGraphics->animator) vavoGraphics->animator->Play("FlySidePro");

    // Turns the body to lie along the shot, so its right now points where its up did.
    ExtensionMethods::Rotate(duck, 90);
    const eng::Vec2 newUp = duck.Up(), newRight = duck.Right();
    // Moves it 0.75 forward and 1 to the side: for a barrel pointing right that is 0.75 to the
    // right and 1 down.
    const eng::Vec2 out = flying_pro_vavo::At(duck) - newUp * 1.0f + newRight * 0.75f;
    duck.SetPosition({out.x, out.y, 0});
    rotation = eng::WrapAngle180(duck.Rotation());

    SFX::Play(eng::GlobalRandom().Range(0, 2) == 0 ? "Bomb 1" : "Bomb 2", duck.Position(), true, 1, 1);
    Input2::Vibrate(Input2::VibrationType::medium);
    return true;
}

void FlyingProVavo::Bounce(eng::Object& pad) {
    const eng::Vec2 v = rb->Velocity();
    // A fall at -12 becomes a rise at 12, and a duck already rising keeps its speed; the sideways
    // speed is untouched.
    rb->SetVelocity({v.x, std::fabs(v.y)});
    state = "bouncing";
    if (MultiAnimate* pop = flying_pro_vavo::PopOf(pad)) pop->Play(true);
    eng::ShakeCamera(eng::Vec3{0.15f, 0.15f, 0.15f}, 0.075f);
    rb->SetFreezeRotation(false);
    // The spin stays visible because Update aligns the body with its velocity only in the flying
    // state.
    rb->SetAngularVelocity(-200);
}

void FlyingProVavo::OnTriggerBegin(const eng::Collision2D& trigger) {
    eng::Object* other = trigger.otherObject;
    if (!other || !rb) return;
    if (state == "running" && other->tag == "JumpPoint") {
        // The leap waits for EndOfHop, so the duck finishes its current hop first.
        state = "readyToJump";
        return;
    }
    // A dead duck is not caught again: its run is already ending.
    if (Cannon* cannon = flying_pro_vavo::CannonOf(other);
        cannon && cannon != currentCannon.Get() && state != "falling") {
        Catch(*cannon);
        return;
    }
    if (other->tag == "BouncePad" && (state == "flying" || state == "bouncing")) Bounce(*other);
}

void FlyingProVavo::OnCollisionBegin(const eng::Collision2D& collision) {
    eng::Object* other = collision.otherObject;
    if (!other || !rb) return;
    if (state == "running" && other->tag == "JumpPoint") {
        state = "readyToJump";
        return;
    }
    // A running duck touches the ground all the time, and one that is falling has already died;
    // neither may land or die here.
    if (state != "flying" && state != "bouncing") return;
    if (other->tag == "Ground") {
        Land(collision);
    } else if (other->tag == "Killer") {
        eng::Log::Info("Death by killer object");
        Die(collision.FirstPoint());
    }
}

// Touching terrain can mean its top or its side. The line, from just above the duck's centre to 3
// units below it, decides: solid ground there is a landing, none is a crash.
void FlyingProVavo::Land(const eng::Collision2D& collision) {
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Current();
    const eng::Vec2 at = flying_pro_vavo::At(GetObject());
    eng::RaycastHit2D hit;
    if (physics) {
        // Solid ground only, and never the duck itself.
        eng::QueryFilter filter;
        filter.Ignore(rb);
        filter.SolidOnly();
        hit = physics->Linecast(at + eng::Vec2{0.5f, 0.5f}, at + eng::Vec2{0.3f, -3}, filter);
    }
    if (hit) {
        eng::Log::Info(eng::LogText("Landed on ", hit.object ? hit.object->name : std::string("?")));
        rb->SetFreezeRotation(true);
        state = "running";
        if (SmoothFollow* follow = flying_pro_vavo::Follow()) {
            follow->overrideOn = false;
            // The camera stays with the cliff: a duck that runs off it into a gap drops out of the view.
            follow->bottom = hit.point.y - 4;
        }
        if (SmoothZoom* zoom = flying_pro_vavo::Zoom()) zoom->targetZoom = flying_pro::kMinZoom;
        return;
    }
    eng::Log::Info(eng::LogText("Death by hitting ", collision.otherObject->name));
    Die(collision.FirstPoint());
    const eng::Vec2 v = rb->Velocity();
    // Set after Die, which leaves the velocity alone; whatever the direction of flight, the duck
    // is thrown back to the left.
    rb->SetVelocity({-std::fabs(v.x), v.y});
    SFX::Play("Hit " + std::to_string(eng::GlobalRandom().Range(1, 7)), GetObject().Position(), true, 1, 1);
}

void FlyingProVavo::Die(eng::Vec2 at) {
    Input2::Vibrate(Input2::VibrationType::veryStrong);
    eng::Templates::Instantiate(stars, eng::Vec3{at.x, at.y, -1});
    // This state shuts out further catches, bounces, landings and deaths.
    state = "falling";
    if (vavoGraphics) vavoGraphics->Hurt(999, 0.2f, false);
    if (rb) {
        rb->SetFreezeRotation(false);
        rb->SetAngularVelocity(500);
    }
    TrainingGame::EndGameInSeconds(3);
}

// Returns the camera's half height for a gap and, if asked, the midpoint between its joints.
// firstX is expected to be the right one; an aspect of 0 or less counts as 1, and kMinZoom is the
// lower limit.
float FlyingProVavo::FramingZoom(float firstX, float firstY, float lastX, float lastY,
                                 const std::vector<float>& cannonYs, float aspect, eng::Vec2* centreOffset) {
    float a = lastY, b = firstY;
    for (float y : cannonYs) {
        // If the right joint is higher than the left, the cannons are not considered at all.
        // Otherwise each outlying one pulls a limit half way, in list order: from 0, heights 4 and
        // 8 raise the upper limit to 2 and then 5.
        if (b > a) break;
        if (y > a) a = (a + y) / 2;
        if (y < b) b = (b + y) / 2;
    }
    const float j = aspect > 0 ? aspect : 1;
    const float dx = firstX - lastX, dy = b - a;
    float z;
    // A gap 30 wide and level at aspect 2 gives 7.5, which shows exactly 30 across. In the other
    // case a height of 12 with the left joint higher, width 10 and aspect 1, gives 7.2, a fifth
    // more than half.
    if (std::fabs(dx) / j > std::fabs(dy) * j)
        z = dx * 0.5f / j;
    else
        z = 0.5f * j * (dy < 0 ? 1.2f * (a - b) : dy);
    if (centreOffset) *centreOffset = eng::Vec2{(firstX + lastX) / 2, (firstY + lastY) / 2};
    return std::max(flying_pro::kMinZoom, z);
}

void FlyingProVavo::FrameSegment() {
    Cannon* cannon = currentCannon.Get();
    eng::Object* segment = cannon ? cannon->GetObject().Parent() : nullptr;
    eng::TerrainPath* path = segment ? terrain::JointPath(*segment) : nullptr;
    eng::Camera* cam = CameraFinder::main();
    // With any part missing the previous framing simply stays.
    if (!path || !cam || path->Points().empty()) return;
    // The segment's right joint is its first point, its left joint its last, whichever way the
    // path is written.
    const eng::Vec2 first = path->RightJoint(), last = path->LeftJoint();
    std::vector<float> ys;
    for (eng::Object* child : segment->Children())
        if (child->Get<Cannon>()) ys.push_back(child->LocalPosition().y);
    eng::Vec2 centre;
    const float z = FramingZoom(first.x, first.y, last.x, last.y, ys, cam->Aspect(), &centre);
    if (SmoothZoom* zoom = flying_pro_vavo::Zoom()) zoom->targetZoom = z;
    if (SmoothFollow* follow = flying_pro_vavo::Follow()) {
        // Holds the camera on the gap until Land releases it.
        follow->overrideOn = true;
        follow->overridePosition = flying_pro_vavo::At(*segment) + centre;
    }
}

// Statics outlive the scene, so a new run needs the duck reference dropped, the cannon lists
// emptied and the speed multiplier back at 1.
ENG_SCENE_STATE_RESET("Flying Pro", "Flying Pro run", [] {
    FlyingProVavo::ResetStatics();
    Cannon::ResetStatics();
});

ENG_REGISTER(FlyingProVavo, void, [](eng::TypeBuilder<FlyingProVavo>& t) {
    // EndOfHop is registered as a method as well, so it can be reached by its name; renaming it
    // must include that string.
    t.Field("runSpeed", &FlyingProVavo::runSpeed)
        .Field("jumpAnimX", &FlyingProVavo::jumpAnimX)
        .Field("jumpAnimY", &FlyingProVavo::jumpAnimY)
        .Field("stars", &FlyingProVavo::stars)
        .Field("cannonSmoke", &FlyingProVavo::cannonSmoke)
        .Field("xpMultipliers", &FlyingProVavo::xpMultipliers)
        .Method("EndOfHop", &FlyingProVavo::EndOfHop);
})
