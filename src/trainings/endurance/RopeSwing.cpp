/*
 * Runs the rope swing course: the duck runs in from the left, leaps, and then swings from point to
 * point for as long as the action is held. Each Update finds the nearest reachable point, throws
 * or cuts the rope on input, and checks for a fall out of view. The swing itself is a distance
 * joint to an anchor, while the drawn rope is a separate object that catches up with it over a few
 * frames. Points list themselves in shared static lists through addToList, and the search depends
 * on those lists. The flag rayNotHit is true while no rope is attached, and every throw and cut
 * must keep it in step with the joint.
 */
#include "trainings/endurance/EnduranceBeginner.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/Keepers.h"
#include "core/behaviours/SpriteShapes.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"

namespace {
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

eng::Vec2 XY(const eng::Object& o) {
    return o.Position().xy();
}

// Also drops references whose object is already gone, so one removal tidies the whole list.
template <typename List>
void RemoveFrom(List& list, const eng::Object* o) {
    std::erase_if(list, [o](const eng::ObjectRef& r) { return r.Get() == o || !r.Get(); });
}
}  // namespace

// The duck's placed position is stored before it is moved 2 units beyond the left edge, so XP
// distance counts from where the scene put it and not from the run-in.
void RopeSwing::Start() {
    if (wing) wing.Get()->SetActive(false);
    myCam = CameraFinder::camera();
    levelCode = TrainingGame::GetLevel();
    rb = GetObject().Get<eng::Rigidbody2D>();
    startPos = GetObject().Position();
    if (myCam) ExtensionMethods::SetPosX(GetObject(), ExtensionMethods::BottomLeft(*myCam).x - 2);
    if (fadeBlur) fadeBlur.Get()->SetActive(false);
}

void RopeSwing::OnDestroy() {
    closestSwinger = {};
}

// Allows rope throws half a second after the leap, so a press during take-off does nothing.
eng::Routine RopeSwing::RopeReady() {
    eng::WaitSeconds wait{0.5f};
    co_await wait;
    running = false;
    jumped = true;
}

void RopeSwing::Update() {
    // Below half speed the whole update is skipped, so presses made while the game is paused
    // neither throw nor release a rope.
    if (eng::Time::timeScale() < 0.5f || !rb) return;
    eng::Object& duck = GetObject();
    if (running) {
        rb->SetVelocity({7.5f, 0});
        if (duck.Position().x > -10) {
            StartRoutine(RopeReady());
            if (vavoAnimation) vavoAnimation->currentAnimation = VavoGraphics::AnimationName::standingSide;
            rb->SetVelocity({7.5f, 12.5f});
            running = false;
        } else {
            // The run-in must leave here, because the duck starts beyond the left edge and the
            // check further down would count that as a death. For the same reason the view's left
            // edge has to be left of -10 by the time it leaps.
            return;
        }
    }
    if (dead && wing) wing.Get()->SetActive(false);
    dragTimer -= eng::Time::deltaTime();
    if (dragTimer > 0) rb->SetDrag(dragTimer / 1000);
    PayXP();
    currentVel = rb->Velocity().x;
    held_ = Input2::action();
    if (dead) {
        LookTowradsTarget::dead = true;
        RemoveJoint();
    } else {
        yvel = rb->Velocity().y;
        eng::Object* closest = GetClosestSwingPoint();
        closestSwinger = closest ? eng::ObjectRef(closest) : eng::ObjectRef();
        // The particles and the sound mark a change of target, so they play once per new point and
        // not every frame.
        if (closest && closest != currentClosest.Get()) {
            currentClosest = eng::ObjectRef(closest);
            for (eng::Object* child : closest->Children())
                if (auto* particles = child->Get<eng::ParticleSystem>()) particles->Play();
            Play("Ding", 0.2f, true);
        }
        if (held_ && jumped) {
            // A throw needs a fresh press, no rope in place and a target. Holding the button from
            // one point to the next does not throw again.
            if (Input2::actionDown() && rayNotHit && closest) ThrowRope(closest);
            if (currentSwingPoint) RopeOrPole();
        }
        if (Input2::actionUp()) Release();
        if (myCam && !dead) {
            bool wingShown = wing && wing.Get()->ActiveSelf();
            // Sinking below the view kills just when the duck is falling with no wing shown, so a
            // low swing on the rope is survived. The left edge has no such exception.
            if (duck.Position().y < ExtensionMethods::BottomLeft(*myCam).y && !wingShown &&
                rb->Velocity().y < 0)
                Death();
            else if (duck.Position().x < ExtensionMethods::BottomLeft(*myCam).x)
                Death();
        }
    }
    VavoAngle(held_);
    // The wing doubles as the sign that a rope is out: showing or hiding it does the same for the
    // drawn rope.
    if (rope && wing) rope->GetObject().SetActive(wing.Get()->ActiveSelf());
}

