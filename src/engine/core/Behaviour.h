#pragma once
// Behaviours give objects their logic. The engine calls, in creation order:
//   Awake     once, when the behaviour first sits on an active object
//   OnEnable  each time it becomes enabled on an active object
//   Start     once, before its first Update (never inside the call that added it)
//   FixedUpdate on every physics step, Update and LateUpdate once per frame
//   OnDisable, OnDestroy
#include <string>
#include <string_view>

#include "engine/core/CallArg.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {

class Object;
class Engine;
struct TypeInfo;

class Behaviour {
public:
    using SlotBase = Behaviour;
    Behaviour() = default;
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Object& GetObject() const { return *object_; }
    Object* ObjectPtr() const { return object_; }
    Engine& GetEngine() const;
    SlotId Slot() const { return slot_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }
    bool IsDestroyed() const { return destroyPending_; }

    // The registered type, when the class declares ENG_BEHAVIOUR.
    virtual const TypeInfo* RegisteredType() const { return nullptr; }

    // Routines run on this behaviour.
    RoutineRef StartRoutine(Routine routine);
    void StopRoutine(RoutineRef routine);
    void StopAllRoutines();

    // Calls a registered method by name after a delay of scaled time; repeating calls keep
    // running while the object is inactive.
    void Invoke(std::string_view method, float delay, CallArg arg = {});
    void InvokeRepeating(std::string_view method, float delay, float interval);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Lifecycle hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { flags_ |= kNoUpdate; }
    virtual void LateUpdate() { flags_ |= kNoLateUpdate; }
    virtual void FixedUpdate() { flags_ |= kNoFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class Object;
    static constexpr uint8_t kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4;

    Object* object_ = nullptr;
    SlotId slot_;
    uint64_t order_ = 0;
    size_t listIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
    uint8_t flags_ = 0;
};

inline SlotId SlotOf(const Behaviour* b) { return b->Slot(); }

template <typename T>
using Ref = Handle<T>;

}  // namespace eng
