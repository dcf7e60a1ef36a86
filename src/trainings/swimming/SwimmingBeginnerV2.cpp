// The second version of the beginner swim: the duck swims right on its own and is sunk, raised and
// slammed with the action; and the props of its course (submarines, caves, trash, planks).
#include <algorithm>
#include <cmath>
#include <string>

#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/math/Random.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "training/water/PhysicalWater.h"
#include "trainings/swimming/SwimmingBeginnerOld.h"

namespace swim_v2 {
// Case-sensitive substring test on the object's name, so "Swim Plank Half" counts as "Plank". A
// null object gives false, which lets the contact handlers pass theirs in unchecked.
bool NameHas(const eng::Object* o, const char* word) {
    return o && o->name.find(word) != std::string::npos;
}
// Covers a fixed share of the remaining distance per call, so movement starts fast and eases out.
// From 0 to -7 with a share of 1/30, the first call gives about -0.23 and later ones add less and
// less.
float Approach(float from, float to, float share) {
    return from + (to - from) * share;
}
}  // namespace swim_v2

eng::Rigidbody2D* SwimmingBeginnerVavoV2::Body() const {
    return GetObject().Get<eng::Rigidbody2D>();
}

bool SwimmingBeginnerVavoV2::InWater() const {
    return GetObject().Position().y <= 0;
}

// speed and dead are static and would carry over from an earlier run, so they are set again here.
// The drag of 3 is the same one a landing restores in StateStep.
void SwimmingBeginnerVavoV2::Start() {
    instance = eng::Ref<SwimmingBeginnerVavoV2>(this);
    dead = false;
    speed = 7;
    levelCode = TrainingGame::GetLevel();
    state = State::swimming;
    currentPos = GetObject().Position().xy();
    if (auto* rb = Body()) rb->SetDrag(3);
}

void SwimmingBeginnerVavoV2::Wave(float power) {
    if (auto* w = water.Get()) {
        if (auto* surface = w->Get<PhysicalWater>())
            surface->CreateWave(GetObject().Position(), power, false);
    }
}

// Shows the star burst at most once a second: oneStar blocks further bursts until Step has counted
// starEffectTimer down.
void SwimmingBeginnerVavoV2::Stars() {
    if (oneStar) return;
    oneStar = true;
    starEffectTimer = 1;
    eng::Templates::Instantiate(starsTemplate, GetObject().Position());
}

void SwimmingBeginnerVavoV2::FixedUpdate() {
    Step(eng::Time::fixedDeltaTime(), Input2::action(), Input2::actionDown());
}

// Order matters here: the water crossing is judged first, because it may change the state that
// StateStep then acts on, and the body angle comes last, because it reads the velocity StateStep
// has just set. Once the duck is dead nothing here runs, so its body is left to physics.
void SwimmingBeginnerVavoV2::Step(float dt, bool held, bool tapped) {
    if (eng::Time::Paused() || dead) return;
    if (startTimer > 0) {
        startTimer -= dt;
        return;
    }
    eng::Rigidbody2D* rb = Body();
    if (!rb) return;
    // Gains one unit of speed every 7 seconds, so going from 7 to the limit of 20 takes about 91
    // seconds.
    if (speed < 20) speed += dt / 7;
    const bool wet = InWater();
    const float vy = rb->Velocity().y;
    // Wave power follows the vertical speed: entering at -6 gives 3, leaving at 8 gives -2. A slam
    // moves the duck by position with its velocity held at zero, so vy can read 0 at the surface,
    // and a fixed power stands in.
    if (wet && !wasInWater) {
        Wave(vy == 0 ? 3 : -0.5f * vy);
        if (state == State::swimming) state = State::waterBob;
        stopGlitching = true;
    } else if (!wet && wasInWater) {
        Wave(vy == 0 ? -1 : -0.25f * vy);
    }
    wasInWater = wet;
    StateStep(dt, held, tapped);
    // While its position is driven directly the duck has no useful velocity, so the angle comes
    // from depth: with the default curve, 0 degrees at the surface and 30 at y = -6. Otherwise it
    // is three degrees per unit of vertical speed.
    if (state == State::sinking || state == State::slamming)
        GetObject().SetRotation(rotation.Evaluate(GetObject().Position().y / 6));
    else
        GetObject().SetRotation(3 * rb->Velocity().y);
    // The push on the camera builds ten times faster than it fades: one blocked step adds 0.2,
    // which takes ten free steps to wear off. The clamp stops the fading at 0.
    if (mightBeDead)
        swimmingCamera::hurt += 0.2f;
    else if (swimmingCamera::hurt >= 0)
        swimmingCamera::hurt = std::max(0.0f, swimmingCamera::hurt - 0.02f);
    // Being blocked is not fatal in itself; the run ends when the duck has fallen more than one
    // unit behind the left edge of the view. Without a camera this check is skipped.
    if (eng::Camera* cam = CameraFinder::camera();
        cam && GetObject().Position().x < ExtensionMethods::BottomLeft(*cam).x - 1) {
        TrainingGame::EndGame();
        GetObject().SetActive(false);
    }
    if (oneStar && (starEffectTimer -= dt) <= 0) oneStar = false;
}

