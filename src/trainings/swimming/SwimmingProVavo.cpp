// The Swimming Pro duck (turning, XP, mines, death), the camera that follows its marker and keeps
// coins waiting around the view, and the drifting background items.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "trainings/swimming/SwimmingPro.h"

// Holds the stage rules and runs the duck, its camera and the background. The duck turns from the
// input and is driven towards a marker, while the camera glides after a marker in the fixed step
// and keeps coins waiting outside the view. A hit only sets gameOver and dead; the duck's next
// Update sees them and calls Die, which clears gameOver again. Both gameOver and instance are
// static, so other code such as the torpedoes can reach them, and they must be reset for each run.
const SwimmingProStage& SwimmingProStageFor(int stage) {
    // The flags in each row are, in order, torpedoFuse, torpedoesCollide, sharks and mines.
    static const SwimmingProStage kStages[5] = {
        {true, false, false, false},  // 0: fused torpedoes that bounce off each other
        {false, true, false, false},  // 1: torpedoes that meet blow each other up
        {false, true, false, true},   // 2: and the duck lays sea mines
        {false, true, true, true},    // 3: and sharks hunt
        {false, false, true, true},   // 4: torpedoes bounce again; a shark that meets one dies
    };
    // A stage outside the table takes the nearest row: -1 reads row 0 and 7 reads row 4.
    return kStages[std::clamp(stage, 0, 4)];
}

namespace swimmingpro {
// A plain, case-sensitive search within the name, so a name with something added before or after
// the word still matches. A null object matches nothing.
bool NameHas(const eng::Object* o, const char* word) {
    return o && o->name.find(word) != std::string::npos;
}

// Gives 1 for rightwards and -1 for leftwards. Straight up, straight down and exactly left give 0,
// which callers take as no change, while a duck at rest counts as angle 0 and so gives 1.
int SwimFacing(eng::Vec2 velocity) {
    // The unsigned angle from (0.001, 0) to the velocity, negated when heading down.
    const eng::Vec2 from{0.001f, 0};
    const float lengths = from.Length() * velocity.Length();
    // The length check avoids dividing by zero for a duck at rest, and the clamp keeps a rounding
    // error such as 1.0000001 from turning acos into NaN.
    float a = lengths < 1e-12f
                  ? 0
                  : std::acos(std::clamp(eng::Vec2::Dot(from, velocity) / lengths, -1.0f, 1.0f)) * 57.29578f;
    // Velocity (-3, -3) has an unsigned angle of 135, which becomes -135 here and falls in the
    // leftward range.
    if (velocity.y < 0) a = -a;
    if ((a > 90 && a < 180) || (a > -180 && a < -90)) return -1;
    if (a > -90 && a < 90) return 1;
    return 0;
}
}  // namespace swimmingpro

using swimmingpro::NameHas;

bool VavoTorpedoSwimming::Steering() {
    return Input2::left() || Input2::right() || Input2::screenLeft() || Input2::screenRight();
}

void VavoTorpedoSwimming::Start() {
    gameOver = false;
    // Torpedoes find the duck through this reference and do not home until it is set.
    instance = eng::Ref<VavoTorpedoSwimming>(this);
    levelCode = TrainingGame::GetLevel();
    if (VavoGraphics* g = vavoAnimation.Get())
        g->currentAnimation = VavoGraphics::AnimationName::swimmingSide;
    if (!rb) rb = eng::Ref<eng::Rigidbody2D>(GetObject().Get<eng::Rigidbody2D>());
    // Turn writes vavoRotation straight into the object, so it has to begin at the placed rotation
    // or the duck would snap round on its first frame. This replaces any registered value.
    vavoRotation = GetObject().Rotation();
}

void VavoTorpedoSwimming::Update() {
    // gameOver is static and may be set from outside a collision, so it is turned into dead here
    // as well.
    if (gameOver) dead = true;
    eng::Rigidbody2D* body = rb.Get();
    if (body) {
        int facing = swimmingpro::SwimFacing(body->Velocity());
        // Flipping the height keeps the duck upright when it swims left, as its body is rotated by
        // up to a full turn. This comes before the dead check, so a drifting duck still flips.
        if (eng::Object* p = pose.Get(); p && facing != 0) ExtensionMethods::SetScaleY(*p, 0.4f * facing);
    }
    if (dead) {
        // Die clears gameOver, so one hit runs it once, while dead keeps the duck from steering in
        // later frames.
        if (gameOver) Die();
        return;
    }
    // When time is stopped or slowed below half speed, the duck neither turns, earns XP, changes
    // its velocity nor lays mines.
    if (eng::Time::timeScale() < 0.5f) return;
    const float dt = eng::Time::deltaTime();
    Turn(dt);
    // Cast to an unsigned size, a negative stage becomes huge and fails the bounds check too. The
    // multiplier is XP per second: 2 gives 2 XP after a second at any frame rate.
    if (static_cast<size_t>(levelCode) < xpMultipliers.size())
        TrainingGame::AddXP(xpMultipliers[static_cast<size_t>(levelCode)] * dt);
    if (eng::Object* marker = vavoDirection.Get(); marker && body) {
        eng::Vec3 d = marker->Position() - GetObject().Position();
        // The marker's distance sets the speed: one 2 units away gives 10 units a second.
        body->SetVelocity(eng::Vec2{d.x, d.y} * 5);
        // Rotation belongs to Turn alone, so any spin from the physics is cancelled.
        body->SetAngularVelocity(0);
    }
    if (SwimmingProStageFor(levelCode).mines) LayMines();
}

