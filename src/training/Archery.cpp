/*
 * Runs the bow game from a start panel to the last stage. Time is held still until Begin; after
 * that Update counts down, turns a drag, the stick or the keys into one pull vector, and gives it
 * to PullBack for the pose and to Shoot for the arrow. Arrows and targets settle hits between
 * themselves, using Arrow::hit so that one arrow counts once. Update notices when no target is
 * left and starts LoadNextLevel, while `loading` holds off the timer and a second stage change.
 */
#include "training/Archery.h"

#include <algorithm>
#include <cmath>

#include "core/audio/Music.h"
#include "core/audio/SFX.h"
#include "core/behaviours/Lifetime.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/ScreenRatio.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "profile/Transition.h"

namespace {
float ArcheryAngleOf(eng::Vec2 v) {
    return std::atan2(v.y, v.x) * 57.29578f;
}

eng::Vec3 ArcheryBlend(eng::Vec3 a, eng::Vec3 b, float t) {
    return a + (b - a) * t;
}

void ArcheryShown(const eng::ObjectLink& link, bool shown) {
    if (eng::Object* o = link.Get()) o->SetActive(shown);
}
}  // namespace

void Archery::Start() {
    Music::CrossFade("Mini Game", 1);
    ShowStage(currentLevel);
    eng::Time::SetTimeScale(0);
    StartRoutine(GamepadSelectionController::SelectDefault(0.2f));
    const float s = Aspect::Lerp(1, 1.1f, true);
    for (const eng::ObjectLink* panel : {&menu, &outOfTime})
        if (eng::Object* o = panel->Get(); o && !o->Children().empty())
            o->Children().front()->SetLocalScale({s, s, 1});
}

void Archery::ShowStage(int stage) {
    std::vector<eng::Object*> stages;
    for (auto& link : levels) stages.push_back(link.Get());
    ExtensionMethods::ShowAndHideOthers(stages, stage);
    eng::Object* here = stage >= 0 && stage < static_cast<int>(stages.size()) ? stages[stage] : nullptr;
    // The stage's first child is the marker for the duck, so it must stay first among the stage's
    // children.
    if (here && !here->Children().empty())
        if (eng::Object* duck = vavo.Get()) duck->SetPosition(here->Children().front()->Position());
}

void Archery::BeginButton() {
    StartRoutine(menuAnimation.Animate(
        false,
        [self = eng::Ref<Archery>(this)] {
            if (Archery* a = self.Get()) a->Begin();
        },
        false));
}

void Archery::Begin() {
    eng::Time::SetTimeScale(1);
    ArcheryShown(menu, false);
    started = true;
}

void Archery::RetryButton() {
    Transition::ToScene("Archery", Transition::Type::slider, 4);
}