// The usual round is swimming, sinking while held, flying on release, falling once out of the
// water, then swimming again. In sinking and slamming the duck is moved by position; in the other
// states physics moves it and only its forward speed is forced.
void SwimmingBeginnerVavoV2::StateStep(float dt, bool held, bool tapped) {
    using swim_v2::Approach;
    eng::Rigidbody2D* rb = Body();
    eng::Object& o = GetObject();
    const bool wet = InWater();
    const float y = o.Position().y;
    // A tap while high enough starts a slam from the air (or from the bob of a landing).
    if (tapped && y > 1 &&
        (state == State::sinking || state == State::flying || state == State::falling ||
         state == State::waterBob)) {
        // The switch below runs in this same step, so the slam starts moving at once. currentPos.y
        // must be set to the present height first, or the duck would jump to wherever its last
        // dive left off.
        state = State::slamming;
        currentPos = {o.Position().x, y};
        targetPos = {o.Position().x, -7};
    }
    switch (state) {
        case State::swimming:
            if (!stopGlitching) rb->SetGravityScale(wet ? speed / -7 : speed / 7);
            if (held) {
                rb->SetVelocity({});
                rb->SetDrag(0.1f);
                rb->SetGravityScale(0);
                currentPos.y = y;
                stopGlitching = false;
                state = State::sinking;
            }
            break;
        case State::waterBob:
            // The bob floats without gravity until a tap, which is why the immediate dive below
            // need not clear the gravity scale as the one from swimming does.
            rb->SetGravityScale(0);
            if (tapped) {
                state = State::swimming;
                if (held) {  // held on from the tap: the dive starts at once
                    rb->SetVelocity({});
                    rb->SetDrag(0.1f);
                    currentPos.y = y;
                    stopGlitching = false;
                    state = State::sinking;
                }
            }
            break;
        case State::sinking:
            // The sinking rate grows with speed: the share is 1/30 per step at speed 7 and about
            // 1/10 at 20. speed / 50 is the forward travel of one step at 50 steps a second.
            currentPos.y = Approach(currentPos.y, -7, speed / 210);
            o.SetPosition({o.Position().x + speed / 50, currentPos.y, o.Position().z});
            // Zeroed so that physics adds no travel to the position just set. On release the
            // flight therefore starts with no vertical speed, and buoyancy alone builds the leap.
            rb->SetVelocity({});
            if (!held) state = State::flying;
            break;
        case State::flying:
            // At speed 7 the scale is -4 under water, driving the duck up, and 3 in the air,
            // pulling it back. Both grow with speed.
            rb->SetGravityScale(wet ? -4 * speed / 7 : 3 * speed / 7);
            if (!wet) state = State::falling;
            // Checked after the move to falling, so holding wins even in the step the duck leaves
            // the water. In falling itself, holding does nothing until it lands.
            if (held) {
                currentPos.y = y;
                state = State::sinking;
            }
            break;
        case State::falling:
            if (wet) {
                state = State::swimming;
                rb->SetDrag(3);
            }
            break;
        case State::slamming:
            rb->SetVelocity({});
            rb->SetGravityScale(0);
            // Twice as fast in the air as in the water: from y = 5 the first step covers 12 / 15 =
            // 0.8 units. The action need not stay held; if it is up once the slam has turned into
            // sinking, the next step sends the duck flying again.
            currentPos.y = Approach(currentPos.y, -7, wet ? 1.0f / 30 : 1.0f / 15);
            o.SetPosition({o.Position().x + speed / 50, currentPos.y, o.Position().z});
            if (wet) {
                rb->SetDrag(0.1f);
                state = State::sinking;
            }
            break;
    }
    // Tests the state after the switch, so a dive begun in this step keeps its zero velocity and
    // one released in this step gets its forward speed back straight away.
    if (state != State::sinking && state != State::slamming) rb->SetVelocity({speed, rb->Velocity().y});
    (void)dt;
}

