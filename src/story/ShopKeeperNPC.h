#pragma once
// The keeper behind a shop counter; the shop door sets its kind when the duck walks in.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "profile/VavoAppearance.h"
#include "shop/ShopState.h"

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
    std::vector<VavoAppearance> possibleAppearances;
    std::string shopui = ShopState::kShopTemplate;
    std::string dyeUI = ShopState::kDyeTemplate;

    void Start() override { instance = eng::Ref<ShopKeeperNPC>(this); }
    // Opens this keeper's shop screen: the grid shop of its kind (the general item shop in the
    // zones 21 and 23), the dye shop, or for a salon keeper the salon itself.
    void OpenUI();
    // The grid shop's kind for a keeper of a type in a zone (nothing for dye shops and salons).
    static std::optional<ShopState::Type> ShopTypeFor(ShopType type, int zoneId);
};
