#pragma once
// Evaluates every enabled Animator, then every playing TimelinePlayer, once per frame after Update
// and routines and before LateUpdate, so LateUpdate sees this frame's pose.
//
//   eng::AnimationSystem::Install(world.GetEngine());  // tests; the game binary adds it at start-up
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Animator;
class TimelinePlayer;

class AnimationSystem : public System {
  public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}
    // Adds the system to `engine` unless it has one; returns it.
    static AnimationSystem& Install(Engine& engine);

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(TimelinePlayer* player);
    void Remove(TimelinePlayer* player);
    size_t AnimatorCount() const { return animators_.size(); }

    void AfterUpdate() override;

  private:
    Engine& engine_;
    std::vector<Handle<Behaviour>> animators_;
    std::vector<Handle<Behaviour>> timelines_;
};

}  // namespace eng
