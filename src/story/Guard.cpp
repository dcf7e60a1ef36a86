/*
 * Each frame a guard measures its distance to the duck, then casts a line for obstacles, and on a
 * clear view starts one coroutine that plays the whole catch. The static flag caught is shared, so
 * while one guard runs a catch the others see the duck and do nothing. catching_ marks the guard
 * that owns the catch and so has to undo it. Release is the common way out, called at the end of
 * the coroutine and when the owner is destroyed midway.
 */
#include "story/Guard.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/audio/SFX.h"
#include "core/tween/MultiAnimate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/data/AssetStore.h"
#include "engine/data/JsonCodec.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "profile/Transition.h"
#include "story/CinematicSlidersState.h"
#include "story/OverworldAnimation.h"

namespace guard_sight {
// Gives the vector from the guard to the duck, and zero when there is no duck. Zero also means
// standing on the same spot, so a caller that must tell the two apart checks the instance itself.
eng::Vec2 DuckOffset(const eng::Object& guard) {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return {};
    return duck->GetObject().Position().xy() - guard.Position().xy();
}
// The walk starts at the object itself, so root counts as part of its own tree; a null object
// gives false.
bool InTree(const eng::Object* o, const eng::Object& root) {
    for (; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}
}  // namespace guard_sight

namespace guard_look {
// The curve climbs past its end value to 1.2 before settling at 1, which makes the mark bounce.
constexpr const char* kPop = R"([{"name": "Pop", "duration": 0.3, "propertyToAnimate": 2, "valueType": 1,
  "startValue": 0, "endValue": 1,
  "animationCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 5},
                              {"time": 0.7, "value": 1.2, "inTangent": 0, "outTangent": 0},
                              {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}}])";
}  // namespace guard_look

// The patrol asset alone decides who is a guard: id 7 needs "OverworldSequences/Guard Patrol 7".
// Nothing is added to the character before the patrol has loaded, so a false return leaves it
// untouched.
bool Guard::Equip(eng::Engine& engine, eng::Object& character, int npcId) {
    const std::string path = kPatrolPrefix + std::to_string(npcId);
    if (!eng::GetAssets().Exists(path)) return false;
    auto patrol = eng::GetAssets().Load<OverworldAnimationSequence>(path);
    if (!patrol) return false;
    auto* animation = character.AddBehaviour<OverworldAnimation>();
    animation->animationSequence = patrol;
    animation->loop = true;
    eng::Object* mark = engine.CreateObject("Exclamation", &character);
    mark->SetLocalPosition({0, 1.15f, 0});
    auto* sprite = mark->AddBehaviour<eng::SpriteRenderer>();
    sprite->sprite = eng::Sprites::Load("Overworld/Exclamation");
    sprite->SetSortingLayer("Foreground");
    sprite->sortingOrder = 100;
    auto* pop = mark->AddBehaviour<MultiAnimate>();
    eng::JsonReader reader("the guard's exclamation");
    eng::ReadJson(nlohmann::json::parse(guard_look::kPop), pop->animations, reader);
    reader.LogProblems();
    // No event of its own sets the pop off; Catch plays it.
    pop->animateOnEvent = MultiAnimate::AniEvent::none;
    auto* guard = character.AddBehaviour<Guard>();
    // Has to be set before the character becomes active, because Awake hides the mark through this
    // reference.
    guard->exclamation = pop;
    return true;
}

void Guard::Awake() {
    if (!vavoGraphics) vavoGraphics = GetObject().GetInChildren<VavoGraphics>(true);
    if (MultiAnimate* mark = exclamation.Get()) mark->GetObject().SetActive(false);
}

// Tests a half plane with strict comparisons, so a duck exactly abreast is not ahead: facing north
// with an offset of (3, 0) gives false, and only the shorter range applies.
bool Guard::IsFacingPlayer() const {
    VavoGraphics* graphics = vavoGraphics.Get();
    if (!graphics) return false;
    const eng::Vec2 d = guard_sight::DuckOffset(GetObject());
    switch (graphics->direction) {
        case VavoGraphics::Direction::north:
            return d.y > 0;
        case VavoGraphics::Direction::south:
            return d.y < 0;
        case VavoGraphics::Direction::east:
            return d.x > 0;
        case VavoGraphics::Direction::west:
            return d.x < 0;
        default:
            return false;
    }
}

// Picks the largest of the four signed distances. An offset of (-3, 2) gives east -3, west 3,
// north 2 and south -2, so west wins. Ties keep the earlier entry, and with no duck the answer is
// east.
VavoGraphics::Direction Guard::DirectionToPlayer() const {
    const eng::Vec2 d = guard_sight::DuckOffset(GetObject());
    const DirectionDistance candidates[] = {{VavoGraphics::Direction::east, d.x},
                                            {VavoGraphics::Direction::west, -d.x},
                                            {VavoGraphics::Direction::north, d.y},
                                            {VavoGraphics::Direction::south, -d.y}};
    DirectionDistance best = candidates[0];
    for (const DirectionDistance& c : candidates)
        if (c.distance > best.distance) best = c;
    eng::Log::Info(eng::LogText("Guard: turning to ", static_cast<int>(best.direction)));
    return best.direction;
}

