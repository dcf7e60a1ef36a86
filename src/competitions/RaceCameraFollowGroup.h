#pragma once
// The race's group camera target: one target trailing the player and one per rival, each rival's
// held within 10 units of the player's, so far rivals never pull the view off the player.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class VirtualCamera;
}

class RaceCameraFollowGroup : public eng::Behaviour {
    ENG_BEHAVIOUR(RaceCameraFollowGroup)
  public:
    static constexpr float kWeight = 1;
    static constexpr float kRadius = 3;
    static constexpr float kMaxReach = 10;

    eng::ObjectRef player;
    eng::ObjectRef playerTarget;
    std::vector<eng::ObjectRef> npcs;
    std::vector<eng::ObjectRef> npcTargets;
    eng::Ref<eng::VirtualCamera> camera;  // the group's virtual camera

    void Init(const std::vector<eng::ObjectRef>& rivals);
    void CreateTarget(eng::Object* target);
    void Update() override;
};