void Archery::QuitButton() {
    won = false;
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

void Archery::Update() {
    // Time is set to 0 again each frame until Begin, so the return below keeps the countdown and
    // the bow idle behind the start panel. The same return stops play after the time has run out.
    if (!started) eng::Time::SetTimeScale(0);
    if (eng::Time::timeScale() < 0.5f) return;
    if (!loading) RunTimer();
    const eng::Input& input = eng::Input::Get();
    const eng::Camera* cam = eng::Camera::Main();
    auto pointer = [&] { return cam ? ExtensionMethods::GetWorldMousePosition(*cam).xy() : eng::Vec2{}; };
    // Handled before the reload check, so a press made while the bow reloads still starts a drag.
    if (input.GetMouseButtonDown(0) && !dragging) {
        dragging = true;
        dragStartPoint = pointer();
    }
    if (!readyToShoot) return;
    if (Input2::gamepadMode || Input2::lastActionType == Input2::ActionType::gamepad) {
        // The pull points away from the aim: a stick at (1, 0) gives (-2, 0), a full pull that
        // shoots right. A shot needs a length over 1, so a stick pushed less than halfway does not
        // fire.
        const eng::Vec2 drag = Input2::vector() * -2.0f;
        PullBack(drag);
        if (Input2::actionDown() && drag.Length() > 1) StartRoutine(Shoot(drag));
    } else if (Input2::lastActionType == Input2::ActionType::keyboard && !dragging) {
        keyAim =
            std::clamp(keyAim + Input2::vertical() * kKeyAimSpeed * eng::Time::deltaTime(), -20.0f, 85.0f);
        // An aim of 30 degrees gives a pull of about (-1.73, -1), whose length is 2.
        const float a = keyAim / 57.29578f;
        const eng::Vec2 drag{-2 * std::cos(a), -2 * std::sin(a)};
        PullBack(drag);
        if (Input2::actionDown() && !input.GetMouseButtonDown(0)) StartRoutine(Shoot(drag));
    } else if (dragging) {
        const eng::Vec2 drag = pointer() - dragStartPoint;
        PullBack(drag);
        if (input.GetMouseButtonUp(0)) {
            dragging = false;
            if (drag.Length() > 1) StartRoutine(Shoot(drag));
        }
    }
    // Reached only with the bow ready, so a stage cleared by the latest arrow changes after the
    // reload.
    if (!AnyTargetLeft() && !loading) StartRoutine(LoadNextLevel());
}

bool Archery::AnyTargetLeft() const {
    for (ArcheryTarget* t : GetEngine().FindAll<ArcheryTarget>())
        if (t->Enabled() && !t->GetObject().IsDestroyed()) return true;
    return false;
}

void Archery::PullBack(eng::Vec2 drag) {
    // A pull of 1 puts the wing halfway, and 2 or more fully back.
    const float t = std::clamp(drag.Length() / 2, 0.0f, 1.0f);
    if (eng::Object* wing = frontWing.Get()) wing->SetLocalPosition(ArcheryBlend(kWingRest, kWingDrawn, t));
    if (drag.Length() <= 0.1f) return;
    float target = ArcheryAngleOf(drag);
    // Turns the pull into the opposite aim, in one unbroken range. A pull of (-1, -1) is -135
    // degrees, then 225, then 405, which is 45 above the horizontal; the limits 340 and 445 are 20
    // below and 85 above it. Without the added 360 the aim would jump a full turn at the
    // horizontal.
    if (target < 0) target += 360;
    target += 180;
    rotation += (target - rotation) * 0.25f;
    rotation = std::clamp(rotation, 340.0f, 445.0f);
    if (eng::Object* p = pivot.Get()) p->SetLocalRotation(rotation);
}

// Fires one arrow, then reloads for half a second. readyToShoot is cleared before the wait so that
// Update cannot fire again meanwhile.
eng::Routine Archery::Shoot(eng::Vec2 drag) {
    eng::Ref<Archery> self(this);
    SFX::Play("Menu Whoosh 6", GetObject().Position(), true, 1, 1);
    ArcheryShown(pulledString, false);
    ArcheryShown(taughtString, true);
    readyToShoot = false;
    if (eng::Object* point = arrowShootPoint.Get()) {
        if (eng::Object* arrow =
                eng::Templates::Instantiate(arrowTemplate, point->Position(), point->Rotation()))
            if (auto* body = arrow->Get<eng::Rigidbody2D>())
                body->SetVelocity(-drag.Normalized() * kShootSpeed);
        point->SetActive(false);
    }
    co_await eng::WaitSeconds(0.5f);
    if (!self.Get()) co_return;
    if (eng::Object* point = arrowShootPoint.Get()) point->SetActive(true);
    readyToShoot = true;
    if (eng::Object* wing = frontWing.Get()) wing->SetLocalPosition(kWingRest);
    ArcheryShown(pulledString, true);
    ArcheryShown(taughtString, false);
}

eng::Routine Archery::LoadNextLevel() {
    eng::Ref<Archery> self(this);
    loading = true;
    // On the last stage, index 5, loading stays true, so the win is recorded once while the
    // transition runs.
    if (currentLevel >= kStages - 1) {
        won = true;
        Transition::ToScene("Overworld", Transition::Type::slider, 4);
        co_return;
    }
    Transition::ToScene("", Transition::Type::slider, 4);
    co_await eng::WaitSeconds(0.2f);
    if (!self.Get()) co_return;
    // Shot arrows are not children of a stage, so hiding the old stage would leave them lying in
    // the new one.
    for (Arrow* arrow : GetEngine().FindAll<Arrow>(true)) GetEngine().Destroy(&arrow->GetObject());
    currentLevel += 1;
    eng::Log::Info("loading");
    ShowStage(currentLevel);
    loading = false;
}

void Archery::RunTimer() {
    if (countdown.Step(eng::Time::deltaTime())) {
        // Stays true from here on, so the clock does not run again before the scene is left or
        // retried.
        loading = true;
        won = false;
        eng::Time::SetTimeScale(0);
        ArcheryShown(outOfTime, true);
        StartRoutine(outOfTimeAnimation.Animate(true, nullptr, true));
        StartRoutine(GamepadSelectionController::SelectDefault(0.3f));
        countdown.ShowZero();
    }
}

void ArcheryTarget::OnCollisionBegin(const eng::Collision2D& collision) {
    if (IsDestroyed() || GetObject().IsDestroyed() || !collision.otherObject) return;
    Arrow* arrow = collision.otherObject->Get<Arrow>();
    if (!arrow || arrow->hit || arrow->IsDestroyed()) return;
    // An arrow breaks one target only, even when it touches two in the same step.
    arrow->hit = true;
    // The feathers must be let go first, or they would be destroyed along with the arrow.
    arrow->DropChild();
    GetEngine().Destroy(&arrow->GetObject());
    Hit();
}

void ArcheryTarget::Hit() {
    const eng::Vec3 at = GetObject().Position();
    if (eng::Templates::Get().Has(stars)) eng::Templates::Instantiate(stars, at);
    eng::ShakeCamera(0.3f);
    Input2::Vibrate(Input2::VibrationType::medium);
    SFX::Play("Potion Explosion 1", at, true, 1, 1);
    // Disabling makes AnyTargetLeft skip this target at once, without waiting for the destruction.
    SetEnabled(false);
    GetEngine().Destroy(&GetObject());
}

void Arrow::FixedUpdate() {
    if (hit) return;
    if (auto* body = GetObject().Get<eng::Rigidbody2D>()) {
        const eng::Vec2 v = body->Velocity();
        if (v.Length() > 0.001f) GetObject().SetRotation(ArcheryAngleOf(v));
    }
}

void Arrow::OnCollisionBegin(const eng::Collision2D& collision) {
    if (hit || !collision.otherObject) return;
    // Targets handle their own hits. Setting hit here first would make the target ignore this
    // arrow.
    if (collision.otherObject->Get<ArcheryTarget>()) return;
    hit = true;
    Input2::Vibrate(Input2::VibrationType::tiny);
    DropChild();
}

void Arrow::DropChild() {
    // An arrow that has already let its feathers go has no child left, so a second call does
    // nothing.
    if (GetObject().Children().empty()) return;
    eng::Object* child = GetObject().Children().front();
    child->AddBehaviour<DestroyAfterDelay>()->delay = 1;
    child->SetParent(nullptr, true);
}

ENG_REGISTER(Archery, void, [](eng::TypeBuilder<Archery>& t) {
    t.Field("frontWing", &Archery::frontWing)
        .Field("pivot", &Archery::pivot)
        .Field("arrowShootPoint", &Archery::arrowShootPoint)
        .Field("arrowTemplate", &Archery::arrowTemplate)
        .Field("pulledString", &Archery::pulledString)
        .Field("taughtString", &Archery::taughtString)
        .Field("vavo", &Archery::vavo)
        .Field("menu", &Archery::menu)
        .Field("outOfTime", &Archery::outOfTime)
        .Field("levels", &Archery::levels)
        .Field("currentLevel", &Archery::currentLevel)
        .Field("rotation", &Archery::rotation);
})
ENG_REGISTER(ArcheryTarget, void,
             [](eng::TypeBuilder<ArcheryTarget>& t) { t.Field("stars", &ArcheryTarget::stars); })
ENG_REGISTER(Arrow, void, [](eng::TypeBuilder<Arrow>& t) { t.Field("hit", &Arrow::hit); })