// Planks, trash and water may touch the duck without blocking it. Anything else sets mightBeDead,
// which makes Step push the camera until a contact ends.
void SwimmingBeginnerVavoV2::OnCollisionBegin(const eng::Collision2D& c) {
    using swim_v2::NameHas;
    if (dead || NameHas(c.otherObject, "Plank") || NameHas(c.otherObject, "Trash") ||
        NameHas(c.otherObject, "Water"))
        return;
    Stars();
    mightBeDead = true;
    if (auto* g = vavoGraphics.Get()) g->Hurt(0.5f, 0, false);
    if (auto* shake = eng::CameraShake::Find(GetEngine())) shake->Shake({0.15f, 0.15f, 0.15f}, 0.15f);
}

void SwimmingBeginnerVavoV2::OnCollisionEnd(const eng::Collision2D&) {
    mightBeDead = false;
}

void SwimmingBeginnerVavoV2::OnTriggerBegin(const eng::Collision2D& t) {
    using swim_v2::NameHas;
    if (dead || !(NameHas(t.otherObject, "Shark") || NameHas(t.otherObject, "Hook"))) return;
    // Set first, since it stops Step from overwriting the gravity scale given below and makes
    // later contacts return early.
    dead = true;
    // Clears the cooldown so that the catch shows its stars even right after a bump.
    oneStar = false;
    Stars();
    TrainingGame::EndGameInSeconds(1);
    if (auto* rb = Body()) rb->SetGravityScale(1);
    if (auto* g = vavoGraphics.Get()) g->Hurt(99, 0, false);
    if (auto* r = GetObject().Get<Ragdoll>()) r->RagDoll(150);
    // Carried off by whatever caught it.
    if (t.otherBody) {
        auto* hinge = GetObject().AddBehaviour<eng::HingeJoint2D>();
        hinge->SetConnectedBody(t.otherBody);
    }
}

// ---- the props of its course ----

void Submarine::Start() {
    if (eng::GlobalRandom().Chance(0.9f)) {
        whichSide = true;
        ExtensionMethods::SetScaleXY(GetObject(), -0.491f);
    }
}

void Submarine::Update() {
    if (eng::Time::Paused()) return;
    auto* duck = SwimmingBeginnerVavoV2::instance.Get();
    // Triggers once, when the submarine is less than 12 units ahead of the duck; doIt stays true,
    // so the quarter second of movement never restarts.
    if (!doIt && duck && GetObject().Position().x - duck->GetObject().Position().x < 12) {
        doIt = true;
        timer = 0.25f;
    }
    if (!doIt || timer <= 0) return;
    timer -= eng::Time::deltaTime();
    const float dir = whichSide ? -1 : 1;
    const float v = SwimmingBeginnerVavoV2::speed;
    // The top piece moves twice as far as the lower one, so the periscope extends. Fifteen frames
    // of 1/60 s at speed 7 move them about 0.7 and 1.4 units.
    if (auto* p = periscope.Get()) p->SetLocalPosition(p->LocalPosition() + eng::Vec3{0, dir * v / 150, 0});
    if (auto* t = topPeriscope.Get()) t->SetLocalPosition(t->LocalPosition() + eng::Vec3{0, dir * v / 75, 0});
}

void moveCave::Update() {
    if (eng::Time::Paused()) return;
    ExtensionMethods::MoveX(GetObject(), -SwimmingBeginnerVavoV2::speed / 50);
    // The margin is measured from the object's own position, so a cave reaching up to 50 units to
    // its right has left the view before it is destroyed.
    if (eng::Camera* cam = CameraFinder::camera();
        cam && GetObject().Position().x < ExtensionMethods::BottomLeft(*cam).x - 50)
        GetEngine().Destroy(&GetObject());
}

void TrashSpawn::Update() {
    if (eng::Time::Paused()) return;
    eng::Object* p = player.Get();
    if (!p) return;
    // The spawner keeps 30 units ahead of the player, so pieces appear 28 to 32 units ahead at a
    // height of 2.
    GetObject().SetPosition({p->Position().x + 30, 0, 0});
    auto& random = eng::GlobalRandom();
    if (trashTemplates.empty() || !random.Chance(0.01f)) return;
    const std::string& pick =
        trashTemplates[static_cast<size_t>(random.Range(0, static_cast<int>(trashTemplates.size())))];
    eng::Vec3 at = GetObject().Position() + eng::Vec3{random.Range(-2.0f, 2.0f), 2, 0};
    eng::Templates::Instantiate(pick, at);
}