void VavoTorpedoSwimming::Turn(float dt) {
    // Holding a direction speeds the turn up by a tenth each frame, 1, 1.1, 1.21 and so on, up to
    // 5 * 1.1 = 5.5, which is 330 degrees a second. Letting go puts it back to 1.
    vavoRotationSpeed = std::min(vavoRotationSpeed, 5.0f) * 1.1f;
    if (!Steering()) vavoRotationSpeed = 1;
    if (Input2::gamepadMode) {
        vavoRotation -= 60 * vavoRotationSpeed * Input2::horizontal() * dt;
    } else {
        // Two separate tests, so holding left and right together cancels out.
        if (Input2::right() || Input2::screenRight()) vavoRotation -= 60 * vavoRotationSpeed * dt;
        if (Input2::left() || Input2::screenLeft()) vavoRotation += 60 * vavoRotationSpeed * dt;
    }
    GetObject().SetRotation(vavoRotation);
}

void VavoTorpedoSwimming::LayMines() {
    eng::Vec3 at = GetObject().Position();
    // The first call lays mines at once because of spawnMines. After that the duck must be more
    // than 40 units, in a straight line, from where it last laid them.
    if (!spawnMines && (at - vavoStartPosition).Length() <= 40) return;
    spawnMines = false;
    vavoStartPosition = at;
    for (size_t i = 0; i < 4 && i < mineArray.size(); ++i)
        eng::Templates::Instantiate(mineTemplate, at + mineArray[i] * 20);
}

// Stops the animation, ends the game two seconds later and hands the body to the ragdoll.
void VavoTorpedoSwimming::Die() {
    if (VavoGraphics* g = vavoAnimation.Get()) {
        g->animationSpeed = 0;
        g->Hurt(5, 0, false);
    }
    TrainingGame::EndGameInSeconds(2);
    // Update would call this again every frame if the flag stayed set.
    gameOver = false;
    if (eng::Rigidbody2D* body = rb.Get()) {
        // Nothing sets the velocity once the duck is dead, so drag is what slows its drift and
        // spin.
        body->SetAngularDrag(0.5f);
        body->SetDrag(0.2f);
    }
    eng::Log::Info("Ragdoll");
    if (auto* ragdoll = GetObject().Get<Ragdoll>()) ragdoll->RagDoll(600);
    SFX::Play("Hit " + std::to_string(eng::GlobalRandom().Range(1, 7)), GetObject().Position(), true, 1, 1);
}

void VavoTorpedoSwimming::OnCollisionBegin(const eng::Collision2D& c) {
    if (c.otherObject) eng::Log::Info(c.otherObject->name);
    if (!NameHas(c.otherObject, "Torpedo") && !NameHas(c.otherObject, "Shark")) return;
    // Only the flags are set during the physics callback; the rest of the death follows in Update.
    gameOver = dead = true;
    eng::Vec2 d = ExtensionMethods::OnUnitCircle() * 0.75f;
    eng::ShakeCamera(eng::Vec3{d.x, d.y, 0}, 0.4f);
    Input2::Vibrate(Input2::VibrationType::strong);
}

// An explosion kills the duck as a torpedo does, but without a camera shake from here.
void VavoTorpedoSwimming::OnTriggerBegin(const eng::Collision2D& t) {
    if (!NameHas(t.otherObject, "Destructive")) return;
    eng::Log::Info("Hit Point Effecter");
    Input2::Vibrate(Input2::VibrationType::strong);
    gameOver = dead = true;
}

eng::Vec2 VavoSwimmingProCamera::ViewSize(const eng::Camera& camera) {
    eng::Vec3 lo = ExtensionMethods::BottomLeft(camera), hi = ExtensionMethods::TopRight(camera);
    return {hi.x - lo.x, hi.y - lo.y};
}

