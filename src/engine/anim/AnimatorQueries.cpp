// The animator's parameters, state and clip queries and run-time clip replacement.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
using ParamType = AnimatorParameter::Type;

// ---------------------------------------------------------------- parameters

float* Animator::Param(std::string_view name, ParamType type, const char* what) const {
    // The slot index comes from the controller, and params_ is read with that same index, so the
    // two must stay the same length and in the same order. With no controller, any name counts as
    // missing.
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) {
        if (!silent_)
            Log::Warning(
                LogText("Animator on \"", GetObject().name, "\": no parameter \"", name, "\" (", what, ")"));
        return nullptr;
    }
    ParamType actual = controller_->parameters[static_cast<size_t>(i)].type;
    bool numeric = [](ParamType t) { return t == ParamType::Int || t == ParamType::Float; }(type);
    bool actualNumeric = actual == ParamType::Int || actual == ParamType::Float;
    // Int and Float are interchangeable, while Bool and Trigger must match exactly: SetInteger
    // works on a float parameter, but SetBool on a trigger returns null.
    if (numeric ? !actualNumeric : actual != type) {
        if (!silent_)
            Log::Warning(LogText("Animator on \"", GetObject().name, "\": parameter \"", name,
                                 "\" is not the kind ", what, " expects"));
        return nullptr;
    }
    // Points straight into params_, so use it at once and do not keep it across anything that
    // resizes the vector. The getters and setters treat null as "do nothing" or as a zero result.
    return &params_[static_cast<size_t>(i)];
}

void Animator::SetInteger(std::string_view name, int value) {
    // Stored as float, which holds integers exactly up to 16777216.
    if (float* p = Param(name, ParamType::Int, "SetInteger")) *p = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const float* p = Param(name, ParamType::Int, "GetInteger");
    // Rounds to nearest instead of truncating, so a slot set to 2.6 through SetFloat reads back as
    // 3.
    return p ? static_cast<int>(std::lround(*p)) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (float* p = Param(name, ParamType::Float, "SetFloat")) *p = value;
}
float Animator::GetFloat(std::string_view name) const {
    const float* p = Param(name, ParamType::Float, "GetFloat");
    return p ? *p : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (float* p = Param(name, ParamType::Bool, "SetBool")) *p = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const float* p = Param(name, ParamType::Bool, "GetBool");
    // The 0.5 threshold also covers slots that hold something other than 0 or 1: 0.3 reads as
    // false.
    return p && *p > 0.5f;
}
void Animator::SetTrigger(std::string_view name) {
    if (float* p = Param(name, ParamType::Trigger, "SetTrigger")) *p = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (float* p = Param(name, ParamType::Trigger, "ResetTrigger")) *p = 0;
}
// Unlike the getters, this logs nothing and ignores the type, so it suits probing for optional
// parameters.
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// ---------------------------------------------------------------- queries

double Animator::Normalized(const Playback& p) const {
    if (p.state < 0) return 0;
    const AnimationClip* clip = ClipOf(p.state);
    // A missing or zero-length clip counts as fully played, which also avoids dividing by zero.
    if (!clip || clip->length <= 0) return 1;
    // Counted in loops and not wrapped here: 3 seconds into a 2-second clip gives 1.5.
    return p.time / clip->length;
}

float Animator::NormalizedTime() const {
    return static_cast<float>(Normalized(current_));
}
float Animator::NextNormalizedTime() const {
    return next_.state >= 0 ? static_cast<float>(Normalized(next_)) : 0;
}

std::string Animator::CurrentStateName() const {
    const AnimatorState* s = StateAt(current_.state);
    return s ? s->name : std::string();
}
std::string Animator::NextStateName() const {
    const AnimatorState* s = StateAt(next_.state);
    return s ? s->name : std::string();
}
// The raw pointer does not share ownership, so it must not be kept past a change of clips or
// overrides.
const AnimationClip* Animator::CurrentClip() const {
    return ClipOf(current_.state);
}
std::string Animator::CurrentClipName() const {
    const AnimationClip* c = CurrentClip();
    return c ? c->name : std::string();
}
float Animator::CurrentClipLength() const {
    const AnimationClip* c = CurrentClip();
    return c ? c->length : 0;
}
float Animator::CurrentStateLength() const {
    const AnimatorState* s = StateAt(current_.state);
    float rate = s ? std::fabs(s->speed * speed) : 0;
    // A 2-second clip in a state of speed 1.5 on an animator of speed 2 lasts 2 / 3, about 0.67
    // seconds. Reverse speeds count by magnitude, and near zero the plain clip length is returned
    // instead of a huge quotient.
    return rate > 1e-6f ? CurrentClipLength() / rate : CurrentClipLength();
}

float Animator::ClipLength(std::string_view clipName) const {
    if (controller_)
        if (auto clip = controller_->FindClip(clipName)) {
            // The blanket replacement wins over one made by name, and either is consulted only for
            // clips the controller lists. Ad hoc states come last, and 0 means the name was not
            // found.
            if (overrideAll_) return overrideAll_->length;
            if (auto it = overrides_.find(clipName); it != overrides_.end()) return it->second->length;
            return clip->length;
        }
    for (const auto& s : adHocStates_)
        if (s.clip && s.clip->name == clipName) return s.clip->length;
    return 0;
}

bool Animator::HasState(std::string_view name) const {
    return controller_ && controller_->FindState(name) >= 0;
}

// The bound-curve cache is keyed by clip address, so it is dropped whenever a clip may be freed.
void Animator::OverrideClip(std::string_view originalClipName,
                            std::shared_ptr<const AnimationClip> replacement) {
    bound_.clear();
    // Null removes the entry instead of being stored, which is why ClipLength can dereference what
    // it finds in overrides_.
    if (!replacement) {
        if (auto it = overrides_.find(originalClipName); it != overrides_.end()) overrides_.erase(it);
        return;
    }
    overrides_[std::string(originalClipName)] = std::move(replacement);
}
void Animator::OverrideAllClips(std::shared_ptr<const AnimationClip> replacement) {
    bound_.clear();
    // Null switches the blanket replacement off. Entries in overrides_ are left alone, so they
    // count again afterwards.
    overrideAll_ = std::move(replacement);
}
void Animator::ClearOverrides() {
    bound_.clear();
    overrides_.clear();
    overrideAll_.reset();
}

}  // namespace eng
