#pragma once
// The shop room every shop door shares, dressed for the shop just entered: the back wall of the
// shop's town, the scenery of its kind, and two customers on random spots, each with a random line
// for its bubble. Leaving the building sends the customers away.
#include <optional>
#include <string>
#include <vector>

#include "core/behaviours/ResourcesSprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"
#include "overworld/DoorState.h"
#include "shop/ShopInsideState.h"

namespace eng {
class Random;
class SpriteRenderer;
}  // namespace eng

class ShopInside : public eng::Behaviour, public ShopInsideState {
    ENG_BEHAVIOUR(ShopInside)
  public:
    static constexpr const char* kCustomerTemplate = "Shop Customer";

    struct Sets {
        DoorState::Type type = DoorState::Type::weapon;
        std::vector<eng::ObjectRef> scenery;
    };
    struct ShopData {
        DoorState::Location location = DoorState::Location::forestShop;
        ResourcesSprite background;
    };

    std::vector<Sets> sets;
    DoorState::Type doorType = DoorState::Type::weapon;
    std::vector<ShopData> shopData;
    eng::Ref<eng::SpriteRenderer> background;
    static inline eng::Ref<ShopInside> instance;
    std::string npcs = kCustomerTemplate;
    static inline std::vector<eng::ObjectRef> currentNPCs;
    std::vector<eng::Vec3> npcPos;
    std::vector<std::string> dialogues;

    // Dresses the room for the door's location and `doorType`.
    void UpdateShop();
    static void RemoveNPC();
    static void RemovingShopAssets(ShopInside& shopInside);
    static void SetShopAssets(ShopInside& shopInside);

    // Where the second customer stands among the free spots: one at another height than the first
    // customer when there is one, else any free spot, else none (only one customer is seated).
    static std::optional<size_t> SecondSpot(const std::vector<eng::Vec3>& free, float firstY,
                                            eng::Random& random);

    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Object* MakeCustomer(int k, eng::Vec3 at);
};
