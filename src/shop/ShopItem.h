#pragma once
// One tile of the grid shop: the item's picture in its tier's border, its name, and its price
// badge, which turns into the sold-out badge once the shop has none left to sell.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"
#include "shop/ItemIcon.h"

class ShopItem : public eng::Behaviour {
    ENG_BEHAVIOUR(ShopItem)
  public:
    ItemIcon picture;
    eng::Ref<eng::Text> nameText, priceText;
    eng::ObjectRef price, soldOut;
    eng::AssetPtr<Items::ShopItem> item;

    void Init(const eng::AssetPtr<Items::ShopItem>& shown);
    // Bound to the tile's button: shows the item in the shop's details.
    void Select();

    void Update() override;

  private:
    void ShowStock();
};
