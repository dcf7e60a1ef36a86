#pragma once
// Calls a function after a delay of real time, so the delay also runs out while the game is paused.
// One invoker per scene, made on first use; a scene load drops it with whatever is still waiting.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

using Invokable = std::function<void()>;

class Invoker : public eng::Behaviour {
    ENG_BEHAVIOUR(Invoker)
  public:
    struct InvokableItem {
        Invokable func;
        float executeAtTime = 0;  // real seconds since start-up
        int id = 0;               // tells equal-looking items apart when they are removed
    };

    static inline eng::Ref<Invoker> _instance;

    float fRealTimeLastFrame = 0;
    float fRealDeltaTime = 0;
    std::vector<InvokableItem> invokeList;
    std::vector<InvokableItem> invokeListPendingAddition;
    std::vector<InvokableItem> invokeListExecuted;

    static Invoker& Instance();
    static void InvokeDelayed(Invokable func, float delaySeconds);
    static float RealDeltaTime();

    void Update() override;

  private:
    int nextId_ = 1;
};
