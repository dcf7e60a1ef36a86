// The torpedo release (torpedoes at a quickening pace, sharks every 15 s from stage 3) and the
// homing torpedo with its edge arrow, its stage-0 fuse and its knock-outs.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/LookBehaviours.h"
#include "core/ui/AlignToSide.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "trainings/swimming/SwimmingPro.h"

using swimmingpro::NameHas;

namespace swimmingpro_torpedo {
// Releases torpedoes and sharks around the duck and steers each torpedo until it blows up.
// TorpedoRelease counts frame time, and each release puts a new object on a circle around the duck
// and adds it to the targets of a LookTowards. A TorpedoScript turns its nose towards the shared
// duck instance every frame, keeps an arrow at the view's edge, and reacts to names containing
// Force, Destructive, Torpedo, Shark or Vavo. Two flags carry a knock-out: disabled stops the
// homing, and wasDisabled lets the speed build up again afterwards. The stage table decides
// whether the fuse, the mutual explosions and the sharks apply.
void PlayParticles(eng::Object* o) {
    if (!o) return;
    for (eng::ParticleSystem* p : o->GetAllInChildren<eng::ParticleSystem>()) p->Play(true);
}
// Sine of the angle from `nose` to `toTarget`, positive anticlockwise: the homing turn.
float TurnTowards(eng::Vec2 nose, eng::Vec2 toTarget) {
    return nose.x * toTarget.y - nose.y * toTarget.x;
}
}  // namespace swimmingpro_torpedo

// The pause shrinks by one second for every thirty played: 60 seconds in gives 5 - 60 / 30 = 3,
// unless the floor is higher.
float TorpedoRelease::IntervalAfter(float played) {
    return std::max(swimmingpro::kTorpedoIntervalFloor, 5 - played / 30);
}

// The first torpedo, and the first shark where the stage has them, come at once; the timers only
// pace the later ones.
void TorpedoRelease::Start() {
    levelCode = TrainingGame::GetLevel();
    Release(torpedoTemplate);
    if (SwimmingProStageFor(levelCode).sharks) Release(sharkTemplate);
}

void TorpedoRelease::Update() {
    const float dt = eng::Time::deltaTime();
    torpedoTimer += dt;
    sharkTimer += dt;
    // The same slope as IntervalAfter, taken off a little each frame, so the pause depends on the
    // time that has run and not on how many torpedoes were released.
    torpedoTimerLevelIncrease =
        std::max(swimmingpro::kTorpedoIntervalFloor, torpedoTimerLevelIncrease - dt / 30);
    if (torpedoTimer > torpedoTimerLevelIncrease) {
        // Starting from zero drops any overshoot, so a long frame releases one torpedo, not
        // several.
        torpedoTimer = 0;
        Release(torpedoTemplate);
    }
    if (sharkTimer > swimmingpro::kSharkInterval) {
        sharkTimer = 0;
        if (SwimmingProStageFor(levelCode).sharks) Release(sharkTemplate);
    }
}

// Returns null when the template makes nothing, though the release point has already moved by
// then. Without a duck the circle is drawn around the release's own last position.
eng::Object* TorpedoRelease::Release(const std::string& objectTemplate) {
    eng::Object* duck = vavo.Get();
    eng::Vec3 centre = duck ? duck->Position() : GetObject().Position();
    eng::Vec2 d = ExtensionMethods::OnUnitCircle() * swimmingpro::kReleaseDistance;
    GetObject().SetPosition({centre.x + d.x, centre.y + d.y, 0});
    eng::Object* o = eng::Templates::Instantiate(objectTemplate, GetObject().Position());
    if (!o) return nullptr;
    if (LookTowards* look = lookTowards.Get()) {
        eng::ObjectLink link;
        link.Bind(o);
        look->targets.push_back(link);
    }
    if (objectTemplate == torpedoTemplate) eng::Log::Info("Adding Torpedo");
    return o;
}

void TorpedoScript::Start() {
    rb = eng::Ref<eng::Rigidbody2D>(GetObject().Get<eng::Rigidbody2D>());
    myCam = eng::Handle<eng::Camera>(CameraFinder::camera());
    levelCode = TrainingGame::GetLevel();
    // The arrow is an object of its own in the scene, which is why the torpedo has to remove it
    // when it goes.
    if (eng::Object* arrow = eng::Templates::Instantiate(warning, GetObject().Position()))
        thisTorpedosWarning = eng::ObjectRef(arrow);
}