// Picks the nearest point more than 2 units ahead that the duck can see, leaving out the "Stick"
// points, which serve for wrapping. If every candidate is hidden it returns the previous choice,
// so the target does not flicker behind an obstacle.
eng::Object* RopeSwing::GetClosestSwingPoint() {
    eng::Vec2 at = XY(GetObject());
    std::vector<eng::Object*> candidates;
    for (auto& ref : allPoints) {
        eng::Object* p = ref.Get();
        if (p && p->Position().x > at.x + 2 && p->name != "Stick") candidates.push_back(p);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [&](eng::Object* a, eng::Object* b) {
        return eng::Vec2::Distance(at, XY(*a)) < eng::Vec2::Distance(at, XY(*b));
    });
    auto* physics = eng::PhysicsWorld::Current();
    eng::QueryFilter filter(ropeContactLayers);
    // The rays start inside the duck, whose own body would otherwise block each of them.
    if (rb) filter.Ignore(rb);
    for (eng::Object* c : candidates) {
        if (!physics) return c;
        // Either end will do, 1 unit below the point or 1 above it, so a point partly covered from
        // one side can still be chosen.
        if (!physics->Linecast(at, XY(*c) + eng::Vec2{0, -1}, filter)) return c;
        if (!physics->Linecast(at, XY(*c) + eng::Vec2{0, 1}, filter)) return c;
    }
    return closestSwinger.Get();
}

// Returns null when the course has no "Stick" point. Between equal distances the one listed first
// wins.
eng::Object* RopeSwing::GetClosestStickPoint() {
    eng::Vec2 at = XY(GetObject());
    eng::Object* best = nullptr;
    int count = 0;
    for (auto& ref : allPoints) {
        eng::Object* p = ref.Get();
        if (!p || p->name != "Stick") continue;
        ++count;
        if (!best || eng::Vec2::Distance(at, XY(*p)) < eng::Vec2::Distance(at, XY(*best))) best = p;
    }
    eng::Log::Info("wrap points: " + std::to_string(count));
    return best;
}

// Hangs the duck from a new anchor at the point. It does not remove an earlier joint, so the
// caller must make sure there is none.
void RopeSwing::AttachTo(eng::Object* point) {
    eng::Object* anchor = eng::Templates::Instantiate(swingPointPrefab, point->Position());
    newSwingJoint = anchor ? eng::ObjectRef(anchor) : eng::ObjectRef();
    currentSwingPoint = eng::ObjectRef(point);
    auto* joint = GetObject().AddBehaviour<eng::DistanceJoint2D>();
    if (anchor) joint->SetConnectedBody(anchor->Get<eng::Rigidbody2D>());
    joint->SetConnectedAnchor({0, 0});  // the rope hangs from the anchor's own origin
    // The length is fixed at the moment of attaching: a duck at (0, 0) and a point at (3, 4) give
    // a rope of 5.
    ropeLength = eng::Vec2::Distance(XY(GetObject()), XY(*point));
    joint->SetDistance(ropeLength);
    newJoint = eng::Ref<eng::DistanceJoint2D>(joint);
}

void RopeSwing::ThrowRope(eng::Object* point) {
    if (!myCam) return;
    float x = point->Position().x;
    // A point outside the view's left and right edges is refused, so a rope cannot be thrown at
    // something the player does not see.
    if (!(x > ExtensionMethods::BottomLeft(*myCam).x && x < ExtensionMethods::TopRight(*myCam).x)) return;
    Play("Poof", 1, true);
    if (wing) wing.Get()->SetActive(true);
    // The joint below holds from this frame on; the routine moves just the drawing.
    StartRoutine(AnimateRopeThrow(eng::ObjectRef(point)));
    AttachTo(point);
    rayNotHit = false;
    Input2::Vibrate(Input2::VibrationType::tiny);
}