void VavoSwimmingProCamera::FixedUpdate() {
    eng::Object& o = GetObject();
    if (eng::Object* marker = vavoDirection.Get()) {
        eng::Vec3 target = marker->Position();
        // The marker's own depth is ignored, so the camera stays at its fixed distance in front of
        // the scene.
        target.z = -10;
        o.SetPosition(eng::SmoothDamp(o.Position(), target, velocity, 0.5f, eng::Time::fixedDeltaTime()));
    }
    auto* camera = o.Get<eng::Camera>();
    if (!camera) return;
    const eng::Vec2 view = ViewSize(*camera);
    const eng::Vec3 c = o.Position();
    eng::Random& random = eng::GlobalRandom();
    // A view with no size has no outside to draw a place from.
    while (view.x > 0 && view.y > 0 && static_cast<int>(coins.size()) < coinCount) {
        eng::Vec3 at;
        // The box reaches a whole view to each side of the camera, so the view fills about a
        // quarter of it and a few draws are enough to find a place outside.
        do {
            at = {c.x + random.Range(-view.x, view.x), c.y + random.Range(-view.y, view.y), 0};
        } while (!ExtensionMethods::IsOffScreen(*camera, at));
        eng::Object* coin = eng::Templates::Instantiate(coinTemplate, at);
        // Without this a template that makes nothing would keep the outer loop running forever.
        if (!coin) break;
        auto* body = coin->Get<eng::Rigidbody2D>();
        if (!body) body = coin->AddBehaviour<eng::Rigidbody2D>();
        body->SetGravityScale(0);
        // With gravity off and everything frozen, the coin stays exactly where it was placed.
        body->SetConstraints(eng::FreezeAll);
        ExtensionMethods::SetScaleXY(*coin, 1.5f);
        coins.emplace_back(coin);
    }
    for (eng::ObjectRef& ref : coins) {
        eng::Object* coin = ref.Get();
        if (!coin) continue;
        eng::Vec3 p = coin->Position();
        // The limit equals the reach of the box above, so a new coin is not thrown away in the
        // step that made it.
        if (std::abs(p.x - c.x) > view.x || std::abs(p.y - c.y) > view.y) GetEngine().Destroy(coin);
    }
    // Drops coins that are gone or were destroyed just now; the next fixed step makes new ones in
    // their place.
    std::erase_if(coins, [](const eng::ObjectRef& ref) {
        const eng::Object* coin = ref.Get();
        return !coin || coin->IsDestroyed();
    });
}

void SwimmingProBackgroundItem::Start() {
    myCam = eng::Handle<eng::Camera>(CameraFinder::camera());
    // Without this the first Update would take the camera's whole position for a movement and
    // throw the item far off.
    if (eng::Camera* cam = myCam.Get()) oldCamPos = cam->GetObject().Position().xy();
}

void SwimmingProBackgroundItem::Update() {
    eng::Camera* cam = myCam.Get();
    if (!cam) return;
    eng::Object& o = GetObject();
    const float dt = eng::Time::deltaTime();
    eng::Vec2 camPos = cam->GetObject().Position().xy();
    eng::Vec2 d = camPos - oldCamPos;
    // Following half of the camera's movement makes the item pass at half speed and so seem
    // further away.
    o.Translate({d.x * 0.5f, d.y * 0.5f, 0});
    oldCamPos = camPos;
    i += dt * turnSpeed;
    // A curve value of 1 is a full turn, and i is the running time at which the curve is read.
    o.SetRotation(turnCurve.Evaluate(i) * 360);
    o.Translate(speed * dt);
    eng::Vec3 lo = ExtensionMethods::BottomLeft(*cam), hi = ExtensionMethods::TopRight(*cam);
    eng::Vec3 p = o.Position();
    // The width of the view plus 15. With a view from 0 to 20, an item beyond 30 moves back by 35
    // to just past -5: still out of sight, but inside the limit at -10, so it does not jump
    // straight back.
    const float across = hi.x - lo.x + 15;
    if (p.x > hi.x + 10) o.Translate({-across, 0, 0});
    if (p.x < lo.x - 10) o.Translate({across, 0, 0});
    const float top = camPos.y + cam->orthographicSize, bottom = camPos.y - cam->orthographicSize;
    if (p.y > top + 10) {
        o.Translate({0, -35, 0});
        eng::Log::Info("SEND DOWN");
    } else if (p.y < bottom - 10) {
        o.Translate({0, 35, 0});
    }
}

// The duck's first frame sets them again; the scene's load clears what a quit run left behind.
ENG_SCENE_STATE_RESET("Swimming Pro", "Swimming Pro run", [] {
    VavoTorpedoSwimming::instance = {};
    // Static members outlive the scene's objects, so a run left after a hit would otherwise start
    // the next one with gameOver set.
    VavoTorpedoSwimming::gameOver = false;
});

ENG_REGISTER(VavoTorpedoSwimming, void, [](eng::TypeBuilder<VavoTorpedoSwimming>& t) {
    t.Field("vavoRotation", &VavoTorpedoSwimming::vavoRotation)
        .Field("vavoRotationSpeed", &VavoTorpedoSwimming::vavoRotationSpeed)
        .Field("mineTemplate", &VavoTorpedoSwimming::mineTemplate)
        .Field("mineArray", &VavoTorpedoSwimming::mineArray)
        .Field("xpMultipliers", &VavoTorpedoSwimming::xpMultipliers);
})
ENG_REGISTER(VavoSwimmingProCamera, void, [](eng::TypeBuilder<VavoSwimmingProCamera>& t) {
    t.Field("coinTemplate", &VavoSwimmingProCamera::coinTemplate);
})
ENG_REGISTER(SwimmingProBackgroundItem, void, [](eng::TypeBuilder<SwimmingProBackgroundItem>& t) {
    t.Field("speed", &SwimmingProBackgroundItem::speed)
        .Field("turnCurve", &SwimmingProBackgroundItem::turnCurve)
        .Field("turnSpeed", &SwimmingProBackgroundItem::turnSpeed);
})