void TorpedoScript::Update() {
    const float dt = eng::Time::deltaTime();
    if (!disabled) Home(dt);
    UpdateArrow();
}

// The fuse is checked before the steering, and both stop while the torpedo is knocked out, because
// Update does not call this then.
void TorpedoScript::Home(float dt) {
    VavoTorpedoSwimming* duck = VavoTorpedoSwimming::instance.Get();
    eng::Rigidbody2D* body = rb.Get();
    if (!duck || !body) return;
    eng::Vec3 own = GetObject().Position();
    eng::Vec3 at = duck->Position();
    if (SwimmingProStageFor(levelCode).torpedoFuse) {
        // Coming within 5 units lights the fuse for good: the ten seconds go on counting even if
        // the duck gets away again.
        if ((at - own).Length() < 5) readyToDestroyTorpedo = true;
        if (readyToDestroyTorpedo) {
            torpedoDestroyTimer += dt;
            if (torpedoDestroyTimer > 10) {
                DestroyTorpedo();
                TrainingGame::AddXP(3);
                // The torpedo has just been destroyed, so it must not be steered any more this
                // frame.
                return;
            }
        }
    }
    eng::Vec2 toDuck = eng::Vec2{at.x - own.x, at.y - own.y}.Normalized();
    eng::Vec2 nose = GetObject().Right();
    // The turn is proportional to the sine. With the nose at (1, 0) and the duck towards (0, 1) it
    // is 1 and the torpedo turns at full angleChangingSpeed; at 30 degrees off it is 0.5, so the
    // turn softens as the nose comes round.
    body->SetAngularVelocity(swimmingpro_torpedo::TurnTowards(nose, toDuck) * angleChangingSpeed);
    // Normally the velocity is simply set along the nose. After a knock-out that would wipe out
    // the push at once, so half a unit is added each frame until the speed is within 0.1 of
    // movementSpeed.
    if (!wasDisabled) {
        body->SetVelocity(nose * movementSpeed);
    } else if (body->Velocity().Length() < movementSpeed - 0.1f) {
        body->SetVelocity(body->Velocity() + nose * 0.5f);
    } else {
        wasDisabled = false;
    }
}

void TorpedoScript::UpdateArrow() {
    eng::Object* arrow = thisTorpedosWarning.Get();
    eng::Camera* cam = myCam.Get();
    if (!arrow || !cam) return;
    auto* hug = arrow->Get<HugEdge>();
    eng::Vec3 own = GetObject().Position();
    eng::Vec3 lo = ExtensionMethods::BottomLeft(*cam), hi = ExtensionMethods::TopRight(*cam);
    const float camY = cam->GetObject().Position().y;
    // The order is left, right, above, below, and it has to match the order of hug->Sides, since
    // the loop copies the flags by index.
    const bool flags[4] = {own.x<lo.x, own.x> hi.x, own.y > camY + cam->orthographicSize,
                           own.y < camY - cam->orthographicSize};
    if (hug)
        for (size_t i = 0; i < 4 && i < hug->Sides.size(); ++i) hug->Sides[i].trueOrFalse = flags[i];
    // Following along an edge, the arrow keeps clear of the corners so it is never cut off.
    const float inset = arrow->LocalScale().x;
    // Starting from the arrow's present place leaves the coordinate across the edge as it is; the
    // next lines change only the one along it.
    eng::Vec3 p = arrow->Position();
    // With a view from 0 to 10 and an inset of 1, a torpedo at height 14 puts the arrow at 9. The
    // inner max keeps the upper bound from falling below the lower one in a very small view, which
    // std::clamp does not allow.
    if (flags[0] || flags[1]) p.y = std::clamp(own.y, lo.y + inset, std::max(lo.y + inset, hi.y - inset));
    if (flags[2] || flags[3]) p.x = std::clamp(own.x, lo.x + inset, std::max(lo.x + inset, hi.x - inset));
    arrow->SetPosition(p);
    if (!hug) return;
    if (eng::Object* icon = hug->torpedo.Get()) icon->SetRotation(GetObject().Rotation());
    if (eng::Object* border = hug->border.Get()) ExtensionMethods::PointAt(*border, own, -90);
}

