#pragma once
// The animation controller behaviour: plays a controller's states on its object and children,
// follows transitions on its parameters, cross-fades, and fires clip events as messages to the
// behaviours of its own object. Evaluated by the AnimationSystem after Update, before LateUpdate.
//
//   auto* anim = rig->AddBehaviour<eng::Animator>();
//   anim->SetController(eng::AnimatorController::Load("Animations/Duck/Duck.controller.json"));
//   anim->SetInteger("CurrentAnimation", 1);
//   anim->CrossFade("JumpSide", 0.1f);
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

class Animator : public Behaviour {
    ENG_BEHAVIOUR(Animator)
  public:
    enum class UpdateMode : uint8_t { Scaled, Unscaled };

    std::string controller;  // asset path, loaded on Awake when set (templates set it by name)
    float speed = 1;
    bool unscaledTime = false;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    // ---- parameters (unknown names log a warning unless silenced) ----
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;
    void SilenceWarnings(bool silent) { silent_ = silent; }

    // ---- playback ----
    // A state by name, else a clip of the controller by name; starts at `normalizedTime` loops.
    void Play(std::string_view stateOrClip, float normalizedTime = 0);
    void CrossFade(std::string_view stateOrClip, float durationSeconds, float normalizedOffset = 0);
    void PlayClip(std::shared_ptr<const AnimationClip> clip, float normalizedTime = 0);
    void CrossFadeClip(std::shared_ptr<const AnimationClip> clip, float durationSeconds);
    void SetSpeed(float s) { speed = s; }
    float Speed() const { return speed; }
    void SetUpdateMode(UpdateMode mode) { unscaledTime = mode == UpdateMode::Unscaled; }
    UpdateMode GetUpdateMode() const { return unscaledTime ? UpdateMode::Unscaled : UpdateMode::Scaled; }
    // Stop holds the pose and fires nothing more; Restart goes back to the default state at its start.
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    void Restart();
    bool Playing() const { return !stopped_ && current_.state >= 0; }

    // ---- queries ----
    // Loops played of the current state (0.5 halfway through the first; past 1 once it has ended
    // or looped). During a cross-fade: the state being left.
    float NormalizedTime() const;
    bool InTransition() const { return next_.state >= 0; }
    std::string CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    std::string NextStateName() const;
    float NextNormalizedTime() const;
    const AnimationClip* CurrentClip() const;
    std::string CurrentClipName() const;
    float CurrentClipLength() const;
    // The current clip's length in seconds at the current state and controller speeds.
    float CurrentStateLength() const;
    // A clip of the controller (after replacements) by name; 0 when there is none.
    float ClipLength(std::string_view clipName) const;
    bool HasState(std::string_view name) const;

    // ---- clip replacement at run time ----
    void OverrideClip(std::string_view originalClipName, std::shared_ptr<const AnimationClip> replacement);
    void OverrideAllClips(std::shared_ptr<const AnimationClip> replacement);
    void ClearOverrides();

    // Advances by this frame's time and writes the pose; the AnimationSystem calls it.
    void Tick(float scaledDelta, float unscaledDelta);
    // Forgets which objects the curves move (after the rig's children change).
    void Rebind() { bound_.clear(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct FiredEvent {
        std::string clip, function;
        CallArg argument;
    };
    struct Playback {
        int state = -1;
        double time = 0;  // unwrapped seconds into the clip
    };

    const AnimatorState* StateAt(int index) const;
    const AnimationClip* ClipOf(int stateIndex) const;
    int ResolveState(std::string_view stateOrClip, bool warn);
    int AdHocState(std::shared_ptr<const AnimationClip> clip);
    float* Param(std::string_view name, AnimatorParameter::Type type, const char* what) const;
    void EnterDefault();
    void BeginPlayback(Playback& p, int state, float normalized);
    bool CheckTransitions(double prevNorm);
    bool TransitionHolds(const AnimatorTransition& t, double prevNorm, double curNorm) const;
    double Normalized(const Playback& p) const;
    const std::vector<anim_detail::BoundCurve>& Bound(const AnimationClip* clip);
    void Advance(Playback& p, double dt, std::vector<FiredEvent>& events);

    std::shared_ptr<const AnimatorController> controller_;
    mutable std::vector<float> params_;
    std::vector<AnimatorState> adHocStates_;  // clips played directly, beyond the controller's states
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> overrides_;
    std::shared_ptr<const AnimationClip> overrideAll_;
    std::map<const AnimationClip*, std::vector<anim_detail::BoundCurve>> bound_;
    anim_detail::Pose pose_;
    std::vector<std::pair<std::string, std::string>> warnedEvents_;
    Playback current_, next_;
    float transitionElapsed_ = 0, transitionDuration_ = 0;
    bool stopped_ = false;
    bool silent_ = false;
};

}  // namespace eng