bool Guard::InSightRange() const {
    // Without this check the zero offset of a missing duck would count as within range.
    if (!OverworldVavo::instance.Get()) return false;
    // A duck 3 units to the north is in range of a guard facing north (3 < 5) but not of one
    // facing south (3 > 2).
    const float r = IsFacingPlayer() ? kSightAhead : kSightAround;
    return guard_sight::DuckOffset(GetObject()).Length() < r;
}

bool Guard::SightBlocked() const {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Current();
    if (!duck || !physics) return false;
    eng::QueryFilter filter;
    filter.SolidOnly();
    // The line runs from the guard's position to the duck's, so it can hit colliders belonging to
    // either of them; those are skipped and the first other hit settles the answer.
    for (const eng::RaycastHit2D& hit :
         physics->LinecastAll(GetObject().Position().xy(), duck->GetObject().Position().xy(), filter)) {
        // Neither duck hides the other from the guard.
        if (guard_sight::InTree(hit.object, GetObject()) ||
            guard_sight::InTree(hit.object, duck->GetObject()))
            continue;
        return true;
    }
    return false;
}

void Guard::Update() {
    if (!InSightRange()) return;
    const bool blocked = SightBlocked();
    eng::Log::Info(eng::LogText("Guard: duck in range, caught ", caught ? "true" : "false"));
    if (blocked || caught) return;
    // Set before the routine starts, so a guard that updates later in the same frame already finds
    // a catch running.
    caught = catching_ = true;
    StartRoutine(Catch());
}

eng::Routine Guard::Catch() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    const eng::Vec3 at = GetObject().Position();
    SFX::Play("Whistle 2", at, false, 1, 1);
    if (auto* cam = SmoothFollowHardBoundaries::instance.Get()) {
        cam->cinematic.enabled = true;
        // Halfway between the two: a duck at x 10 and a guard at x 14 put the camera at x 12.
        cam->cinematic.position = duck ? (duck->GetObject().Position() + at) * 0.5f : at;
    }
    CinematicSliders::on = true;
    OverworldVavo::Stop(true);
    OverworldAnimation* patrol = GetObject().Get<OverworldAnimation>();
    if (patrol) patrol->Stop();
    if (MultiAnimate* mark = exclamation.Get()) {
        mark->GetObject().SetActive(true);
        mark->Play(true);
    }
    co_await eng::NextFrame();

    // The turn is started on the patrol component and not awaited, so it plays out during the wait
    // below.
    if (patrol) patrol->StartRoutine(patrol->Turn(DirectionToPlayer(), false));
    co_await eng::WaitSeconds(1.5f);

    // The duck is looked up again because it may have gone during the waits; the guard's position
    // then takes its place.
    const eng::Vec2 from =
        (duck = OverworldVavo::instance.Get()) ? duck->GetObject().Position().xy() : at.xy();
    Transition::ToScene("", Transition::Type::spotlight, 2, from, kSendBackTo);
    co_await eng::WaitSeconds(0.5f);

    // Nothing waits from here to the end, so no guard's Update can run between caught turning
    // false and the call that moves the duck.
    Release();
    if (OverworldVavo* d = OverworldVavo::instance.Get()) d->TeleportToPosition(kSendBackTo, false);
    if (patrol) patrol->PlayNextAction();
}

// Undoes what Catch switched on, testing each object because it may already be gone when OnDestroy
// calls this. Restarting the patrol is left to Catch, since a guard being destroyed has none to
// resume.
void Guard::Release() {
    if (auto* cam = SmoothFollowHardBoundaries::instance.Get()) cam->cinematic.enabled = false;
    CinematicSliders::on = false;
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->stopped = false;
    if (MultiAnimate* mark = exclamation.Get()) mark->GetObject().SetActive(false);
    caught = catching_ = false;
}

// Only the owner releases; otherwise a guard streamed out elsewhere would free the duck from
// another guard's catch.
void Guard::OnDestroy() {
    // Taken away mid-catch (streamed out, or the scene ends): nobody is left holding the duck.
    if (catching_) Release();
}

ENG_REGISTER(Guard, void, [](eng::TypeBuilder<Guard>&) {})
// A catch cut short by a reload must not leave every guard blind or the duck frozen.
ENG_SCENE_STATE_RESET("Overworld", "Guard", [] {
    // Static, so it outlives the guards of the scene that set it.
    Guard::caught = false;
    CinematicSliders::on = false;
});
ENG_STATE_RESET(program, "Guard", [] { Guard::caught = false; });
