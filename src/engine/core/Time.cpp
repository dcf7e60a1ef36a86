/*
 * Reads and sets the current engine's clock, fetched anew on each call. Inside a fixed step
 * deltaTime and time switch to the fixed clock, while the other getters read the same fields as
 * ever.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {
namespace {
TimeState& T() { return Engine::Current().GetTime(); }
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
// Subtracts as doubles before narrowing, which keeps small differences precise late in a long run.
float Time::timeSinceLevelLoad() { return static_cast<float>(T().time - T().sceneLoadTime); }
uint64_t Time::frameCount() { return T().frameCount; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
// The floor keeps the step above zero: 0 or -1 becomes 0.0001.
void Time::SetFixedDeltaTime(float step) { T().fixedDeltaTime = std::max(0.0001f, step); }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace eng
