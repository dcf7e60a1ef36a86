#pragma once
// What the bag hands the rest of the game: the last received item that the player can look at (a
// photo, a map, a scroll), shown with a view button. It lives for the session.
#include <functional>

#include "engine/data/AssetStore.h"
#include "profile/Items.h"

struct InventoryScrollPanelState {
    static inline eng::AssetPtr<Items::Item> currentViewableItem;
    // Shows the current viewable item up close (the overworld's view button); set by the bag.
    static inline std::function<void()> showViewable;

    static void Reset() { currentViewableItem = nullptr; }
};