// Slides the rope's tip from the wing to the target, then ties the rope to the target itself. The
// target is a reference held by value, because the routine outlives the call and the point may be
// destroyed on the way.
eng::Routine RopeSwing::AnimateRopeThrow(eng::ObjectRef target) {
    if (!rope || !ropeEnd) co_return;
    eng::Object* tip = ropeEnd.Get();
    rope->pointB.transform.Bind(tip);
    rope->pointB.offset = {};
    eng::Object* from = rope->pointA.transform.Get();
    if (from) tip->SetPosition(from->Position());
    float t = 0;
    while (true) {
        eng::Object* to = target.Get();
        if (!to || !rope) co_return;
        if (t >= 1) {
            rope->pointB.transform.Bind(to);
            rope->pointB.offset = {0, -1, 0};
            co_return;
        }
        // The throw takes a fifteenth of a second. At 60 frames per second t grows by 0.25, so the
        // tip arrives in four steps and the rope is tied on the next pass.
        t += 15 * eng::Time::deltaTime();
        eng::Vec3 a = from ? from->Position() : GetObject().Position();
        tip->SetPosition(eng::Vec3::Lerp(a, to->Position() + eng::Vec3{0, -1, 0}, std::min(t, 1.0f)));
        auto next = eng::NextFrame();
        co_await next;
    }
}

// Looks after an attached rope while the action is held: it picks the rope or pole look, keeps the
// speed up on vault points, and reacts when something comes between duck and point. Below level 4
// the rope is cut; from level 4 it wraps around the nearest stick.
void RopeSwing::RopeOrPole() {
    eng::Object* point = currentSwingPoint.Get();
    if (!point) return;
    if (rope) {
        // While the rope still ends at the loose tip the throw is being drawn, and setting an
        // offset now would disturb it.
        if (eng::Object* b = rope->pointB.transform.Get(); b && b != ropeEnd.Get()) {
            auto* sprite = ropePole ? ropePole.Get<eng::SpriteRenderer>() : nullptr;
            if (Contains(b->name, "Pole")) {
                if (sprite) sprite->sprite = poleSprite;
                rope->pointB.offset = {0, 1, 0};
            } else if (Contains(b->name, "Swing")) {
                if (sprite) sprite->sprite = ropeSprite;
                rope->pointB.offset = {0, -1, 0};
            }
        }
    }
    eng::Object* closest = closestSwinger.Get();
    bool vaulting = closest && rope && rope->pointB.transform.Get() == closest &&
                    std::any_of(vaultPoints.begin(), vaultPoints.end(),
                                [closest](const eng::ObjectRef& r) { return r.Get() == closest; });
    if (vaulting) {
        // Keeps a vault between 10 and 20: an entry at 6 is raised to 10, one at 25 held to 20.
        // Returning here also spares vaults the obstacle check.
        rb->SetVelocity({std::clamp(currentVel, 10.0f, 20.0f), rb->Velocity().y});
        return;
    }
    auto* physics = eng::PhysicsWorld::Current();
    if (!physics) return;
    eng::QueryFilter filter;
    filter.Ignore(rb);
    auto blocks = [](const eng::RaycastHit2D& hit, bool vavoToo) {
        if (!hit) return false;
        const std::string& tag = hit.object->tag;
        return tag != "Coin" && tag != "Killer" && (!vavoToo || tag != "Vavo");
    };
    eng::Vec2 at = XY(GetObject());
    if (levelCode < 4) {
        if (blocks(physics->Linecast(at, XY(*point) + eng::Vec2{0, -1}, filter), false)) {
            if (wing) wing.Get()->SetActive(false);
            DestroyRope();
        }
        return;
    }
    eng::Object* p = doOnce2 ? point : GetClosestStickPoint();
    if (!p || !doOnce2) return;
    // The ray ends at the duck, so objects tagged "Vavo" are not counted as obstacles here.
    if (!blocks(physics->Linecast(XY(*p) + eng::Vec2{0, -1}, at, filter), true)) return;
    eng::Object* stick = GetClosestStickPoint();
    if (!stick) return;  // no wrap point: the rope stays as it is
    // One wrap per hold; Release sets the flag again. It is cleared after the search, so a failed
    // search can be tried again on a later frame.
    doOnce2 = false;
    if (rope) {
        if (eng::Object* copy = eng::Templates::Instantiate("Endurance Rope Segment")) {
            if (auto* segment = copy->Get<StretchBetweenPoints>()) {
                // The copy draws the fixed stretch from the old point to the stick, while the live
                // rope goes on from the stick to the wing. DestroyRope removes the copies.
                segment->pointA.transform.Bind(point);
                segment->pointA.offset = {0, -1, 0};
                segment->pointB.transform.Bind(stick);
                segment->pointB.offset = {};
            }
            ropes.push_back(eng::ObjectRef(copy));
        }
        rope->pointA.transform.Bind(wingPos.Get());
        rope->pointB.transform.Bind(stick);
        rope->pointB.offset = {};
    }
    // The order matters: RemoveJoint takes every distance joint on the duck, so after AttachTo it
    // would remove the new one too. AttachTo then measures the shorter length to the stick.
    RemoveJoint();
    AttachTo(stick);
    rayNotHit = false;
}

