/*
 * Plays clips as numbered states, with `current_` as the state shown and `next_` as the one being
 * faded in. Controller states take the first indices and directly played clips follow them, so one
 * int can name either kind. Play, CrossFade and similar calls only change this bookkeeping; Tick
 * then advances time, follows transitions, samples and applies the pose, and sends the events it
 * met. Times are kept unwrapped, which lets exit times and events tell one loop from the next.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

ENG_REGISTER(Animator, void, [](TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime);
})

using ParamType = AnimatorParameter::Type;

void Animator::Awake() {
    // A controller already set from code before Awake is kept.
    if (!controller.empty() && !controller_) SetController(AnimatorController::Load(controller));
}

void Animator::OnEnable() {
    if (auto* sys = GetEngine().GetSystem<AnimationSystem>()) {
        sys->Add(this);
    } else {
        Log::Warning(
            LogText("Animator on \"", GetObject().name,
                    "\" found no AnimationSystem; it will not play (AnimationSystem::Install adds one)"));
    }
}

void Animator::OnDisable() {
    if (auto* sys = GetEngine().GetSystem<AnimationSystem>()) sys->Remove(this);
}

// Everything tied to the old controller must go: parameter values are matched by position, direct
// clips are numbered after its states, and bindings are keyed by raw clip pointers that may be
// freed. Clip overrides and the stopped flag survive.
void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    params_.clear();
    if (controller_)
        for (const auto& p : controller_->parameters) params_.push_back(p.defaultValue);
    adHocStates_.clear();
    bound_.clear();
    current_ = {};
    next_ = {};
    EnterDefault();
}

// ---------------------------------------------------------------- states

const AnimatorState* Animator::StateAt(int index) const {
    // With 3 controller states, index 4 is the second directly played clip. An index outside both
    // ranges gives null, including the -1 of an empty playback.
    if (index < 0) return nullptr;
    size_t i = static_cast<size_t>(index);
    size_t own = controller_ ? controller_->states.size() : 0;
    if (i < own) return &controller_->states[i];
    i -= own;
    return i < adHocStates_.size() ? &adHocStates_[i] : nullptr;
}

// Overrides reach controller states only, and the one for all clips beats those by name. A state
// without a clip stays without one.
const AnimationClip* Animator::ClipOf(int stateIndex) const {
    const AnimatorState* s = StateAt(stateIndex);
    if (!s || !s->clip) return nullptr;
    bool controllerState = controller_ && static_cast<size_t>(stateIndex) < controller_->states.size();
    if (controllerState) {
        if (overrideAll_) return overrideAll_.get();
        if (auto it = overrides_.find(s->clip->name); it != overrides_.end()) return it->second.get();
    }
    return s->clip.get();
}

// Finds or adds a state for a clip, which must not be null. Reusing the entry keeps the list from
// growing on each replay. Adding may move the stored states, so keep indices rather than pointers
// from StateAt.
int Animator::AdHocState(std::shared_ptr<const AnimationClip> clip) {
    size_t own = controller_ ? controller_->states.size() : 0;
    for (size_t i = 0; i < adHocStates_.size(); ++i)
        if (adHocStates_[i].clip == clip) return static_cast<int>(own + i);
    adHocStates_.push_back({clip->name, clip, 1});
    return static_cast<int>(own + adHocStates_.size() - 1);
}

// Search order matters when names clash: controller states, then the controller's clips, then
// clips already played directly.
int Animator::ResolveState(std::string_view name, bool warn) {
    if (controller_) {
        if (int s = controller_->FindState(name); s >= 0) return s;
        if (auto clip = controller_->FindClip(name)) return AdHocState(clip);
    }
    size_t own = controller_ ? controller_->states.size() : 0;
    for (size_t i = 0; i < adHocStates_.size(); ++i)
        if (adHocStates_[i].name == name) return static_cast<int>(own + i);
    if (warn)
        Log::Warning(
            LogText("Animator on \"", GetObject().name, "\": no state or clip named \"", name, "\""));
    return -1;
}

// The start is counted in loops and not wrapped: 1.25 in a 0.8 s clip begins at 1.0 s. Without a
// clip the time is 0.
void Animator::BeginPlayback(Playback& p, int state, float normalized) {
    p.state = state;
    const AnimationClip* clip = ClipOf(state);
    p.time = clip ? static_cast<double>(normalized) * clip->length : 0.0;
}

void Animator::EnterDefault() {
    if (controller_ && controller_->defaultState >= 0) BeginPlayback(current_, controller_->defaultState, 0);
}

void Animator::Play(std::string_view stateOrClip, float normalizedTime) {
    int s = ResolveState(stateOrClip, true);
    // An unknown name leaves the present playback, and a stop, as they were.
    if (s < 0) return;
    next_ = {};
    BeginPlayback(current_, s, normalizedTime);
    stopped_ = false;
}

void Animator::CrossFade(std::string_view stateOrClip, float durationSeconds, float normalizedOffset) {
    int s = ResolveState(stateOrClip, true);
    if (s < 0) return;
    // With no time to fade or no state to fade from, this becomes a plain cut.
    if (durationSeconds <= 0 || current_.state < 0) {
        Play(stateOrClip, normalizedOffset);
        return;
    }
    // Interrupting a fade promotes the incoming state: calling for C midway from A to B continues
    // as B to C, and A's share ends at once.
    if (next_.state >= 0) current_ = next_;
    BeginPlayback(next_, s, normalizedOffset);
    transitionElapsed_ = 0;
    transitionDuration_ = durationSeconds;
    stopped_ = false;
}

void Animator::PlayClip(std::shared_ptr<const AnimationClip> clip, float normalizedTime) {
    if (!clip) return;
    next_ = {};
    BeginPlayback(current_, AdHocState(std::move(clip)), normalizedTime);
    stopped_ = false;
}

void Animator::CrossFadeClip(std::shared_ptr<const AnimationClip> clip, float durationSeconds) {
    if (!clip) return;
    int s = AdHocState(clip);
    CrossFade(StateAt(s)->name, durationSeconds);
}

// Parameters keep their values. Without a default state nothing is current afterwards, so
// Playing() is false.
void Animator::Restart() {
    stopped_ = false;
    next_ = {};
    current_ = {};
    EnterDefault();
}

// ---------------------------------------------------------------- evaluation

bool Animator::TransitionHolds(const AnimatorTransition& t, double prevNorm, double curNorm) const {
    // All conditions must hold; a transition with no conditions and no exit time holds at once.
    for (const AnimatorCondition& c : t.conditions) {
        float v = params_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            // Parameters of every type are stored as floats, so on and off are split at 0.5 and
            // equality below allows a small tolerance.
            case AnimatorCondition::Mode::If:
                ok = v > 0.5f;
                break;
            case AnimatorCondition::Mode::IfNot:
                ok = v <= 0.5f;
                break;
            case AnimatorCondition::Mode::Equals:
                ok = std::fabs(v - c.value) < 1e-4f;
                break;
            case AnimatorCondition::Mode::NotEqual:
                ok = std::fabs(v - c.value) >= 1e-4f;
                break;
            case AnimatorCondition::Mode::Greater:
                ok = v > c.value;
                break;
            case AnimatorCondition::Mode::Less:
                ok = v < c.value;
                break;
        }
        if (!ok) return false;
    }
    if (!t.hasExitTime) return true;
    const AnimationClip* clip = ClipOf(current_.state);
    bool loops = clip && clip->loop;
    // At exit time 0.75, moving from 1.7 to 1.8 loops gives floor(1.05) = 1 against floor(0.95) =
    // 0 and passes. The next frame, 1.8 to 1.9, gives 1 against 1 and does not, so conditions met
    // late wait for the next loop.
    if (loops && t.exitTime < 1) {
        // Every loop passes the exit point once.
        return curNorm >= t.exitTime && std::floor(curNorm - t.exitTime) > std::floor(prevNorm - t.exitTime);
    }
    // Here the exit point stays passed, so conditions that become true later can still trigger the
    // transition.
    return curNorm >= t.exitTime;
}

bool Animator::CheckTransitions(double prevNorm) {
    if (!controller_ || current_.state < 0) return false;
    double curNorm = Normalized(current_);
    const AnimatorTransition* chosen = nullptr;
    // The first pass looks at any-state transitions and the second at those leaving the current
    // state; within a pass the first in list order wins.
    for (int pass = 0; pass < 2 && !chosen; ++pass)
        for (const AnimatorTransition& t : controller_->transitions) {
            bool any = t.from == AnimatorTransition::kAnyState;
            if (pass == 0 ? !any : t.from != current_.state) continue;
            // Otherwise an any-state transition whose condition stays true would keep restarting
            // its own target.
            if (any && t.to == current_.state && !t.canTransitionToSelf) continue;
            if (TransitionHolds(t, prevNorm, curNorm)) {
                chosen = &t;
                break;
            }
        }
    if (!chosen) return false;
    // Only the triggers of the transition taken are used up; others stay set until a transition
    // uses them or they are reset.
    for (const AnimatorCondition& c : chosen->conditions)
        if (controller_->parameters[static_cast<size_t>(c.parameter)].type == ParamType::Trigger)
            params_[static_cast<size_t>(c.parameter)] = 0;
    if (chosen->duration <= 0) {
        BeginPlayback(current_, chosen->to, chosen->offset);
    } else {
        BeginPlayback(next_, chosen->to, chosen->offset);
        transitionElapsed_ = 0;
        transitionDuration_ = chosen->duration;
    }
    return true;
}

// Curves are bound to objects on a clip's first use and reused after that, so Rebind is needed
// when the children change.
const std::vector<anim_detail::BoundCurve>& Animator::Bound(const AnimationClip* clip) {
    auto it = bound_.find(clip);
    if (it == bound_.end())
        it = bound_
                 .emplace(clip, anim_detail::BindCurves(clip->curves, GetObject(),
                                                        LogText("Clip \"", clip->name, "\"")))
                 .first;
    return it->second;
}

void Animator::Advance(Playback& p, double dt, std::vector<FiredEvent>& events) {
    const AnimatorState* s = StateAt(p.state);
    const AnimationClip* clip = ClipOf(p.state);
    if (!s || !clip) return;
    double from = p.time;
    p.time += dt * s->speed;
    std::vector<const ClipEvent*> met;
    clip->CollectEvents(from, p.time, met);
    // Names and arguments are copied because a receiver may later replace the controller and
    // release the clip.
    for (const ClipEvent* e : met) events.push_back({clip->name, e->function, e->argument});
}

void Animator::Tick(float scaledDelta, float unscaledDelta) {
    if (stopped_) return;
    // Enters the default state if nothing is playing; without one there is no pose to write.
    if (current_.state < 0) EnterDefault();
    if (current_.state < 0) return;
    double dt = static_cast<double>(unscaledTime ? unscaledDelta : scaledDelta) * speed;

    std::vector<FiredEvent> events;
    // Taken before time advances, since a looping exit time is judged by the step between the two
    // positions.
    double prevNorm = Normalized(current_);
    Advance(current_, dt, events);
    if (next_.state >= 0) {
        Advance(next_, dt, events);
        // The fade runs on the animator's own speed: at speed 2 a 0.2 s fade takes 0.1 s. The
        // absolute value lets it finish in reverse too, while speed 0 holds it.
        transitionElapsed_ += static_cast<float>(std::fabs(dt));
        if (transitionElapsed_ >= transitionDuration_) {
            // The new state keeps the time it reached during the fade. Transitions are not checked
            // until the following tick.
            current_ = next_;
            next_ = {};
        }
    } else {
        CheckTransitions(prevNorm);
    }

    pose_.Clear();
    // Sampled after the transition check, so a cut shows its new state in the same frame.
    if (const AnimationClip* clip = ClipOf(current_.state))
        pose_.Sample(Bound(clip), clip->SampleTime(current_.time), 1);
    // The incoming state follows with its share of the fade: 0.05 s into 0.2 s gives 0.25. A fade
    // begun in this tick starts at 0.
    if (const AnimationClip* clip = ClipOf(next_.state)) {
        float w =
            transitionDuration_ > 0 ? std::clamp(transitionElapsed_ / transitionDuration_, 0.0f, 1.0f) : 1;
        pose_.Sample(Bound(clip), clip->SampleTime(next_.time), w);
    }
    pose_.Apply();

    // Events go out last, when pose and playback are settled, so a receiver can call Play or
    // destroy this object. The handle is tested before each message because the one before may
    // have done so.
    Handle<Behaviour> self(this);
    for (const FiredEvent& e : events) {
        if (!self || IsDestroyed()) return;
        if (GetObject().SendMessage(e.function, e.argument)) continue;
        // Each pair of clip and function is warned about once per animator, or a looping clip
        // would repeat the warning on every pass.
        auto key = std::make_pair(e.clip, e.function);
        if (std::find(warnedEvents_.begin(), warnedEvents_.end(), key) != warnedEvents_.end()) continue;
        warnedEvents_.push_back(key);
        Log::Warning(LogText("Animation event \"", e.function, "\" of clip \"", e.clip,
                             "\" found no receiver on \"", GetObject().name, "\""));
    }
}

}  // namespace eng
