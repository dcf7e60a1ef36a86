#pragma once
// The bag's item list. For now only what the rest of the game reads of it: the last received item
// that the player can look at (a photo, a map, a scroll), shown with a view button.
#include "engine/data/AssetStore.h"
#include "profile/Items.h"

class InventoryScrollPanel {
  public:
    static inline eng::AssetPtr<Items::Item> currentViewableItem;
};
