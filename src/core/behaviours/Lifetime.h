#pragma once
// Behaviours that end their object: after a time, after a distance, once the camera has passed it,
// or by chance at the start.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Vec.h"

// Reads `delay` when it first runs, so code may add it and set the delay in the same frame.
class DestroyAfterDelay : public eng::Behaviour {
    ENG_BEHAVIOUR(DestroyAfterDelay)
  public:
    float delay = 0;
    bool unscaled = false;

    void Start() override;
    eng::Routine Unscaled();
};

class SelfDestroy : public eng::Behaviour {
    ENG_BEHAVIOUR(SelfDestroy)
  public:
    bool destroyByDistance = false;
    float maxDistance = 10;
    float delay = 1;
    eng::Vec2 startDistance;

    void Start() override;
    void Update() override;
};

// Level pieces left behind by the camera by more than a distance along x or y.
class DestroyLevelAfterDistance : public eng::Behaviour {
    ENG_BEHAVIOUR(DestroyLevelAfterDistance)
  public:
    float distanceLeftUntilDespawn = 60;
    void Update() override;
};

class DestroyLevelAfterYDistance : public eng::Behaviour {
    ENG_BEHAVIOUR(DestroyLevelAfterYDistance)
  public:
    float distanceLeftUntilDespawn = 60;
    void Update() override;
};

class destroyLevelPiece : public eng::Behaviour {
    ENG_BEHAVIOUR(destroyLevelPiece)
  public:
    static constexpr float kDistance = 30;
    void Update() override;
};

// A splash removed at once 2 s of game time after it starts.
class DestroySplash : public eng::Behaviour {
    ENG_BEHAVIOUR(DestroySplash)
  public:
    float timer = 0;
    bool destroyed = false;

    void Start() override;
    void Update() override;
};

// A bubble that fades out over its last second, with a child sprite fading alongside.
class BubbleDestroy : public eng::Behaviour {
    ENG_BEHAVIOUR(BubbleDestroy)
  public:
    float timer = 2;
    eng::ObjectLink kid;

    void Update() override;
};

// Keeps its object with a chance of one in `probability`.
class ProbabilitySetActive : public eng::Behaviour {
    ENG_BEHAVIOUR(ProbabilitySetActive)
  public:
    int probability = 1;

    void Start() override;
};
