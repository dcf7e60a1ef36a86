/*
 * Holds small input and motion tests, along with the pointer lookup that several of them share.
 * PointerInWorld turns the mouse position into a world point, which the behaviours use to move an
 * object or create one. The async test runs a sorting load on its own thread, started by a click
 * and limited to one at a time.
 */
#include "devtools/diagnostics/Scaffolding.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

ENG_REGISTER(TestAsync, void, [](eng::TypeBuilder<TestAsync>& t) {
    t.Field("value", &TestAsync::value).Field("value2", &TestAsync::value2);
})
ENG_REGISTER(MoveToMouse, void, nullptr)
ENG_REGISTER(ClickToInstantiate, void, nullptr)
ENG_REGISTER(DebugVavoOrbit, void,
             [](eng::TypeBuilder<DebugVavoOrbit>& t) { t.Method("ResetSpeed", &DebugVavoOrbit::ResetSpeed); })
ENG_REGISTER(TerrainScaler, void, nullptr)
ENG_REGISTER(TextInput, void, nullptr)
ENG_REGISTER(DebugDialogueMigrator, void, nullptr)

namespace scaffolding {
// Empty when there is no main camera, so callers must test the result. Depth is set to 0 to put
// the point on the flat plane of the game.
std::optional<eng::Vec3> PointerInWorld() {
    eng::Camera* camera = CameraFinder::main();
    if (!camera) return std::nullopt;
    const eng::Vec2 mouse = eng::Input::Get().MousePosition();
    eng::Vec3 p = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    p.z = 0;
    return p;
}
}  // namespace scaffolding

// The load comes from sorting the whole list again in each round as it grows. The result is count
// plus rounds, so Tough(3, 2) returns 5.
size_t TestAsync::Tough(int count, int rounds) {
    std::vector<float> list;
    for (int i = 0; i < count; ++i) list.push_back(-static_cast<float>(i));
    for (int i = 0; i < rounds; ++i) {
        std::sort(list.begin(), list.end());
        list.push_back(static_cast<float>(i));
    }
    return list.size();
}

void TestAsync::Update() {
    if (!eng::Input::Get().GetMouseButtonDown(0) || running_) return;
    // A finished thread stays joinable until joined, and assigning a new one over it would end the
    // program through std::terminate.
    Wait();
    // Set before the thread starts; set afterwards, it could overwrite the worker's own false and
    // block all later clicks.
    running_ = true;
    // The task reads its two numbers and nothing else of the game.
    worker_ = std::thread([this, count = value, rounds = value2] {
        Tough(count, rounds);
        eng::Log::Info("done");
        running_ = false;
    });
}

void TestAsync::Wait() {
    if (worker_.joinable()) worker_.join();
}

// The worker writes to running_ through this object, so it must finish before the object goes.
// Destruction therefore waits for the remaining rounds.
void TestAsync::OnDestroy() {
    Wait();
}

void MoveToMouse::Update() {
    if (auto p = scaffolding::PointerInWorld()) GetObject().SetPosition(*p + offset);
}

void ClickToInstantiate::Update() {
    if (!eng::Input::Get().GetMouseButtonDown(0)) return;
    if (auto p = scaffolding::PointerInWorld()) objectToInstantiate.Instantiate(*p);
}

void DebugVavoOrbit::Start() {
    for (const std::string& name : eng::Input::Get().JoystickNames()) eng::Log::Info(name);
}

void DebugVavoOrbit::Update() {
    eng::Vec3 p = GetObject().Position();
    // Scaled by the frame time, giving 5 units a second at any frame rate.
    p.x += 5 * eng::Time::deltaTime();
    GetObject().SetPosition(p);
}
