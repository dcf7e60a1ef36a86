#pragma once
// The keeper of the rock field: when a rock comes onto a death spot, the keeper says so and a
// spotlight wipe puts the duck back at the start with every rock on its first cell.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Vec.h"

class Dialogue;
class PuzzleRock;

class RockPushVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(RockPushVavo)
  public:
    static constexpr eng::Vec2 kStart{5, 145.5f};

    struct Rock {
        eng::Ref<eng::Object> transform;  // carries a PuzzleRock
        eng::Vec3 startPos;
        void Reset() const;
    };

    eng::AssetPtr<Dialogue> dialogue;
    std::vector<Rock> rocks;
    std::vector<eng::Vec2> deathSpots;
    bool rescuing = false;

    eng::Routine Rescue();
    // Starts the rescue without marking one as running (for scene events).
    void ShowStuckMessage();
    void SpeakSFX();

    void Start() override;
    void Update() override;
};
