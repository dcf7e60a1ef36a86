/*
 * Removes or switches off objects by elapsed time, distance travelled, distance behind the main
 * camera, or a random draw. Timed removal is either handed to the engine in Start or counted down
 * in Update, while the distance checks run every frame. The three camera-based behaviours share
 * one helper and differ only in axis and threshold.
 */
#include "core/behaviours/Lifetime.h"

#include "core/util/BehaviourHelpers.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Render.h"

using behaviour_detail::XY;

void DestroyAfterDelay::Start() {
    // The engine's delayed Destroy serves the scaled case; real time needs a routine that waits by
    // itself.
    if (unscaled)
        StartRoutine(Unscaled());
    else
        GetEngine().Destroy(&GetObject(), delay);
}

eng::Routine DestroyAfterDelay::Unscaled() {
    co_await eng::WaitRealSeconds{delay};
    GetEngine().Destroy(&GetObject());
}

void SelfDestroy::Start() {
    // Holds the starting point, not a length; Update measures from it.
    startDistance = XY(GetObject().Position());
    // In distance mode the delay is ignored.
    if (!destroyByDistance) GetEngine().Destroy(&GetObject(), delay);
}

void SelfDestroy::Update() {
    // A limit of zero or less turns the check off; otherwise a distance of 0 would already meet it
    // on the first frame.
    if (!destroyByDistance || maxDistance <= 0) return;
    if (eng::Vec2::Distance(startDistance, XY(GetObject().Position())) >= maxDistance)
        GetEngine().Destroy(&GetObject());
}

namespace {
// Destroys the object once it lies more than `distance` behind the camera on one axis.
void DestroyBehindCamera(eng::Behaviour& b, float distance, bool alongY) {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    eng::Vec3 own = b.GetObject().Position(), cam = camera->GetObject().Position();
    float mine = alongY ? own.y : own.x, theirs = alongY ? cam.y : cam.x;
    // Only lower coordinates count as behind: with the camera at 100 and a distance of 60, the
    // object goes once it is below 40.
    if (mine < theirs - distance) b.GetEngine().Destroy(&b.GetObject());
}
}  // namespace

void DestroyLevelAfterDistance::Update() {
    DestroyBehindCamera(*this, distanceLeftUntilDespawn, false);
}

void DestroyLevelAfterYDistance::Update() {
    DestroyBehindCamera(*this, distanceLeftUntilDespawn, true);
}

void destroyLevelPiece::Update() {
    DestroyBehindCamera(*this, kDistance, false);
}

void DestroySplash::Start() {
    destroyed = false;
    timer = 0;
}

void DestroySplash::Update() {
    if (destroyed) return;
    timer += eng::Time::deltaTime();
    if (timer > 2) {
        // State is written before the call, so no member is touched once the object is gone.
        destroyed = true;
        timer = 0;
        GetEngine().DestroyImmediate(&GetObject());
    }
}

void BubbleDestroy::Update() {
    timer -= eng::Time::deltaTime();
    if (timer <= 0) {
        GetEngine().DestroyImmediate(&GetObject());
        // Nothing below may run, since it would use the object just removed.
        return;
    }
    // The seconds left serve as alpha, so 0.25 s left gives 0.25. Both sprites are set to white
    // each frame, which replaces any other tint.
    eng::Color c = eng::Color::White().WithAlpha(timer);
    if (auto* r = GetObject().Get<eng::SpriteRenderer>()) r->color = c;
    if (auto* r = kid.Get<eng::SpriteRenderer>()) r->color = c;
}

void ProbabilitySetActive::Start() {
    GetObject().SetLocalScale({1.5f, 1.5f, 1.5f});
    // Zero or less gives no usable chance, so the object stays active, already rescaled.
    if (probability <= 0) {
        eng::Log::Warning("ProbabilitySetActive on \"" + GetObject().name +
                          "\": expected a probability of 1 or more, found " + std::to_string(probability) +
                          "; keeping the object");
        return;
    }
    // With probability 4 the object stays for draws up to 0.25; otherwise it is deactivated, not
    // destroyed.
    if (eng::GlobalRandom().Value() > 1.0f / static_cast<float>(probability)) GetObject().SetActive(false);
}

ENG_REGISTER(DestroyAfterDelay, void, [](eng::TypeBuilder<DestroyAfterDelay>& t) {
    t.Field("delay", &DestroyAfterDelay::delay).Field("unscaled", &DestroyAfterDelay::unscaled);
})
ENG_REGISTER(SelfDestroy, void, [](eng::TypeBuilder<SelfDestroy>& t) {
    t.Field("destroyByDistance", &SelfDestroy::destroyByDistance)
        .Field("maxDistance", &SelfDestroy::maxDistance)
        .Field("delay", &SelfDestroy::delay);
})
ENG_REGISTER(DestroyLevelAfterDistance, void, [](eng::TypeBuilder<DestroyLevelAfterDistance>& t) {
    t.Field("distanceLeftUntilDespawn", &DestroyLevelAfterDistance::distanceLeftUntilDespawn);
})
ENG_REGISTER(DestroyLevelAfterYDistance, void, [](eng::TypeBuilder<DestroyLevelAfterYDistance>& t) {
    t.Field("distanceLeftUntilDespawn", &DestroyLevelAfterYDistance::distanceLeftUntilDespawn);
})
ENG_REGISTER(destroyLevelPiece, void, nullptr)
ENG_REGISTER(DestroySplash, void, nullptr)
ENG_REGISTER(BubbleDestroy, void, [](eng::TypeBuilder<BubbleDestroy>& t) {
    t.Field("timer", &BubbleDestroy::timer).Field("kid", &BubbleDestroy::kid);
})
ENG_REGISTER(ProbabilitySetActive, void, [](eng::TypeBuilder<ProbabilitySetActive>& t) {
    t.Field("probability", &ProbabilitySetActive::probability);
})