void TrashPhysics::Start() {
    if (auto* rb = GetObject().Get<eng::Rigidbody2D>()) {
        rb->SetDrag(0.5f);
        rb->SetAngularVelocity(static_cast<float>(eng::GlobalRandom().Range(10, 50)));
    }
}

void TrashPhysics::FixedUpdate() {
    auto* rb = GetObject().Get<eng::Rigidbody2D>();
    if (!rb) return;
    const float y = GetObject().Position().y;
    // Crossing y = 0.5 flips the sign of the gravity scale, so trash is pushed up below the line
    // and pulled down above it, and bobs around it. inWater makes the spin, splash and braking
    // happen once per entry.
    if (!inWater && y < 0.5f) {
        inWater = true;
        rb->SetGravityScale(-ballGravityOriginal);
        rb->SetAngularVelocity(static_cast<float>(eng::GlobalRandom().Range(10, 50)));
        if (rb->Velocity().y < -2)
            eng::Templates::Instantiate(splash, GetObject().Position() + eng::Vec3{0, 0.125f, 0});
        slowSteps_ = 20;
    } else if (inWater && y > 0.5f) {
        inWater = false;
        rb->SetGravityScale(ballGravityOriginal);
    }
    // The water takes most of the fall's speed over a few steps.
    if (slowSteps_ > 0) {
        --slowSteps_;
        // Each step keeps 24/25 of the velocity on both axes; after the 20 steps about 44% is
        // left.
        rb->SetVelocity(rb->Velocity() * (1 - 1.0f / 25));
    }
    if (auto* duck = SwimmingBeginnerVavoV2::instance.Get();
        duck && GetObject().Position().x < duck->GetObject().Position().x - 10)
        GetEngine().Destroy(&GetObject());
}

void PlankBreak::OnTriggerBegin(const eng::Collision2D& t) {
    if (!t.otherObject || t.otherObject->tag != "Vavo") return;
    eng::Object& o = GetObject();
    const float angle = o.Rotation();
    // The remainder folds the angle into -90 to 90, so a half turn makes no difference: 170
    // becomes -10 and counts as lying flat, 270 counts as upright.
    const bool rotated = std::fabs(std::remainder(angle, 180.0f)) > 45;
    const eng::Vec3 step = rotated ? eng::Vec3{0, 1.5f, 0} : eng::Vec3{1.5f, 0, 0};
    // With changeSide at 1 the halves appear 1.5 units either side of the centre along the plank
    // and part at 3 units a second each, with 1 upwards added.
    for (float side : {-1.0f, 1.0f}) {
        eng::Object* half =
            eng::Templates::Instantiate(planks, o.Position() + step * (side * changeSide), angle);
        if (half) {
            if (auto* rb = half->Get<eng::Rigidbody2D>())
                rb->SetVelocity(eng::Vec2{step.x, step.y} * (side * 2) + eng::Vec2{0, 1});
        }
    }
    GetEngine().Destroy(&o);
}

// These statics outlive the scene's objects, so they are put back here. The duck's Start does not
// reset hurt, so a leftover camera push relies on this.
ENG_SCENE_STATE_RESET("Swimming Beginner V2", "Swimming Beginner V2", [] {
    SwimmingBeginnerVavoV2::speed = 7;
    SwimmingBeginnerVavoV2::dead = false;
    SwimmingBeginnerVavoV2::instance = {};
    swimmingCamera::hurt = 0;
});

ENG_REGISTER(SwimmingBeginnerVavoV2, void, [](eng::TypeBuilder<SwimmingBeginnerVavoV2>& t) {
    t.Field("water", &SwimmingBeginnerVavoV2::water);
    t.Field("starsTemplate", &SwimmingBeginnerVavoV2::starsTemplate);
})
ENG_REGISTER(Submarine, void, [](eng::TypeBuilder<Submarine>& t) {
    t.Field("periscope", &Submarine::periscope);
    t.Field("topPeriscope", &Submarine::topPeriscope);
})
ENG_REGISTER(moveCave, void, nullptr)
ENG_REGISTER(TrashSpawn, void,
             [](eng::TypeBuilder<TrashSpawn>& t) { t.Field("player", &TrashSpawn::player); })
ENG_REGISTER(TrashPhysics, void, [](eng::TypeBuilder<TrashPhysics>& t) {
    t.Field("splash", &TrashPhysics::splash);
    t.Field("ballGravityOriginal", &TrashPhysics::ballGravityOriginal);
})
ENG_REGISTER(PlankBreak, void, [](eng::TypeBuilder<PlankBreak>& t) {
    t.Field("planks", &PlankBreak::planks);
    t.Field("changeSide", &PlankBreak::changeSide);
})
