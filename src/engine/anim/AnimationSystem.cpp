/*
 * Keeps a list of animators and a list of timeline players and ticks the enabled ones each frame,
 * animators first. Behaviours enter and leave through Add and Remove, while start-up code in this
 * file arranges for the system to be installed in an engine. The lists hold handles, so an entry
 * whose behaviour has been destroyed reads as null and is swept out after the ticks.
 */
#include "engine/data/AssetStore.h"
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/app/App.h"

namespace eng {
namespace {
// Adding twice has no effect; a duplicate entry would advance the same behaviour twice per frame.
void AddOnce(std::vector<Handle<Behaviour>>& list, Behaviour* b) {
    Handle<Behaviour> h(b);
    if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}
void RemoveFrom(std::vector<Handle<Behaviour>>& list, Behaviour* b) {
    Handle<Behaviour> h(b);
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
}

// Initialised for its side effects before anything asks for the system; the value itself is not
// read.
[[maybe_unused]] const bool g_registered = [] {
    AddEngineSetup([](Engine& engine, const AppOptions&) { AnimationSystem::Install(engine); });
    for (const char* format : {".clip", ".controller", ".timeline"}) RegisterOwnFormat(format);
    return true;
}();
}  // namespace

AnimationSystem& AnimationSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<AnimationSystem>()) return *existing;
    return *engine.AddSystem<AnimationSystem>(engine);
}

void AnimationSystem::Add(Animator* animator) {
    AddOnce(animators_, animator);
}
void AnimationSystem::Remove(Animator* animator) {
    RemoveFrom(animators_, animator);
}
void AnimationSystem::Add(TimelinePlayer* player) {
    AddOnce(timelines_, player);
}
void AnimationSystem::Remove(TimelinePlayer* player) {
    RemoveFrom(timelines_, player);
}

void AnimationSystem::AfterUpdate() {
    const TimeState& t = engine_.GetTime();
    // Copies: events and cues may enable or disable animators while the pass runs.
    std::vector<Handle<Behaviour>> list = animators_;
    // Each entry is checked again just before its tick, because an earlier one may have destroyed
    // or disabled it. The cast holds since only the Animator overload of Add fills this list.
    for (auto& h : list)
        if (auto* a = static_cast<Animator*>(h.Get()); a && a->IsActiveAndEnabled())
            a->Tick(t.deltaTime, t.unscaledDeltaTime);
    // Copied only now, so a player enabled by an animator's event still ticks this frame, whereas
    // an animator added during its own pass waits for the next.
    list = timelines_;
    for (auto& h : list)
        if (auto* p = static_cast<TimelinePlayer*>(h.Get()); p && p->IsActiveAndEnabled())
            p->Tick(t.deltaTime, t.unscaledDeltaTime);
    animators_.erase(
        std::remove_if(animators_.begin(), animators_.end(), [](const Handle<Behaviour>& h) { return !h; }),
        animators_.end());
    timelines_.erase(
        std::remove_if(timelines_.begin(), timelines_.end(), [](const Handle<Behaviour>& h) { return !h; }),
        timelines_.end());
}

}  // namespace eng
