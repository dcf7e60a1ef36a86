#pragma once
// Makes a copy of a template at its own place every few seconds, each wait drawn anew.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"

namespace eng {
class SpriteRenderer;
}

class Spawner : public eng::Behaviour {
    ENG_BEHAVIOUR(Spawner)
  public:
    bool hide = true;
    eng::TemplateRef thisTemplate;
    float minSpawnDelay = 0, maxSpawnDelay = 0;
    float spawnDelayCount = 0;
    eng::ObjectLink spawnParent;

    void Start() override;
    void Update() override { ObjectSpawner(); }
    float SpawnRandomness() const;
    void ObjectSpawner();

  private:
    eng::SpriteRenderer* thisSpriteRenderer_ = nullptr;
};
