/*
 * Holds a behaviour's enabled state and forwards its routines and delayed calls to the engine that
 * owns its object.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace eng {

Behaviour::~Behaviour() { SlotTable::Global().Release(slot_); }

// Needs an attached object: object_ starts null, so routines and invokes cannot be used from a
// constructor.
Engine& Behaviour::GetEngine() const { return object_->GetEngine(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag is stored before the checks, so a change made on an inactive object is remembered
    // even though the engine is not notified.
    enabled_ = enabled;
    if (!object_ || !object_->ActiveInHierarchy() || destroyPending_) return;
    if (enabled)
        GetEngine().BehaviourBecameActive(*this);
    else
        GetEngine().BehaviourBecameInactive(*this, false);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy() && !destroyPending_;
}

RoutineRef Behaviour::StartRoutine(Routine routine) { return GetEngine().StartRoutine(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineRef routine) { GetEngine().StopRoutine(routine); }
void Behaviour::StopAllRoutines() { GetEngine().StopAllRoutines(*this); }

void Behaviour::Invoke(std::string_view method, float delay, CallArg arg) {
    // An interval of -1 marks a single call; InvokeRepeating passes its own interval through the
    // same engine method.
    GetEngine().Invoke(*this, method, delay, -1.0f, std::move(arg));
}
void Behaviour::InvokeRepeating(std::string_view method, float delay, float interval) {
    GetEngine().Invoke(*this, method, delay, interval, {});
}
void Behaviour::CancelInvoke() { GetEngine().CancelInvoke(*this, {}); }
void Behaviour::CancelInvoke(std::string_view method) { GetEngine().CancelInvoke(*this, method); }
bool Behaviour::IsInvoking(std::string_view method) const { return GetEngine().IsInvoking(*this, method); }

}  // namespace eng
