#pragma once
// What the bag hands the rest of the game: the last received item that the player can look at (a
// photo, a map, a scroll), shown with a view button. It lives for the session.
#include "engine/data/AssetStore.h"
#include "profile/Items.h"

struct InventoryScrollPanelState {
    static inline eng::AssetPtr<Items::Item> currentViewableItem;

    static void Reset() { currentViewableItem = nullptr; }
};