// Letting go cuts the rope and allows another wrap. The duck keeps its velocity, which carries it
// to the next point.
void RopeSwing::Release() {
    if (dead) return;
    if (levelCode == 4 && rope) rope->pointA.transform.Bind(wingPos.Get());
    if (wing) wing.Get()->SetActive(false);
    doOnce2 = true;
    DestroyRope();
}

void RopeSwing::DestroyRope() {
    if (wing) wing.Get()->SetActive(false);
    if (lr) {
        lr->SetPositionCount(2);
        lr->SetPosition(0, {-100, -100, 0});
        lr->SetPosition(1, {-101, -101, 0});
    }
    // Allows the next throw. Leaving it false would lock the player out of ropes.
    rayNotHit = true;
    for (auto& segment : ropes)
        if (eng::Object* o = segment.Get()) eng::Destroy(o);
    ropes.clear();
    RemoveJoint();
}

void RopeSwing::RemoveJoint() {
    // Removes every distance joint and not just newJoint, so no forgotten one keeps holding the
    // duck.
    for (auto* joint : GetObject().GetAll<eng::DistanceJoint2D>()) eng::Engine::Current().Destroy(joint);
    newJoint = {};
}

void RopeSwing::VavoAngle(bool held) {
    if (dead) return;
    eng::Object* point = currentSwingPoint.Get();
    if (held && point) {
        eng::Vec2 d = XY(*point) - XY(GetObject());
        float angle = std::atan2(d.y, d.x) * eng::kRadToDeg;
        if (Contains(point->name, "Pole")) angle = -angle;
        // Lines the duck's upward axis up with the rope: a point straight above is 90 - 90 = 0,
        // one up and to the right is 45 - 90 = -45. For a pole the angle is mirrored first, so a
        // pole point straight below gives 90 - 90 = 0 and the duck stays upright on it.
        targetAngle = angle - 90;
    } else if (!held) {
        // With the button up the duck settles at -30, covering a twentieth of the gap per frame:
        // from 30 it goes to 27, then 24.15.
        targetAngle += (targetAngle + 30) / -20;
    }
    ExtensionMethods::SetRotation(GetObject(), targetAngle);
}

void RopeSwing::PayXP() {
    eng::Vec3 at = GetObject().Position();
    // Pays once for each stretch of more than 25 units to the right, and measures the next from
    // where the duck is now. A payment at 25.4 puts the next one beyond 50.4. Swinging back earns
    // nothing.
    if (at.x <= startPos.x + 25) return;
    startPos = at;
    int stage = TrainingGame::GetLevel();
    TrainingGame::AddXP(stage >= 0 && stage < static_cast<int>(xpMultipliers.size()) ? xpMultipliers[stage]
                                                                                     : 1);
}

