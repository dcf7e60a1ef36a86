#pragma once
// Boots the engine with no window and no audio for a test: build or load a scene, step frames with
// a fixed delta, then assert on objects, time and the log.
//
//   eng::TestWorld world;
//   auto* duck = world.Create("Duck");
//   auto* spin = duck->AddBehaviour<Spinner>();
//   world.Step(60);
//   EXPECT_NEAR(duck->Rotation(), 90, 1e-3);
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestWorld() { Log::ClearRecent(); }
    Engine& GetEngine() { return engine_; }
    Engine* operator->() { return &engine_; }
    TimeState& GetTime() { return engine_.GetTime(); }

    Object* Create(std::string name = "Object", Object* parent = nullptr) {
        return engine_.CreateObject(std::move(name), parent);
    }
    // Steps `frames` frames of `dt` real seconds each.
    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine_.Frame(dt);
    }
    // Steps until the predicate holds or `maxFrames` pass; returns whether it held.
    template <typename Pred>
    bool StepUntil(Pred pred, int maxFrames = 600, float dt = kFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            engine_.Frame(dt);
        }
        return pred();
    }
    void StepSeconds(float seconds, float dt = kFrame) { Step(static_cast<int>(seconds / dt + 0.5f), dt); }
    void LoadScene(std::string_view name) { engine_.LoadSceneNow(name); }
    void SetTimeScale(float s) { engine_.GetTime().timeScale = s; }
    Object* Find(std::string_view path) { return engine_.Find(path); }
    bool Logged(std::string_view text) const { return Log::Contains(text); }

private:
    Engine engine_;
};

}  // namespace eng
