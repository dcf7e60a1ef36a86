#pragma once
// The keeper behind a shop counter; the shop door sets its kind when the duck walks in.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class ShopKeeperNPC : public eng::Behaviour {
    ENG_BEHAVIOUR(ShopKeeperNPC)
  public:
    enum class ShopType : int {
        weapon = 0,
        costume = 1,
        battleItem = 2,
        raceItem = 3,
        dyeShop = 4,
        salon = 5
    };

    static inline eng::Ref<ShopKeeperNPC> instance;
    ShopType type = ShopType::weapon;

    void Start() override { instance = eng::Ref<ShopKeeperNPC>(this); }
    // Opens this keeper's shop screen.
    void OpenUI();
};
