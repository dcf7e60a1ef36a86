#pragma once
// Castle Plume's three locked doors and the one room behind them. A door opens with a castle key
// (quest item 23) and stays open; the room's chest is dressed for the door used last and pays that
// door's prizes once, through the prize scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "profile/NPCPrize.h"

class CastleDoor : public eng::Behaviour {
    ENG_BEHAVIOUR(CastleDoor)
  public:
    static constexpr int kKey = 23;
    int id = 0;
    eng::ObjectRef door;  // the sliding leaf
    eng::Vec3 closedPosition{0, 0.53f, 0.09f};
    eng::Vec3 openPosition{0, 1.4f, -0.09f};
    eng::ObjectRef mask;  // shown while the door stands open
    float i = 0;

    bool IsOpen() const;
    void Start() override;
    void Update() override;
};

class CastleChest : public eng::Behaviour {
    ENG_BEHAVIOUR(CastleChest)
  public:
    struct Chest {
        std::vector<NPCPrize> prizes;
        ENG_RECORD(prizes)
    };
    std::vector<Chest> chests;  // by castle door id
    eng::SpriteRef closed, open;
    bool opening = false;

    // The chest's prizes of every door.
    static std::vector<Chest> Plan();
    void Update() override;
};
