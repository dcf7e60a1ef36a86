#pragma once
// The engine: owns every object of the loaded scene and of the persistent root, runs the frame
// loop, the physics-step accumulator, routines, delayed calls, deferred destruction and scene loads.
// One engine is current at a time (Engine::Current()); tests make their own through TestWorld.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {

// Engine-wide services (physics, rendering, input, audio, ...) plug into the frame loop here.
class System {
public:
    virtual ~System() = default;
    virtual void BeginFrame() {}           // before anything else in a frame (input polling)
    virtual void FixedStep(float dt) {}    // after FixedUpdate, once per physics step
    virtual void AfterUpdate() {}          // after Update and routines, before LateUpdate
    virtual void Render() {}               // after LateUpdate
    virtual void EndFrame() {}             // after destruction and scene loads
    virtual void OnObjectDestroyed(Object& object) {}
    virtual void OnSceneUnloading() {}
    virtual void OnSceneLoaded() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // ---- frame loop ----
    // Runs one frame that took `realDelta` seconds of real time.
    void Frame(float realDelta);
    TimeState& GetTime() { return time_; }
    const TimeState& GetTime() const { return time_; }
    void RequestQuit(int exitCode = 0) { quitRequested_ = true; exitCode_ = exitCode; }
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

    // ---- objects ----
    Object* CreateObject(std::string name = "Object", Object* parent = nullptr);
    // At the end of the frame (default), or after `delay` seconds of scaled time.
    void Destroy(Object* object, float delay = 0);
    void Destroy(Behaviour* behaviour);
    void DestroyImmediate(Object* object);
    // Moves a root object (or the root of the given object) to the root that outlives scene loads.
    void KeepOnLoad(Object* object);

    const std::vector<Object*>& SceneRoots() const { return sceneRoots_; }
    const std::vector<Object*>& PersistentRoots() const { return persistentRoots_; }
    // Active objects by exact name, or by path "Root/Child".
    Object* Find(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <typename T>
    T* FindFirst(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindAll(bool includeInactive = false) const;
    void ForEachObject(const std::function<void(Object&)>& fn, bool includeInactive = true) const;
    size_t ObjectCount() const { return liveObjects_; }

    // ---- scenes ----
    // Loads complete at the end of the frame in which they are asked for.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    void ReloadScene();
    const std::string& ActiveSceneName() const { return activeScene_; }
    int ActiveSceneIndex() const;
    bool SceneLoadPending() const { return !pendingScene_.empty(); }
    // Builds a scene at once (tests and start-up); same as a load completing now.
    void LoadSceneNow(std::string_view name);
    using SceneLoadedHandler = std::function<void(const std::string&)>;
    int OnSceneLoaded(SceneLoadedHandler handler);
    void RemoveSceneLoadedHandler(int id);

    // ---- systems and services ----
    template <typename T, typename... Args>
    T* AddSystem(Args&&... args);
    template <typename T>
    T* GetSystem() const;

    // ---- routines (used by Behaviour) ----
    RoutineRef StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineRef ref);
    void StopAllRoutines(const Behaviour& owner);
    bool RoutineRunning(SlotId id) const;
    size_t RoutineCount() const;

    // ---- delayed calls (used by Behaviour) ----
    void Invoke(Behaviour& target, std::string_view method, float delay, float interval, CallArg arg);
    void CancelInvoke(const Behaviour& target, std::string_view method);
    bool IsInvoking(const Behaviour& target, std::string_view method) const;

    // Called by objects and behaviours as their state changes.
    void RegisterBehaviour(Behaviour& b);
    void BehaviourBecameActive(Behaviour& b);
    void BehaviourBecameInactive(Behaviour& b, bool objectDeactivated);

private:
    friend class Object;
    struct RoutineEntry;
    struct DelayedCall {
        Handle<Behaviour> target;
        std::string method;
        double dueTime;
        float interval;  // < 0 for a single call
        CallArg arg;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Handle<Object> target;
        double dueTime;
    };

    void RunFixedSteps();
    void RunPendingStarts();
    void RunRoutines(WaitKind phase);
    void ResumeRoutine(Routine::Handle h);
    void FinishRoutine(Routine::Handle h);
    void RunDelayedCalls();
    void ProcessDestroys();
    void DestroyTree(Object* object);
    void CompactBehaviourList();
    void ApplyPendingSceneLoad();
    void UnloadScene();
    void RemoveRoot(Object* object);
    bool RoutineReady(const Routine::promise_type& p, WaitKind phase) const;

    TimeState time_;
    std::vector<std::unique_ptr<Object>> ownedObjects_;  // by slot of creation; null when free
    std::vector<size_t> freeObjectSlots_;
    size_t liveObjects_ = 0;
    std::vector<Object*> sceneRoots_;
    std::vector<Object*> persistentRoots_;
    std::vector<Behaviour*> behaviours_;      // creation order; null where removed
    std::vector<Handle<Behaviour>> pendingStarts_;
    bool behaviourListDirty_ = false;
    uint64_t nextBehaviourOrder_ = 1;
    std::vector<Routine::Handle> routines_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<Handle<Behaviour>> behaviourDestroyQueue_;
    double fixedAccumulator_ = 0;
    std::string activeScene_;
    std::string pendingScene_;
    std::vector<std::pair<int, SceneLoadedHandler>> sceneLoadedHandlers_;
    int nextHandlerId_ = 1;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    Engine* previous_ = nullptr;
};

template <typename T, typename... Args>
T* Engine::AddSystem(Args&&... args) {
    auto sys = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = sys.get();
    systems_.emplace_back(std::type_index(typeid(T)), std::move(sys));
    return raw;
}

template <typename T>
T* Engine::GetSystem() const {
    for (const auto& [type, sys] : systems_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(sys.get());
    for (const auto& [type, sys] : systems_)
        if (auto* t = dynamic_cast<T*>(sys.get())) return t;
    return nullptr;
}

template <typename T>
T* Engine::FindFirst(bool includeInactive) const {
    for (Behaviour* b : behaviours_)
        if (b && !b->IsDestroyed() && (includeInactive || b->ObjectPtr()->ActiveInHierarchy()))
            if (auto* t = dynamic_cast<T*>(b)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Engine::FindAll(bool includeInactive) const {
    std::vector<T*> out;
    for (Behaviour* b : behaviours_)
        if (b && !b->IsDestroyed() && (includeInactive || b->ObjectPtr()->ActiveInHierarchy()))
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
    return out;
}

// Shorthands for the current engine.
inline Object* CreateObject(std::string name = "Object", Object* parent = nullptr) {
    return Engine::Current().CreateObject(std::move(name), parent);
}
inline void Destroy(Object* object, float delay = 0) { Engine::Current().Destroy(object, delay); }
inline void Destroy(Behaviour* behaviour) { Engine::Current().Destroy(behaviour); }

}  // namespace eng
