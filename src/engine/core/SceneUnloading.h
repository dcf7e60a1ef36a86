#pragma once
// Whether an engine is tearing its scene down (a scene change, or the engine itself going). Destroy
// steps ask it so they create nothing then: what they made would leak into the next scene.
namespace eng {
class Engine;
bool SceneUnloading(const Engine& engine);
}  // namespace eng