void RopeSwing::Death() {
    if (rb) {
        rb->SetFreezeRotation(false);
        // Spins one way when rising and the other when falling. The last factor makes the spin 0
        // for a vertical speed of exactly 0, whatever Sign returns for it. Update stored yvel
        // before the impact, so the bounce does not affect it.
        rb->SetAngularVelocity(ExtensionMethods::Sign(yvel) * 300 * (yvel != 0));
    }
    if (lr) {
        eng::Destroy(&lr->GetObject());
        lr = {};
    }
    eng::ShakeCamera(eng::Vec3(ExtensionMethods::OnUnitCircle() * 0.4f, 0), 0.2f);
    Input2::Vibrate(Input2::VibrationType::veryStrong);
    if (vavoAnimation) vavoAnimation->hurt = true;
    // From here on VavoAngle returns early, which leaves the rotation to the spin above, and
    // Update removes the joint.
    dead = true;
    TrainingGame::EndGameInSeconds(0.5f);
    // These would hold the children level while the body tumbles.
    for (auto* keep : GetObject().GetAllInChildren<KeepRotation>()) keep->SetEnabled(false);
}

void RopeSwing::OnCollisionBegin(const eng::Collision2D& collision) {
    eng::Object* other = collision.otherObject;
    if (!other) return;
    const std::string& name = other->name;
    eng::Log::Info("rope swing contact: " + name);
    // Parts of names decide what is deadly, so "Spik" covers both "Spike" and "Spikes". Naming a
    // harmless solid object with one of these words would make it kill.
    if (!dead && (Contains(name, "Endurance") || Contains(name, "Top") || Contains(name, "Spik"))) {
        Death();
        eng::Templates::Instantiate(stars, eng::Vec3(collision.FirstPoint(), GetObject().Position().z));
        Play(("Hit " + std::to_string(eng::GlobalRandom().RangeInclusive(1, 6))).c_str(), 1, false);
    }
    if (Contains(name, "Jump Pad")) {
        Play("Bounce", 1, true);
        // Sets the upward speed instead of adding to it, so each bounce is equally high whatever
        // the fall. The rope goes as well, since its joint would hold the duck back.
        if (rb) rb->SetVelocity({rb->Velocity().x, 10});
        DestroyRope();
        Input2::Vibrate(Input2::VibrationType::medium);
    }
}

void RopeSwing::OnTriggerBegin(const eng::Collision2D& trigger) {
    if (trigger.otherObject && Contains(trigger.otherObject->name, "Jump")) {
        Death();
        eng::Templates::Instantiate(stars, GetObject().Position());
    }
}

void RopeSwing::Play(const char* sound, float volume, bool varyPitch) {
    SFX::Play(sound, GetObject().Position(), varyPitch, 1, volume);
}

// Enabling can happen more than once, and added_ keeps the point from being listed twice.
// Disabling does not remove it: it stays a target until it is destroyed.
void addToList::OnEnable() {
    if (added_) return;
    added_ = true;
    eng::ObjectRef self(&GetObject());
    RopeSwing::allPoints.push_back(self);
    LookTowradsTarget::targets.push_back(self);
    // Read on the first enable, so setting vault later has no effect on the list.
    if (vault) RopeSwing::vaultPoints.push_back(self);
}

// The lists are static and shared with the search, so a destroyed point has to leave all three.
void addToList::OnDestroy() {
    RemoveFrom(RopeSwing::allPoints, &GetObject());
    RemoveFrom(LookTowradsTarget::targets, &GetObject());
    RemoveFrom(RopeSwing::vaultPoints, &GetObject());
}

ENG_REGISTER(RopeSwing, void, [](eng::TypeBuilder<RopeSwing>& t) {
    t.Field("xpMultipliers", &RopeSwing::xpMultipliers);
    t.Field("ropeEnd", &RopeSwing::ropeEnd);
    t.Field("ropePole", &RopeSwing::ropePole);
    t.Field("wing", &RopeSwing::wing);
    t.Field("wingPos", &RopeSwing::wingPos);
    t.Field("swingPointPrefab", &RopeSwing::swingPointPrefab);
    t.Field("stars", &RopeSwing::stars);
    t.Field("fadeBlur", &RopeSwing::fadeBlur);
    t.Field("ropeContactLayers", &RopeSwing::ropeContactLayers);
})
ENG_REGISTER(addToList, void, [](eng::TypeBuilder<addToList>& t) { t.Field("vault", &addToList::vault); })
