#include "core/util/Invoker.h"

#include <algorithm>

Invoker& Invoker::Instance() {
    if (Invoker* live = _instance.Get(); live && !live->IsDestroyed()) return *live;
    eng::Object* holder = eng::Engine::Current().CreateObject("Invoker");
    Invoker* made = holder->AddBehaviour<Invoker>();
    _instance = made;
    return *made;
}

void Invoker::InvokeDelayed(Invokable func, float delaySeconds) {
    Invoker& invoker = Instance();
    // On the program's very first frame the real clock may already hold start-up time; the
    // delay then counts from zero.
    float due = eng::Time::time() == 0 ? delaySeconds : eng::Time::realtimeSinceStartup() + delaySeconds;
    invoker.invokeListPendingAddition.push_back({std::move(func), due, invoker.nextId_++});
}

float Invoker::RealDeltaTime() {
    return Instance().fRealDeltaTime;
}

void Invoker::Update() {
    const float now = eng::Time::realtimeSinceStartup();
    fRealDeltaTime = now - fRealTimeLastFrame;
    fRealTimeLastFrame = now;

    for (auto& item : invokeListPendingAddition) invokeList.push_back(std::move(item));
    invokeListPendingAddition.clear();

    // Calls queued from inside a callback land in the pending list, so they wait for the next frame.
    for (size_t i = 0; i < invokeList.size(); ++i) {
        if (invokeList[i].executeAtTime > now) continue;
        InvokableItem item = invokeList[i];
        if (item.func) item.func();
        invokeListExecuted.push_back(std::move(item));
    }
    for (const auto& done : invokeListExecuted) {
        auto it = std::find_if(invokeList.begin(), invokeList.end(),
                               [&](const InvokableItem& item) { return item.id == done.id; });
        if (it != invokeList.end()) invokeList.erase(it);
    }
    invokeListExecuted.clear();
}

ENG_REGISTER(Invoker, void, [](eng::TypeBuilder<Invoker>& t) {
    t.Field("fRealTimeLastFrame", &Invoker::fRealTimeLastFrame)
        .Field("fRealDeltaTime", &Invoker::fRealDeltaTime);
})
