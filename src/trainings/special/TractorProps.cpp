// What stands around the tractor: the camera that zooms out with speed, the crates it smashes, the
// cab part that keeps half level, the decorations shown by progress and the hay bale.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/audio/SFX.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "training/TrainingGame.h"
#include "trainings/special/SpecialBeginner.h"

// Divides by the number of speeds held, not by ten, so the first steps of a run average what there
// is. An empty list gives 0 instead of dividing by zero.
float TractorCamera::AverageOfLast10Speeds() const {
    if (last10Speeds.empty()) return 0;
    return std::accumulate(last10Speeds.begin(), last10Speeds.end(), 0.0f) / last10Speeds.size();
}

// Zoom and position both come from the averaged speed, so a single jolt hardly moves the view.
// Without a tractor or a camera the step does nothing.
void TractorCamera::FixedUpdate() {
    eng::Object* body = tractor.Get();
    auto* camera = GetObject().Get<eng::Camera>();
    if (!body || !camera) return;
    auto* rb = body->Get<eng::Rigidbody2D>();
    const eng::Vec2 v2 = rb ? rb->Velocity() : eng::Vec2{};
    // Horizontal speed is stored without its sign: reversing zooms out as driving does, and
    // falling does not.
    last10Speeds.push_back(std::abs(v2.x));
    while (last10Speeds.size() > 10) last10Speeds.pop_front();
    const float v = AverageOfLast10Speeds();
    // Narrower screens see more of the course above and below.
    const float base = camera->Aspect() < 1.6666666f ? 8 : 5.4f;
    // Each step closes an eighth of the gap. At an average of 10 on a wide screen the goal is 10 /
    // 5 + 5.4 = 7.4, so a size of 5.4 becomes 5.65 first.
    camera->orthographicSize += (v / 5 + base - camera->orthographicSize) * 0.125f;
    const eng::Vec3 at = body->Position();
    // The lead grows with the zoom to keep the tractor towards the left: on a wide screen it is
    // 6.5 at rest and 10.5 at speed 10. A fall of 8 a second aims 2 units lower.
    const eng::Vec3 target{at.x + 11.9f - base + 2 * (v / 5 + base - 5.4f), at.y + v2.y / 4, -10};
    GetObject().SetPosition(
        eng::SmoothDamp(GetObject().Position(), target, velocity, 0.5f, eng::Time::fixedDeltaTime()));
}

// The flag is set before any reward, so further contacts reported while the crate still exists pay
// nothing.
void CrateDestroy::OnCollisionBegin(const eng::Collision2D& collision) {
    if (smashed_ || !collision.otherObject || collision.otherObject->name != "Tractor") return;
    // When the link is set, the linked object is what breaks and vanishes; otherwise it is this
    // object.
    eng::Object* crate = crates ? crates.Get() : &GetObject();
    smashed_ = true;
    const eng::Vec3 at = crate->Position();
    SFX::Play(eng::GlobalRandom().Value() < 0.5f ? "Crash Wood 1" : "Crash Wood 2", at, true, 1, 1);
    for (int i = 0; i < 3; ++i) {
        // If no plank can be made the loop ends, yet the coin, the XP and the removal still
        // follow.
        eng::Object* plank = eng::Templates::Instantiate(planks, at + eng::Vec3{0, 0, 2});
        if (!plank) break;
        if (auto* rb = plank->Get<eng::Rigidbody2D>()) {
            rb->SetVelocity(eng::GlobalRandom().InsideUnitCircle() * 5);
            rb->SetAngularVelocity(static_cast<float>(eng::GlobalRandom().Range(50, 400)));
        }
        eng::Destroy(plank, 15);
    }
    TrainingGame::CollectCoin(1, at);
    TrainingGame::AddXP(5);
    eng::Destroy(crate);
}

