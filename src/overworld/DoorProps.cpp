/*
 * Runs the small moving props around building entrances. The back passage compares the duck's
 * position with fixed limits on the map each frame and starts a wipe between the dojo's inside and
 * its yard; the camera's cityDojo.enabled flag decides which direction is tested. The club
 * entrance and the trampoline instead advance a phase by frame time and read their curves from it.
 */
#include "overworld/DoorProps.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/Door.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "profile/Transition.h"
#include "story/TrainingNPCState.h"
#include "training/TrainingInfo.h"

namespace {
// The fixed seed gives the same sequence of draws in every run, and the trampolines share it.
eng::Random& Dice() {
    static eng::Random random(0xD0C5u);
    return random;
}

// Calling an empty std::function throws, so the hook is tested first.
void Night(bool show) {
    if (BackExit::showNight) BackExit::showNight(show);
}
}  // namespace

void BackExit::Start() {
    smoothFollow = SmoothFollowHardBoundaries::instance.Get()
                       ? SmoothFollowHardBoundaries::instance.Get()
                       : GetEngine().FindFirst<SmoothFollowHardBoundaries>();
}

void BackExit::Update() {
    SmoothFollowHardBoundaries* camera = smoothFollow.Get();
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // The duck can still stand within the limits while a wipe runs, so without the isTransitioning
    // test the wipe would be requested again each frame.
    if (!camera || !duck || Transition::isTransitioning) return;
    const eng::Vec3 d = duck->GetObject().Position();
    eng::Ref<SmoothFollowHardBoundaries> cam(camera);
    if (camera->cityDojo.enabled) {
        // The way in lands at y -17, just below this limit of -16.6, so arriving does not
        // immediately lead out again.
        if (d.y > kLeaveAboveY)
            Transition::ToOverworldPosition(kOutside, [cam] {
                if (auto* c = cam.Get()) c->cityDojo.enabled = false;
                Night(true);
            });
        return;
    }
    // The way out lands at y 144.5, above the band's top of 144.1, so the duck has to walk down
    // into the band to go back in.
    if (d.y < kEntryMaxY && d.y > kEntryMinY && MapZones::CurrentZoneId() == kEntryZone)
        Transition::ToOverworldPosition({camera->cityDojo.position.x, kInsideY}, [cam] {
            Door::currentTraining = eng::GetAssets().Load<TrainingInfo>("Training/EndurancePro");
            TrainingNPCState::trainingInfo = Door::currentTraining;
            if (auto* c = cam.Get()) c->cityDojo.enabled = true;
            Night(false);
        });
}

eng::Routine BackExit::ExitRoutine() {
    OverworldVavo::Stop(true);
    eng::Vec2 at;
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) at = duck->GetObject().Position().xy();
    Transition::ToScene("", Transition::Type::spotlight, 2, at, Door::entrancePosition.xy());
    co_await eng::WaitRealSeconds(0.5f);
    if (auto* c = smoothFollow.Get()) c->cityDojo.enabled = false;
}

void ClubEntrance::Update() {
    i += speed * eng::Time::deltaTime();
    // Only the fraction of the phase counts: 2.25 reads the curve at 0.25.
    if (auto* r = GetObject().Get<eng::SpriteRenderer>())
        r->color.a = alphaCurve.Evaluate(std::fmod(i, 1.0f));
}

void DojoTrampoline::Start() {
    if (eng::Object* duck = vavo.Get()) startPos = duck->Position();
    i = Dice().Value();
}

void DojoTrampoline::Update() {
    i += eng::Time::deltaTime() * jumpSpeed;
    const float h = animationCurve.Evaluate(i);
    if (eng::Object* duck = vavo.Get()) {
        // The height is added to the stored start position, not the current one, so jumps never
        // drift.
        duck->SetPosition(startPos + eng::Vec3{0, h * jumpHeight, 0});
        float z = 0;
        if (jumpType == JumpType::frontFlip) z = flipCurve.Evaluate(i) * -360;
        if (jumpType == JumpType::backFlip) z = flipCurve.Evaluate(i) * 360;
        duck->SetLocalRotation(z);
    }
    if (trampoline) trampoline->sprite = h < 0 ? trampolineBounced : trampolineNormal;
    // One jump in ten is a flip, split evenly between front and back. Subtracting 1 keeps the
    // overshoot, so 1.03 continues at 0.03.
    if (i > 1) {
        if (Dice().Value() <= 0.1f)
            jumpType = Dice().Value() < 0.5f ? JumpType::frontFlip : JumpType::backFlip;
        else
            jumpType = JumpType::normal;
        i -= 1;
    }
}

ENG_REGISTER(BackExit, void, [](eng::TypeBuilder<BackExit>&) {})
ENG_REGISTER(ClubEntrance, void,
             [](eng::TypeBuilder<ClubEntrance>& t) { t.Field("speed", &ClubEntrance::speed); })
ENG_REGISTER(DojoTrampoline, void, [](eng::TypeBuilder<DojoTrampoline>& t) {
    t.Field("jumpHeight", &DojoTrampoline::jumpHeight).Field("jumpSpeed", &DojoTrampoline::jumpSpeed);
})
ENG_REGISTER(DirectionArrow, void, [](eng::TypeBuilder<DirectionArrow>&) {})