void TorpedoScript::OnTriggerBegin(const eng::Collision2D& t) {
    if (!t.otherObject) return;
    eng::Log::Info(t.otherObject->name);
    // Force is tested first, so a name holding both words knocks the torpedo out instead of
    // destroying it.
    if (NameHas(t.otherObject, "Force")) {
        eng::Log::Info("attempting to ragdoll");
        if (auto* ragdoll = GetObject().Get<Ragdoll>())
            ragdoll->RagDoll(static_cast<float>(eng::GlobalRandom().Range(-600, 601)));
        // Set before the routine starts, so the next Update already leaves the body to the push.
        disabled = true;
        StartRoutine(KnockOut());
    } else if (NameHas(t.otherObject, "Destructive")) {
        DestroyTorpedo();
    }
}

eng::Routine TorpedoScript::KnockOut() {
    eng::Log::Info("currentlyDisabled");
    co_await eng::WaitSeconds(eng::GlobalRandom().Range(1.0f, 4.0f));
    disabled = false;
    // Tells Home to build the speed up gradually instead of overwriting what is left of the push.
    wasDisabled = true;
    eng::Log::Info("ReEnable Torpedo");
}

void TorpedoScript::OnCollisionBegin(const eng::Collision2D& c) {
    eng::Object* other = c.otherObject;
    // Both torpedoes of a meeting hear of it, even when the other has already destroyed this one.
    if (!other) return;
    const eng::Vec3 at = GetObject().Position();
    if (NameHas(other, "Torpedo") || NameHas(other, "Shark")) {
        // In the other stages this script does nothing about the meeting, and the two are left to
        // the physics.
        if (!SwimmingProStageFor(levelCode).torpedoesCollide) return;
        swimmingpro_torpedo::PlayParticles(eng::Templates::Instantiate(torpedoExplosionTemplate, at));
        if (eng::Object* arrow = thisTorpedosWarning.Get()) GetEngine().Destroy(arrow);
        // Only the other object is destroyed here; in a meeting of two torpedoes this one goes
        // when the other's handler does the same.
        GetEngine().Destroy(other);
        eng::Templates::Instantiate(explosionForceTemplate, at);
        eng::ShakeCamera(eng::Vec3{0.15f, 0.15f, 0.15f}, 0.075f);
    } else if (NameHas(other, "Vavo")) {
        // As triggers the colliders no longer push the duck solidly, so what moves it from here on
        // is the explosion force.
        for (eng::Collider2D* collider : GetObject().GetAll<eng::Collider2D>()) collider->SetTrigger(true);
        eng::Templates::Instantiate(explosionForceTemplate, at);
        DestroyTorpedo();
    }
}

void TorpedoScript::DestroyTorpedo() {
    // Several causes can arrive in the same frame, such as the fuse and a Destructive trigger;
    // this keeps the effects and the sound to one set.
    if (GetObject().IsDestroyed()) return;
    const eng::Vec3 at = GetObject().Position();
    swimmingpro_torpedo::PlayParticles(eng::Templates::Instantiate(torpedoExplosionTemplate, at));
    eng::Templates::Instantiate(explosionForceTemplate, at);
    if (eng::Object* arrow = thisTorpedosWarning.Get()) GetEngine().Destroy(arrow);
    GetEngine().Destroy(&GetObject());
    eng::ShakeCamera(eng::Vec3{0.15f, 0.15f, 0.15f}, 0.075f);
    SFX::Play("Spike Ball Explosion", at, true, 1, 1);
}

void TorpedoScript::OnDestroy() {
    // Whatever removes a torpedo, its arrow goes with it.
    if (eng::Object* arrow = thisTorpedosWarning.Get(); arrow && !arrow->IsDestroyed())
        GetEngine().Destroy(arrow);
}

// torpedoTimerLevelIncrease is both the starting pause and the running value that Update shortens,
// so the value registered here sets the opening pace.
ENG_REGISTER(TorpedoRelease, void, [](eng::TypeBuilder<TorpedoRelease>& t) {
    t.Field("torpedoTemplate", &TorpedoRelease::torpedoTemplate)
        .Field("sharkTemplate", &TorpedoRelease::sharkTemplate)
        .Field("torpedoTimerLevelIncrease", &TorpedoRelease::torpedoTimerLevelIncrease);
})
ENG_REGISTER(TorpedoScript, void, [](eng::TypeBuilder<TorpedoScript>& t) {
    t.Field("angleChangingSpeed", &TorpedoScript::angleChangingSpeed)
        .Field("movementSpeed", &TorpedoScript::movementSpeed)
        .Field("torpedoExplosionTemplate", &TorpedoScript::torpedoExplosionTemplate)
        .Field("explosionForceTemplate", &TorpedoScript::explosionForceTemplate)
        .Field("warning", &TorpedoScript::warning);
})