// Settles on half the body's angle, closing half the gap each frame: with the body at 40 the goal
// is 20, and the part goes 0, 10, 15, 17.5. Once the tractor is dead it stops levelling and turns
// rigidly with the wreck.
void TryToRemainFlat::LateUpdate() {
    eng::Object* body = parent.Get();
    if (!body) return;
    eng::Object& self = GetObject();
    if (!TractorTilt::tractorDead) {
        // Wrapping comes before halving, so 350 counts as -10 and gives -5, not 175.
        const float a = TractorWrapAngle(body->Rotation());
        currentRotation += (a * 0.5f - currentRotation) * 0.5f;
        self.SetRotation(currentRotation);
        // The limits are relative to the parent, so they can be tested only after the world angle
        // is set. currentRotation itself stays unclamped.
        const float local = TractorWrapAngle(self.LocalRotation());
        if (local > maxRotation) self.SetLocalRotation(maxRotation);
        if (local < minRotation) self.SetLocalRotation(minRotation);
        deadRotation = self.Rotation();
        return;
    }
    if (!died) {
        // Fixed to the wreck at the last live angle.
        died = true;
        self.SetRotation(deadRotation);
        // From here deadRotation holds a local angle; while alive it held a world angle. The
        // switch must happen once, or a local angle would be applied as a world one.
        deadRotation = self.LocalRotation();
    }
    self.SetLocalRotation(deadRotation);
}

// Tested once at the start, so progress made during the run changes nothing. Progress equal to
// value hides the object.
void HideIfProgressAboveValue::Start() {
    if (TrainingGame::GetProgress01() >= value) GetObject().SetActive(false);
}

// Progress equal to value keeps the object, so this and HideIfProgressAboveValue with the same
// value show exactly one of a pair.
void HideIfProgressBelowValue::Start() {
    if (TrainingGame::GetProgress01() < value) GetObject().SetActive(false);
}

void HayBale::OnCollisionBegin(const eng::Collision2D& collision) {
    eng::Object* other = collision.otherObject;
    if (gone_ || !other) return;
    // The first touch by the duck's parts lifts the body's constraints; later touches leave them
    // alone.
    if (!pushed && other->tag == "Vavo") {
        pushed = true;
        if (auto* rb = GetObject().Get<eng::Rigidbody2D>()) rb->SetConstraints(0);
    }
    if (other->tag == "Crate") {
        gone_ = true;
        // The position is taken before the bale is destroyed, because the effect and the sound
        // still need it.
        const eng::Vec3 at = GetObject().Position();
        eng::Destroy(other);
        eng::Destroy(&GetObject());
        eng::Templates::Instantiate(hayEffect, at + eng::Vec3{1, 0, 0});
        SFX::Play("Crash Wood 1", at + eng::Vec3{1, 0, 0}, false, 1, 1);
        eng::Log::Debug("smash effect here");
    }
}

ENG_REGISTER(TractorCamera, void,
             [](eng::TypeBuilder<TractorCamera>& t) { t.Field("tractor", &TractorCamera::tractor); })
ENG_REGISTER(CrateDestroy, void, [](eng::TypeBuilder<CrateDestroy>& t) {
    t.Field("crates", &CrateDestroy::crates);
    t.Field("planks", &CrateDestroy::planks);
})
ENG_REGISTER(TryToRemainFlat, void, [](eng::TypeBuilder<TryToRemainFlat>& t) {
    t.Field("parent", &TryToRemainFlat::parent);
    t.Field("minRotation", &TryToRemainFlat::minRotation);
    t.Field("maxRotation", &TryToRemainFlat::maxRotation);
})
ENG_REGISTER(HideIfProgressAboveValue, void, [](eng::TypeBuilder<HideIfProgressAboveValue>& t) {
    t.Field("value", &HideIfProgressAboveValue::value);
})
ENG_REGISTER(HideIfProgressBelowValue, void, [](eng::TypeBuilder<HideIfProgressBelowValue>& t) {
    t.Field("value", &HideIfProgressBelowValue::value);
})
ENG_REGISTER(HayBale, void, [](eng::TypeBuilder<HayBale>& t) {
    t.Field("pushed", &HayBale::pushed);
    t.Field("hayEffect", &HayBale::hayEffect);
})
