#pragma once
// One owned item as a tile, shared by the bag and the dye shop: the item's picture in its own
// colour and tier border, how many are carried, and a lit face while it is the tile last chosen.
// A click hands the tile's item to whichever of the two screens is open.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"
#include "shop/ItemIcon.h"

class SalonScrollUI;
class InventoryScrollPanel;

class InventoryItem : public eng::Behaviour {
    ENG_BEHAVIOUR(InventoryItem)
  public:
    static constexpr const char* kTemplate = "Inventory Item";
    static constexpr eng::Color kResting{0.25f, 0.27f, 0.31f, 1};

    Items::OwnedItem item;
    ItemIcon picture;
    eng::Ref<eng::Image> bg;
    eng::Ref<eng::Text> countText;
    static inline eng::Ref<InventoryItem> selectedItem;
    static inline eng::Ref<InventoryScrollPanel> inventoryScrollPanel;
    static inline eng::Ref<SalonScrollUI> salonScrollPanel;
    float rainbow = 0;

    void Init(const Items::OwnedItem& owned, int i = 0);
    void Click();
    // Shows the tile's item again from the inventory (after its colour changed).
    void UpdateImage();
    // The first inventory entry of the item's class and id, or null.
    static Items::OwnedItem* LiveEntry(const Items::Item& item);
    // The border colour the tile wears (its tier's).
    eng::Color BorderColour() const;

    void Update() override;
    void LateUpdate() override;
};
