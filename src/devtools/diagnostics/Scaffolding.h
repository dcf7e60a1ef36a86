#pragma once
// Small developer scaffolds for test scenes: nothing in the game creates, finds or calls them, and
// none touches the profile or saves anything.
#include <atomic>
#include <string>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"

#include <optional>

namespace scaffolding {
// The pointer in the world through the main camera, at z 0; none without a camera.
std::optional<eng::Vec3> PointerInWorld();
}  // namespace scaffolding

// A left click starts a sort on a worker thread; the frame goes on, and "done" is logged after.
class TestAsync : public eng::Behaviour {
    ENG_BEHAVIOUR(TestAsync)
  public:
    int value = 99999;
    int value2 = 10;
    void Update() override;
    void OnDestroy() override;
    // Builds `count` floats 0, -1, -2, ..., then `rounds` times sorts them and appends the round.
    static size_t Tough(int count, int rounds);
    bool Running() const { return running_; }
    void Wait();

  private:
    std::thread worker_;
    std::atomic<bool> running_{false};
};

// Follows the pointer (in the world, through the main camera) at `offset`.
class MoveToMouse : public eng::Behaviour {
    ENG_BEHAVIOUR(MoveToMouse)
  public:
    eng::Vec3 offset;
    void Update() override;
};

// A left click puts a copy of the template at the pointer.
class ClickToInstantiate : public eng::Behaviour {
    ENG_BEHAVIOUR(ClickToInstantiate)
  public:
    eng::TemplateRef objectToInstantiate;
    void Update() override;
};

// Logs the connected joysticks at start and drifts right at five units a second.
class DebugVavoOrbit : public eng::Behaviour {
    ENG_BEHAVIOUR(DebugVavoOrbit)
  public:
    eng::Vec2 speed;
    float gravity = 1;
    float rotationSpeed = 0;
    void Start() override;
    void Update() override;
    void ResetSpeed() { speed = {}; }
};

// Placeholders that test scenes still name.
class TerrainScaler : public eng::Behaviour {
    ENG_BEHAVIOUR(TerrainScaler)
};
class TextInput : public eng::Behaviour {
    ENG_BEHAVIOUR(TextInput)
  public:
    void Select() {}
};
class DebugDialogueMigrator : public eng::Behaviour {
    ENG_BEHAVIOUR(DebugDialogueMigrator)
};
